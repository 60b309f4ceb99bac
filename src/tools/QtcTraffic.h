// The program's QTC traffic: the QTC file beside the log (appends, counts, the lines for the
// Cabrillo log, the rotating backup), the markers in the QSOs' remarks, the prepared lines of
// a group, and the entry view's questions about them (the availability note after a QSO, the
// totals of the score, the Ctrl+Q sequence of the CW/phone QTC window).
//
// Reads the log through the log document, the contest and the 1.8 MHz display choice of the
// view through its links. Runs on the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "logio/CabrilloWriter.h"
#include "ports/IContestTools.h"
#include "tools/QtcLines.h"
#include "tools/QtcLog.h"

namespace qbx {

class ILogDocument;
class IClock;
class IMessageBox;
class QtcSessionDrive;

struct QtcLinks {
  ILogDocument* doc = nullptr;   // required
  const IClock* clock = nullptr; // required
  IMessageBox* box = nullptr;    // required: failures are shown
  std::function<int()> contest;
  std::function<bool()> show18;             // band 0 shown as 1.8 MHz
  std::function<std::string()> qtcFilePath; // the log's QTC file now
  std::string programFolder;                // where the QTC file's copies lie
  // The run's own series of temporary copies (the keeper's: temp, temp1 ..): the QTC file's
  // copies are <series>.qtc .. <series>-4.qtc, so that runs side by side keep their own.
  // Unlinked: temp.
  std::function<std::string()> copySeries;
  std::function<bool()> backupEveryLine;    // [CurrentData] FSMode
  // A QSO's remarks changed: its list row (index + 1) shows them again.
  std::function<void(std::int64_t index, QsoPos pos)> remarksChanged;
  std::function<void()> openWindow;         // the CW/phone QTC window made anew
};

// How a recording of a sent line ended.
enum class QtcRecordResult {
  kRecorded,
  kEmptyLog,     // nothing to record against
  kQsoGone,      // the line's QSO was deleted or taken back: refused, nothing written
  kWriteFailed,  // the QTC file could not be written: shown, no marker
};

class QtcTraffic : public IContestTools {
 public:
  explicit QtcTraffic(QtcLinks links);
  const QtcLinks& Links() const { return links_; }

  // ---- the entry view's questions ----
  std::string QtcAvailabilityText() override;
  std::int64_t CountQtcs() override;
  std::int64_t CountReceivedQtcLines() override;
  // The Ctrl+Q sequence of contest 141.
  void OpenQtcWindow() override;
  void CollectQtcLines(char separator) override;
  std::string GetLastQsoCall() override;
  std::int64_t CountQtcSentTo(const std::string& call) override;
  void SetQtcGroupSerialToNext() override;
  void FillQtcList(int n) override;
  void UpdateQtcCaption(int n) override;
  int GetPreparedQtcLines() override;
  void SetPreparedQtcLines(int n) override;
  void SetQtcSendButtonText(const std::string& text) override;
  void SetQtcLineIndex(int index) override;
  void FocusQtcSendButton() override;
  void SetQtcMessage(const std::string& text) override;

  // ---- the QTC operations ----
  QtcPartner GetLastQsoCallFreq() const;
  const QtcLineTable& Table() const { return table_; }
  std::int64_t CountQtcReceivedFrom(const std::string& call) const;
  int NextQtcSerial() const;
  // Records a prepared line as sent: the line is appended to the QTC file first, and only when
  // it is written does the QSO get its marker (one marker: an older one is replaced).
  QtcRecordResult RecordSentQtc(const QtcRow& row, int line, int groupSize, int serial, bool noBackupWorker);
  // Appends one received line; false when nothing was written (shown).
  bool RecordReceivedQtc(int line, int groupSize, int serial, const std::string& time, const std::string& call,
                         const std::string& number);
  // Appends a line with its line end; false (shown, nothing changed) when it could not be
  // written.
  bool AppendQtcLine(const std::string& text);
  // <series>.qtc (newest) .. <series>-4.qtc in the program folder, of the run's series
  // (temp.qtc .. for the first run); false when the copy failed (shown).
  bool BackupQtcFile();
  // The QTC file's lines for the Cabrillo log, in time order, the own call in place.
  std::vector<CabrilloQtcLine> QtcLinesForCabrillo(const std::string& ownCall) const;
  std::int64_t ReadQtcLineAfter(std::int64_t after, std::string& line, const std::string& ownCall) const;
  std::string QtcFilePath() const { return links_.qtcFilePath ? links_.qtcFilePath() : std::string(); }

  // The open CW/phone QTC window's session (null while none is open).
  void SetSession(QtcSessionDrive* session);
  QtcSessionDrive* Session() const { return session_; }

 private:
  std::string ReadQtcFile() const;
  int Contest() const { return links_.contest ? links_.contest() : 0; }
  bool Show18() const { return links_.show18 && links_.show18(); }
  void ShowFailure(const std::string& text) const;

  QtcLinks links_;
  QtcLineTable table_;
  QtcSessionDrive* session_ = nullptr;
  bool feedSession_ = false;  // the next collection gives the newly opened window its lines
};

}  // namespace qbx
