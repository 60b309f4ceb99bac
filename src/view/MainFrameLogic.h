// The main frame's decisions, apart from its Qt window: the close guard, opening a log by the
// Open command or by a dropped file (with the save question first), the names such a log
// takes, the toolbar's tooltips, the title and the texts companion programs send in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "view/FrameTitle.h"

namespace qbx {

// The number of telnet (cluster) connections that are up.
class ITelnetStatus {
 public:
  virtual ~ITelnetStatus() = default;
  virtual int ConnectedCount() const = 0;
};

// Receiver of "S:" texts from the station-database lookup program (CP932).
class ILookupReplySink {
 public:
  virtual ~ILookupReplySink() = default;
  virtual void OnLookupReply(const std::string& text) = 0;
};

// What the frame needs of the entry view; every operation does nothing until the view
// implements it.
class IFrameView {
 public:
  virtual ~IFrameView() = default;
  // Run state for the title (the document title and the version are filled by the frame).
  virtual FrameTitleInput TitleState() const { return {}; }
  virtual bool MmttyRunning() const { return false; }
  // Stops MMTTY, closes its log file and the RTTY windows before the close.
  virtual void StopMmttyForClose() {}
  // The view's shut-down, run when the window really closes.
  virtual void ShutDown() {}
  virtual void ClearNoticeBox() {}
  virtual void LoadCwMessageFile() {}
  virtual void AutoSizeListColumns() {}
  virtual void StepSentNumber(int delta) {}
  // A toolbar or menu command the frame does not handle itself.
  virtual void OnCommand(int commandId) {}
  // Whether a menu command can be chosen now.
  virtual bool IsCommandEnabled(int commandId) const { return true; }
  // The speed toggle: true while the base speed is in use.
  virtual bool SpeedToggle() const { return false; }
  virtual bool AntennaSwitchEnabled() const { return false; }
  virtual bool AntennaSwitchManual() const { return false; }
};

// Command ids of the toolbar and the frame's menu.
namespace frame_cmd {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrint = 57607;
inline constexpr int kAppAbout = 57664;
inline constexpr int kUndoEntry = 32839;
inline constexpr int kCq = 1000, kUr = 32782, kDe = 32788, kB4 = 32784, kNr = 32914, kTu = 32785;
inline constexpr int kCw1 = 32786, kCw2 = 32787, kCw3 = 33015, kCw4 = 33016;
inline constexpr int kSpeedToggle = 32915;
inline constexpr int kAbortSending = 32789;
inline constexpr int kMultiCheck = 32791;
inline constexpr int kShowMultiWindow = 32772;
inline constexpr int kRateGraph = 32855;
inline constexpr int kMmtty = 32893;
inline constexpr int kRemarks = 32895;
inline constexpr int kMmvari = 33187;
inline constexpr int kWsjtxLog = 33357;
inline constexpr int kSerialMinus = 33358;
inline constexpr int kAntennaSwitch = 33511;
// 編集: the one-line and multi-line edits, select all, deselect all.
inline constexpr int kEditOneQso = 32849, kEditSeveralQsos = 32850;
inline constexpr int kSelectAllQsos = 32851, kDeselectAllQsos = 32852;
// その他 / "データソート" and 設定 / "送信ﾅﾝﾊﾞｾｯﾄ".
inline constexpr int kSortLogByTime = 32824;
inline constexpr int kSetSentNumbers = 32819;
// The contest button of the entry form and the menu item that does the same.
inline constexpr int kContestButton = 556;
// 設定 / "ﾓｰﾄﾞ" (Ctrl+M) and "周波数" (Ctrl+F): the entry view's mode and band pickers.
inline constexpr int kModeSelect = 32768;
inline constexpr int kBandSelect = 32769;
// The commands CEntryView::OnFrameCommand carries out.
inline constexpr int kViewFrameCommands[] = {kUndoEntry,     kSerialMinus,     kEditSeveralQsos, kSelectAllQsos,
                                             kDeselectAllQsos, kSortLogByTime, kSetSentNumbers};
// The sending commands of CEntryView::OnSendingCommand besides the message keys: the CQ button,
// the CQ repeat, the abort and the alternate CQ frequency.
inline constexpr int kCqButton = 347, kCqRepeat = 32935, kSetCq2Freq = 33496;
inline constexpr int kSendingCommands[] = {kCqButton, kCqRepeat, kAbortSending, kSetCq2Freq};
}  // namespace frame_cmd

// The ten message buttons: command id, [CW] caption key and its default, [CW] message key and
// its default.
struct MessageButton {
  int command;
  const char* captionKey;
  const char* captionDefault;
  const char* messageKey;
  const char* messageDefault;
};
const std::vector<MessageButton>& MessageButtons();

// Name a log takes after the Open command read it.
struct OpenedLogName {
  std::string path;
  bool modified = false;
  bool addToRecent = false;
};
OpenedLogName NameAfterOpen(const std::string& path);
// A rotating temporary copy of a log, of any run's series (any extension, any case): the
// keeper's naming says (LogBackup::IsTempCopyName).
bool IsTemporaryLogCopy(const std::string& path);

// The text of a WM_COPYDATA-like message that is acted on: at most 256 bytes, up to the first
// zero byte, and only when it begins with "S:".
std::optional<std::string> LookupReplyFromCopyData(std::string_view data);

enum class OpenOutcome { kCancelled, kFailed, kOpened };

class MainFrameLogic {
 public:
  MainFrameLogic(IniStore& ini, CQuelbrixDoc& doc, IFrameView& view, ITelnetStatus& telnet,
                 IMessageBox& box);

  // The close guard; true when the window may close. Run ShutDown of the view and then
  // AfterClose when it does.
  bool QueryClose();
  // Writes [CurrentData] CloseDocMod after the window closed.
  void AfterClose();

  // Before the current log is replaced: the document's save question when it is modified.
  // False when the operator cancelled (or a Yes could not save): keep the current log.
  bool AskSaveBeforeReplace();

  // The Open command with the chosen file.
  OpenOutcome OpenLogFile(const std::string& path);
  // Files dropped on the window; only a drop of exactly one file acts.
  OpenOutcome DropFiles(const std::vector<std::string>& paths);
  // File New.
  bool NewLog();

  std::string ToolTipText(int id) const;
  std::string Title() const;
  // Initial folder of the Open command (UTF-8), from [Fpath] QBXLog.
  std::string LogFolder() const;
  bool OpenLg5Mode() const;

  int RememberedDocMod() const { return closeDocMod_; }

 private:
  bool ReadLog(const std::string& path);

  IniStore& ini_;
  CQuelbrixDoc& doc_;
  IFrameView& view_;
  ITelnetStatus& telnet_;
  IMessageBox& box_;
  int closeDocMod_ = 0;
};

}  // namespace qbx
