// A table runner for the checks on entry of the DX contests: each case is one QSO checked
// through the dispatcher from a known box ("old") and a band count of 5, on the table entity
// lookup of the DX rules.
#pragma once

#include <gtest/gtest.h>

#include "ContestBand.h"
#include "DxRuleFixture.h"
#include "contest/StateTables.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"

namespace qbx {

struct CheckCase {
  int contest;
  const char* call;
  const char* rcvd;
  const char* sent;
  ModeCode mode;
  int result;
  const char* text;  // UTF-8; "old": the box untouched
  int count;         // the band's multiplier count after (it starts at 5)
  int beeps = -1;    // -1: not checked
  int error = -1;    // the error flag after; -1: not checked
};

class DxCheckTest : public ::testing::Test {
 protected:
  DxCheckTest() {
    host.table.Add("KH6", "KH6", 3, "OC", "31", "61").Add("SP", "SP", 3, "EU", "15", "28");
    host.table.Add("ZL", "ZL", 3, "OC", "32", "60");
  }

  void Run(std::initializer_list<CheckCase> cases) {
    for (const CheckCase& c : cases) {
      scoring.ClearBandScores();
      scoring.Totals().multiCount[ContestBand(c.contest, band)] = 5;
      host.contestNo = c.contest;
      host.mode = c.mode;
      host.multiStatus = "old";
      host.multiError = 7;
      host.beeps = 0;
      const int r = scoring.CheckExchangeDispatch(ContestBand(c.contest, band), c.mode, c.call, c.rcvd, c.sent, 0).result;
      const std::string where = std::to_string(c.contest) + " " + c.call + " " + c.rcvd + " / " + c.sent;
      EXPECT_EQ(r, c.result) << where;
      EXPECT_EQ(host.multiStatus, std::string(c.text) == "old" ? "old" : J(c.text)) << where;
      EXPECT_EQ(scoring.Totals().multiCount[ContestBand(c.contest, band)], c.count) << where;
      if (c.beeps >= 0) {
        EXPECT_EQ(host.beeps, c.beeps) << where;
      }
      if (c.error >= 0) {
        EXPECT_EQ(host.multiError, c.error) << where;
      }
      if (r == 0 && std::string(c.text) != "old") {
        EXPECT_EQ(host.multiError, 0) << where;
      }
    }
  }
  void Worked(const char* key) { scoring.Worked().list.AddWorkedMulti(key); }
  void ShowWorked() { host.settings.currentData.DispNoNewMulti = 1; }

  BandCode band = kBand14;  // the band of the QSOs checked
  DxScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

}  // namespace qbx
