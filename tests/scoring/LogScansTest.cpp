// The whole-log display walks: the bands an exchange was worked on, and the worked continents.
#include "scoring/LogScans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/TableEntityLookup.h"

namespace qbx {
namespace {

struct Logged {
  const char* call;
  BandCode band;
  ModeCode mode;
  const char* rcvd;
  // Last and defaulted, so that a row can leave it out; 1 sets the dupe flag.
  int dupe = 0;
};

QsoList MakeLog(const std::vector<Logged>& rows) {
  QsoList log;
  for (const Logged& r : rows) {
    CQsoData q;
    q.SetCall(r.call);
    q.SetBand(r.band);
    q.SetMode(r.mode);
    q.SetRcvd(r.rcvd);
    q.SetDupeFlag(r.dupe);
    log.push_back(q);
  }
  return log;
}

// Bands come out in ascending band number, so the expected lists must be written in that order,
// whatever the order of the log.
std::vector<int> MarkedBands(const ExchangeWorkedBands& bands) {
  std::vector<int> out;
  for (int b = 0; b < kBandCount; ++b) {
    if (bands[static_cast<std::size_t>(b)]) out.push_back(b);
  }
  return out;
}

TEST(LogScans, MarkBandsWorkedForExchangeComparesByTheContestsCut) {
  struct Case {
    const char* what;
    int contest;
    std::vector<Logged> log;
    const char* entered;
    ModeCode mode;
    std::vector<int> bands;
  };
  // In the first case the entered SSB text "5910M" loses a two-character report and keeps the
  // leading digits "10". The logged CW text "59910M" loses three characters and also gives "10",
  // while "59911M" gives "11" and leaves 21 MHz unmarked. In the contest 25 case "5991305" and the
  // SSB text "5913" both cut to "13", but "5991405" cuts to "14".
  const Case cases[] = {
      {"leading digits, report stripped by each QSO's mode", 1,
       {{"JA1ABC", kBand7, kModeSSB, "5910"}, {"JA1XYZ", kBand14, kModeCW, "59910M"}, {"JA2AAA", kBand21, kModeCW, "59911M"}},
       "5910M", kModeSSB, {kBand7, kBand14}},
      {"a power such as 1KW stays whole", 5,
       {{"JA1ABC", kBand7, kModeCW, "5991KW"}, {"JA1XYZ", kBand14, kModeCW, "5991"}},
       "5991KW", kModeCW, {kBand7}},
      {"first two characters after the report", 25,
       {{"JA1ABC", kBand7, kModeCW, "5991305"}, {"JA1XYZ", kBand14, kModeSSB, "5913"}, {"JA2AAA", kBand21, kModeCW, "5991405"}},
       "5991305", kModeCW, {kBand7, kBand14}},
      {"a QSO with the zero-point mark marks nothing", 1,
       {{"JA1ABC", kBand7, kModeSSB, "5910", 1}}, "5910", kModeSSB, {}},
      {"a contest outside both lists marks nothing", 7,
       {{"JA1ABC", kBand7, kModeSSB, "5910"}}, "5910", kModeSSB, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExchangeWorkedBands bands;
    bands.fill(1);  // every run starts from a cleared table
    MarkBandsWorkedForExchange(MakeLog(c.log), c.contest, c.entered, c.mode, bands);
    EXPECT_EQ(MarkedBands(bands), c.bands);
  }
}

TEST(LogScans, CountWorkedContinentsSkipsMarkedMaritimeAndExcludedQsos) {
  TableEntityLookup entities = TableEntityLookup::Standard();
  // The predicate answers nonzero for a mode and band to be left out; this one leaves out nothing.
  const auto none = [](ModeCode, BandCode) { return 0; };
  std::string text = "stale";

  // One QSO is maritime mobile and the other carries the dupe flag, so nothing counts, and the old
  // text must be cleared rather than kept.
  EXPECT_EQ(CountWorkedContinents(MakeLog({{"W1AW/MM", kBand14, kModeCW, "599"}, {"DL1ABC", kBand14, kModeCW, "599", 1}}),
                                  entities, none, text),
            0);
  EXPECT_EQ(text, "");

  const QsoList log = MakeLog({{"DL1ABC", kBand14, kModeCW, "599"},
                               {"KC4AAA", kBand14, kModeCW, "599"},
                               {"W1AW", kBand7, kModeSSB, "59"},
                               {"JA1ABC", kBand7, kModeCW, "599"},
                               {"VK2ABC", kBand21, kModeCW, "599"}});
  // Antarctica counts as South America; the 21-MHz QSO is switched off for output.
  const auto no21 = [](ModeCode, BandCode b) { return b == kBand21 ? 1 : 0; };
  // The continents are listed in a fixed order, not in log order: the log starts with Europe, yet
  // EU comes last. Each name is followed by a blank, the last one included.
  EXPECT_EQ(CountWorkedContinents(log, entities, no21, text), 4);
  EXPECT_EQ(text, "AS NA SA EU ");
  // With no band switched off, the 21-MHz VK2ABC QSO adds OC and the count rises from 4 to 5.
  EXPECT_EQ(CountWorkedContinents(log, entities, none, text), 5);
  EXPECT_EQ(text, "AS OC NA SA EU ");

  // Only a QSO that counts marks its call as met: a first QSO
  // on a band switched off does not hide a later one.
  const QsoList again = MakeLog({{"VK2ABC", kBand21, kModeCW, "599"},
                                 {"VK2ABC", kBand14, kModeCW, "599"},
                                 {"VK2ABC", kBand7, kModeCW, "599"},
                                 {"JA1ABC", kBand7, kModeCW, "599"}});
  // The 21-MHz QSO is passed over, the 14-MHz one gives OC, the 7-MHz repeat of the same call adds
  // nothing, and JA1ABC gives AS.
  EXPECT_EQ(CountWorkedContinents(again, entities, no21, text), 2);
  EXPECT_EQ(text, "AS OC ");
}

}  // namespace
}  // namespace qbx
