// The dupe search, the QSO cache and the worked-multiplier lists with arbitrary call bytes
// (as a damaged or foreign log file brings them, the setters bypassed): the fast paths still
// give the plain answers, and the worked lists stay sorted and bounded.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/LogFile.h"
#include "contest/MultiKey.h"
#include "dupe/DupeSearch.h"
#include "dupe/DupeSearchCall.h"
#include "dupe/QsoCache.h"
#include "platform/WindowServices.h"
#include "robustness/Mutate.h"
#include "scoring/WorkedMultiList.h"

namespace qbx {
namespace {

using robust::Mutator;

// Calls that collide often: a few bases, portable and prefixed forms, stray bytes.
std::string RawCall(Mutator& m) {
  static const char* bases[] = {"JA1AB", "ja1ab", "W1AW", "KH6", "JA1AB\x81", "\x81\x40", "", "8J1RL"};
  // The empty tail is listed twice, so 2 draws in 11 leave the base bare and more calls meet their
  // plain form.
  static const char* tails[] = {"", "", "/1", "/P", "/QRP", "/\x82", "/KH6", "/1/P", "/", " 599", "\x7F"};
  std::string call = m.Below(4) == 0 ? "KH6/" : "";
  call += bases[m.Below(std::size(bases))];
  call += tails[m.Below(std::size(tails))];
  // One call in six is thrown away for up to 23 arbitrary bytes, so a query can be longer than the
  // 19 bytes RawLog writes into a record.
  if (m.Below(6) == 0) call = m.Bytes(m.Below(24));
  return call;
}

// A version-8 log whose call fields hold the given bytes exactly (up to 19 of them).
QsoList RawLog(Mutator& m, std::size_t n) {
  QsoList qsos;
  std::vector<std::string> calls;
  for (std::size_t i = 0; i < n; ++i) {
    CQsoData q;
    // Only band codes 0, 4 and 8 and a three-day span of times come up, so the QSOs of one log
    // share bands and days often enough for the dupe rules to matter.
    q.SetBand(m.Below(3) * 4);
    q.SetMode(static_cast<unsigned>(m.Below(4) == 0 ? 0 : m.Below(27)));
    q.SetTime(1709629620 + static_cast<std::int64_t>(m.Below(3 * 86400)));
    q.SetRcvd(m.Below(2) == 0 ? "599JO31" : "59JO40");
    q.SetRemarks(m.Below(2) == 0 ? "63bps" : "");
    qsos.push_back(q);
    calls.push_back(RawCall(m).substr(0, 19));
  }
  // No call has been set on the QSOs: the file is built first and the raw calls are laid over its
  // bytes afterwards.
  std::string bytes = *BuildLogFile(qsos, LogHeader{}, '8');
  const std::size_t recordBytes = static_cast<std::size_t>(CQsoData::SerializedSize('8')) + 2;
  // Record i has its call at 16 + i * recordBytes. Each replace puts in as many bytes as it takes
  // out, so the later records keep their offsets.
  for (std::size_t i = 0; i < n; ++i) bytes.replace(16 + i * recordBytes, calls[i].size(), calls[i]);
  ParsedLog parsed;
  EXPECT_EQ(ParseLogFile(bytes, '8', parsed), LogParseResult::kOk);
  // The list is a member of parsed, which a plain return would copy; the move hands it over.
  return std::move(parsed.qsos);
}

// The first contest of a rule row stands for the row, next to three fixed numbers. A row with an
// empty list is skipped because front() needs an element.
std::vector<int> RuleContests() {
  std::vector<int> contests = {1, 300, -1};
  for (const DupeRuleRow& row : DupeRuleRows())
    if (!row.contests.empty()) contests.push_back(row.contests.front());
  return contests;
}

TEST(DupeRobustness, IndexedSearchAndCacheAnswerAsThePlainScanForAnyCallBytes) {
  Mutator m(21);
  ScriptedMessageBox box;
  const std::vector<int> contests = RuleContests();
  for (int logRound = 0; logRound < 6; ++logRound) {
    QsoList log = RawLog(m, 40 + m.Below(60));
    DupeIndex index;
    index.Rebuild(log);
    QsoCache cache(box);
    cache.OnLogLoaded(log, 1);
    std::vector<QsoPos> positions;
    for (QsoPos it = log.begin(); it != log.end(); ++it) positions.push_back(it);
    // end() is a start too, so some searches begin where there is no QSO; the draw below is over
    // log.size() + 1 positions.
    positions.push_back(log.end());

    for (int k = 0; k < 60; ++k) {
      const std::string call = RawCall(m);
      SCOPED_TRACE(::testing::PrintToString(call));
      const BandCode band = static_cast<BandCode>(m.Below(3) * 4);
      const ModeCode mode = static_cast<ModeCode>(m.Below(27));
      for (int contest : contests) {
        DupeQuery q;
        q.call = call;
        q.band = band;
        q.mode = mode;
        q.dupeMode = static_cast<int>(m.Below(2));
        q.contest = contest;
        q.rcvd = "599JO31";
        q.time = 1709629620 + static_cast<std::int64_t>(m.Below(3 * 86400));
        DupeSettings s;
        s.dupeModeOnce = static_cast<int>(m.Below(2));
        s.dupeOnlySameday = static_cast<int>(m.Below(2));
        const QsoPos start = positions[m.Below(positions.size())];
        // Both searches get the same query, settings and start, and only the first is handed the
        // index.
        for (bool backward : {false, true})
          EXPECT_TRUE(FindQso(log, q, s, start, backward, &index) == FindQsoWalk(log, q, s, start, backward))
              << "contest " << contest << (backward ? " backward" : " forward");
      }
      const int anyBand = static_cast<int>(m.Below(2)), dupeMode = static_cast<int>(m.Below(2));
      EXPECT_TRUE(FindWorkedQso(cache, log, call, band, mode, anyBand, dupeMode) ==
                  ScanLogByBaseCall(log, call, band, mode, anyBand, dupeMode));
      // Two calls the search finds equal share the index key.
      for (const CQsoData& stored : log) {
        const std::string_view storedCall(stored.GetCall());
        // The rule runs one way: equal calls with different keys would make a search by key miss a
        // QSO, while unequal calls that share a key are not looked at here.
        if (CompareCall(storedCall, call) == 0) {
          EXPECT_EQ(CallIndexKey(storedCall), CallIndexKey(call));
        }
      }
      // Stops at the first failing call, which the trace names, instead of piling up repeats.
      if (::testing::Test::HasFailure()) return;
    }
    // Taking back the last QSO keeps the cache in step with the log.
    const QsoPos last = std::prev(log.end());
    // Cache and index are told while the iterator still points at the QSO, since erase makes it
    // invalid. The log starts with at least 40 QSOs, so std::prev has one to step to.
    cache.OnTakeBack(last);
    index.OnRemoving(last);
    log.erase(last);
    for (const CQsoData& stored : log) {
      EXPECT_TRUE(FindWorkedQso(cache, log, stored.GetCall(), stored.GetBand(), 0, 1, 0) ==
                  ScanLogByBaseCall(log, stored.GetCall(), stored.GetBand(), 0, 1, 0));
    }
  }
  // A call the cache cannot hold never warns on a take-back.
  EXPECT_TRUE(box.shown().empty());
}

TEST(DupeRobustness, WorkedMultiplierListsStaySortedForAnyKeys) {
  Mutator m(22);
  const std::string alphabet = std::string("AB019?*%/ \x81\x40\xFF\x80", 14) + '\0';
  for (int listRound = 0; listRound < 4; ++listRound) {
    WorkedMultiList list;
    std::vector<std::string> added;
    const int adds = listRound == 3 ? 2600 : 300;  // the last list runs full
    for (int k = 0; k < adds; ++k) {
      const std::string key = m.Below(3) == 0 ? m.Bytes(m.Below(40)) : m.From(alphabet, m.Below(30));
      const int before = list.Count();
      if (m.Below(2) == 0) {
        list.AddWorkedMulti(key);
      } else {
        list.InsertWorkedMulti(key, m.Below(2) == 0 ? 16 : 1);
      }
      EXPECT_LE(list.Count(), WorkedMultiList::kCapacity);
      EXPECT_LE(list.Count(), before + 1);
      // -5 can't be an index, so it shows afterwards whether FindWorkedMulti wrote one.
      int index = -5;
      const int found = list.FindWorkedMulti(index, key);
      // A count that grew means this key was taken, so it must be found at once; -1 is the answer
      // for a key in the list.
      if (list.Count() > before) {
        added.push_back(key);
        EXPECT_EQ(found, -1) << ::testing::PrintToString(key);
      }
      // Count() itself is allowed, one past the last entry. An answer of 0 that left -5 in place
      // gave no index to check.
      if (found == -1 || (found == 0 && index != -5)) {
        EXPECT_TRUE(index >= 0 && index <= list.Count());
      }
      int pindex = 0;
      (void)list.FindWorkedMultiPattern(pindex, key);
      (void)list.IsWorkedMultiSuffix(pindex, key);
      if (::testing::Test::HasFailure()) return;
    }
    for (int i = 0; i + 1 < list.Count(); ++i) {
      // Strictly less, so two equal neighbours fail as well as a wrong order.
      EXPECT_LT(CompareMultiKey(list.Key(i), list.Key(i + 1)), 0)
          << ::testing::PrintToString(std::string(list.Key(i))) << " "
          << ::testing::PrintToString(std::string(list.Key(i + 1)));
      EXPECT_LE(list.Key(i).size(), WorkedMultiList::kMaxKeyLength);
    }
    // Keys added early must still be found after all the later inserts. Those that did not raise
    // the count, as when the list is full, were never put in added and are not asked for.
    for (const std::string& key : added) {
      int index = 0;
      EXPECT_EQ(list.FindWorkedMulti(index, key), -1) << ::testing::PrintToString(key);
    }
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace qbx
