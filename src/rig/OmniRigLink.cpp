/*
 * Stands between the program and the OmniRig server. Events come back through the message queue to
 * OnMessage, which updates the window toggle itself and passes rig changes to the sink; reads and
 * writes go straight to the server. connected_ gates both directions, and the server, queue and
 * box are held by reference, so they must outlive the link.
 */
#include "rig/OmniRigLink.h"

#include "platform/Cp932.h"

namespace qbx {
namespace {

// The longest rig type kept.
constexpr std::size_t kRigTypeBytes = 255;

// Also keeps the index rig - 1 within the two entries of types_.
bool ValidRig(int rig) { return rig == 1 || rig == 2; }

}  // namespace

OmniRigLink::OmniRigLink(IOmniRigServer& server, IMessageQueue& queue, IMessageBox& box)
    : server_(server), queue_(queue), box_(box) {
  queue_.SetHandler(kOmniRigWindow, [this](const PostedMessage& m) { OnMessage(m); });
}

OmniRigLink::~OmniRigLink() {
  DisconnectOmniRigEvents();
  // The installed handler captures this, so an empty one must replace it before the object goes.
  queue_.SetHandler(kOmniRigWindow, MessageHandler());
}

bool OmniRigLink::ConnectOmniRig() {
  if (connected_) return true;
  if (!server_.Connect(queue_)) {
    box_.Show(J("OmniRigに接続できませんでした"), "Fatal Error", MB_OK | MB_ICONERROR);
    return false;
  }
  // Set before the calls below, since OnOmniRigVisibleChange and RigTypeText do nothing useful
  // while it is false.
  connected_ = true;
  OnOmniRigVisibleChange();
  for (int rig = 1; rig <= 2; ++rig) {
    if (sink_) sink_->OnOmniRigRigTypeChange(rig);
    // StatusChange has no effect on the program.
  }
  return true;
}

void OmniRigLink::DisconnectOmniRigEvents() {
  if (!connected_) return;
  server_.Disconnect();
  connected_ = false;
}

void OmniRigLink::OnOmniRigVisibleChange() {
  if (connected_) visibleToSend_ = !server_.DialogVisible();
}

// Sends the value prepared beforehand: window hidden at connect gives true, the first toggle shows
// it, and the resulting event stores false. Without that event the next toggle would send true
// again.
void OmniRigLink::ToggleOmniRigDialog() {
  // The server answers with VisibleChange, which stores the opposite for the next toggle.
  if (connected_) server_.SetDialogVisible(visibleToSend_);
}

void OmniRigLink::OnMessage(const PostedMessage& m) {
  if (!connected_) return;  // an event still queued when the link was ended
  const int rig = static_cast<int>(m.wParam);
  switch (m.message) {
    case kOmniRigVisibleChange: OnOmniRigVisibleChange(); break;
    case kOmniRigRigTypeChange:
      if (sink_) sink_->OnOmniRigRigTypeChange(rig);
      break;
    case kOmniRigParamsChange:
      if (sink_ && ValidRig(rig)) sink_->OnOmniRigParamsChange(rig, static_cast<std::uint32_t>(m.lParam));
      break;
    default: break;  // StatusChange and CustomReply change nothing
  }
}

std::string OmniRigLink::RigTypeText(int rig) {
  if (!ValidRig(rig) || !connected_) return {};
  std::string& kept = types_[static_cast<std::size_t>(rig - 1)];
  std::string type;
  // Reading into a local keeps the earlier text when the server fails.
  if (server_.RigType(rig, type)) kept = CutCp932(type, kRigTypeBytes);
  return kept;
}

bool OmniRigLink::SetFrequency(int rig, double mhz) {
  std::int32_t hz = 0;
  // The conversion runs last and can refuse the value; then nothing is written.
  if (!connected_ || !ValidRig(rig) || !OmniRigFrequencyHz(mhz, hz)) return false;
  return server_.WriteFrequency(rig, hz);
}

bool OmniRigLink::SetMode(int rig, std::uint32_t flags) {
  return connected_ && ValidRig(rig) && server_.WriteMode(rig, flags);
}

bool OmniRigLink::SetTx(int rig, bool transmit) {
  return connected_ && ValidRig(rig) &&
         server_.WriteTx(rig, transmit ? omnirig_params::kTransmit : omnirig_params::kReceive);
}

bool OmniRigLink::ClearRit(int rig) { return connected_ && ValidRig(rig) && server_.ClearRit(rig); }

bool OmniRigLink::ReadFrequencyHz(int rig, std::int32_t& hz) {
  return connected_ && ValidRig(rig) && server_.ReadFrequency(rig, hz);
}

bool OmniRigLink::ReadMode(int rig, std::uint32_t& flags) {
  return connected_ && ValidRig(rig) && server_.ReadMode(rig, flags);
}

}  // namespace qbx
