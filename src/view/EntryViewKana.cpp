#include "view/EntryViewKana.h"

#include <cstdint>
#include <vector>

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

// A conversion applied, for the undo: the QSO, which exchange, its text before and after.
struct Applied {
  QsoPos qso;
  int number;
  Field field;
  std::string before;
  std::string after;
};

std::string TextOf(const CQsoData& qso, Field field) { return field == Field::kRcvd ? qso.GetRcvd() : qso.GetSent(); }

void SetText(CQsoData& qso, Field field, const std::string& text) {
  if (field == Field::kRcvd)
    qso.SetRcvd(text);
  else
    qso.SetSent(text);
}

// Offers one exchange; true when the operator stopped. An applied conversion is a change of
// the log like any edit: the keeper hears of it before the row shows it.
bool Offer(KanaConversionContext& c, QsoPos qso, int number, Field field, std::vector<Applied>& applied) {
  const std::string before = TextOf(*qso, field);
  std::string after = ConvertRomajiToKana(before);
  const int answer = c.dialog.Show(qso->FormatQsoLine(false, false, c.show18), before, after);
  if (answer == IKanaDialog::kApply) {
    after = CutCp932(after, 30);
    SetText(*qso, field, after);
    c.doc.SetModifiedFlag(true);
    c.list.UpdateQsoByNumber(number, *qso);
    applied.push_back({qso, number, field, before, after});
  }
  return answer == IKanaDialog::kStop;
}

bool CallOffered(const CQsoData& qso) {
  const std::string call = qso.GetCall();
  return call.size() >= 4 && (call[3] == 'Y' || call[3] == 'Z');
}

}  // namespace

void OnKanaConversion(KanaConversionContext& c) {
  // What the undo needs is kept here: each exchange converted, with its text before.
  const bool modifiedBefore = c.doc.IsModified();
  const std::size_t countBefore = c.doc.GetQsoList().size();
  const std::uint64_t generationBefore = c.doc.ContentGeneration();
  std::vector<Applied> applied;

  bool stopped = false;
  int number = 0;
  QsoList& log = c.doc.GetQsoList();
  for (auto qso = log.begin(); qso != log.end(); ++qso) {
    ++number;
    if (c.contest == kContestNoMultiCheck) {
      stopped = Offer(c, qso, number, Field::kRcvd, applied);
      // Stopping at the received exchange still offers this QSO's sent exchange once.
      stopped = Offer(c, qso, number, Field::kSent, applied) || stopped;
    } else if (KanaConversionContest(c.contest) && CallOffered(*qso)) {
      stopped = Offer(c, qso, number, Field::kRcvd, applied);
    }
    if (stopped) break;
  }
  if (!stopped) {
    c.doc.SetModifiedFlag(true);
    return;
  }
  // The conversions applied stay unless the operator takes them all back.
  if (c.box.Show(J("今までの変換データを全て変換前に戻しますか?"), "", MB_YESNO | MB_ICONQUESTION) != IDYES ||
      applied.empty())
    return;
  // Each exchange gets its text before back, unless something else changed it since.
  std::vector<const Applied*> reverted;
  for (auto it = applied.rbegin(); it != applied.rend(); ++it) {
    if (TextOf(*it->qso, it->field) != it->after) continue;
    SetText(*it->qso, it->field, it->before);
    reverted.push_back(&*it);
  }
  c.doc.SetModifiedFlag(true);  // the keeper hears of the undo before it shows
  for (const Applied* a : reverted) c.list.UpdateQsoByNumber(a->number, *a->qso);
  // The log is as it was before the command: unmodified again when it was and nothing else
  // changed meanwhile (every change but an append counts in the content generation).
  const std::uint64_t ownChanges = applied.size() + 1;
  if (!modifiedBefore && reverted.size() == applied.size() && c.doc.GetQsoList().size() == countBefore &&
      c.doc.ContentGeneration() == generationBefore + ownChanges)
    c.doc.SetModifiedFlag(false);
}

}  // namespace qbx
