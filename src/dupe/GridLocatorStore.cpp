/*
 * Keeps two call-to-locator tables in memory, fills them from text files and answers lookups by
 * binary search. A file's text goes through ReadGridLocatorText into rows sorted by call; Find
 * relies on that order, so whatever changes rows_ must leave it sorted with one row per call.
 * LookupGridLocator tries the call's own row first and the entity's row second, and passes
 * locators on through Tell. Log locators travel from ExtractGridLocators to MergeGridLocators,
 * which updates rows_ and writes the whole table back to the user's file.
 */
#include "dupe/GridLocatorStore.h"

#include <algorithm>
#include <cstdio>

#include "app/AppStartup.h"
#include "app/ContestIds.h"
#include "contest/ExchangeText.h"
#include "contest/TextChecks.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"

namespace qbx {
namespace {

// A longer line is cut to this many bytes and its tail ignored; reading goes on after the real
// line end.
constexpr std::size_t kLineMax = 2047;

bool IsBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The first words of a line (at most n).
std::vector<std::string_view> Words(std::string_view line, std::size_t n) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size() && words.size() < n) {
    while (i < line.size() && IsBlankOrLineEnd(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlankOrLineEnd(line[i])) ++i;
    // Trailing blanks leave i equal to start, so no empty word is added.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool ByCall(const GridLocatorRow& a, const GridLocatorRow& b) { return a.call < b.call; }

// Sorted by call (byte order), one row per call: the last of each run in the given order.
void SortKeepingLast(GridLocatorRows& rows) {
  // The sort must be stable: equal calls stay in the given order, so the last of a run is the row
  // given last.
  std::stable_sort(rows.begin(), rows.end(), ByCall);
  std::size_t out = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i + 1 < rows.size() && rows[i + 1].call == rows[i].call) continue;
    // Without the test a row already in place would be moved onto itself, which may empty its
    // strings.
    if (out != i) rows[out] = std::move(rows[i]);
    ++out;
  }
  // Drops the moved-from and duplicate rows left behind the kept ones.
  rows.resize(out);
}

bool IsLocator(std::string_view text) { return IsGridLocator4(text) == 1 || IsGridLocator6(text) == 1; }

std::string FileText(const GridLocatorRows& rows) {
  std::string text;
  text.reserve(rows.size() * 20);
  for (const GridLocatorRow& r : rows) {
    text += r.call;
    text += '\t';
    text += r.locator;
    text += "\r\n";
  }
  return text;
}

}  // namespace

// locatorWord counts from 0, so 1 takes the second word and 2 the third. The limit counts lines
// that gave a call, before duplicates are removed; blank lines do not use it up.
GridLocatorRows ReadGridLocatorText(std::string_view text, std::size_t limit, int locatorWord) {
  // The words are taken as views into the text and sorted as views; rows are made at the end.
  struct Pair {
    std::string_view call, locator;
  };
  std::vector<Pair> pairs;
  std::size_t at = 0;
  while (at < text.size() && pairs.size() < limit) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, std::min(end - at, kLineMax));
    // On a last line without a line end this steps past the size, which ends the loop.
    at = end + 1;
    Pair p;
    int word = 0;
    std::size_t i = 0;
    while (i < line.size() && word <= locatorWord) {
      while (i < line.size() && IsBlankOrLineEnd(line[i])) ++i;
      const std::size_t start = i;
      while (i < line.size() && !IsBlankOrLineEnd(line[i])) ++i;
      // Only blanks were left on the line.
      if (i == start) break;
      const std::string_view w = line.substr(start, i - start);
      if (word == 0) p.call = w.substr(0, SjisSafeCutLength(w, kGridCallMax));
      else if (word == locatorWord) p.locator = w.substr(0, SjisSafeCutLength(w, kGridLocatorMax));
      ++word;
    }
    // A line with a call but no locator word is kept with an empty locator, and can replace an
    // earlier line of the same call.
    if (!p.call.empty()) pairs.push_back(p);
  }
  std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.call < b.call; });
  GridLocatorRows rows;
  rows.reserve(pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (i + 1 < pairs.size() && pairs[i + 1].call == pairs[i].call) continue;  // the last line wins
    rows.push_back({std::string(pairs[i].call), std::string(pairs[i].locator)});
  }
  return rows;
}

void GridLocatorStore::LoadGridLocatorDb() {
  // Cleared first, so that each early return below leaves an empty store and not stale rows.
  rows_.clear();
  std::optional<std::string> path = FindFileNoCase(folder_, "quelbrMy.gl");
  if (!path) {
    const std::optional<std::string> shipped = FindFileNoCase(folder_, "quelbr.gl");
    if (!shipped) return;
    const std::optional<std::string> text = ReadWholeFile(*shipped);
    if (!text) return;
    const std::string mine = JoinPath(folder_, "quelbrMy.gl");
    if (!WriteFileAtomic(mine, *text)) {
      // The copy could not be made: the shipped file is still loaded.
      rows_ = ReadGridLocatorText(*text, kGridStoreMax);
      return;
    }
    path = mine;
  }
  // Reached with the user's own file or the copy just made; an unreadable file leaves the store
  // empty.
  const std::optional<std::string> text = ReadWholeFile(*path);
  if (text) rows_ = ReadGridLocatorText(*text, kGridStoreMax);
}

void GridLocatorStore::LoadEntityLocators() {
  entities_.clear();
  const std::optional<std::string> path = FindFileNoCase(folder_, "Hamlog_dx_code.md");
  if (!path) return;
  const std::optional<std::string> text = ReadWholeFile(*path);
  if (text) entities_ = ReadGridLocatorText(*text, kEntityLocatorMax, 2);
}

// The rows must be in byte order by call. The pointer refers into rows and is good only until they
// change.
const GridLocatorRow* GridLocatorStore::Find(const GridLocatorRows& rows, std::string_view key) {
  auto it = std::lower_bound(rows.begin(), rows.end(), key,
                             [](const GridLocatorRow& r, std::string_view k) { return r.call < k; });
  return it != rows.end() && it->call == key ? &*it : nullptr;
}

// Each message needs its setting to be 1 and both of its functions to be set; an empty function is
// passed over.
void GridLocatorStore::Tell(const std::string& locator) {
  if (links_.qrzcom && links_.qrzcom() == 1 && links_.sendLookupText) links_.sendLookupText("G:" + locator);
  if (links_.rotator && links_.rotator() == 1 && links_.sendBearing) links_.sendBearing(locator);
}

// The prefix gates the whole lookup: when it is empty or "Unknown" even a stored call gives 0 and
// an empty locator. An entity's locator is put in out, but the result stays 0, so callers can tell
// it from the call's own.
int GridLocatorStore::LookupGridLocator(std::string_view prefix, std::string& out, std::string_view call) {
  out.clear();
  int result = 0;
  if (!prefix.empty() && prefix != "Unknown") {
    if (const GridLocatorRow* own = Find(rows_, call)) {
      out = own->locator;
      result = 1;
      Tell(out);
    } else if (const GridLocatorRow* entity = Find(entities_, prefix)) {
      out = entity->locator;
      // The reference locator of JA is returned but not sent to the other programs.
      if (prefix != "JA") Tell(out);
    }
  }
  lastResult_ = result;
  return result;
}

int GridLocatorStore::MergeGridLocators(const GridLocatorRows& pairs) {
  int replaced = 0;
  GridLocatorRows added;
  bool refused = false;
  for (const GridLocatorRow& p : pairs) {
    if (p.call.empty()) continue;
    // New calls wait in added, so rows_ stays sorted for this search during the whole loop.
    auto it = std::lower_bound(rows_.begin(), rows_.end(), p, ByCall);
    if (it != rows_.end() && it->call == p.call) {
      // A 6-character locator is never replaced by a 4-character square.
      if (p.locator.size() == 6 || it->locator.size() < 6) {
        // A stored PM95 gives way to PM95VQ or PM96, but a stored PM95VQ stays when PM96 comes. An
        // equal locator is counted as replaced too.
        it->locator = p.locator;
        ++replaced;
      }
      continue;
    }
    // A call that comes twice in pairs takes two places here, since duplicates are removed only
    // after the loop.
    if (rows_.size() + added.size() >= kGridStoreMax) {
      refused = true;
      // The loop goes on when the store is full, because later pairs may still update stored
      // calls.
      continue;
    }
    added.push_back(p);
  }
  if (refused) box_.Show(J("Grid Locator情報格納可能数を超えました"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  if (!added.empty()) {
    SortKeepingLast(added);
    // Kept as an index, since the insert may reallocate and make iterators invalid.
    const std::size_t old = rows_.size();
    rows_.insert(rows_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    // Both halves are sorted and share no call, so merging them restores the order Find needs
    // without a full sort.
    std::inplace_merge(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(old), rows_.end(), ByCall);
  }
  // The rewrite takes place even when no row changed; if it fails, the merged rows stay in memory.
  if (!WriteFileAtomic(JoinPath(folder_, "quelbrMy.gl"), FileText(rows_)))
    box_.Show(J("ファイルquelbr.glが開けません"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  return replaced;
}

GridLocatorRows ExtractGridLocators(const QsoList& log, int contest, bool noReport) {
  static constexpr int kGridContests[] = {kContestHiroshimaWas,
                                          kContestKansaiVhfOld,
                                          kContestToecWwGrid,
                                          kContestStewPerry,
                                          kContestMakrothen,
                                          kContestDigiFest,
                                          kContestCqWwVhf,
                                          kContestWwDigi,
                                          kContestBataviaFt8,
                                          kContestYbdxpiFt8,
                                          kContestArrlIntlDigital,
                                          kContestJagDigital2023To2025,
                                          kContestQrpSprintDigital2025,
                                          kContestCqWwVhfDigital,
                                          kContestAllOkayamaFt8Ft4,
                                          kContestFt4Ft8Dx};
  const bool gridContest = std::find(std::begin(kGridContests), std::end(kGridContests), contest) !=
                           std::end(kGridContests);
  GridLocatorRows found;
  for (const CQsoData& q : log) {
    const std::string call = q.GetCall();
    if (gridContest) {
      std::string text = q.GetRcvd();
      // With noReport the received text holds no report to take off and is tested as it stands.
      if (!noReport) StripReportFromExchange(text, q.GetMode());
      if (IsLocator(text)) found.push_back({call, text});
    } else if (contest == kContestTaraGridDip) {
      std::string first, second;
      SplitExchangeWords(q.GetRcvd(), first, second);
      if (IsLocator(second)) found.push_back({call, second});
    }
    // Remarks are read after the exchange, so for one QSO a locator in the remarks wins over the
    // exchange's when SortKeepingLast picks the last row.
    for (std::string_view word : Words(q.GetRemarks(), 6)) {
      if (IsLocator(word)) {
        found.push_back({call, std::string(word)});
        break;
      }
    }
  }
  // One row per call, the last locator found.
  SortKeepingLast(found);
  return found;
}

// With 0 added and 3 replaced the text has two lines: nothing new, then 3 overwritten.
std::string GridMergeMessage(std::size_t added, int replaced) {
  char buf[96];
  std::string text;
  if (added > 0) {
    std::snprintf(buf, sizeof buf, "%zu", added);
    text = buf + J("個のGrid Locatorデータを追加しました");
  } else {
    text = J("新しいGrid Locatorデータはありません");
  }
  if (replaced > 0) {
    std::snprintf(buf, sizeof buf, "%d", replaced);
    text += "\r\n" + std::string(buf) + J("個のデータを上書きしました");
  }
  return text;
}

}  // namespace qbx
