/*
 * Records QTC traffic in a text file and in the remarks of the log's QSOs, and passes the state of
 * a group on to an open window. Counts and serials are worked out anew from the file or the log at
 * each call; besides the links, table_, session_ and feedSession_ are what lasts between calls. A
 * sent line goes through AppendQtcLine before its QSO is changed, while a received line changes
 * only the file and the log's modified mark. OpenQtcWindow arms feedSession_, and the next
 * CollectQtcLines hands its table to the session.
 */
#include "tools/QtcTraffic.h"

#include <cerrno>

#include "app/ContestIds.h"
#include "keeper/LogBackup.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/FileAccess.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "ports/ILogDocument.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcSessionDrive.h"

namespace qbx {

QtcTraffic::QtcTraffic(QtcLinks links) : links_(std::move(links)) {}

// ---------------- the QTC file ----------------

std::string QtcTraffic::ReadQtcFile() const {
  const std::string path = QtcFilePath();
  if (path.empty()) return {};
  // A missing or unreadable file counts as empty.
  return ReadWholeFile(path).value_or(std::string());
}

void QtcTraffic::ShowFailure(const std::string& text) const {
  if (links_.box) links_.box->Show(text, "", MB_OK | MB_ICONEXCLAMATION);
}

// Rebuilds the whole file in memory and writes it in one step, so each failure before that leaves
// the old file as it was. The text must come without a line end, which is added here.
bool QtcTraffic::AppendQtcLine(const std::string& text) {
  const std::string path = QtcFilePath();
  const auto fail = [&](int error) {
    ShowFailure(WithSystemReason(J("QTCファイル ") + PathForMessage(path) + J(" に書き込めません"), error));
    return false;
  };
  if (path.empty()) return fail(ENOENT);
  // The file is only ever appended to: the whole old text goes into the new file, and an old
  // file that cannot be read is never replaced.
  std::string data;
  if (FileExists(path)) {
    if (IsReadOnlyFile(path)) return fail(EACCES);
    std::optional<std::string> old = ReadWholeFile(path);
    // errno is copied into the argument here, before the calls inside fail can change it.
    if (!old) return fail(errno);
    data = std::move(*old);
    // An old last line without its line end would otherwise run together with the new one: "A"
    // plus "B" must give two lines, not "AB".
    if (!data.empty() && data.back() != '\n') data += "\r\n";
  }
  data += text;
  data += "\r\n";
  if (!WriteFileAtomic(path, data)) return fail(errno);
  return true;
}

bool QtcTraffic::BackupQtcFile() {
  // An unreadable file also ends here with false and no message; only a failed rotation is shown.
  const std::optional<std::string> data = ReadWholeFile(QtcFilePath());
  if (!data) return false;  // nothing recorded yet
  const std::string stem = links_.copySeries ? links_.copySeries() : std::string("temp");
  const LogBackup::CopySeries series{stem, ".qtc", 4};
  const std::string failure = LogBackup::RotateFiles(links_.programFolder, *data, series);
  if (failure.empty()) return true;
  ShowFailure(failure);
  return false;
}

std::vector<CabrilloQtcLine> QtcTraffic::QtcLinesForCabrillo(const std::string& ownCall) const {
  return QtcLinesInTimeOrder(ReadQtcFile(), ownCall);
}

std::int64_t QtcTraffic::ReadQtcLineAfter(std::int64_t after, std::string& line, const std::string& ownCall) const {
  // The qbx:: prefix is needed: inside the class the plain name finds the member, which hides the
  // free function.
  return qbx::ReadQtcLineAfter(ReadQtcFile(), after, line, ownCall);
}

std::int64_t QtcTraffic::CountReceivedQtcLines() { return CountReceivedQtcLinesIn(ReadQtcFile()); }

std::int64_t QtcTraffic::CountQtcReceivedFrom(const std::string& call) const {
  return CountQtcReceivedFromIn(ReadQtcFile(), call);
}

// ---------------- the log ----------------

QtcPartner QtcTraffic::GetLastQsoCallFreq() const { return qbx::GetLastQsoCallFreq(links_.doc->Log(), Show18()); }

std::string QtcTraffic::GetLastQsoCall() { return GetLastQsoCallFreq().call; }

void QtcTraffic::CollectQtcLines(char separator) {
  table_ = qbx::CollectQtcLines(links_.doc->Log(), GetLastQsoCallFreq().call, separator);
  // A window opened just before takes these lines and keeps them for the whole group.
  if (session_ && feedSession_) session_->TakeGroup(table_, GetLastQsoCallFreq().call);
  // Cleared even when no session took the lines, so one opening feeds at most one collection.
  // Later collections change table_ but not the group the window is working on.
  feedSession_ = false;
}

std::int64_t QtcTraffic::CountQtcSentTo(const std::string& call) { return qbx::CountQtcSentTo(links_.doc->Log(), call); }

int QtcTraffic::NextQtcSerial() const { return qbx::NextQtcSerial(links_.doc->Log()); }

std::int64_t QtcTraffic::CountQtcs() {
  std::int64_t n = CountMarkedQsos(links_.doc->Log());
  // Received lines are added for the RTTY contest only; for other contests the number is that of
  // the marked QSOs alone.
  if (Contest() == kContestWaeDxRtty) n += CountReceivedQtcLines();
  return n;
}

std::string QtcTraffic::QtcAvailabilityText() {
  const int contest = Contest();
  if (contest != kContestWaeDx && contest != kContestWaeDxRtty) return {};
  // Not a pure question: this replaces table_ and uses up a feed armed by OpenQtcWindow.
  CollectQtcLines(' ');
  const std::string partner = GetLastQsoCallFreq().call;
  const std::int64_t sent = qbx::CountQtcSentTo(links_.doc->Log(), partner);
  const std::int64_t received = contest == kContestWaeDxRtty ? CountQtcReceivedFrom(partner) : 0;
  return QtcAvailabilityNote(contest, table_.count, sent, received);
}

QtcRecordResult QtcTraffic::RecordSentQtc(const QtcRow& row, int line, int groupSize, int serial,
                                          bool noBackupWorker) {
  const TimeFields at = QtcRecordingFields(links_.clock->NowUtc(), line);
  QsoList& log = links_.doc->Log();
  if (log.empty()) return QtcRecordResult::kEmptyLog;
  // The row was prepared earlier and the log may have changed since, so the QSO is looked up again
  // before anything is written.
  const std::optional<QsoPos> found = FindQtcQso(log, row.qso);
  if (!found) {
    ShowFailure(J("QTCのQSO ") + row.text + J(" はログにありません。このQTCは記録しません。"));
    return QtcRecordResult::kQsoGone;
  }
  const QtcPartner partner = GetLastQsoCallFreq();
  // Work goes on in a copy; the log's own QSO stays unchanged until ReplaceQso, so a failed append
  // leaves no trace in it.
  CQsoData qso = **found;
  const QtcReport report = QtcReportOf(qso);
  const QtcGroupInfo group{serial, groupSize};
  // Marker and file line are built from the same group, time, partner and frequency, so the two
  // records agree.
  const std::string marker = FormatQtcMarker(group, partner.call, at, partner.freq);
  const std::string text = FormatSentQtcLine(partner.freq, QtcModeText(qso.GetMode()), at, partner.call, group, report);
  // The line first: a QSO is marked only when its line is in the file.
  if (!AppendQtcLine(text)) return QtcRecordResult::kWriteFailed;

  std::string remarks = qso.GetRemarks();
  // Old markers go first, so a QSO sent again carries just the new one; the rest of the remarks is
  // kept ahead of it.
  if (HasQtcMarker(remarks)) remarks = RemoveQtcMarkers(remarks);
  qso.SetRemarks(remarks + marker);
  links_.doc->ReplaceQso(*found, qso);  // marks the log modified
  if (links_.remarksChanged) {
    std::int64_t index = 0;
    // The index is counted by walking from the front, giving 0 for the first QSO. ReplaceQso must
    // leave the position in found valid, or this walk would not end properly.
    for (auto it = log.begin(); it != *found; ++it) ++index;
    links_.remarksChanged(index, *found);
  }
  if (!noBackupWorker) links_.doc->StartBackup();
  // The copy's result is not passed on: the line and marker are already stored, so the recording
  // still counts as done.
  if (links_.backupEveryLine && links_.backupEveryLine()) BackupQtcFile();
  return QtcRecordResult::kRecorded;
}

bool QtcTraffic::RecordReceivedQtc(int line, int groupSize, int serial, const std::string& time,
                                   const std::string& call, const std::string& number) {
  const TimeFields at = QtcRecordingFields(links_.clock->NowUtc(), line);
  const QsoList& log = links_.doc->Log();
  // Must come before log.back(), which needs at least one QSO. The last QSO supplies the mode of
  // the line; no QSO gets a marker for received traffic.
  if (log.empty()) return false;
  const QtcPartner partner = GetLastQsoCallFreq();
  const std::string text = FormatReceivedQtcLine(partner.freq, QtcModeText(log.back().GetMode()), at, partner.call,
                                                 {serial, groupSize}, {time, call, number});
  if (!AppendQtcLine(text)) return false;
  links_.doc->SetModified();
  return true;
}

// ---------------- the CW/phone QTC window ----------------

void QtcTraffic::SetSession(QtcSessionDrive* session) {
  session_ = session;
  // Closing the window drops a pending feed, so it cannot pass to a window set later without
  // OpenQtcWindow.
  if (!session) feedSession_ = false;
}

void QtcTraffic::OpenQtcWindow() {
  if (links_.openWindow) links_.openWindow();
  // Read after the callback, so a session registered while the window is being made counts.
  feedSession_ = session_ != nullptr;
}

void QtcTraffic::SetQtcGroupSerialToNext() {
  if (session_) session_->SetSerial(NextQtcSerial());
}

void QtcTraffic::FillQtcList(int n) {
  if (session_) session_->FillQtcList(n);
}

void QtcTraffic::UpdateQtcCaption(int n) {
  if (session_) session_->UpdateQtcCaption(n);
}

int QtcTraffic::GetPreparedQtcLines() { return table_.count; }

void QtcTraffic::SetPreparedQtcLines(int n) {
  // A negative count becomes 0, and the session is given the corrected number, so both sides hold
  // the same count.
  table_.count = n < 0 ? 0 : n;
  if (session_) session_->SetPreparedCount(table_.count);
}

void QtcTraffic::SetQtcSendButtonText(const std::string& text) {
  if (session_) session_->SetSendButtonText(text);
}

void QtcTraffic::SetQtcLineIndex(int index) {
  // Kept in the table even with no window open, and without a range check; the caller must pass a
  // fitting index.
  table_.current = index;
  if (session_) session_->SetLineIndex(index);
}

void QtcTraffic::FocusQtcSendButton() {
  if (session_) session_->FocusSendButton();
}

void QtcTraffic::SetQtcMessage(const std::string& text) {
  if (session_) session_->SetStatus(text);
}

}  // namespace qbx
