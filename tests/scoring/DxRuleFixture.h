// A scoring host with the table entity lookup and a log, and a helper that scores one QSO
// through its contest's row (the exchanges prepared as the row says) and built rule.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "FakeScoringHost.h"
#include "fakes/TableEntityLookup.h"
#include "contest/ExchangeText.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/MultiListFiles.h"
#include "scoring/ScoreDispatchTable.h"

namespace qbx {

class DxScoringHost : public FakeScoringHost {
 public:
  DxScoringHost() {
    settings.myLoc.CALL = "JA1ZZZ";
    settings.myLoc.ENTITY = "JA";
    settings.myLoc.CONTINENT = "AS";
    settings.myLoc.ITUZONE = 45;
    settings.myLoc.WWZONE = 25;
  }
  void SetOwn(const char* entity, const char* continent, int itu = 45) {
    settings.myLoc.ENTITY = entity;
    settings.myLoc.CONTINENT = continent;
    settings.myLoc.ITUZONE = itu;
  }
  void Remove(const std::string& name) const { std::remove((ListFolder() + "/" + name).c_str()); }
  IEntityLookup& Entities() override { return table; }
  const QsoList* LoggedQsos() const override { return &log; }
  const DupeIndex* CallIndex() const override { return index; }
  // A list file (bytes as given) in the program folder.
  void WriteList(const std::string& name, const std::string& bytes) const {
    std::ofstream(ListFolder() + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
  }

  TableEntityLookup table = TableEntityLookup::Standard();
  QsoList log;
  const DupeIndex* index = nullptr;
};

// One QSO to score and what the rule must give (result 99: not checked).
struct DxCase {
  int contest;
  const char* call;
  const char* rcvd;  // as logged, with its report
  ModeCode mode;
  BandCode band;
  std::int64_t points;
  const char* main;
  const char* second;
  int result = 99;
};

class DxRuleTest : public ::testing::Test {
 protected:
  DxRuleTest() : lists(host) {
    // Distinct band values, so a rule that takes the wrong one shows.
    for (int b = 0; b < kBandCount; ++b) {
      totals.pointValues.phone[static_cast<std::size_t>(b)] = 10 + b;
      totals.pointValues.other[static_cast<std::size_t>(b)] = 30 + b;
    }
  }

  static void Prepare(ExchangeInput how, const std::string& text, ModeCode mode, std::string& out) {
    if (how == ExchangeInput::kNone) return;
    out = text;
    if (how == ExchangeInput::kCopyNoReport) StripReportFromExchange(out, mode);
  }

  EvaluatorOutput Score(int contest, const std::string& call, const std::string& rcvd, ModeCode mode,
                        BandCode band, const std::string& sent = "599") {
    host.contestNo = contest;
    const ScoreDispatchRow* row = FindScoreDispatchRow(contest);
    EXPECT_NE(row, nullptr) << contest;
    EvaluatorOutput out;
    if (!row) return out;
    const EvaluatorFn fn = FindBuiltEvaluator(row->evaluator);
    EXPECT_NE(fn, nullptr) << row->evaluator;
    if (!fn) return out;
    EvaluatorInput in;
    in.call = call;
    in.mode = mode;
    in.band = band;
    in.rawRcvd = rcvd;
    in.rawSent = sent;
    in.contestNo = contest;
    Prepare(row->rcvd, rcvd, mode, in.rcvd);
    Prepare(row->sent, sent, mode, in.sent);
    ScoringContext ctx{host, lists, totals};
    MultiListFiles::Operation once(lists);
    fn(ctx, in, out);
    return out;
  }

  void Check(const DxCase& c, const std::string& sent = "599") {
    const EvaluatorOutput out = Score(c.contest, c.call, c.rcvd, c.mode, c.band, sent);
    const std::string what = std::to_string(c.contest) + " " + c.call + " " + c.rcvd + " band " + std::to_string(c.band);
    EXPECT_EQ(out.points, c.points) << what;
    EXPECT_EQ(out.mainText, c.main) << what;
    EXPECT_EQ(out.secondText, c.second) << what;
    if (c.result != 99) EXPECT_EQ(out.result, c.result) << what;
  }

  DxScoringHost host;
  MultiListFiles lists;
  BandScoreTotals totals;
};

}  // namespace qbx
