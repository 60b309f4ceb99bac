/*
 * Ties the UDP contact output and the WSJT-X receiver to the program in two stages. The
 * constructor builds the output, whose context lambda collects the own call, rig state and contest
 * kind afresh when called. WireReceiver later adds the receiver and the settings dialog, and hands
 * the open and close hooks to the start-up links. Receiver() must not be used before that second
 * stage, since receiver_ is still null.
 */
#include "program/wiring/UdpWiring.h"

#include "logio/WsjtxImport.h"
#include "net/UdpContactOutput.h"
#include "net/ui/DlgUDPoutSet.h"
#include "net/WsjtxReceiver.h"
#include "platform/ui/ModuleNet.h"
#include "rig/RigComponent.h"
#include "view/EntryView.h"
#include "program/wiring/ProgramPlace.h"
#include "program/wiring/ProgramLinks.h"
#include "program/wiring/ProgramParts.h"

namespace qbx {

// ownSockets_ is declared ahead of sockets_, so it is already constructed when PlaceOr receives
// it.
UdpWiring::UdpWiring(ProgramParts& p, const ProgramPlace& place, RigComponent& rig)
    : p_(p), rig_(rig),
      sockets_(PlaceOr<ModuleUdpSocketFactory>(place.udpSockets, ownSockets_)) {
  p_.commands.AddAll(Commands(), "udp", [this](int c) { return OnCommand(c); });
  output_ = std::make_unique<UdpContactOutput>(p_.ini, p_.box, sockets_, [this] {
    ContactInfoContext c;
    c.ownCall = p_.settings.entry.myLoc.CALL;
    c.rigControlOn = p_.settings.station.rigctl.ONOFF == 1;
    c.rigMHz = rig_.GetRigFrequencyMHz();
    c.noReportContest = p_.contest.IsNoReportContest() != 0;
    return c;
  });
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
UdpWiring::~UdpWiring() = default;

void UdpWiring::WireReceiver(WsjtxInput& wsjtx, IViewStartupLinks& startupLinks) {
  receiver_ = std::make_unique<WsjtxReceiver>(p_.ini, sockets_, wsjtx,
                                              [this](const std::string& text, int error) {
                                                // A message that arrives while there is no view is
                                                // dropped.
                                                if (p_.view) p_.view->Lines().SetMultiStatus(text, error);
                                              });
  // The dialog's "コールサイン変更": the own-location settings, then the own call they leave.
  dialog_ = std::make_unique<QtDlgUDPoutSet>([this] { return p_.FrameWidget(); },
                                             [this] {
                                               // The settings callback may not be set yet, and
                                               // calling an empty std::function throws; the call
                                               // sign is returned either way.
                                               if (myLocationSettings_) myLocationSettings_();
                                               return p_.settings.entry.myLoc.CALL;
                                             });
  // The output gets a plain pointer; dialog_ keeps the ownership.
  output_->SetDialog(dialog_.get());
  // The pointer form of the cast gives null for another kind of start-up links, and the socket
  // hooks are then left out.
  ProgramLinks* links = dynamic_cast<ProgramLinks*>(&startupLinks);
  if (links) {
    links->SetUdpLinks({[this] { output_->InitUdpOutput(); }, [this] { output_->CloseUdpOutput(); },
                        [this] { receiver_->OpenWsjtxSocket(); }, [this] { receiver_->CloseWsjtxSocket(); }});
  }
}

std::span<const int> UdpWiring::Commands() { return kUdpOutputCommands; }

bool UdpWiring::OnCommand(int command) { return output_->OnCommand(command); }

}  // namespace qbx
