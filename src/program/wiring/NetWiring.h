// The network side of the program: the entry view's INetwork (the Sub OP link's two ends),
// built before the view, and the view's side of the link once the view and its windows exist:
// the two role commands and the role windows.
#pragma once

#include <span>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

namespace qbx {

struct ProgramParts;
struct ProgramPlace;
class CDlgSubOPclient;
class CDlgSubOPserver;
class INetwork;
class ITcpClientFactory;
class ITcpListenerFactory;
class NetworkComponent;
class OutsideLogChanges;
class SubOpRoles;
class SubOpViewLinks;
class UdpWiring;

class NetWiring {
 public:
  // The place's TCP listener and client factories (null: the network module's). Every QSO the
  // view stores goes out as a contact datagram through udp's output.
  NetWiring(ProgramParts& parts, const ProgramPlace& place, UdpWiring& udp);
  ~NetWiring();
  NetWiring(const NetWiring&) = delete;
  NetWiring& operator=(const NetWiring&) = delete;

  INetwork& Network();
  NetworkComponent& Component() { return *network_; }
  // The view's side: its boxes, its log through the outside-input queue, the role windows.
  void AttachView(OutsideLogChanges& changes);
  // Null before AttachView.
  SubOpViewLinks* Links() { return links_.get(); }
  SubOpRoles* Roles() { return roles_.get(); }
  // The role windows while they exist (null otherwise).
  CDlgSubOPserver* ServerWindow() const;
  CDlgSubOPclient* ClientWindow() const;

  // The role commands: handled or not one of them; enabled or not one of them.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  std::optional<bool> IsCommandEnabled(int command) const;

 private:
  void WireWindows();
  void WindowsChanged();
  void CopyQsoToSubOpMemo();

  ProgramParts& p_;
  std::unique_ptr<ITcpListenerFactory> ownListeners_;
  std::unique_ptr<ITcpClientFactory> ownClients_;
  std::unique_ptr<NetworkComponent> network_;
  std::unique_ptr<SubOpViewLinks> links_;
  std::unique_ptr<SubOpRoles> roles_;
  QPointer<CDlgSubOPserver> serverWindow_;
  QPointer<CDlgSubOPclient> clientWindow_;
  // The link's clock (keep-alive, time-outs) and its later batches; gone before the network.
  std::unique_ptr<QObject> turns_;
  QTimer* tick_ = nullptr;
};

}  // namespace qbx
