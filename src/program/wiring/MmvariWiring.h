// The multi-mode modem (MMVARI): its host window opened and closed with the RTTY windows, the
// window's links to the entry view (mode, received text, transmit state and PTT, rig moves),
// its settings dialog with the system's ports and sound devices, the notice text and its
// timer, the rig's frequency on the modem's scale and the window's position reset. With
// [RTTY] Fldigi 1 the window's modem is fldigi over its own link (chosen at each opening);
// otherwise no engine exists on this system: the window opens on a modem without a handle and
// says so.
#pragma once

#include <span>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MenuCommandIds.h"
#include "digital/MmvariControls.h"

namespace qbx {

struct ProgramParts;
class RigWiring;
class DigitalWiring;
class KeyingWiring;
class VoiceWiring;
struct MmvariHostLinks;
class MmvariHost;
class MmvariRttyEngine;
class QtMmvariWindow;
class FldigiLink;
class FldigiMmvariModem;
class ModuleTcpClientFactory;
class QtTimerService;
class IMmvariReach;


class MmvariWiring {
 public:
  // After the digital windows and the rig replies are wired; the digital modes reach the window
  // through it while it lives.
  MmvariWiring(ProgramParts& p, VoiceWiring& voice, KeyingWiring& keying, RigWiring& rig, DigitalWiring& digital);
  ~MmvariWiring();
  MmvariWiring(const MmvariWiring&) = delete;
  MmvariWiring& operator=(const MmvariWiring&) = delete;

  // The host window's logic and window; null while the window is closed.
  MmvariHost* Host();
  QtMmvariWindow* Window() { return window_.get(); }
  MmvariRttyEngine& Engine() { return *engine_; }
  // fldigi as the window's modem (its link runs while the window is open with it).
  FldigiMmvariModem& Fldigi() { return *fldigi_; }
  // The modem of the window now (the missing engine's stand-in while closed).
  IMmvariModem& Modem() { return *modem_; }
  // Runs `idle` once the window's engine has ended its transmission (on a later poll); false
  // when no engine that reports it is there.
  bool WhenTxIdle(std::function<void()> idle);

  // The window made anew and opened (false: it could not be made).
  bool Start();
  // The window goes.
  void Stop();
  // The position reset; false for another command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  void SetNoticeText(const std::string& text, int clear);
  bool RunSettingsDialog();
  // Another subsystem's part of the window's links (the multi-channel and multi-mode
  // windows: their font, scan, openings, extra channels and close), filled at every opening.
  void AddLinks(std::function<void(MmvariHostLinks&)> fill) { fillers_.push_back(std::move(fill)); }

 private:
  void WireFldigi();

  ProgramParts& p_;
  RigWiring& rig_;
  DigitalWiring& digital_;
  VoiceWiring& voice_;
  KeyingWiring& keying_;
  MissingMmvariModem missing_;  // no engine
  std::unique_ptr<ModuleTcpClientFactory> sockets_;
  std::unique_ptr<QtTimerService> timers_;  // the fldigi link's polls
  std::unique_ptr<FldigiLink> link_;
  std::unique_ptr<FldigiMmvariModem> fldigi_;
  IMmvariModem* modem_ = &missing_;
  std::unique_ptr<MmvariRttyEngine> engine_;
  std::unique_ptr<QtMmvariWindow> window_;
  std::vector<std::function<void(MmvariHostLinks&)>> fillers_;
  std::unique_ptr<IMmvariReach> reach_;  // the RTTY windows' reach of the window
};

}  // namespace qbx
