// The UDP contact output and the WSJT-X receiver: their sockets (the place's, else Qt
// Network's), the contact output, the receiver on the WSJT-X
// input, the start-up's and shut-down's socket hooks and the settings command.
#pragma once

#include <span>

#include <functional>
#include <memory>

namespace qbx {

struct ProgramParts;
class IViewStartupLinks;
class RigComponent;
struct ProgramPlace;
class IUdpSocketFactory;
class IUdpOutputDialog;
class UdpContactOutput;
class WsjtxReceiver;
class WsjtxInput;

class UdpWiring {
 public:
  // Built before the view and the network link, which send each stored QSO through Output().
  UdpWiring(ProgramParts& parts, const ProgramPlace& place, RigComponent& rig);
  ~UdpWiring();
  UdpWiring(const UdpWiring&) = delete;
  UdpWiring& operator=(const UdpWiring&) = delete;

  // The contact output the view's network link sends each stored QSO through.
  UdpContactOutput& Output() { return *output_; }
  // After the WSJT-X input and the start-up: the receiver, the start-up's hooks, the dialog.
  void WireReceiver(WsjtxInput& wsjtx, IViewStartupLinks& startupLinks);
  // The dialog's "コールサイン変更" runs the own-location settings (set once they are built).
  void SetMyLocationSettings(std::function<void()> run) { myLocationSettings_ = std::move(run); }
  WsjtxReceiver& Receiver() { return *receiver_; }
  // "UDP出力設定"; false for any other command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();

 private:
  ProgramParts& p_;
  RigComponent& rig_;
  std::unique_ptr<IUdpSocketFactory> ownSockets_;
  IUdpSocketFactory& sockets_;
  std::unique_ptr<UdpContactOutput> output_;
  std::unique_ptr<WsjtxReceiver> receiver_;
  std::unique_ptr<IUdpOutputDialog> dialog_;
  std::function<void()> myLocationSettings_;
};

}  // namespace qbx
