// The Japanese domestic contests as a logged QSO is scored: each row's rule gets its
// exchanges as the row prepares them, gives the QSO's points and, where the row copies it
// out, the multiplier name ("*" or empty: no multiplier).
#include <gtest/gtest.h>

#include "ContestBand.h"
#include "DomesticListFixture.h"
#include "scoring/ScoringComponent.h"

namespace qbx {
namespace {

class DomesticScoringTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteDomesticLists(host); }

  FakeScoringHost host;
  ScoringComponent scoring{host, host.ini};
};

struct Case {
  int contest;
  ModeCode mode;
  BandCode band;
  const char* rcvd;  // as logged, with its report
  const char* sent;
  const char* call;
  std::int64_t points;
  const char* text;  // UTF-8
};

TEST_F(DomesticScoringTest, EveryRuleScoresItsRowsCases) {
  constexpr ModeCode CW = kModeCW, SSB = kModeSSB, FM = kModeFM, FT8 = kModeFT8;
  constexpr BandCode B = kBand14;
  const Case cases[] = {
      // All JA8: digits and a class letter.
      {6, CW, B, "5991234C", "", "JA8ABC", 3, "Sapporo"},
      {6, CW, B, "5991234K", "", "JA8ABC", 0, ""},
      {6, CW, B, "5991234J", "", "JA8ABC", 10, "Sapporo"},
      {6, CW, B, "5999999C", "", "JA8ABC", 0, ""},
      {6, CW, B, "59912A4C", "", "JA8ABC", 0, ""},
      {30, CW, B, "5991234AB", "", "JA8ABC", 2, "Sapporo03"},
      // Kyoto: the code by the exchange's length; kyoto55.md stations 5 once worth a point.
      {28, CW, B, "5992501", "", "JA3ABC", 0, "KyotoFu"},
      {29, CW, B, "5992501", "", "JA3ABC", 1, "KyotoFu"},
      {28, CW, B, "5992501AB", "", "JA3ABC", 1, "Kita"},
      {29, CW, B, "59925101", "", "JA3ABC", 2, "Fushimi"},
      {29, CW, B, "5992519999", "", "JA3ABC", 0, ""},
      {28, CW, B, "5992501AB", "", "QQ3KY/3", 5, "Kita"},
      {28, CW, B, "5992501", "", "QQ3KY", 0, "KyotoFu"},
      // Hiroshima: listed 5 (the masked exchange), an unlisted grid square 1.
      {20, CW, B, "5993401", "", "JA4ABC", 5, "HiroshimaShi"},
      {20, CW, B, "5993512", "", "JA4ABC", 5, "Yamaguchi"},
      {20, CW, B, "599PM95", "", "JA4ABC", 1, "PM95"},
      {20, CW, B, "599PM9", "", "JA4ABC", 0, ""},
      // Osaka: Y 2, X 4, otherwise 1.
      {22, CW, B, "5992701Y", "", "JA3ABC", 2, "Kita"},
      {22, CW, B, "5992701X", "", "JA3ABC", 4, "Kita"},
      {22, CW, B, "5992701", "", "JA3ABC", 1, "Kita"},
      {22, CW, B, "5992799Y", "", "JA3ABC", 0, ""},
      // Shizuoka: the band's value, doubled for /QRP.
      {31, CW, B, "5991801", "", "JA2ABC", 1, "静岡市"},
      {31, CW, B, "5991801", "", "JA2ABC/QRP", 2, "静岡市"},
      // Chiba: the power letter is dropped; the code's length and the mode.
      {32, CW, B, "5991201M", "", "JA1ABC", 3, "ChibaShi"},
      {32, SSB, B, "591201", "", "JA1ABC", 2, "ChibaShi"},
      {110, CW, B, "599120", "", "JA1ABC", 2, "Chiba"},
      {95, CW, B, "5991201", "", "JA1ABC", 2, "ChibaShi"},
      {94, CW, B, "599120", "", "JA1ABC", 0, "*"},
      {94, CW, B, "5991201P", "", "JA1ABC", 1, "ChibaShi"},
      {109, CW, B, "599120H", "", "JA1ABC", 0, "*"},
      {109, SSB, B, "591201L", "", "JA1ABC", 2, "ChibaShi"},
      {109, CW, B, "5991201", "", "JA1ABC", 3, "ChibaShi"},
      {32, CW, B, "5991299", "", "JA1ABC", 0, ""},
      // Ishikari-Shiribeshi: the line's points.
      {76, CW, B, "5990101", "", "JA8ABC", 3, "Sapporo"},
      {77, CW, B, "5990101", "", "JA8ABC", 1, "Sapporo"},
      {77, CW, B, "5990199", "", "JA8ABC", 0, ""},
      // Yamaguchi: 33 codes 2; 134 and 135 by band.
      {82, CW, B, "5993301", "", "JA4ABC", 2, "Shimonoseki"},
      {202, CW, B, "5993501", "", "JA4ABC", 1, "Yamaguchi"},
      {134, CW, kBand1200, "5993501", "", "JA4ABC", 5, "Yamaguchi"},
      {135, CW, kBand2400, "5993501", "", "JA4ABC", 10, "Yamaguchi"},
      {134, CW, kBand430, "5993301", "", "JA4ABC", 2, "Shimonoseki"},
      // Yamanashi: the masked code's length, the mode in 101.
      {191, CW, B, "59919", "", "JA1ABC", 1, "Yamanashi"},
      {191, CW, B, "5991901", "", "JA1ABC", 3, "Kofu"},
      {101, CW, B, "59919", "", "JA1ABC", 2, "Yamanashi"},
      {101, CW, B, "5991901", "", "JA1ABC", 4, "Kofu"},
      {101, SSB, B, "591901", "", "JA1ABC", 3, "Kofu"},
      {101, SSB, B, "592", "", "JA1ABC", 3, "Other"},  // "2*" masks the key to one character
      {101, CW, B, "5993901", "", "JA1ABC", 0, ""},
      // Iburi-Hidaka: a long sent exchange or code 1.
      {105, CW, B, "5990105", "599011", "JA8ABC", 1, "Muroran"},
      {105, CW, B, "599011", "59901", "JA8ABC", 0, "Iburi"},
      {105, CW, B, "599011", "5990105", "JA8ABC", 1, "Iburi"},
      // Aichi Expo: 108 the line's points, 116 1 or the special station's.
      {108, CW, B, "5992001", "", "JA2ABC", 3, "Nagoya"},
      {116, CW, B, "5992001", "", "JA2ABC", 1, "Nagoya"},
      {116, CW, B, "5992001", "", "QQ2EXP", 7, "Nagoya"},
      {116, CW, B, "5992099", "", "QQ2EXP", 0, ""},
      // Telecom day.
      {111, CW, B, "5990123N", "", "JA1ABC", 2, "Telecom"},
      {111, CW, B, "5990123/N", "", "JA1ABC", 2, "Telecom"},
      {111, CW, B, "59901234", "", "JA1ABC", 1, "Telecom5"},
      {111, CW, B, "599123N", "", "JA1ABC", 0, "*"},
      {111, CW, B, "5990123X", "", "JA1ABC", 0, "*"},
      {111, CW, B, "5990999N", "", "JA1ABC", 0, "*"},
      // Yokohama: codes, '$' stations, "00" on both sides.
      {203, CW, B, "5991400", "5991400", "JA1ABC", 1, ""},
      {203, CW, B, "5991401", "5991400", "JA1ABC", 3, "Tsurumi"},
      {203, SSB, B, "591401", "591400", "JA1ABC", 2, "Tsurumi"},
      {203, CW, B, "5999999", "5991400", "QQ1YOK", 5, ""},
      {203, CW, B, "5991401", "5991400", "QQ1YOK/1", 5, "Tsurumi"},
      {203, CW, B, "5999999", "5991400", "JA1ABC", 0, ""},
      {203, CW, B, "5991401", "59", "JA1ABC", 0, "Tsurumi"},
      {113, CW, B, "5991401", "5991400", "JA1ABC", 2, "Tsurumi"},
      {113, SSB, B, "591401", "591400", "JA1ABC", 1, "Tsurumi"},
      {112, CW, B, "5991401", "5991400", "JA1AB", 3, "Tsurumi"},
      // Kagoshima and Oita: own area or a city code.
      {140, CW, B, "599461", "599461", "JA6ABC", 1, "鹿児島"},
      {140, CW, B, "599461", "599431", "JA6ABC", 0, ""},
      {140, CW, B, "5994601KJ", "599431", "JA6ABC", 1, "KagoShi"},
      {218, CW, B, "599441", "599441", "JA6ABC", 1, "Oita"},
      {218, CW, B, "599441", "599131", "JA6ABC", 0, ""},
      // KCJ: an all-digit exchange as two digits; the line's points.
      {57, CW, B, "5991", "", "JA1ABC", 2, "Soya"},
      {57, CW, B, "599AB", "", "JA1ABC", 3, "Foo"},
      {221, CW, B, "59901", "", "JA1ABC", 4, "Soya"},
      {221, CW, B, "59902", "", "JA1ABC", 0, ""},
      // JA9 VU by mode.
      {60, FT8, B, "59909", "", "JA9ABC", 10, "Toyama"},
      {60, SSB, B, "5909", "", "JA9ABC", 1, "Toyama"},
      {60, CW, B, "59909", "", "JA9ABC", 5, "Toyama"},
      {173, CW, B, "59909", "", "JA9ABC", 3, "Toyama"},
      {173, SSB, B, "5909", "", "JA9ABC", 1, "Toyama"},
      {173, FT8, B, "59909", "", "JA9ABC", 5, "Toyama"},
      // Iwate winter: inside and outside Iwate.
      {229, CW, B, "5990301", "5990399", "JA7ABC", 1, "Morioka"},
      {229, CW, B, "5990401", "5990399", "JA7ABC", 2, "Sendai"},
      {229, CW, B, "5990301", "5990499", "JA7ABC", 2, "Morioka"},
      {229, CW, B, "5990401", "5990499", "JA7ABC", 1, "*"},
      {229, CW, B, "5990999", "5990499", "JA7ABC", 0, ""},
      // Saitama.
      {240, CW, B, "5991301", "", "JA1ABC", 3, "SaitamaShi"},
      {240, SSB, B, "5913", "", "JA1ABC", 1, "Saitama"},
      {240, FM, B, "591301", "", "JA1ABC", 2, "SaitamaShi"},
      // High school at logging, without earlier QSOs: the band's value.
      {42, SSB, B, "5910C", "", "JA1ABC", 1, ""},
      // UEC VUS by band and mode.
      {246, CW, kBand2400, "599", "", "JA1ABC", 20, ""},
      {246, FM, kBand2400, "59", "", "JA1ABC", 10, ""},
      {246, SSB, kBand10G, "59", "", "JA1ABC", 15, ""},
      {246, SSB, kBand144, "59", "", "JA1ABC", 1, ""},
      {246, CW, kBand1200, "599", "", "JA1ABC", 2, ""},
      // Habikino.
      {157, CW, B, "59925", "", "QQ3QQC/3", 30, ""},
      {157, CW, B, "599", "", "JA3ABC", 1, ""},
      {157, CW, B, "5992526", "", "JA3ABC", 10, ""},
      {157, CW, B, "59925", "", "JA3ABC", 2, ""},
      {157, CW, B, "59912M", "", "JA3ABC", 20, ""},
      {157, CW, B, "59912Y", "", "JA3ABC", 10, ""},
      {157, CW, B, "59912", "", "JA3ABC", 1, ""},
      // Hamland summer (exchange handed without its report).
      {90, CW, B, "599H", "", "JA1ABC", 2, ""},
      {90, CW, B, "599R", "", "JA1ABC", 1, ""},
      {90, CW, B, "599HR", "", "JA1ABC", 0, ""},
      {104, CW, B, "599123P", "", "JA1ABC", 2, ""},
      {104, CW, B, "599123L", "", "JA1ABC", 1, ""},
      {104, CW, B, "59912P", "", "JA1ABC", 0, ""},
      {106, CW, B, "59912M", "", "JA1ABC", 2, ""},
      {106, CW, B, "5991", "", "JA1ABC", 0, ""},
      // JLRS.
      {114, SSB, B, "59", "", "JA1ABC", 1, ""},
      {248, SSB, B, "59YL", "", "JA1ABC", 10, ""},
      {248, SSB, B, "59OM", "", "JA1ABC", 0, ""},
      {61, CW, B, "5992000", "599", "JA1ABC", 0, ""},
      {61, CW, B, "5992001", "599", "JA1ABC", 1, ""},
      {61, CW, B, "5995001", "599", "JA1ABC", 5, ""},
      {62, CW, B, "5992000", "599", "JA1ABC", 1, ""},
      {62, CW, B, "5992001", "599", "JA1ABC", 5, ""},
      {254, CW, B, "59912Y", "59910M", "JA1ABC", 5, ""},
      {254, CW, B, "59912Y", "599101", "JA1ABC", 1, ""},
      {235, CW, B, "59912M", "599101", "JA1ABC", 5, ""},
      {235, CW, B, "599121", "59910Y", "JA1ABC", 1, ""},
      {235, CW, B, "599121", "599101", "JA1ABC", 0, ""},
      // KANHAM.
      {211, CW, B, "599Y", "", "W1AW", 5, ""},
      {211, CW, B, "599Y", "", "JA1ABC", 0, ""},
      {211, CW, B, "599", "", "W1AW", 1, ""},
      {211, CW, B, "59912N", "", "JA1ABC", 5, ""},
      {211, CW, B, "599123", "", "JA1ABC", 1, ""},
      {211, CW, B, "59912X", "", "JA1ABC", 0, ""},
      {125, CW, B, "59912O", "", "JA1ABC", 5, ""},
      {125, CW, B, "59912X", "", "JA3KAN/3", 5, ""},
      {167, CW, B, "59912W", "", "JA1ABC", 5, ""},
      {167, CW, B, "59912H", "", "JA1ABC", 0, ""},
      // All Mie 33 (exchanges as logged).
      {136, CW, B, "", "59924", "JA2ABC", 1, ""},
      {136, CW, B, "59912ME", "59924", "JA2ABC", 3, ""},
      {136, CW, B, "59912", "59924ME", "JA2ABC", 1, ""},
      {136, CW, B, "59912", "59924EJ", "JA2ABC", 1, ""},
      {136, CW, B, "59912", "59924", "JA2ABC", 0, ""},
      // Oita old rules: a club suffix.
      {59, CW, B, "599", "", "JA6ZAB", 2, ""},
      {59, CW, B, "599", "", "JA6YA", 1, ""},
      {59, CW, B, "599", "", "JA6ABC", 1, ""},
      // Year end by mode.
      {121, CW, B, "599", "", "JA1ABC", 1, ""},
      {121, kModeRTTY, B, "599", "", "JA1ABC", 3, ""},
      {121, kModePSK, B, "599", "", "JA1ABC", 3, ""},
      {121, SSB, B, "59", "", "JA1ABC", 0, ""},
      // QRP.
      {124, CW, B, "59910PP", "", "JA1ABC", 5, ""},
      {124, CW, B, "59910P", "", "JA1ABC", 2, ""},
      {124, CW, B, "59910Q", "", "JA1ABC", 5, ""},
      {124, CW, B, "59910H", "", "JA1ABC", 0, ""},
      {124, CW, B, "599PP", "", "JA1ABC", 0, ""},
      {195, CW, B, "599100", "", "JA1ABC", 1, ""},
      {195, CW, B, "59910", "", "JA1ABC", 0, ""},
      // Shiga: special stations, else by length.
      {51, CW, B, "5992501", "", "QQ3SGA", 10, ""},
      {51, CW, B, "599251", "", "JA3ABC", 1, ""},
      {159, CW, B, "5992501", "", "JA3ABC", 5, ""},
      // Tokyo: by length, guests 4.
      {13, SSB, B, "5910", "", "JA1ABC", 1, ""},
      {13, SSB, B, "59101", "", "JA1ABC", 2, ""},
      {120, CW, B, "5991001", "", "JA1ABC", 0, ""},
      {120, CW, B, "5991001", "", "QQ1GST", 4, ""},
      // XPO.
      {3, CW, B, "599", "", "QQ1XPO", 9, ""},
      {3, CW, B, "599", "", "QQ1XPO/2", 9, ""},
      {3, CW, B, "599", "", "JA1ABC", 1, ""},
      // JAG.
      {239, CW, B, "599", "", "JA1ABC", 0, ""},
      {239, CW, B, "599X1", "", "JA1ABC", 1, ""},
      {239, CW, B, "59912M", "", "JA1ABC", 2, ""},
      {239, CW, B, "59912", "", "JA1ABC", 0, ""},
      {239, CW, B, "599", "", "QQ1JAG", 4, ""},
      {198, CW, B, "599", "", "JA1ABC", 1, ""},
      {198, CW, B, "59912", "", "JA1ABC", 2, ""},
      {224, CW, B, "599X", "", "JA1ABC", 1, ""},
      {224, CW, B, "59912", "", "JA1ABC", 2, ""},
      {233, CW, B, "599", "", "JA1ABC", 0, ""},
      {233, CW, B, "59912M", "", "JA1ABC", 2, ""},
      {233, CW, B, "59912", "", "JA1ABC", 1, ""},
      // Digital JAG: 1 point, the grid square as text.
      {232, FT8, B, "PM95", "", "JA1ABC", 1, "PM95"},
      {243, FT8, B, "PM9", "", "JA1ABC", 1, ""},
      {249, FT8, B, "PM95", "", "JA1ABC", 1, ""},
      // Iwate snow festival (exchanges as logged).
      {201, CW, B, "5990301", "5991001", "JA1ABC", 2, ""},
      {201, CW, B, "5991001", "5990301", "JA1ABC", 2, ""},
      {201, CW, B, "5990301", "5990302", "JA1ABC", 1, ""},
      {201, SSB, B, "591001", "591002", "JA1ABC", 1, ""},
      {201, SSB, B, "5910", "5903", "JA1ABC", 2, ""},
      {201, CW, B, "599", "5990301", "JA1ABC", 0, ""},
      // All JA0 by the call's area.
      {26, CW, B, "599", "", "JA0ABC", 3, ""},
      {26, CW, B, "599", "", "JA1ABC/0", 3, ""},
      {26, CW, B, "599", "", "JA1ABC", 1, ""},
      {26, CW, B, "599", "", "JA0", 0, ""},
      {27, CW, B, "599", "", "JA0ABC", 3, ""},
      {27, CW, B, "599", "", "JA1ABC", 1, ""},
  };
  for (const Case& c : cases) {
    scoring.ClearBandScores();
    host.contestNo = c.contest;
    const BandCode band = ContestBand(c.contest, c.band);  // a band the contest uses
    const ScoreResult r = scoring.ScoreLoggedQso(c.mode, band, c.rcvd, c.call, c.sent);
    const auto& totals = scoring.Totals();
    EXPECT_EQ(totals.pointsPhone[band] + totals.pointsOther[band], c.points)
        << c.contest << " " << c.rcvd << " " << c.sent << " " << c.call;
    EXPECT_EQ(r.text, J(c.text)) << c.contest << " " << c.rcvd << " " << c.sent << " " << c.call;
    EXPECT_EQ(host.contestNo, c.contest) << "no list went missing";
  }
  EXPECT_TRUE(host.box.shown().empty());
}

TEST_F(DomesticScoringTest, AMissingContestListIsReportedWithItsLabelAndDropsTheContest) {
  RemoveDomesticList(host, "ALLJA8.md");
  host.contestNo = 6;
  const ScoreResult r = scoring.ScoreLoggedQso(kModeCW, kBand14, "5991234C", "JA8ABC", "");
  ASSERT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.box.shown()[0].text,
            J("ALL JA8ｺﾝﾃｽﾄFile ") + host.ListFolder() + "/ALLJA8.md" + J("が開けません"));
  EXPECT_EQ(host.contestNo, 0);
  EXPECT_EQ(r.text, "");
  EXPECT_EQ(scoring.Totals().pointsOther[kBand14], 0);

  // The silent lists: a missing kyoto55.md or special-station list scores as not listed.
  host.box.Clear();
  RemoveDomesticList(host, "kyoto55.md");
  RemoveDomesticList(host, "XPOstn.md");
  RemoveDomesticList(host, "kanham.md");
  struct Silent { int contest; const char* rcvd; const char* call; std::int64_t points; };
  for (const Silent& s : {Silent{28, "5992501AB", "QQ3KY", 1}, Silent{3, "599", "QQ1XPO", 1},
                          Silent{125, "59912X", "JA3KAN", 0}}) {
    scoring.ClearBandScores();
    host.contestNo = s.contest;
    scoring.ScoreLoggedQso(kModeCW, kBand14, s.rcvd, s.call, "");
    EXPECT_EQ(scoring.Totals().pointsOther[kBand14], s.points) << s.contest;
    EXPECT_EQ(host.contestNo, s.contest);
  }
  EXPECT_TRUE(host.box.shown().empty());
}

}  // namespace
}  // namespace qbx
