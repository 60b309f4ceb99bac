/*
 * Decides whether the window may close, how another log replaces the current one and under what
 * name, and what the tooltips and title say. Open and drop run the same sequence: save question,
 * access test, read, then the CW messages; a step that fails ends it there. QueryClose settles the
 * value that AfterClose later writes, so AfterClose belongs after a QueryClose that returned true.
 * Settings are read from the ini store at each call, so a changed setting shows at the next one.
 */
#include "view/MainFrameLogic.h"

#include <cstdio>
#include <unistd.h>

#include "app/AppStartup.h"
#include "app/BandCode.h"
#include "app/Version.h"
#include "keeper/LogBackup.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniPaths.h"

namespace qbx {
namespace {

const char* OpenFailedText() {
  return "ﾌｧｲﾙｵｰﾌﾟﾝに失敗しました。\r(読取専用ﾌｧｲﾙの場合は属性を書込可能に変更してください)";
}

}  // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<MessageButton>& MessageButtons() {
  static const std::vector<MessageButton> kButtons = {
      {frame_cmd::kCq, "CQ_BTN", "CQ", "CQ", "CQ TEST DE QQ1QQQ TEST"},
      {frame_cmd::kUr, "UR_BTN", "UR", "UR", "$c $g UR $u BK"},
      {frame_cmd::kDe, "DE_BTN", "DE", "MY", "$q TU DE QQ1QQQ TEST"},
      {frame_cmd::kB4, "B4_BTN", "B4", "B4", "$d WKD B4 TU"},
      {frame_cmd::kNr, "NR_BTN", "N?", "NR", "UR NR ? AGN BK"},
      {frame_cmd::kTu, "TU_BTN", "TU", "TU", "TU"},
      {frame_cmd::kCw1, "CW1_BTN", "F11", "CW1", "QQ1QQQ"},
      {frame_cmd::kCw2, "CW2_BTN", "F12", "CW2", "$u"},
      {frame_cmd::kCw3, "CW3_BTN", "F13", "CW3", "MESSAGE 3"},
      {frame_cmd::kCw4, "CW4_BTN", "F14", "CW4", "MESSAGE 4"},
  };
  return kButtons;
}

// Only the file name is judged; the folder plays no part.
bool IsTemporaryLogCopy(const std::string& path) { return LogBackup::IsTempCopyName(FileNameOf(path)); }

OpenedLogName NameAfterOpen(const std::string& path) {
  OpenedLogName result;
  const std::string name = FileNameOf(path);
  if (IsTemporaryLogCopy(path)) {
    std::string renamed = "qbx_" + name;
    // A temporary copy "abc" becomes "qbx_abc.lg8". With a dot in the name only the last character
    // changes, so "abc.lg5" becomes "qbx_abc.lg8". The prefix keeps the string from being empty
    // when back() is used.
    if (name.find('.') == std::string::npos) {
      renamed += ".lg8";
    } else {
      renamed.back() = '8';
    }
    result.path = JoinPath(FolderOf(path), renamed);
    result.modified = true;
    result.addToRecent = false;
    return result;
  }
  // "a.lg5" becomes "a.lg8" and counts as modified, since its records have not been written under
  // the new name. "a.lg8" falls through and keeps its path, unmodified. The empty test must come
  // first, because back() needs a character.
  if (!path.empty() && path.back() >= '3' && path.back() <= '7') {
    result.path = path;
    result.path.back() = '8';
    result.modified = true;
    result.addToRecent = false;
    return result;
  }
  result.path = path;
  result.modified = false;
  result.addToRecent = true;
  return result;
}

std::optional<std::string> LookupReplyFromCopyData(std::string_view data) {
  std::size_t end = data.find('\0');
  if (end != std::string_view::npos) data = data.substr(0, end);
  std::string text = CutCp932(data, 256);
  // An empty or one-character text simply compares unequal here: position 0 is valid in an empty
  // string, so compare does not throw.
  if (text.compare(0, 2, "S:") != 0) return std::nullopt;
  return text;
}

MainFrameLogic::MainFrameLogic(IniStore& ini, CQuelbrixDoc& doc, IFrameView& view,
                               ITelnetStatus& telnet, IMessageBox& box)
    : ini_(ini), doc_(doc), view_(view), telnet_(telnet), box_(box) {}

bool MainFrameLogic::QueryClose() {
  if (view_.MmttyRunning()) view_.StopMmttyForClose();
  // A close that will be refused must not touch the log's modified mark, so the telnet
  // connections are tested before the save question.
  if (telnet_.ConnectedCount() > 0) {
    box_.Show(J("Telnetが接続されたままです。\r\nBYEまたは切断(QUIT)を送信して切断してください。"),
              kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // 1 only when the operator lets modified data go; 0 when nothing was modified or the save
  // succeeded.
  int remember = 0;
  if (doc_.IsModified()) {
    int answer = box_.Show(J("データが追加または修正されたのに保存されていません。\r\n"
                             "保存しないとデータが失われます！！\r\n保存しますか？"),
                           kAppCaption, MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) {
      // A save that failed keeps the window open: the QSOs are not in any file yet.
      if (!doc_.SaveLogNow(false)) return false;
      remember = 0;
    } else {
      remember = 1;
    }
  }
  // After a No the changes no longer count as modified, and closeDocMod_ is what still tells of
  // them. A refused close returns earlier and leaves both as they were.
  doc_.SetModifiedFlag(false);
  closeDocMod_ = remember;
  return true;
}

void MainFrameLogic::AfterClose() { ini_.WriteInt("CurrentData", "CloseDocMod", closeDocMod_); }

bool MainFrameLogic::AskSaveBeforeReplace() { return doc_.SaveModified(); }

bool MainFrameLogic::ReadLog(const std::string& path) {
  // The file is opened for reading and writing: a read-only log is refused here; the
  // document reports what it can't read itself.
  // A temporary copy is renamed after the read and never offered again as a recent file.
  return doc_.LoadLogFile(path, !IsTemporaryLogCopy(path));
}

OpenOutcome MainFrameLogic::OpenLogFile(const std::string& path) {
  // The question comes before anything else is touched, so a cancel leaves the notice box and the
  // log as they are.
  if (!AskSaveBeforeReplace()) return OpenOutcome::kCancelled;
  view_.ClearNoticeBox();
  // A directory can pass the access test, so it is ruled out separately.
  if (::access(path.c_str(), R_OK | W_OK) != 0 || IsDirectory(path)) {
    box_.Show(J(OpenFailedText()), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return OpenOutcome::kFailed;
  }
  // A log that can't be read keeps the log in memory under its own name, so it is never
  // saved over the file that failed.
  if (!ReadLog(path)) return OpenOutcome::kFailed;
  // Stored as CP932 like every settings value, as the document's save-as does.
  WriteIniPath(ini_, "Fpath", "QBXLog", FolderOf(path));
  OpenedLogName name = NameAfterOpen(path);
  // The path is set again only when the name differs from the one the document holds after the
  // read, as for a renamed temporary copy or an older extension.
  if (name.path != doc_.GetPathName()) doc_.SetPathName(name.path, name.addToRecent);
  // Set last, so the mark that stays is the one NameAfterOpen chose, whatever the read and the
  // renaming left.
  doc_.SetModifiedFlag(name.modified);
  if (ini_.GetInt("CW", "CWMSGCONTEST", 0) == 1) view_.LoadCwMessageFile();
  return OpenOutcome::kOpened;
}

OpenOutcome MainFrameLogic::DropFiles(const std::vector<std::string>& paths) {
  // An empty drop or one of several files ends here, before the operator is asked about saving.
  if (paths.size() != 1) return OpenOutcome::kCancelled;
  const std::string& path = paths.front();
  if (!AskSaveBeforeReplace()) return OpenOutcome::kCancelled;
  // No box is shown here, unlike in OpenLogFile; the caller learns of the refusal from kFailed
  // alone.
  if (::access(path.c_str(), R_OK | W_OK) != 0 || IsDirectory(path)) return OpenOutcome::kFailed;
  // The document takes the dropped path as it is (added to the recent files).
  if (!ReadLog(path)) return OpenOutcome::kFailed;
  if (ini_.GetInt("CW", "CWMSGCONTEST", 0) == 1) view_.LoadCwMessageFile();
  return OpenOutcome::kOpened;
}

bool MainFrameLogic::NewLog() {
  // A false result means either that the current log was kept at the question or that
  // OnNewDocument itself returned false.
  if (!AskSaveBeforeReplace()) return false;
  return doc_.OnNewDocument();
}

std::string MainFrameLogic::ToolTipText(int id) const {
  // The message buttons come before the fixed texts: their tooltip is the message stored in the
  // settings, or the table's default when none is stored.
  for (const MessageButton& button : MessageButtons()) {
    if (button.command == id) return ini_.GetString("CW", button.messageKey, button.messageDefault);
  }
  switch (id) {
    case frame_cmd::kAbortSending: return "Stop CW";
    case frame_cmd::kMultiCheck: return J("ﾏﾙﾁﾁｪｯｸ");
    case frame_cmd::kUndoEntry: return J("元に戻す");
    case frame_cmd::kRateGraph: return J("ｸﾞﾗﾌ");
    case frame_cmd::kMmtty: return "MMTTY";
    case frame_cmd::kRemarks: return J("備考入力");
    case frame_cmd::kSpeedToggle: {
      // The text names the speed a click changes to, not the present one: 100% when the toggle is
      // off, otherwise the stored percentage, 70 by default.
      if (!view_.SpeedToggle()) return J("速度100%へ変更");
      char text[64];
      std::snprintf(text, sizeof text, "%d", ini_.GetInt("CW", "SpeedChange", 70));
      return J("速度") + text + J("%へ変更");
    }
    case frame_cmd::kAntennaSwitch:
      if (!view_.AntennaSwitchEnabled()) return J("アンテナ切替が無効です");
      // Here too the text names the state after the click, so manual switching offers the
      // automatic one.
      return view_.AntennaSwitchManual() ? J("アンテナ切替器\r\n周波数による自動切替に変更")
                                         : J("アンテナ切替器\r\nマニュアル切替に変更");
    case frame_cmd::kFileOpen: return J("ﾌｧｲﾙを開く");
    case frame_cmd::kFileSave: return J("保存");
    case frame_cmd::kFilePrint: return J("印刷");
    case frame_cmd::kAppAbout: return J("ﾊﾞｰｼﾞｮﾝ情報");
    case frame_cmd::kMmvari: return "MMVARI";
    case frame_cmd::kWsjtxLog: return "WSJTX log";
    case frame_cmd::kSerialMinus: return J("送信ナンバーを-1する\r\n右クリック：+1する");
    default: return {};
  }
}

std::string MainFrameLogic::Title() const {
  // The view supplies the run state first; the fields set below then replace whatever it put in
  // them.
  FrameTitleInput in = view_.TitleState();
  in.docTitle = Utf8ToCp932(doc_.GetTitle());
  in.version = ProgramVersion();
  in.chkVirRigNo = ini_.GetInt("RIGCTL", "ChkVirRigNo", 0);
  in.chkVirRig1 = ini_.GetInt("RIGCTL", "ChkVirRig1", 0);
  in.chkVirRig2 = ini_.GetInt("RIGCTL", "ChkVirRig2", 0);
  in.freqVirRigNo = ini_.GetInt("RIGCTL", "FreqVirRigNo", 6);
  in.freqVirRig1 = ini_.GetInt("RIGCTL", "FreqVirRig1", 6);
  in.freqVirRig2 = ini_.GetInt("RIGCTL", "FreqVirRig2", 6);
  const bool show18 = doc_.Host().Show18MHz();
  // show18 is captured by value, so the band texts follow the host's setting as read for this
  // title.
  return ComposeFrameTitle(in, [show18](int band) {
    return std::string(BandText(static_cast<BandCode>(band), show18));
  });
}

// Gives the folder OpenLogFile stored after its last successful read; DropFiles does not store
// one.
std::string MainFrameLogic::LogFolder() const {
  return ReadIniPath(ini_, "Fpath", "QBXLog");
}

// Any value but 0 turns this on, whereas CWMSGCONTEST must be exactly 1.
bool MainFrameLogic::OpenLg5Mode() const { return ini_.GetInt("CurrentData", "FOpenLG5Mode", 0) != 0; }

}  // namespace qbx
