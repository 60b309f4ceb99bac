#include "view/EntryViewKana.h"

#include "app/RomajiKana.h"
#include "app/ContestIds.h"
#include "platform/Cp932.h"

namespace qbx {

bool KanaConversionContest(int contest) {
  switch (contest) {
    case kContestAllJa:
    case kContest6mAndDown:
    case kContestZenshiZengun:
    case kContestNiigata2400:
    case kContestGigahertz:
    case kContestFieldDay:
    case kContestQrp:
    case kContestAllAsahikawa: return true;
    default: return false;
  }
}

namespace {

enum class Field { kRcvd, kSent };

// Offers one exchange; true when the operator stopped.
bool Offer(KanaConversionContext& c, CQsoData& qso, int number, Field field, int& applied) {
  const std::string before = field == Field::kRcvd ? qso.GetRcvd() : qso.GetSent();
  std::string after = ConvertRomajiToKana(before);
  const int answer = c.dialog.Show(qso.FormatQsoLine(false, false, c.show18), before, after);
  if (answer == IKanaDialog::kApply) {
    after = CutCp932(after, 30);
    if (field == Field::kRcvd) qso.SetRcvd(after);
    else qso.SetSent(after);
    c.list.UpdateQsoByNumber(number, qso);
    ++applied;
  }
  return answer == IKanaDialog::kStop;
}

bool CallOffered(const CQsoData& qso) {
  const std::string call = qso.GetCall();
  return call.size() >= 4 && (call[3] == 'Y' || call[3] == 'Z');
}

}  // namespace

void OnKanaConversion(KanaConversionContext& c) {
  // The log as it is now, on disk before the first question: a stopped run reads it back.
  c.backup.RotateTempLog();

  int applied = 0;
  bool stopped = false;
  int number = 0;
  for (CQsoData& qso : c.doc.GetQsoList()) {
    ++number;
    if (c.contest == kContestNoMultiCheck) {
      stopped = Offer(c, qso, number, Field::kRcvd, applied);
      // Stopping at the received exchange still offers this QSO's sent exchange once.
      stopped = Offer(c, qso, number, Field::kSent, applied) || stopped;
    } else if (KanaConversionContest(c.contest) && CallOffered(qso)) {
      stopped = Offer(c, qso, number, Field::kRcvd, applied);
    }
    if (stopped) break;
  }
  if (!stopped) {
    c.doc.SetModifiedFlag(true);
    return;
  }
  if (c.box.Show(J("今までの変換データを全て変換前に戻しますか?"), "", MB_YESNO | MB_ICONQUESTION) != IDYES) {
    // The conversions applied stay: the save question must come for them.
    if (applied > 0) c.doc.SetModifiedFlag(true);
    return;
  }
  const std::string path = c.doc.GetPathName();
  const bool modified = c.doc.IsModified();
  if (c.doc.LoadLogFile(c.backup.TempCopyPath(0), false)) {
    // The log is as it was before the command, under its own name.
    c.doc.SetPathName(path, false);
    c.doc.SetModifiedFlag(modified);
  } else if (c.reinitialise) {
    c.reinitialise();
  }
}

}  // namespace qbx
