// The software keyer: turns a text into Morse elements and times them itself, one element at
// a time, on one-shot timers; keys the configured path, runs the PTT lead before the first
// element and the PTT tail after the last, applies the speed changes a text carries, and owns
// the speed commands of the entry form. With a WinKeyer the device times the code and the
// keyer only hands the text over.
//
// Threads: the GUI thread calls the public operations; the element chain runs in the timer
// callbacks (the real-time timer thread). Both reach the keyer's state under one lock, which is
// never held while the view is called. The chain touches only the key path; every change of
// view state is made on the GUI thread from the notices the keyer posts (message ended, PTT
// released, timer failure) or directly by the GUI-thread speed operations.
//
// Every timer of the keyer carries the number of the chain that armed it; starting a message,
// aborting and tuning begin a new chain and cancel the armed timer, so a callback of an older
// chain (already on its way when it was cancelled) does nothing.
//
// The other keying operations of IKeyer (voice, recording, abbreviations, message slots)
// answer as the null keyer until they are built.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "keying/CwKeyerSettings.h"
#include "keying/KeyPath.h"
#include "keying/SerialPaddle.h"
#include "platform/OneShotTimers.h"
#include "platform/WindowServices.h"
#include "ports/NullServices.h"
#include "station/TransmitGate.h"

namespace qbx {

// What the keyer asks of the entry view; every call on the GUI thread.
class IKeyerView {
 public:
  virtual ~IKeyerView() = default;
  // The speed changed: the main window's title and the speed box show it again.
  virtual void UpdateMainFrameTitle() = 0;
  virtual void ShowCwSpeed() = 0;
  // The rig's own keyer follows the speed (rig control).
  virtual void SetRigKeyerSpeed(int wpm) { (void)wpm; }
  // A message other than the CQ starts keying (the CQ's own sequence tells its start).
  virtual void OnCwMessageStarted() {}
  // A message has been keyed to its end or stopped.
  virtual void OnCwMessageEnded() {}
  // The PTT tail ran out: PTT is released.
  virtual void OnPttReleased() {}
  // The boxes and state the message macros read, when a message starts.
  virtual CwMacroView MacroView() { return {}; }
  // The CW monitor: a message starts ("*"), a character is keyed.
  virtual void MarkCwMonitorMessage(const std::string& text) { (void)text; }
  virtual void AppendCwMonitorChar(char c) { (void)c; }
};

// The window id and messages of the keyer's notices on the message queue.
inline constexpr int kKeyerWindow = 0x4B59;
inline constexpr unsigned WM_CW_MESSAGE_ENDED = WM_USER + 60;
inline constexpr unsigned WM_CW_PTT_RELEASED = WM_USER + 61;
inline constexpr unsigned WM_CW_TIMER_FAILED = WM_USER + 62;
inline constexpr unsigned WM_CW_MONITOR_CHAR = WM_USER + 63;
inline constexpr unsigned WM_CW_KEYBOARD_IDLE = WM_USER + 64;

// Codes of the keyer's one-shot timers.
namespace cw_timer {
inline constexpr int kDotOrGap = 2;
inline constexpr int kDashOrSpace = 3;
inline constexpr int kPttTail = 4;
inline constexpr int kPttLead = 5;
inline constexpr int kTuneLead = 6;
inline constexpr int kKeyboardElement = 32;
inline constexpr int kKeyboardGap = 33;
inline constexpr int kKeyboardLead = 34;
}  // namespace cw_timer

// View timers the keyer uses.
inline constexpr int kViewTimerTune = 8;
inline constexpr int kViewTimerPttGuard = 15;

struct CwKeyerServices {
  IOneShotTimers& timers;
  ITimerService& viewTimers;
  IMessageQueue& queue;
  IMessageBox& box;
  IKeyPath& path;
  ISideTone* sideTone = nullptr;
};

// The keyboard window's ring of element codes ('1' dot, '3' dash, '4' letter end).
inline constexpr int kKeyboardRingSize = 512;

// The keyer's state as the GUI reads it.
struct CwKeyerSnapshot {
  int dotMs = 0;        // D, the dot every timing uses now
  int baseDotMs = 0;
  int fastDotMs = 0;
  int slowDotMs = 0;
  int toggleState = 1;  // 1 base speed, 0 slow speed
  int state = 0;        // 0 idle, 1 gap, 2 dot, 3 dash
  bool keyDown = false;
  bool pttActive = false;
  bool pttLine = false;
  bool sending = false;
  int tailCount = 0;
};

class CwKeyer : public NullKeyer, public IPaddleKeyer {
 public:
  CwKeyer(CwKeyerServices services, const CwKeyerSettings& settings);
  ~CwKeyer() override;
  CwKeyer(const CwKeyer&) = delete;
  CwKeyer& operator=(const CwKeyer&) = delete;

  // The view the keyer tells of speed changes and notices (nullptr: none).
  void SetView(IKeyerView* view) { view_ = view; }
  // Called on the GUI thread before the keyer starts keying from a GUI operation (a message,
  // the keyboard window, tuning), so the key path's copy of the view's state is current.
  void SetBeforeKeying(std::function<void()> refresh) { beforeKeying_ = std::move(refresh); }
  // What a message waits for before its first element or PTT (the antenna switches settling);
  // a stop or a newer message drops the waiting one.
  void SetTransmitGate(ITransmitGate* gate) { gate_ = gate; }

  void StartCwSend(const std::string& text, int firstElementFlag) override;
  void OnSendCq() override;
  // A message key in CW (slots of the S&P table: 0 CQ, 1 UR, 2 MY, 3 B4, 4 NR, 5 TU, 6 CW1,
  // 7 CW2, 8-11 CW5-CW8, 12 CW3, 13 CW4): sent only while nothing else is being sent.
  void SendMessageSlot(int slot) override;
  // F3: the worked-before call is forgotten, and that it was sent.
  void ClearWorkedBeforeSent() override;
  // A QTC line in CW with the cut-zero rule, while nothing else is being sent.
  void SendCwWithCutZeros(const std::string& text) override;
  void SendCallQuery() override;
  // The CW abbreviations of the Call box in run mode: the text of a key, sent in CW only and
  // only while nothing else is being sent.
  int FindCwAbbreviation(const std::string& text, int& index) override;
  void SendCwAbbreviation(int index) override;
  // The abbreviation dialog stored a new table.
  void SetCwAbbreviations(const CwAbbreviationTable& table) { set_.abbreviations = table; }
  const CwAbbreviationTable& CwAbbreviations() const { return set_.abbreviations; }
  // The NR message (slot 4), while nothing else is being sent.
  void OnSendNr() override { SendMessageSlot(4); }
  void OnAbortSending() override;
  void SetCwSpeed(int wpm) override;
  void OnCwFaster() override;
  void OnCwSlower() override;
  void OnCwSpeedToggle() override;
  // The WinKeyer's speed knob set the base element time S (ms): the slow and fast times
  // follow, D is S or the slow time as the toggle stands, and the speed goes out again.
  void ApplyKnobDot(int baseDotMs);
  void KeyerPttOn() override;
  void StartPttTail() override;
  void ReleaseKeyerPtt() override;
  void StartTune(int seconds) override;
  int DotMs() const override { return Snapshot().dotMs; }
  int BaseDotMs() const override { return Snapshot().baseDotMs; }
  int SpeedToggleState() const override { return Snapshot().toggleState; }
  int PttActive() const override { return Snapshot().pttActive ? 1 : 0; }
  int IsSending() const override { return Snapshot().sending ? 1 : 0; }

  // Empties the text, keys up (and empties a WinKeyer's buffer).
  void EndCwSend();

  // The serial paddle's elements (timer thread): the keyer's stop leaves a running PTT tail.
  void PaddleStop() override;
  void PaddleKeyDown() override;
  void PaddleKeyUp() override;
  void PaddlePttOn() override { KeyerPttOn(); }
  bool PaddleTailRunning() const override;
  void PaddleLetterEnd() override;
  int PaddleDotMs() const override { return DotMs(); }
  // The CW settings dialog's OK: the path, timing and macro options (not the messages and
  // abbreviations, which keep their own tables); the base dot is the new speed.
  void ApplySettings(const CwKeyerSettings& settings);

  // The keyboard window (GUI thread). Start empties the ring and lets the chain key it;
  // Stop lets it rest (what is queued stays). A typed character (0x20-0x7E, lower case as
  // upper case) and a prosign of two characters go into the ring as element codes and are
  // keyed at the keyer's speed on the keyer's own timers, between messages. On the WinKeyer
  // path the device times the code: the character is handed over at once.
  void StartKeyboardCw();
  void StopKeyboardCw();
  void QueueKeyboardCwChar(unsigned char c);
  void QueueKeyboardCwProsign(unsigned char c1, unsigned char c2);
  // The window's stop: keying ends, the ring is emptied and the PTT tail runs.
  void StopKeyboardSending();
  // The codes not yet keyed.
  std::string KeyboardRing() const;
  // 1 when a line may be sent now (the software keyer is idle, or the WinKeyer keeps it).
  int IsKeyerReady() const;
  // Sends the text (no first-element extension) once the keyer is idle: at once when it is,
  // else on the keyer's notice that its message ended.
  void SendCwWhenIdle(const std::string& text);
  CwKeyerSnapshot Snapshot() const;

  // The countdowns and the worked-before flag of the message macros.
  const CwMacroState& MacroState() const { return macroState_; }

  // The operator's messages (GUI thread).
  const CwMessageTable& Messages() const { return set_.messages; }
  // The CW settings' OK: the new texts and periods; the $a and $b countdowns start again.
  void SetCwMessages(const CwMessageTable& table);
  // The current contest's message file of the program folder: loaded into the table, the
  // captions and the countdowns, or saved from them. The result (the contest, -1 when the
  // file could not be read or written) is LoadedCwMessageContest.
  int LoadCwMessageFile(const std::string& programFolder, int contest, IniStore& ini);
  int SaveCwMessageFile(const std::string& programFolder, int contest, const IniStore& ini);
  int LoadedCwMessageContest() const { return loadedCwMessageContest_; }

 private:
  // All of these run with lock_ held.
  void NewChain();
  bool Arm(int code, int delayMs);
  void OnTimer(std::uint64_t chain, int code);
  void LoadNextCwElement();
  void RunNextCwElement(int extensionMs);
  void CwKeyDown();
  void CwKeyUp();
  void AssertPtt();
  void ReleasePtt();
  void KeyerPttOnLocked();
  void EndCwSendLocked();
  void RestoreSpeedToggles();
  void ApplyBaseDot(int baseDotMs);
  void MessageEnded();
  // StartCwSend, told whether it is the CQ.
  void StartCwMessage(const std::string& text, int firstElementFlag, bool cq);
  bool ChainBusy() const;
  bool QueueKeyboardCodes(const std::string& codes);
  void KickKeyboardRing();
  void RunKeyboardElement();
  bool IdleLocked() const;
  bool KeysLines() const;
  bool PathPtt() const;

  // Without the lock: the speed goes to the path, the rig and the view.
  void PropagateSpeed();
  void OnNotice(const PostedMessage& msg);

  CwKeyerServices s_;
  CwKeyerSettings set_;
  IKeyerView* view_ = nullptr;
  std::function<void()> beforeKeying_;
  ITransmitGate* gate_ = nullptr;
  std::uint64_t gateTicket_ = 0;
  std::shared_ptr<int> gateAlive_ = std::make_shared<int>(0);

  mutable std::mutex lock_;
  std::uint64_t chain_ = 0;
  unsigned armedId_ = 0;
  std::string text_;          // the rest of the message, ending in '^'
  std::string pending_;       // element codes still to send of the current character
  char current_ = 0;          // element being started; 0 none
  int state_ = 0;             // 0 idle, 1 gap, 2 dot, 3 dash
  int tailCount_ = 0;         // PTT tail ticks still to run
  bool fastToggle_ = false;
  bool slowToggle_ = false;
  int dotMs_ = 50;
  int baseDotMs_ = 50;
  int fastDotMs_ = 35;
  int slowDotMs_ = 71;
  int toggleState_ = 1;
  bool keyDown_ = false;
  bool pttActive_ = false;    // the PTT key's flag
  bool pttLine_ = false;      // PTT asserted on the path
  bool messageOpen_ = false;  // a message started and its end not yet told
  bool sendStartComplete_ = true;
  std::string prosign_;       // elements of the message's prosign
  std::string callAtSend_;    // the call the message's $c or $f sent
  CwMacroState macroState_;   // GUI thread only
  int loadedCwMessageContest_ = -1;
  // The keyboard ring: the GUI thread writes, the chain reads.
  std::string kbRing_ = std::string(kKeyboardRingSize, '\0');
  int kbWrite_ = 0;
  int kbRead_ = 0;
  bool kbRunning_ = false;
  bool kbBusy_ = false;  // an element and its gap are on their way
  std::string whenIdle_;  // a line waiting for the keyer to become idle (GUI thread)
  bool whenIdlePending_ = false;
};

}  // namespace qbx
