// What the sponsors leave out of a claimed score: a busted call in an entity contest, a QSO on
// ARRL DX's DX side with anything but a W/VE station and its own state or province, a city
// number no list holds. Each scores nothing and registers nothing on logging and in the
// recount (twice, the same), and the check on entry refuses it.
#include "DxCheckFixture.h"
#include "contest/ContestSetupTable.h"
#include "scoring/SponsorRules.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

namespace qbx {
namespace {

class SponsorHost : public DxScoringHost {
 public:
  QsoList* LogRecords() override { return &log; }
};

struct QsoCase {
  int contest;
  const char* call;
  const char* rcvd;
  std::int64_t points;  // on logging and in the recount
  const char* key;      // the key registered ("" none)
};

class SponsorRulesTest : public ::testing::Test {
 protected:
  SponsorRulesTest() {
    host.table.Add("KH6", "KH6", 3, "OC", "31", "61");
    scoring.Totals().pointValues = UniformPointTables(3);
  }

  // The QSO logged alone, then recounted twice from a log that holds only it.
  void Check(const QsoCase& c) {
    const std::string what = std::to_string(c.contest) + " " + c.call + " " + c.rcvd;
    host.log.clear();
    scoring.ResetWorkedMultis();
    scoring.ClearBandScores();
    // Logging: a QSO the check refuses carries the zero-point mark and is not scored.
    const int entry = Entry(c.contest, c.call, c.rcvd);
    EXPECT_EQ(entry == -1, c.points == 0) << what;
    if (entry != -1) scoring.ScoreLoggedQso(kModeCW, kBand14, c.rcvd, c.call, "599");
    scoring.RegisterQsoMulti(kModeCW, kBand14, c.rcvd, c.call, "599", 0);
    EXPECT_EQ(scoring.Totals().pointsOther[kBand14], c.points) << what;
    EXPECT_EQ(Registered(), c.key) << what;
    CQsoData q;
    q.SetCall(c.call);
    q.SetBand(kBand14);
    q.SetMode(kModeCW);
    q.SetRcvd(c.rcvd);
    q.SetSent("599");
    q.SetTime(1785000000);  // July 2026: no old-exchange rule
    host.log.push_back(q);
    for (int round = 0; round < 2; ++round) {
      scoring.RecalcBandPoints(kBand14);
      EXPECT_EQ(scoring.Totals().pointsOther[kBand14], c.points) << what << " recount " << round;
      EXPECT_EQ(Registered(), c.key) << what << " recount " << round;
    }
  }

  // The key the band's worked state holds: a list key, or a W/VE state whose flag was cleared.
  std::string Registered() {
    if (scoring.Worked().list.Count() > 0) return std::string(scoring.Worked().list.Key(0));
    const auto table = WveStateTable();
    for (std::size_t r = 0; r < table.size(); ++r)
      if (scoring.Worked().flags.nameWorked[r] == 0) return table[r];
    for (std::size_t z = 0; z < scoring.Worked().flags.zoneWorked.size(); ++z)
      if (scoring.Worked().flags.zoneWorked[z] == 0) return "zone " + std::to_string(z + 1);
    return "";
  }

  int Entry(int contest, const char* call, const char* rcvd) {
    host.contestNo = contest;
    host.multiStatus = "old";
    return scoring.CheckExchangeDispatch(kBand14, kModeCW, call, rcvd, "599", 0).result;
  }

  SponsorHost host;
  ScoringComponent scoring{host, host.ini};
};

TEST_F(SponsorRulesTest, ABustedCallScoresNothingInTheEntityContests) {
  Check({7, "DL1ABC", "59914", 3, "DL"});
  // The country file's catch-all entry: no country, no zone, no points.
  Check({7, "QX1ABC", "59914", 0, ""});
  Check({8, "QX1ABC", "59935", 0, ""});
  EXPECT_EQ(Entry(7, "QX1ABC", "59914"), -1);
  EXPECT_EQ(host.multiStatus, J("QX1ABC の DXCC country は不明です"));
  EXPECT_EQ(host.multiError, 1);
  EXPECT_TRUE(IsBustedCall(host.Entities(), 7, "QX1ABC"));
  // A contest that does not look at the entity keeps such a QSO.
  EXPECT_FALSE(IsBustedCall(host.Entities(), 1, "QX1ABC"));
  EXPECT_FALSE(IsBustedCall(host.Entities(), 7, "DL1ABC"));
}

TEST_F(SponsorRulesTest, ArrlDxFromOutsideWveCountsWveStationsWithTheirOwnStatesOnly) {
  for (const QsoCase& c : {QsoCase{9, "W1AW", "599CT", 3, "CT"}, QsoCase{9, "KH6ABC", "599HI", 0, ""},
                           QsoCase{9, "JA1ABC", "599CT", 0, ""}, QsoCase{9, "VE3ABC", "599CT", 0, ""},
                           QsoCase{9, "VE3ABC", "599ON", 3, "ON"}, QsoCase{9, "W1AW", "599ON", 0, ""},
                           QsoCase{9, "W1AW", "599W1", 0, ""}}) {
    Check(c);
  }
  EXPECT_EQ(Entry(9, "VE3ABC", "599CT"), -1);
  EXPECT_EQ(host.multiStatus, "Error! Can't find multi CT");
  // From a W station the Parts' rule stands.
  host.settings.myLoc.ENTITY = "K";
  Check({9, "JA1ABC", "599CT", 3, "CT"});
}

TEST_F(SponsorRulesTest, CityNumbersCountOnlyWhenTheListHoldsThem) {
  std::ifstream in(std::string(QBX_RES_DIR) + "/10jccg.md", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  ASSERT_FALSE(bytes.str().empty());
  host.WriteList("10jccg.md", bytes.str());
  host.WriteList("99jccg.md", "9999 Nowhere\r\n");  // a stray list cannot make a prefecture
  Check({4, "JA1ABC", "599100101M", 3, "100101"});
  Check({4, "JA1ABC", "5999999M", 0, ""});
  Check({4, "JA1ABC", "5991099M", 0, ""});
  // While a prefecture's list is missing, the registration takes its numbers as before.
  host.contestNo = 4;
  scoring.ResetWorkedMultis();
  scoring.RegisterQsoMulti(kModeCW, kBand14, "5991301M", "JA1ABC", "599", 0);
  EXPECT_EQ(Registered(), "1301");
}

}  // namespace
}  // namespace qbx
