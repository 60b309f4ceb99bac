// The program's link to the OmniRig server: connecting (with the operator told when there is no
// server), the subscription to its events and their delivery on the GUI thread, the toggle of
// the server's settings window, the remembered rig types behind the captions, the CW sideband
// choice per OmniRig rig, and the per-rig reads and writes. Every operation tests the
// connection first and does nothing without one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rig/OmniRigServer.h"
#include "rig/RigEncodings.h"

namespace qbx {

// Who handles the events that change the published rig state (the rig component).
class IOmniRigEvents {
 public:
  virtual ~IOmniRigEvents() = default;
  virtual void OnOmniRigRigTypeChange(int rig) = 0;
  virtual void OnOmniRigParamsChange(int rig, std::uint32_t params) = 0;
};

class OmniRigLink {
 public:
  OmniRigLink(IOmniRigServer& server, IMessageQueue& queue, IMessageBox& box);
  ~OmniRigLink();
  OmniRigLink(const OmniRigLink&) = delete;
  OmniRigLink& operator=(const OmniRigLink&) = delete;

  void SetEventSink(IOmniRigEvents* sink) { sink_ = sink; }

  // Connects unless connected: on failure "OmniRigに接続できませんでした" (caption "Fatal
  // Error") and the link stays unconnected; on success the window state, then for rig 1 and 2
  // the rig type (and its status) are taken as if reported.
  bool ConnectOmniRig();
  // Ends the subscription (shut-down, the settings dialog's stop button, no rig using OmniRig).
  void DisconnectOmniRigEvents();
  bool Connected() const { return connected_; }

  // Shows the server's settings window when it is hidden and hides it when shown.
  void ToggleOmniRigDialog();
  void OnOmniRigVisibleChange();

  // OmniRig rig 1 or 2's type: read anew when the rig can be obtained, else the last one read;
  // empty while not connected.
  std::string RigTypeText(int rig);
  // The rig-control start-up forgets the rig types.
  void ClearRigTypes() { types_ = {}; }

  // CW as the upper (1) or lower sideband per OmniRig rig.
  const OmniRigCwSides& CwSides() const { return cw_; }
  void SetCwSides(const OmniRigCwSides& cw) { cw_ = cw; }

  // Per OmniRig rig (1 or 2); false when not connected or the server fails.
  bool SetFrequency(int rig, double mhz);
  bool SetMode(int rig, std::uint32_t flags);
  bool SetTx(int rig, bool transmit);
  bool ClearRit(int rig);
  bool ReadFrequencyHz(int rig, std::int32_t& hz);
  bool ReadMode(int rig, std::uint32_t& flags);

 private:
  void OnMessage(const PostedMessage& m);

  IOmniRigServer& server_;
  IMessageQueue& queue_;
  IMessageBox& box_;
  IOmniRigEvents* sink_ = nullptr;
  bool connected_ = false;
  bool visibleToSend_ = false;
  std::array<std::string, 2> types_;
  OmniRigCwSides cw_;
};

}  // namespace qbx
