// The digital modes: the component behind the view's RTTY operations (messages, received-text
// scan, picks), its links to the entry view, the log, the dupe search, the scoring rules and
// the frequency list, and its settings; the RTTY windows with their engine link and the
// one-key QSO sequence.
#pragma once

#include <span>

#include <functional>
#include <memory>
#include <optional>

class QDialog;

namespace qbx {

struct ProgramParts;
class EntryFrameView;
class IMmvariReach;
class IViewStartupLinks;
class KeyingWiring;
class LogIoWiring;
class RigWiring;
class ScoringWiring;
class DigitalComponent;
class FldigiLink;
class FldigiRttyEngine;
class ITcpClientFactory;
struct DigitalLinks;
class MmttyLink;
class MmttyRttyEngine;
class PosixProcessStarter;
class QtProgramLauncher;
class QtRttyWindowFactory;
class QtTimerService;
class RttyEngineChoice;
class RttyQsoSequence;
class RttyTerminal;
class QtMmttySharedView;
class QtMmttyTransport;
struct DigitalSettings;
struct RttyPttPorts;
struct RttyWindowActions;
struct ViewSettings;

// The component's settings from the loaded settings.
DigitalSettings DigitalSettingsFrom(const ViewSettings& settings);
// Where the digital engines key the transmitter ([MMVARI] PTTCW): the CW keying path (with
// the WinKeyer's own PTT) or the rig's command.
RttyPttPorts RttyPttPortsOf(ProgramParts& p, KeyingWiring& keying, RigWiring& rig);

class DigitalWiring {
 public:
  // The wirings built before it that it reaches.
  struct Uses {
    KeyingWiring& keying;
    RigWiring& rig;
    ScoringWiring& scoring;
    LogIoWiring& logio;
  };
  // Built before the view (the view holds the component); the links reach the view once it
  // exists.
  DigitalWiring(ProgramParts& parts, const Uses& uses);
  ~DigitalWiring();
  DigitalWiring(const DigitalWiring&) = delete;
  DigitalWiring& operator=(const DigitalWiring&) = delete;

  DigitalComponent& Component() { return *digital_; }
  // The MMTTY engine link: the engine program ([RTTY] EngineProgram / EngineArgs) connects to
  // the link's local socket; a program that never does leaves the link waiting for it.
  MmttyLink& Mmtty() { return *mmtty_; }
  QtMmttyTransport& MmttyTransport() { return *transport_; }
  RttyTerminal& Terminal() { return *terminal_; }
  RttyQsoSequence& Sequence() { return *sequence_; }
  // The one engine the windows, the component and the QSO sequence use, chosen as a window
  // opens.
  RttyEngineChoice& Engines() { return *engines_; }
  // fldigi over its XML-RPC port, the engine of the MMTTY button while [RTTY] Fldigi is 1.
  FldigiLink& Fldigi() { return *fldigi_; }
  // fldigi started when the settings name its program and the one started before has ended
  // (the RTTY window and the multi-mode window each start it so).
  void LaunchFldigi();
  QtRttyWindowFactory& Windows() { return *windows_; }

  // The frame's close path and the start-up's calls (after the view, its frame and the
  // start-up exist).
  void WireWindows(EntryFrameView& frameView, IViewStartupLinks& startupLinks);
  // The RTTY windows go (before the view).
  void DetachWindows(EntryFrameView& frameView);
  // MMTTY, MMVARI and the two position resets; false for another command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  void EnableRttyQtcButtons(int contest);
  // The RTTY settings dialog: more controls before it runs, and what follows its OK (after
  // its settings are written).
  void SetSettingsDialogHooks(std::function<void(QDialog&)> beforeRun, std::function<void()> afterOk) {
    settingsBeforeRun_ = std::move(beforeRun);
    settingsAfterOk_ = std::move(afterOk);
  }

  // The multi-mode modem's window the RTTY windows reach (set once it is built; null before):
  // the engine of the multi-mode window.
  void SetMmvari(IMmvariReach* mmvari);

 private:
  DigitalLinks ComponentLinks();
  void WireMmttyLink();
  void WireFldigiLink();
  void StartMmtty();
  void StartFldigi();
  void WireTerminal(const DigitalLinks& l);
  void WireWindowHooks();
  void WireSequence(const DigitalLinks& l);
  RttyWindowActions Actions();
  void RunSettingsDialog();

  ProgramParts& p_;
  KeyingWiring& keying_;
  RigWiring& rig_;
  ScoringWiring& scoring_;
  LogIoWiring& logio_;
  IViewStartupLinks* startupLinks_ = nullptr;  // set while the windows are wired
  IMmvariReach* mmvari_ = nullptr;
  std::unique_ptr<DigitalComponent> digital_;
  std::unique_ptr<RttyEngineChoice> engines_;
  std::unique_ptr<QtTimerService> timers_;  // the link's and the sequence's own steps
  std::unique_ptr<QtMmttyTransport> transport_;
  std::unique_ptr<QtMmttySharedView> shared_;
  std::unique_ptr<PosixProcessStarter> starter_;
  std::unique_ptr<MmttyLink> mmtty_;
  std::unique_ptr<MmttyRttyEngine> mmttyEngine_;
  std::unique_ptr<ITcpClientFactory> sockets_;
  std::unique_ptr<FldigiLink> fldigi_;
  std::unique_ptr<FldigiRttyEngine> fldigiEngine_;
  std::unique_ptr<PosixProcessStarter> fldigiStarter_;
  std::optional<int> fldigiProcess_;  // the fldigi the RTTY window started
  std::unique_ptr<RttyQsoSequence> sequence_;
  std::unique_ptr<QtProgramLauncher> launcher_;
  std::unique_ptr<QtRttyWindowFactory> windows_;
  std::unique_ptr<RttyTerminal> terminal_;
  std::function<void(QDialog&)> settingsBeforeRun_;
  std::function<void()> settingsAfterOk_;
};

}  // namespace qbx
