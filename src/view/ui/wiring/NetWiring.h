// The network side of the program: the entry view's INetwork (the Sub OP link's two ends),
// built before the view, and the view's side of the link once the view and its windows exist.
#pragma once

#include <memory>

namespace qbx {

struct ProgramParts;
struct ProgramPlace;
class INetwork;
class ITcpClientFactory;
class ITcpListenerFactory;
class NetworkComponent;
class OutsideLogChanges;
class SubOpViewLinks;

class NetWiring {
 public:
  // The place's TCP listener and client factories (null: Qt Network's).
  NetWiring(ProgramParts& parts, const ProgramPlace& place);
  ~NetWiring();
  NetWiring(const NetWiring&) = delete;
  NetWiring& operator=(const NetWiring&) = delete;

  INetwork& Network();
  NetworkComponent& Component() { return *network_; }
  // The view's side: its boxes, its log through the outside-input queue, the role windows.
  void AttachView(OutsideLogChanges& changes);
  // Null before AttachView.
  SubOpViewLinks* Links() { return links_.get(); }

 private:
  ProgramParts& p_;
  std::unique_ptr<ITcpListenerFactory> ownListeners_;
  std::unique_ptr<ITcpClientFactory> ownClients_;
  std::unique_ptr<NetworkComponent> network_;
  std::unique_ptr<SubOpViewLinks> links_;
};

}  // namespace qbx
