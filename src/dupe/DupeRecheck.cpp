/*
 * Moves dupe marks between QSOs already in the log, in two ways. RemarkDupes pairs a marked CW QSO
 * with an earlier phone QSO and exchanges their roles; RecheckDupes puts each QSO through FindQso
 * and compares the time of the answer with its own. Both change the flag and the remarks together,
 * because the word in the remarks decides later whether a mark may be released.
 */
#include "dupe/DupeRecheck.h"

#include <algorithm>
#include <vector>

#include "app/ModeCode.h"
#include "app/ContestIds.h"
#include "dupe/DupeSearch.h"
#include "dupe/DupeSearchCall.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

const std::string& DupeWord() {
  static const std::string word = "Dupe";
  return word;
}
const std::string& ReleasedWord() {
  static const std::string word = J("Dupeを解除");
  return word;
}

bool IsPhone(ModeCode mode) { return mode == 2 || mode == 3 || mode == 4; }

void StoreRemarks(CQsoData& q, std::string_view remarks) { q.SetRemarks(CutCp932(remarks, kRemarksMax)); }

}  // namespace

std::string ReplaceAllCp932(std::string_view text, std::string_view what, std::string_view with) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // An empty search text would match at each position without moving i, so it is treated as no
    // match.
    if (!what.empty() && text.substr(i).starts_with(what)) {
      out += with;
      i += what.size();
      continue;
    }
    // A lead byte takes the byte after it along, so a second byte that looks like a letter is not
    // tested as the start of a match. A lead byte at the very end is copied alone.
    const std::size_t n = IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

bool ContainsCp932(std::string_view text, std::string_view what) {
  // Removing the matches shortens the text exactly when there was one.
  return ReplaceAllCp932(text, what, {}).size() != text.size();
}

int RemarkDupes(QsoList& log, int dupeMode, int contest) {
  switch (contest) {
    case kContestHiroshimaWas:
    case kContestNiigata2400:
    case kContestGigahertz:
    case kContestAriIntlDx:
    case kContestToecWwGrid:
    case kContestUkrainianDxClassicRtty:
    case kContestNenmatsu:
    case kContestTriathlonDx: return 0;
    default:
      break;
  }
  // The size test also protects the loop, which evaluates std::next(a) before its first pass.
  if (dupeMode != 0 || log.size() < 2) return 0;
  int changed = 0;
  for (auto a = log.begin(); std::next(a) != log.end(); ++a) {
    if (!IsPhone(a->GetMode()) || a->GetDupeFlag() != 0) continue;
    for (auto b = std::next(a); b != log.end(); ++b) {
      if (b->GetBand() != a->GetBand() || b->GetMode() != 0 || b->GetDupeFlag() != 1) continue;
      if (CompareCall(a->GetCall(), b->GetCall()) != 0) continue;
      // Only a CW QSO marked as a dupe gives up its mark.
      if (!ContainsCp932(b->GetRemarks(), DupeWord())) continue;
      a->SetDupeFlag(1);
      StoreRemarks(*a, std::string(a->GetRemarks()) + DupeWord());
      b->SetDupeFlag(0);
      const std::string_view remarks = b->GetRemarks();
      if (remarks.size() >= 4) StoreRemarks(*b, ReplaceAllCp932(remarks, DupeWord(), "    "));
      ++changed;
      // One CW QSO is enough for this phone QSO; with its flag now 0, the CW QSO cannot be paired
      // again.
      break;
    }
  }
  return changed;
}

int RecheckDupes(QsoList& log, const DupeSettings& settings, int dupeMode, int contest, bool lastValid,
                 const DupeIndex* index) {
  // The loop below changes flags and remarks but no calls and no list positions, so one test holds
  // for the whole pass.
  if (index != nullptr && !index->InStepWith(log)) index = nullptr;
  // The QSOs by index, walked from the first (or the last).
  std::vector<QsoPos> order;
  order.reserve(log.size());
  for (auto it = log.begin(); it != log.end(); ++it) order.push_back(it);
  if (lastValid) std::reverse(order.begin(), order.end());

  int changed = 0;
  for (const QsoPos q : order) {
    DupeQuery query;
    const std::string call = q->GetCall();
    const std::string rcvd = q->GetRcvd();
    query.call = call;
    query.band = q->GetBand();
    query.mode = q->GetMode();
    query.rcvd = rcvd;
    query.dupeMode = dupeMode;
    query.contest = contest;
    query.time = q->GetTime();
    const QsoPos found = FindQso(log, query, settings, log.end(), lastValid, index);
    if (found == log.end()) continue;
    // Log order may differ from time order, so finding another QSO is not enough. With lastValid
    // false, a QSO at time 100 counts if the one found is at 200, and is a dupe if it is at 50 or
    // also at 100.
    const bool counts = found == q || (lastValid ? q->GetTime() > found->GetTime() : q->GetTime() < found->GetTime());
    const std::string remarks = q->GetRemarks();
    if (counts) {
      if (q->GetDupeFlag() != 1 || !ContainsCp932(remarks, DupeWord())) continue;
      q->SetDupeFlag(0);
      StoreRemarks(*q, ReplaceAllCp932(remarks, DupeWord(), ReleasedWord()));
    } else {
      if (q->GetDupeFlag() == 1) continue;
      q->SetDupeFlag(1);
      // The released word itself begins with "Dupe", so this branch takes both forms; a plain
      // "Dupe" is left as it stands.
      if (ContainsCp932(remarks, DupeWord())) StoreRemarks(*q, ReplaceAllCp932(remarks, ReleasedWord(), DupeWord()));
      else StoreRemarks(*q, remarks + " " + DupeWord());
    }
    ++changed;
  }
  return changed;
}

}  // namespace qbx
