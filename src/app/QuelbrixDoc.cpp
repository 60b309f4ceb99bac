#include "app/QuelbrixDoc.h"

#include <cerrno>

#include "app/ContestIds.h"
#include "app/GeneralKeyDefaults.h"
#include "app/QtcFilePath.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniPaths.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

constexpr char kCaption[] = "Quelbrix";

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && FileNameEqualNoCase(text.substr(text.size() - tail.size()), tail);
}

// A name whose last character does not select the wanted layout gets the extension that does.
std::string WithLayoutExtension(std::string path, char version) {
  if (LogVersionOf(path) != version) path += std::string(".lg") + version;
  return path;
}

}  // namespace

std::string TooManyQsosMessage(std::size_t count) {
  return J("QSO数が65535を超えているため保存できません(" + std::to_string(count) +
           ")。ファイルは変更されていません。");
}

CQuelbrixDoc::CQuelbrixDoc(ILogHost& host, IniStore& settings, IMessageBox& box,
                           IFileDialog& dialog, const IClock& clock, std::string logFolder)
    : host_(host),
      settings_(settings),
      box_(box),
      dialog_(dialog),
      clock_(clock),
      logFolder_(std::move(logFolder)),
      writer_([](const std::string& path, std::string_view data) { return WriteFileAtomic(path, data); }) {
  current_.SetTime(clock_.NowUtc());
  current_.SetMode(kModeCW);
  current_.SetBand(kBand50);
  current_.SetDupeFlag(0);
}

void CQuelbrixDoc::Warn(const std::string& cp932Text) {
  box_.Show(cp932Text, kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void CQuelbrixDoc::SetPathName(std::string path, bool addToRecent) {
  // Absolute and normalised where it enters: the log is the same file, named the same way (in
  // the journal, the settings, the recent files), whatever working folder a later start has.
  path_ = AbsolutePath(path);
  if (addToRecent) host_.AddToRecentFiles(path_);
}

std::string CQuelbrixDoc::GetTitle() const {
  return path_.empty() ? std::string(kDefaultLogName) : FileNameOf(path_);
}

std::string CQuelbrixDoc::Version8Name() const {
  if (path_.empty()) return JoinPath(logFolder_, kDefaultLogName);
  std::string name = path_;
  name.back() = '8';
  return name;
}

void CQuelbrixDoc::AddCurrentQso() {
  CQsoData q;
  q.SetBand(current_.GetBand());
  q.SetMode(current_.GetMode());
  q.SetRcvd(current_.GetRcvd());
  q.SetSent(current_.GetSent());
  q.SetCall(current_.GetCall());
  q.SetTime(current_.GetTime());
  q.SetOperator(current_.GetOperator());
  q.SetDupeFlag(current_.GetDupeFlag() == 1 ? 1 : 0);
  q.SetRemarks(current_.GetRemarks());
  qsos_.push_back(q);
  recordBytes_.Appended(q);
  modified_ = true;
  if (host_.IsQsoCacheOn()) {
    const QsoPos pos = std::prev(qsos_.end());
    host_.AddToQsoCache(pos->GetCall(), pos, pos->GetDupeFlag(), pos->GetBand(), pos->GetMode());
  }
  // On the disk before anything shows it, whichever way it came in.
  Notify(LogChange::kAppended);
}

void CQuelbrixDoc::AppendQso(const CQsoData& qso) {
  current_.SetCall(qso.GetCall());
  current_.SetTime(qso.GetTime());
  current_.SetSent(qso.GetSent());
  current_.SetRcvd(qso.GetRcvd());
  current_.SetMode(qso.GetMode());
  current_.SetBand(qso.GetBand());
  current_.SetOperator(qso.GetOperator());
  current_.SetDupeFlag(qso.GetDupeFlag());
  current_.SetRemarks(qso.GetRemarks());
  AddCurrentQso();
  host_.ClearTakenBackPending();
}

std::optional<QsoPos> CQuelbrixDoc::FindQsoByCallAndTime(std::string_view call, std::int64_t time) {
  for (auto it = qsos_.begin(); it != qsos_.end(); ++it)
    if (it->GetTime() == time && call == it->GetCall()) return it;
  return std::nullopt;
}

bool CQuelbrixDoc::OnNewDocument() {
  // The old records stay until the end: what still shows them is told of the change first.
  QsoList old;
  qsos_.swap(old);
  recordBytes_.Invalidate();
  modified_ = false;
  SetPathName(JoinPath(logFolder_, kDefaultLogName), false);
  ++generation_;
  Notify(LogChange::kLoaded);
  host_.ClearOldRuleFlag();
  host_.ClearQsoCache();
  host_.OnLogReplaced();
  return true;
}

bool CQuelbrixDoc::SaveModified() {
  if (!modified_) return true;
  // The title is a file name (UTF-8 on disk); the question is CP932 like every message.
  const std::string text = PathForMessage(GetTitle()) + J(" への変更を保存しますか?");
  switch (box_.Show(text, kCaption, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES: return OnFileSave();
    case IDNO: return true;
    default: return false;
  }
}

bool CQuelbrixDoc::OnOpenDocument(const std::string& path) {
  if (!SaveModified()) return false;
  return LoadLogFile(path);
}

bool CQuelbrixDoc::LoadLogFile(const std::string& path, bool addToRecent) {
  const char version = LogVersionOf(FileNameOf(path));
  if (!IsKnownLogVersion(version)) {
    Warn(J("LG1,LG2は \"旧バージョンのファイルを開く\" を使用してください"));
    return false;
  }
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    const int error = errno;
    Warn(WithSystemReason(PathForMessage(path) + J("\r\nfileが開けません"), error));
    return false;
  }
  ParsedLog parsed;
  if (ParseLogFile(*bytes, version, parsed) != LogParseResult::kOk) {
    Warn(PathForMessage(path) + "\r\nUnexpected file format.");
    return false;
  }
  bytes.reset();  // everything is in parsed

  // The whole file is good: store its header, then take its records.
  const std::optional<int> contest = StoreLogHeader(parsed, version, settings_, box_, host_.Show18MHz());
  // The old records (now in parsed) go at the end, once what shows them heard of the change.
  qsos_.swap(parsed.qsos);
  // The records of the temporary copies are serialised at the first copy, not kept from the
  // file: no second copy of the log's bytes is held until a copy is asked for.
  recordBytes_.Invalidate();
  host_.SetQsoCacheOn(settings_.GetInt("CurrentData", "QSOcache", 1) == 1);
  host_.ClearQsoCache();
  if (host_.IsQsoCacheOn())
    for (auto it = qsos_.begin(); it != qsos_.end(); ++it)
      host_.AddToQsoCache(it->GetCall(), it, it->GetDupeFlag(), it->GetBand(), it->GetMode());
  if (contest) host_.SetContestNumber(*contest);

  modified_ = false;
  SetPathName(path, addToRecent);
  ++generation_;
  Notify(LogChange::kLoaded);
  host_.OnLogReplaced();
  return true;
}

bool CQuelbrixDoc::ReplaceLog(QsoList qsos, const std::string& path) {
  if (qsos.size() > kMaxLogQsos) {
    Warn(TooManyQsosMessage(qsos.size()));
    host_.WarningBeep();
    return false;
  }
  qsos_.swap(qsos);  // the old records go at the end, as for a read log
  recordBytes_.Invalidate();
  // The dupe index would read the freed positions of the old list: it is dropped and the
  // cache refilled from the new one.
  host_.ClearQsoCache();
  if (host_.IsQsoCacheOn())
    for (auto it = qsos_.begin(); it != qsos_.end(); ++it)
      host_.AddToQsoCache(it->GetCall(), it, it->GetDupeFlag(), it->GetBand(), it->GetMode());
  modified_ = true;
  SetPathName(path, false);
  ++generation_;
  Notify(LogChange::kReplaced);
  host_.OnLogReplaced();
  return true;
}

std::optional<LogHeader> CQuelbrixDoc::HeaderForSave() {
  if (qsos_.size() > kMaxLogQsos) {
    Warn(TooManyQsosMessage(qsos_.size()));
    return std::nullopt;
  }
  if (host_.GetPointFactor() == -1) host_.SetPointFactor(0);
  return CollectLogHeader(host_.GetEntryValues(), host_.GetPointFactor(), settings_, host_.Show18MHz());
}

std::optional<std::string> CQuelbrixDoc::BuildFileBytes(char version) {
  const std::optional<LogHeader> header = HeaderForSave();
  if (!header) return std::nullopt;
  if (version != '8') return BuildLogFile(qsos_, *header, version);
  SharedBytes records = recordBytes_.Records(qsos_);  // brings the count up to date
  const std::optional<SharedBytes> file = BuildLogFileFromRecords(recordBytes_.Count(), std::move(records), *header);
  if (!file) return std::nullopt;
  return file->Joined();
}

std::optional<SharedBytes> CQuelbrixDoc::BuildCopyBytes(std::vector<std::string>& appended) {
  appended = recordBytes_.TakeAppended();
  const std::optional<LogHeader> header = HeaderForSave();
  if (!header) return std::nullopt;
  SharedBytes records = recordBytes_.Records(qsos_);  // brings the count up to date
  return BuildLogFileFromRecords(recordBytes_.Count(), std::move(records), *header);
}

std::vector<std::string> CQuelbrixDoc::TakeAppendedRecords() { return recordBytes_.TakeAppended(); }

bool CQuelbrixDoc::WriteLogFile(const std::string& path, char version, const std::string& failText) {
  const std::optional<std::string> bytes = BuildFileBytes(version);
  if (!bytes) {
    host_.WarningBeep();
    return false;
  }
  errno = 0;  // a writer that fails without a reason adds none
  if (!writer_(path, *bytes)) {
    const int error = errno;
    Warn(WithSystemReason(failText, error));
    host_.WarningBeep();
    return false;
  }
  return true;
}

bool CQuelbrixDoc::SaveToVersion8Name(const char* failText) {
  const std::string name = Version8Name();
  if (!WriteLogFile(name, '8', J(failText))) return false;
  SetPathName(name, true);
  Notify(LogChange::kRenamed);
  modified_ = false;
  host_.OnLogSaved();
  return true;
}

bool CQuelbrixDoc::OnFileSave() { return SaveToVersion8Name("fileが開けません01"); }

bool CQuelbrixDoc::SaveFromView() { return SaveToVersion8Name("fileが開けません01A"); }

bool CQuelbrixDoc::SaveLogNow(bool afterQso) {
  if (path_.empty() || FileNameEqualNoCase(FileStemOf(path_), "quelbr")) {
    Warn(J(afterQso ? "1局入力ごとに上書き保存する設定がされていますが、ファイル名が指定されていません。"
                      "quelbr.lg8で保存されます。"
                    : "ファイル名が指定されていません。quelbr.lg8で保存されます。"));
  }
  return SaveFromView();
}

bool CQuelbrixDoc::OnFileSaveAs() {
  FileDialogRequest req;
  req.save = true;
  req.defaultExt = "lg8";
  req.filter = "Log Files(*.lg8)|*.lg8|";
  req.overwritePrompt = true;
  req.initialFolder = ReadIniPath(settings_, "Fpath", "QBXLog");
  req.proposedName = FileStemOf(Version8Name());
  const std::optional<std::string> chosen = dialog_.Ask(req);
  if (!chosen || chosen->empty()) return false;

  // Only a name ending in '8' is read back in the layout written.
  const std::string path = WithLayoutExtension(*chosen, '8');
  const bool saved = WriteLogFile(path, '8', J("fileが開けません02"));
  WriteIniPath(settings_, "Fpath", "QBXLog", FolderOf(path));
  if (!saved) return false;
  // The QTC file follows only a log that was written.
  CopyQtcFile(path);
  SetPathName(path, true);
  Notify(LogChange::kRenamed);
  modified_ = false;
  if (ReadGeneralKey(settings_, GeneralKey::IniSel) == 1 &&
      ReadGeneralKey(settings_, GeneralKey::IniAutoMake) == 1)
    CopyIniFile(true);
  host_.OnLogSaved();
  return true;
}

bool CQuelbrixDoc::SaveAsLg5() {
  Warn(J("LG5形式で保存すると備考と重複QSOデータが消えます。\r「名前を付けて保存」でも保存してください。"));
  std::string proposed = path_.empty() ? JoinPath(logFolder_, kDefaultLogName) : path_;
  proposed.back() = '5';
  FileDialogRequest req;
  req.save = true;
  req.title = J("旧バージョン形式(LG5)保存のファイル名を入力してください");
  req.defaultExt = "lg5";
  req.filter = "Log Files(*.lg5)|*.lg5|";
  req.overwritePrompt = true;
  req.initialFolder = FolderOf(proposed);
  req.proposedName = FileNameOf(proposed);
  const std::optional<std::string> chosen = dialog_.Ask(req);
  if (!chosen || chosen->empty()) return false;

  const std::string path = WithLayoutExtension(*chosen, '5');
  if (!WriteLogFile(path, '5', J("fileが開けません03"))) return false;
  SetPathName(path, true);
  Notify(LogChange::kRenamed);
  modified_ = false;
  host_.OnLogSaved();
  return true;
}

void CQuelbrixDoc::CopyQtcFile(const std::string& newPath) {
  const int contest = host_.GetEntryValues().contest;
  if (contest != kContestWaeDx && contest != kContestWaeDxRtty) return;
  if (newPath.size() <= 4) return;
  const std::string oldQtc = QtcFilePath(path_, logFolder_);
  const std::string newQtc = QtcFilePath(newPath, logFolder_);
  if (oldQtc == newQtc) return;
  if (!FileExists(oldQtc)) return;
  // The default-named QTC file moves to the new name, but only once it is safely copied.
  if (CopyFileTo(oldQtc, newQtc, false) && EndsWithNoCase(oldQtc, "quelbr.qtc"))
    DeleteFileAt(oldQtc);
}

bool CQuelbrixDoc::CopyIniFile(bool switchSettings) {
  const std::string from = JoinPath(logFolder_, "quelbrix.ini");
  const std::string to = JoinPath(logFolder_, FileStemOf(GetTitle()) + ".ini");
  if (from == to) return true;
  if (!CopyFileTo(from, to, false)) return false;
  if (switchSettings) {
    settings_.SetPath(to);
    host_.OnSettingsFileChanged();
  }
  return true;
}

}  // namespace qbx
