// The entry form's keyboard: every key message for the entry view or one of its controls
// passes here before the form's own navigation and the main frame's accelerators. The router
// decides; the entry view acts. It reads a snapshot of the settings and of the view's state
// (KeyState), asks the view for live texts and results, and hands every operation to the view
// as a KeyCommand, in order. Keys it does not consume go on to the form and the accelerators.
#pragma once

#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/ModeCode.h"

namespace qbx {

class IniStore;

// Key codes: the virtual-key numbers of the classic keyboard API. Letters and digits are
// their upper-case ASCII codes ('A', '1').
enum VirtualKey : int {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_CONVERT = 0x1C,     // 変換
  VK_NONCONVERT = 0x1D,  // 無変換
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_LWIN = 0x5B,
  VK_F1 = 0x70, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
  VK_OEM_1 = 0xBA,     // ";" US, ":" JP
  VK_OEM_PLUS = 0xBB,  // "=" US, ";" JP
  VK_OEM_COMMA = 0xBC,
  VK_OEM_MINUS = 0xBD,
  VK_OEM_PERIOD = 0xBE,
  VK_OEM_2 = 0xBF,     // "/" on both
  VK_OEM_5 = 0xDC,     // backslash (yen)
  VK_PROCESSKEY = 0xE5,  // a key the input method took; the real key travels beside it
};

enum KeyModifier : int { kModShift = 1, kModCtrl = 2, kModAlt = 4 };

enum class KeyMessage { KeyDown, SysKeyDown, KeyUp, Char };

struct KeyEvent {
  KeyMessage message = KeyMessage::KeyDown;
  int vk = 0;         // VirtualKey, letter or digit
  int modifiers = 0;  // KeyModifier bits held
  int realKey = 0;    // with VK_PROCESSKEY: the key behind it
  char32_t ch = 0;    // KeyMessage::Char: the character typed
};

// Where the keyboard focus is.
enum class KeyFocus { CallBox, RcvdBox, SentBox, RemarksBox, Other };

// Settings that steer the keys (read at start-up; the "per press" ones the view reads again
// before each key, ReadKeyPressSettings).
struct KeySettings {
  int tabCanMode = 0;      // [CurrentData] TabCanMode: 1 Tab, 2 OEM_5, 3 Home, 4 無変換, 5 変換
  int tabUndoMode = 0;     // [CurrentData] TabUndoMode: 1 Tab, 2 OEM_5, 3 Home, 4 無変換
  int copyCallKey = 0;     // [BandMap] CopyCallKey: as TabUndoMode
  int rtsKey = 0;          // [RIGOUT] RTSKEY: 1 Home, 2 OEM_5, 3 無変換
  int pttKeyCtrlX = 0;     // [CW] PTT_Key_CtrlX: 0 Ctrl+X, 1 Home, 2 OEM_5, 3 無変換, 4 変換
  int pttKeyContOn = 0;    // [CW] PTT_Key_ContON
  int homeKeyTimer = 5;    // [CW] HOMEKEYTIMER, minutes
  int spaceKeyMode = 0;    // [CurrentData] SpaceKeyMode
  int escCwStopMode = 1;   // [CurrentData] EscCWStopMode
  int needCtrlF3 = 0;      // [CurrentData] NeedCtrlF3
  int myImeMode = 1;       // [CurrentData] MyIMEMode
  int cqIfNoCall = 1;      // [CurrentData] CQifnoCall
  int freqInputEnable = 1; // [CurrentData] FreqInputEnable
  int jMode = 0;           // [CurrentData] JMode
  int runCwWpmDef = 0;     // [CW] RunCWWPMdef
  int wpmDef = 24;         // [CW] WPM_DEF
  int runReturnF6 = 0;     // [CW] RunReturnF6
  int stopWhileCq = 0;     // [CW] Stop_while_CQ
  int cwPort = 0;          // [CW] CW_PORT (3 WinKeyer)
  int rigOn = 0;           // [RIGCTL] ONOFF
  int enableCqFreq = 0;    // [RIGCTL] EnableCQfreq
  int cq12Enable = 0;      // [CurrentData] CQ12enable
  int yaesuTime = 10, icomTime = 10, tentecTime = 5, kenwoodTime = 15;  // [RIGCTL] <family>Time
  int xferRun = 0;         // [RTTY] XferRun
  int recOnOff = 0;        // [SOUND] RecOnOff
  int tooltipMain = 1;     // [Settings] Tooltipmain
  // Per press:
  int pttCtl = 1;          // [CW] PTTCtl
  int yaesuGet = 0, icomGet = 0, tentecGet = 0, kenwoodGet = 0;  // [RIGCTL] <family>Get
  int ctrlF2Time = 2;      // [SOUND] CtrlF2_Time
};
KeySettings ReadKeySettings(const IniStore& ini);
void ReadKeyPressSettings(const IniStore& ini, KeySettings& s);

// The view's state as the router reads it, taken before each key.
struct KeyState {
  KeySettings settings;
  int currentBox = 0;            // EntryBox: 0 Call, 1 received, 2 sent
  KeyFocus focus = KeyFocus::CallBox;
  bool initialUpdatePending = false;
  int runMode = 0;
  int spEnter = 0;               // S&P-Enter flag
  double vfoFreqMhz = 0;         // row 0 of the frequency list (the rig's VFO)
  int contest = 0;
  ModeCode mode = kModeCW;
  BandCode band = kBand7;
  int runButtonState = 0;        // 0 CQ, 1 UR, 2 DE
  int cqRepeatOn = 0;
  int pttOn = 0;                 // the keyer's PTT
  int winKeyerPttCtl = 1;        // the WinKeyer PTT-control flag
  int pollYaesu = 0, pollIcom = 0, pollTenTec = 0, pollKenwood = 0;
  int takenBackPending = 0;
  std::string pendingWorkedCall; // the worked-before station shown by the last check
  int mmttyRunning = 0;
  int memoPlaying = 0;
  // Windows.
  bool partialOpen = false, partialHasSelection = false;
  std::string partialSelectedCall;  // column 1 of the selected row
  bool freqListOpen = false, freqListHasSelection = false;
  bool cwKeyWindowExists = false, cwKeyWindowVisible = false;
  bool bandMap0Exists = false, bandMap0Visible = false;
  bool subDupeExists = false;
  bool so2rExists = false;
  bool altCqConsoleExists = false;
};

// Everything the router asks the view to do or to tell. Operations keep the names of the
// entry view's operations; the Read*/Find*/Count* ones answer through KeyReply.
#define QBX_KEY_ACTIONS(X) \
  /* answers */                                                                                              \
  X(ReadCallBox) /* text: the Call box (at most 19 characters) */                                            \
  X(ReadSentBox) /* text: the sent-exchange box (at most 29) */                                              \
  X(ReadRcvdBox) /* text */                                                                                  \
  X(FindCwAbbreviation) /* text in; value: index, -1 when not found */                                       \
  X(TakeSoundMemo) /* value: the memo's length in seconds */                                                 \
  X(SubDupeCheckDupe) /* value: CDlgSubDupe::CheckDupe */                                                    \
  X(So2rCheckSubDupe) /* value: CDlgSO2R::CheckSubDupe */                                                    \
  X(GetLastQsoCall) /* text: the QTC partner */                                                              \
  X(CountQtcSentTo) /* text in; value */                                                                     \
  X(GetPreparedQtcLines) /* value */                                                                         \
  /* entry form */                                                                                           \
  X(RegisterModeTooltip) /* text: tooltip of the mode box */                                                 \
  X(RelayToTooltip)                                                                                          \
  X(CloseImeSaveState) /* switch the Call box's input method off, keep its open state */                     \
  X(FocusCallBox)                                                                                            \
  X(FocusNumberBox)                                                                                          \
  X(FocusSentBoxAtEnd) /* focus the sent box, select all, caret at the end */                                \
  X(FocusRemarksBoxAtEnd)                                                                                    \
  X(SetCurrentBox) /* arg */                                                                                 \
  X(SetCallBox) /* text */                                                                                   \
  X(SetCallBoxCaretAtEnd) /* text; caret after the last character */                                         \
  X(ClearCallBox)                                                                                            \
  X(ResetNumberBox)                                                                                          \
  X(EnsureSentReportPrefix)                                                                                  \
  X(ClearRemarksBox)                                                                                         \
  X(SetSentBox) /* text */                                                                                   \
  X(ClearStatusLine)                                                                                         \
  X(ShowNotice) /* text into the notice box */                                                               \
  X(WarningBeep)                                                                                             \
  X(InvalidateRunBox) /* the run box */                                                                      \
  X(InvalidateToolbar)                                                                                       \
  X(InvalidateSo2rRunControl) /* the SO2R console's run label */                                             \
  /* view state */                                                                                           \
  X(SetRunButtonState) /* arg */                                                                             \
  X(SetRunMode) /* arg 0/1; value: the run frequency when switched on */                                     \
  X(SetSpEnterMode) /* arg; the flag and [CurrentData] SendEnterSP */                                        \
  X(StopCqRepeat) /* on flag 0, frame title, RTTY CQ button, timer 5 killed */                               \
  X(SetViewTimer) /* arg id, arg2 period in ms */                                                            \
  X(KillViewTimer) /* arg id */                                                                              \
  X(SetPollingFlag) /* arg family (0 Yaesu, 1 Icom, 2 TenTec, 3 Kenwood), arg2 value */                      \
  X(ReopenLostRigPorts)                                                                                      \
  X(UpdateMainFrameTitle)                                                                                    \
  X(UpdateRttyCqButton)                                                                                      \
  X(ClearPendingWorkedBefore)                                                                                \
  /* entry operations */                                                                                     \
  X(OnEnterKey) /* arg: the modifiers held */                                                                \
  X(OnCancelButton)                                                                                          \
  X(OnRegisterButton)                                                                                        \
  X(RegisterFlaggedQso) /* arg QTC-only, arg2 other-mode */                                                  \
  X(TakeBackLastQso)                                                                                         \
  X(ReRegisterTakenBackQso)                                                                                  \
  X(TakeBackQtcOnlyQso)                                                                                      \
  X(CheckDupeAndShow) /* (0, 0, 1, 0) */                                                                     \
  X(StepSentNumber) /* arg 1 up, 0 down */                                                                   \
  X(StepReceivedNumber) /* arg 1 up, 0 down */                                                               \
  X(OnRemarkQsl) X(OnRemarkJarl) X(OnRemarkQrp) X(OnRemarkMobile) X(OnRemarkCallQuery) X(OnRemarkMultiQuery) \
  /* keyer */                                                                                                \
  X(StopAllSending)                                                                                          \
  X(ClearAndStopSending)                                                                                     \
  X(OnAbortSending)                                                                                          \
  X(StopVoiceMessage)                                                                                        \
  X(OnCqButton)                                                                                              \
  X(OnCqRepeat)                                                                                              \
  X(OnSendCq) X(SendUr) X(OnSendMy) X(OnSendB4) X(OnSendNr) X(OnSendTu)                                      \
  X(OnSendCw1) X(OnSendCw2) X(OnSendCw3) X(OnSendCw4) X(SendCw5) X(SendCw6) X(SendCw7) X(SendCw8)            \
  X(SendCwAbbreviation) /* arg index */                                                                      \
  X(OnCwSpeedToggle) X(OnCwFaster) X(OnCwSlower)                                                             \
  X(SetCwSpeed) /* arg wpm */                                                                                \
  X(PlayVoiceMessage) /* arg */                                                                              \
  X(PlaySoundMemo) /* arg start seconds */                                                                   \
  X(SetKeyerOwnerForPttKey)                                                                                  \
  X(KeyerPttOn)                                                                                              \
  X(StartPttTail)                                                                                            \
  X(SetWinKeyerPttCtl) /* arg */                                                                             \
  X(WinKeyerSetPinConfig)                                                                                    \
  X(WinKeyerSetPtt) /* arg 0 on, 1 off */                                                                    \
  X(SetAltCqButtonsStopped) /* CDlgAltenateCQ::SetButtonColors (1) */                                        \
  /* rig */                                                                                                  \
  X(PlayRigVoiceMemory) /* arg (−1 stop) */                                                                  \
  X(SetRigFrequencyText) /* text */                                                                          \
  X(SetBand) /* arg new band, arg2 previous band (BandChanged (previous, 1)) */                              \
  X(ChangeMode) /* arg new mode, arg2 previous mode (ChangeMode (new, previous, 1)) */                       \
  X(QsyRig) /* text frequency, text2 mode */                                                                 \
  X(StepRigFrequency) /* arg 1 up, 0 down */                                                                 \
  X(SetRigVfo) /* arg 0 A, 1 B */                                                                            \
  X(CycleActiveRig)                                                                                          \
  X(GoToPresetFrequency)                                                                                     \
  X(SendUserRigCommand) /* arg 9-12 */                                                                       \
  X(AddRigFreqToFreqList) /* text call, text2 received exchange */                                           \
  X(ToggleRigOutRts)                                                                                         \
  /* cluster and band map */                                                                                 \
  X(TakeFreqListSelection)                                                                                   \
  X(SelectPrevFreqListRow) X(SelectNextFreqListRow)                                                          \
  X(SelectPrevPartialRow)                                                                                    \
  X(SelectNextPartialRow) /* arg 1 (from the Down key) */                                                    \
  X(TakeCopiedBandmapCall) /* arg 0 */                                                                       \
  X(SetCqFreqMarker)                                                                                         \
  X(FocusBandMap0)                                                                                           \
  /* windows */                                                                                              \
  X(FocusCwKeyWindowText)                                                                                    \
  X(DestroyCwKeyWindow)                                                                                      \
  X(OnKeyboardCwWindow)                                                                                      \
  X(SetSubDupeCall) /* text */                                                                               \
  X(SetSo2rCall) /* text */                                                                                  \
  X(ShowEntityBearing) X(ShowGridBearing)                                                                    \
  /* digital */                                                                                              \
  X(TakeRttyCallCandidate)                                                                                   \
  X(RttyQsoSequence) /* (0, 0, "") */                                                                        \
  X(SendRttyCallQ) X(SendRttyNr)                                                                             \
  /* QTC */                                                                                                  \
  X(OpenQtcWindow)                                                                                           \
  X(CollectQtcLines) /* arg 32 */                                                                            \
  X(SetQtcGroupSerialToNext) /* the window's group serial := NextQtcSerial */                                \
  X(FillQtcList) /* arg */                                                                                   \
  X(UpdateQtcCaption) /* arg */                                                                              \
  X(SetPreparedQtcLines) /* arg; the count spinner shows it */                                               \
  X(SetQtcSendButtonText) /* text */                                                                         \
  X(SetQtcLineIndex) /* arg */                                                                               \
  X(FocusQtcSendButton)                                                                                      \
  X(SetQtcMessage) /* text */

enum class KeyAction {
#define QBX_KEY_ACTION_ENUM(name) name,
  QBX_KEY_ACTIONS(QBX_KEY_ACTION_ENUM)
#undef QBX_KEY_ACTION_ENUM
};

const char* KeyActionName(KeyAction action);

struct KeyCommand {
  KeyAction action;
  int arg = 0;
  int arg2 = 0;
  double value = 0;
  std::string text;   // CP932
  std::string text2;
};

struct KeyReply {
  int value = 0;
  std::string text;  // CP932
};

// The entry view as the router sees it.
class IKeyTarget {
 public:
  virtual ~IKeyTarget() = default;
  virtual KeyReply Run(const KeyCommand& command) = 0;
};

// True when the key was consumed; false: the form and the accelerators get it.
bool RouteKey(const KeyEvent& event, const KeyState& state, IKeyTarget& target);

}  // namespace qbx
