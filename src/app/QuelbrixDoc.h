// The log document: the current QSO (the staging record for appends), the QSO list in log
// order, the log's path and modified mark, and the file commands (new, open, save, save as,
// save in the version-5 layout). It holds no header values: those move between the log
// file, the settings and the entry view (ILogHost).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/FileDialog.h"
#include "app/LogFile.h"
#include "app/LogHost.h"
#include "app/LogRecordBytes.h"
#include "app/QsoList.h"

namespace qbx {

class IClock;
class IMessageBox;
class IniStore;

class CQuelbrixDoc {
 public:
  static constexpr char kDefaultLogName[] = "quelbr.lg8";
  // Writes a whole file; the default replaces it through a temporary file and rename. A
  // writer that fails leaves the reason in errno.
  using FileWriter = std::function<bool(const std::string& path, std::string_view data)>;

  // logFolder: where an unnamed log is saved (the program folder); the settings files
  // quelbrix.ini and <log>.ini lie there too.
  CQuelbrixDoc(ILogHost& host, IniStore& settings, IMessageBox& box, IFileDialog& dialog,
               const IClock& clock, std::string logFolder);

  CQsoData& CurrentQso() { return current_; }
  QsoList& GetQsoList() { return qsos_; }
  const QsoList& GetQsoList() const { return qsos_; }
  ILogHost& Host() { return host_; }
  IMessageBox& MessageBox() { return box_; }
  IniStore& Settings() { return settings_; }
  const std::string& LogFolder() const { return logFolder_; }

  const std::string& GetPathName() const { return path_; }
  // The log's path, made absolute against the working folder and normalised (AbsolutePath).
  void SetPathName(std::string path, bool addToRecent);
  // The file name of the path ("quelbr.lg8" for a new log).
  std::string GetTitle() const;
  bool IsModified() const { return modified_; }
  // Every change of the list other than an append of the current QSO marks the document
  // modified: the kept records of the temporary copies are serialised again then.
  void SetModifiedFlag(bool modified) {
    modified_ = modified;
    if (!modified) return;
    recordBytes_.Invalidate();
    ++generation_;
    Notify(LogChange::kEdited);
  }

  // What the keeper of the log on disk hears of, as it happens (before the change shows):
  // another log read or a new one made (kLoaded), the log replaced by an import (kReplaced),
  // any change other than an append (kEdited), a QSO appended (kAppended), the log saved under
  // another name (kRenamed).
  enum class LogChange { kLoaded, kReplaced, kEdited, kAppended, kRenamed };
  void SetChangeListener(std::function<void(LogChange)> listener) { listener_ = std::move(listener); }
  // One operator action that changes many QSOs (an edit of several, a merge): while a batch is
  // open, edits and appends are told once, when the outermost batch ends (or at
  // FlushBatchedChanges, before a question to the operator). A log read or replaced meanwhile
  // tells them first.
  void BeginChangeBatch() { ++batchDepth_; }
  void EndChangeBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) FlushBatchedChanges();
  }
  void FlushBatchedChanges() {
    if (!batched_) return;
    batched_ = false;
    if (listener_) listener_(LogChange::kEdited);
  }
  class ChangeBatch {
   public:
    explicit ChangeBatch(CQuelbrixDoc& doc) : doc_(doc) { doc_.BeginChangeBatch(); }
    ~ChangeBatch() { doc_.EndChangeBatch(); }
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;

   private:
    CQuelbrixDoc& doc_;
  };
  // Counts the changes other than appends (and the loads): unchanged while the list only grew.
  std::uint64_t ContentGeneration() const { return generation_; }
  // The path with its last character replaced by '8'; the default log when there is none.
  std::string Version8Name() const;

  // Display text of a band with the view's 1.8 MHz setting; that of the current QSO's band.
  const char* BandText(BandCode band) const { return qbx::BandText(band, host_.Show18MHz()); }
  const char* CurrentQsoBandText() const { return BandText(current_.GetBand()); }

  // Appends a copy of the current QSO, marks the log modified and adds it to the QSO cache.
  void AddCurrentQso();
  // Copies the record into the current QSO through the setters and appends it.
  void AppendQso(const CQsoData& qso);
  // First QSO whose time and call equal the given ones exactly.
  std::optional<QsoPos> FindQsoByCallAndTime(std::string_view call, std::int64_t time);

  // Empties the log and names it quelbr.lg8.
  bool OnNewDocument();
  // The save question ("<title> への変更を保存しますか?"); false when the operator cancelled or
  // the save failed.
  bool SaveModified();
  // Open through the framework (recent files, command line): the save question, then the read.
  bool OnOpenDocument(const std::string& path);
  // Reads a log file into the document (File Open, a dropped file, the latest-data copy).
  // The file is parsed completely first: a file of an unknown version, a damaged or an empty
  // file is refused with a message and leaves the log, its name and the settings unchanged.
  // The path goes to the recent files unless addToRecent is false (the latest-data copy, a
  // temporary copy).
  bool LoadLogFile(const std::string& path, bool addToRecent = true);

  bool OnFileSave();    // Ctrl+S: version 8 to the version-8 name
  bool SaveFromView();  // the same from the entry view
  bool OnFileSaveAs();
  bool SaveAsLg5();
  // The entry view's save of the whole log (afterQso: called after a registration).
  bool SaveLogNow(bool afterQso);

  void CopyQtcFile(const std::string& newPath);
  bool CopyIniFile(bool switchSettings);

  // The whole log file in the layout of the version character, header values taken now
  // from the view and the settings. Nullopt, after the message, when the log is too long.
  std::optional<std::string> BuildFileBytes(char version);
  // Builds and writes the file; on failure shows failText with the system's reason (or the
  // too-long message) and beeps. The file on disk is unchanged whenever false is returned.
  bool WriteLogFile(const std::string& path, char version, const std::string& failText);
  // The version-8 file for a temporary copy, as BuildFileBytes('8') but in pieces that view the
  // kept records (nothing of the log copied); appended gets the records of the QSOs appended
  // since the last call (version-8 layout, oldest first), whatever else changed meanwhile.
  std::optional<SharedBytes> BuildCopyBytes(std::vector<std::string>& appended);
  // The records of the QSOs appended since the last call (or BuildCopyBytes), oldest first.
  std::vector<std::string> TakeAppendedRecords();

  void SetFileWriter(FileWriter writer) { writer_ = std::move(writer); }
  // Writes a whole file through the document's writer (the exports write this way); false
  // when it is not on disk, the old file then unchanged.
  bool WriteWholeFile(const std::string& path, std::string_view data) { return writer_(path, data); }

  // A replacing import's end: the log becomes the given list under the given path, in one
  // step (QSO cache refilled, modified, the view's first update again). A list longer than
  // a log file can hold is refused with the writers' message and the log stays as it was.
  bool ReplaceLog(QsoList qsos, const std::string& path);

 private:
  // The header of a save; none (and the warning shown) when the log is too large to save.
  std::optional<LogHeader> HeaderForSave();
  bool SaveToVersion8Name(const char* failText);
  void Notify(LogChange change) {
    if (change == LogChange::kEdited || change == LogChange::kAppended) {
      if (batchDepth_ > 0) {
        batched_ = true;
        return;
      }
    } else {
      FlushBatchedChanges();
    }
    if (listener_) listener_(change);
  }
  void Warn(const std::string& cp932Text);

  ILogHost& host_;
  IniStore& settings_;
  IMessageBox& box_;
  IFileDialog& dialog_;
  const IClock& clock_;
  std::string logFolder_;
  FileWriter writer_;

  CQsoData current_;
  QsoList qsos_;
  LogRecordBytes recordBytes_;
  std::string path_;
  bool modified_ = false;
  std::uint64_t generation_ = 0;
  std::function<void(LogChange)> listener_;
  int batchDepth_ = 0;
  bool batched_ = false;  // an edit or an append not told yet (a batch is open)
};

// Text of the too-long refusal.
std::string TooManyQsosMessage(std::size_t count);

}  // namespace qbx
