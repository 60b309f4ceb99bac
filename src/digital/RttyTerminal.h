// The view's side of the RTTY windows: opening and closing them for the engine in use
// (MMTTY or MMVARI), the keying ports closed around them, the reports set and restored,
// the received text to the panes and the daily log with its time-stamp markers, the word
// colours, the Now-Call list, COPY, the mirrors of the entry boxes and the window commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/MenuCommandIds.h"
#include "app/ModeCode.h"
#include "digital/DigitalComponent.h"
#include "digital/RttyLogFile.h"
#include "digital/RttyWindows.h"

namespace qbx {

class IClock;
class IMessageBox;
class IProgramLauncher;
class IniStore;

// Command ids of the frame's toolbar and menus that reach the RTTY windows.
namespace rtty_cmd {
inline constexpr int kOpenMmtty = 32893;
inline constexpr int kOpenMmvari = 33187;
// The commands RttyTerminal::OnCommand carries out.
inline constexpr int kCommands[] = {kOpenMmtty, kOpenMmvari, kResetButtonWindow, kResetCallList};
}  // namespace rtty_cmd

// The messages of the receive pane to the view.
inline constexpr unsigned kRttyPaneScrolled = 0x400 + 27;
inline constexpr unsigned kRttyPaneMiddleClick = 0x400 + 28;
inline constexpr unsigned kRttyPaneXButton1 = 0x400 + 29;
inline constexpr unsigned kRttyPaneXButton2 = 0x400 + 30;

// The size limit of the two panes in characters: 512 characters go from the front as a pane
// reaches it.
inline constexpr std::size_t kRttyPaneLimit = 32767;
// The most COPY puts on the clipboard.
inline constexpr std::size_t kRttyCopyMax = 65535;

// Options read when they are used.
struct RttyTerminalSettings {
  int timeStamp = 1;    // [RTTY] TimeStamp
  int rttyLog = 1;      // [RTTY] RttyLog
  int copyNotepad = 0;  // [RTTY] CopyNotepad
  int buttonsOn = 0;    // [RTTY] 4bt_on (the view's)
  int callListOn = 0;   // [RTTY] CallList_on (the view's)
  int xBtn = 0;         // [RTTY] XBtn
  int autoDupe = 1, autoColor = 1;
};

struct RttyTerminalLinks {
  std::function<std::string(DigitalBox)> boxText;
  std::function<void(DigitalBox, const std::string&)> setBoxText;
  std::function<int()> currentBox;
  std::function<ModeCode()> mode;
  std::function<void(ModeCode)> setMode;    // the entry mode, the mode box redrawn
  std::function<ModeCode()> savedMode;      // [CurrentData] Mode
  std::function<int()> contest;
  std::function<bool()> noReportContest;
  std::function<int()> serialMode;          // the entry form's serial mode
  std::function<std::string()> sentNumberText;  // [UrCnum] of the current band
  std::function<bool()> serialKeying;       // the keying path is the serial port
  std::function<void()> closeKeyingPorts;
  std::function<void()> reopenKeyingPorts;
  std::function<void()> startMmtty;
  std::function<void(bool wait)> stopMmtty;
  std::function<bool()> startMmvari;        // false: the host window could not be made
  std::function<void()> stopMmvari;
  std::function<void()> showDigitalStatus;
  std::function<void(bool open)> windowsOpen;   // the timers' state follows
  std::function<void()> clearWorkedBefore;
  std::function<void()> endCqRepeat;
  std::function<std::string()> cqRepeatCaption;
  std::function<void(const std::string&)> setClipboard;  // CP932 text
  std::function<bool()> callListAllowed;    // [CurrentData] mqzr@pw81tx@ is 1
  std::function<RttyWindowColours()> colours;
  std::function<void()> cancelEntry;
  std::function<void(int forced)> registerQso;
  std::function<RttyTerminalSettings()> settings;
};

class RttyTerminal {
 public:
  RttyTerminal(IniStore& ini, const IClock& clock, IMessageBox& box, DigitalComponent& digital,
               IRttyWindowFactory& factory, std::string programFolder);
  ~RttyTerminal();

  void SetLinks(RttyTerminalLinks links) { links_ = std::move(links); }
  const RttyTerminalLinks& Links() const { return links_; }
  // Told when the RTTY windows close (the modem's decoder windows and scan end with them).
  void SetClosedListener(std::function<void()> closed) { closed_ = std::move(closed); }
  void SetLauncher(IProgramLauncher* launcher) { launcher_ = launcher; }
  // The component's window answers that this terminal gives (mirrors, cancel, close, the
  // pane's messages, the CQ-repeat caption); the engine's answers are added by the caller.
  DigitalWindowHooks TerminalHooks();

  // ---- opening and closing ----
  // The toolbar's and menus' commands; false for another command.
  bool OnCommand(int command);
  // engine 1 MMTTY, 2 MMVARI: every window made anew.
  void OpenRttyWindows(int engine);
  void OnCloseRttyWindows();
  // The main window closes: the engine stopped with waiting, the log closed, the windows shut.
  void StopForClose();
  bool IsOpen() const { return window_ != nullptr; }
  int Engine() const { return engine_; }
  void CreateRttyButtonWindow();
  void CreateRttyCallListWindow();
  void OnResetRttyButtonWindow();
  void OnResetRttyCallList();

  // ---- received text ----
  void ShowRttyRxText(const std::string& text);
  // Text of more than one character, one character at a time (a double-byte character whole),
  // so that the call scan reads every character.
  void ShowRttyRxCharacters(std::string_view text);
  // A transmit-state report of the engine (1 transmitting): the marker when TimeStamp is on.
  void OnTxState(int state);
  int TxState() const { return txState_; }
  void WriteRttyTimeStamp();
  // A word the scan finished (its colours into the receive pane, the list shown again).
  void OnWordScanned(const RttyScannedWord& word);
  void SetCandidateShown(const std::string& candidate);

  // ---- small tools ----
  void CopyRttyRxText();
  void SyncBox(int box);  // 0 Call, 1 received exchange, 2 sent exchange
  void ClearCallBoxes();
  void UpdateCqButton();
  void EnableRttyQtcButtons(int contest);
  void ApplyRttyWindowColors();
  void OnPaneMessage(unsigned message);
  bool ScrollPaused() const { return scrollPaused_; }
  void SetScrollPaused(bool paused);
  // A right click on a place of the Now-Call list.
  void RemoveNowCallListEntry(int pos);
  void SetButtonSpMode(int sp);

  IRttyTerminalWindow* Window() { return window_.get(); }
  IRttyButtonWindow* ButtonWindow() { return buttons_.get(); }
  IRttyCallListWindow* CallListWindow() { return callList_.get(); }
  RttyDailyLog& Log() { return log_; }

 private:
  RttyTerminalSettings Settings() const;
  std::string Box(DigitalBox box) const;
  void SetBox(DigitalBox box, const std::string& text);
  void DestroyWindows();
  void TrimPane(RttyPane pane);

  IniStore& ini_;
  const IClock& clock_;
  IMessageBox& box_;
  DigitalComponent& digital_;
  IRttyWindowFactory& factory_;
  IProgramLauncher* launcher_ = nullptr;
  std::string folder_;
  RttyTerminalLinks links_;
  std::function<void()> closed_;
  std::unique_ptr<IRttyTerminalWindow> window_;
  std::unique_ptr<IRttyButtonWindow> buttons_;
  std::unique_ptr<IRttyCallListWindow> callList_;
  RttyDailyLog log_;
  int engine_ = 0;
  int txState_ = 0;
  int timeStamp_ = 1;
  int rttyLog_ = 1;
  char lastRxChar_ = 0;
  bool scrollPaused_ = false;
};

}  // namespace qbx
