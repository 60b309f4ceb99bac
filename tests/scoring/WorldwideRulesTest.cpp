// The rules of the worldwide and continental contests, the Miyazaki contests, the old QRP
// key and the WAE keys: one table of QSOs per group of rules, own station JA in Asia (ITU
// zone 45) unless a case says otherwise.
#include <gtest/gtest.h>

#include "DxRuleFixture.h"
#include "dupe/DupeSearchIndex.h"
#include "platform/Cp932.h"
#include "scoring/ScoringComponent.h"
#include "scoring/evaluators/WorldwideRules.h"

namespace qbx {
namespace {

constexpr ModeCode CW = kModeCW, SSB = kModeSSB, RTTY = kModeRTTY, PSK = kModePSK;

TEST_F(DxRuleTest, CqWwScoresByContinentAndOwnStationAndKeepsWaeEntitiesApart) {
  // The list names PY, LU and CE. In the cases below, PY1ABC under contest 91 is the one worth 5
  // points.
  host.WriteList("sa.md", "PY LU CE\r\n");
  for (const DxCase& c : {
           // A case reads contest, call, received exchange, mode, band, expected points and the
           // two expected multiplier texts. From Japan, contest 7 pays 0 for the own entity, 1
           // within Asia and 3 beyond it. DL1ABC/MM still earns 3 points but gives no multiplier.
           DxCase{7, "JA1ABC", "", CW, kBand14, 0, "JA", "", 1},
           DxCase{7, "HL1ABC", "", CW, kBand14, 1, "HL", "", 1},
           DxCase{7, "W1AW", "", CW, kBand14, 3, "K", "", 1},
           DxCase{7, "TA1ABC", "", CW, kBand14, 3, "TA1", ""},  // fold 0: the WAE entity stays
           DxCase{7, "DL1ABC/MM", "", CW, kBand14, 3, "", ""},
           DxCase{91, "PY1ABC", "", CW, kBand14, 5, "PY", ""},
           DxCase{91, "HL1ABC", "", CW, kBand14, 1, "HL", ""},
           DxCase{91, "JA1ABC", "", CW, kBand14, 0, "JA", ""},
           DxCase{91, "DL1ABC", "", CW, kBand14, 3, "DL", ""},
       })
    Check(c);
  // Moving the own station to North America changes the value inside the continent: VE3ABC earns
  // 2, where HL1ABC earned a Japanese station 1. JA1ABC, worth 0 before, now counts 3.
  host.SetOwn("K", "NA");
  for (const DxCase& c : {DxCase{7, "VE3ABC", "", CW, kBand14, 2, "VE", ""},
                          DxCase{7, "K1ABC", "", CW, kBand14, 0, "K", ""},
                          DxCase{7, "JA1ABC", "", CW, kBand14, 3, "JA", ""},
                          DxCase{7, "DL1ABC", "", CW, kBand14, 3, "DL", ""}})
    Check(c);
}

TEST_F(DxRuleTest, AllAsianWpxAndSprintsScoreByContinent) {
  // Band values: phone 10 + band, other 30 + band (7 MHz: 12 and 32).
  for (const DxCase& c : {
           // Contest 8 returns a value that carries the band. With 7 MHz as band code 2, the SSB
           // case gives 30 + 2 = 32 and the CW case 10 + 2 = 12. Contest 10 doubles its points on
           // 3.5 and 7 MHz (6 against 3, 2 against 1) but keeps the own country at 1, while
           // contest 86 doubles that as well.
           DxCase{8, "DL1ABC", "", SSB, kBand7, 32, "DL", "", 1},
           DxCase{8, "HL1ABC", "", CW, kBand7, 12, "HL", "", 1},
           DxCase{8, "JA1ABC", "", CW, kBand7, 0, "", ""},
           DxCase{10, "W1AW", "", CW, kBand3R5, 6, "K", ""},
           DxCase{10, "W1AW", "", CW, kBand14, 3, "K", ""},
           DxCase{10, "HL1ABC", "", CW, kBand7, 2, "HL", ""},
           DxCase{10, "HL1ABC", "", CW, kBand14, 1, "HL", ""},
           DxCase{10, "JA1ABC", "", CW, kBand7, 1, "JA", ""},
           DxCase{86, "HL1ABC", "", RTTY, kBand7, 4, "HL", ""},
           DxCase{86, "JA1ABC", "", RTTY, kBand7, 2, "JA", ""},
           DxCase{86, "JA1ABC", "", RTTY, kBand14, 1, "JA", ""},
           DxCase{68, "DL1ABC", "", RTTY, kBand14, 1, "DL", ""},
           DxCase{193, "JA1ABC", "", CW, kBand14, 1, "JA", ""},
       })
    Check(c);
  // From Europe, contest 8 refuses W1AW with 0 points and -1, and an Asian station counts by
  // prefix instead of entity. The digit after the slash replaces the call's own, so JA1ABC/3
  // becomes JA3. On 14 MHz, band code 4, the CW value is 10 + 4 = 14.
  host.SetOwn("DL", "EU");
  for (const DxCase& c : {DxCase{8, "W1AW", "", CW, kBand14, 0, "", "", -1},
                          DxCase{8, "JA1ABC", "", CW, kBand14, 14, "JA1", "", 1},
                          DxCase{8, "JA1ABC/3", "", CW, kBand14, 14, "JA3", "", 1},
                          DxCase{10, "K1ABC", "", CW, kBand14, 3, "K", ""},
                          DxCase{10, "G4ABC", "", CW, kBand14, 1, "G", ""},
                          DxCase{86, "G4ABC", "", RTTY, kBand14, 2, "G", ""}})
    Check(c);
  host.SetOwn("K", "NA");
  // Within North America contest 10 pays 2 on 14 MHz, where the same continent gave 1 elsewhere,
  // and the low band doubles it to 4.
  Check({10, "VE3ABC", "", CW, kBand7, 4, "VE", ""});
  Check({10, "VE3ABC", "", CW, kBand14, 2, "VE", ""});
}

TEST_F(DxRuleTest, IaruGivesZonesAndHeadquartersHamSpiritYotaAndPccTheirPoints) {
  // The report is taken off first, three characters on CW and two on SSB, so "59945" and "5945"
  // both leave zone 45. In contest 241 the own zone 45 earns 1, another zone in Asia 2, another
  // continent 3 and /MM 4. In contest 223 the age steps lie at 11 and 12, 21, and 25 and 26; from
  // 26 on the continent decides. A missing age scores 13, like the youngest group.
  for (const DxCase& c : {
           // In contest 37 two digits are a zone: the own zone earns 1, another zone in Asia 3,
           // another continent 5. Text with letters, such as R1 or DARC, counts as its own
           // multiplier for 1 point. "000", zone 95 and an empty exchange give neither points nor
           // a multiplier.
           DxCase{37, "W1AW", "59905", CW, kBand14, 5, "05", ""},
           DxCase{37, "HL1ABC", "59944", CW, kBand14, 3, "44", ""},
           DxCase{37, "JA1ABC", "59945", CW, kBand14, 1, "45", ""},
           DxCase{37, "JA1ABC", "5945", SSB, kBand14, 1, "45", ""},
           DxCase{37, "DL1ABC", "599R1", CW, kBand14, 1, "R1", ""},
           DxCase{37, "DL1ABC", "599DARC", CW, kBand14, 1, "DARC", ""},
           DxCase{37, "DL1ABC", "599000", CW, kBand14, 0, "", ""},
           DxCase{37, "DL1ABC", "59995", CW, kBand14, 0, "", ""},
           DxCase{37, "DL1ABC", "599", CW, kBand14, 0, "", ""},
           DxCase{37, "ZZ9ZZ", "59905", CW, kBand14, 0, "", "", -1},  // the lookup knows no such call
           // HAM Spirit: the exchange after the report
           DxCase{241, "HL1ABC", "59945", CW, kBand14, 1, "", ""},
           DxCase{241, "HL1ABC", "5995A", CW, kBand14, 2, "", ""},  // reads 5
           DxCase{241, "HL1ABC/MM", "59945", CW, kBand14, 4, "", ""},
           DxCase{241, "DL1ABC", "59914", CW, kBand14, 3, "", ""},
           DxCase{241, "QX1AA", "59914", CW, kBand14, 0, "", ""},
           // YOTA: by age, then by continent
           DxCase{223, "JA1ABC", "59911", CW, kBand14, 13, "", ""},
           DxCase{223, "JA1ABC", "59912", CW, kBand14, 12, "", ""},
           DxCase{223, "JA1ABC", "5921", SSB, kBand14, 11, "", ""},
           DxCase{223, "JA1ABC", "59925", CW, kBand14, 10, "", ""},
           DxCase{223, "HL1ABC", "59926", CW, kBand14, 1, "", ""},
           DxCase{223, "DL1ABC", "59926", CW, kBand14, 2, "", ""},
           DxCase{223, "ZZ9ZZ", "59926", CW, kBand14, 0, "", ""},
           DxCase{223, "DL1ABC", "599", CW, kBand14, 13, "", ""},
           // PCC: a serial from abroad, a member number from Japan
           DxCase{132, "JA1ABC", "599123", CW, kBand14, 1, "", ""},
           DxCase{132, "DL1ABC", "599123", CW, kBand14, 2, "", ""},
           DxCase{132, "ZZ9ZZ", "599123", CW, kBand14, 0, "", ""},
           DxCase{132, "JA1ABC", "599ABC", CW, kBand14, 2, "", ""},
       })
    Check(c);
}

TEST_F(DxRuleTest, EuropeanRulesSeanetMarconiTriathlonAndSouthAmerica) {
  // Regions are separated by blanks or line ends, so this file holds three: DL01, DL02 and HA01.
  // DL99 is absent, which lets the cases tell a listed region from one that merely looks valid.
  host.WriteList("EUDX.md", "DL01 DL02\r\nHA01");
  // Two odd calls recur here. QX1AA is found but its entity is called "Unknown": contests 252 and
  // 172 pay it 1 point, contest 171 pays 0 and keeps the text. ZZ9ZZ is not found at all and
  // yields 0 points and no text. In contest 151 the suffix _c, _s or _r marks CW, phone or
  // digital, and FT8 leaves the bare entity.
  for (const DxCase& c : {
           // For contest 230 the own country earns 2, Asia 3 and Europe 5; a listed region raises
           // Europe to 10 and fills the second multiplier. TA1ABC counts as European with its own
           // entity TA1.
           DxCase{230, "JA1ABC", "599001", CW, kBand14, 2, "JA", ""},
           DxCase{230, "HL1ABC", "599001", CW, kBand14, 3, "HL", ""},
           DxCase{230, "DL1ABC", "599DL01", CW, kBand14, 10, "DL", "DL01"},
           DxCase{230, "DL1ABC", "599DL99", CW, kBand14, 5, "DL", ""},
           DxCase{230, "DL1ABC", "599dl01", CW, kBand14, 5, "DL", ""},  // compared exactly
           DxCase{230, "DL1ABC/MM", "599DL01", CW, kBand14, 5, "", ""},
           DxCase{230, "TA1ABC", "599001", CW, kBand14, 5, "TA1", ""},
           // EPC WW
           DxCase{180, "JA1ABC", "599001", CW, kBand14, 1, "JA", ""},
           DxCase{180, "HL1ABC", "599001", CW, kBand18, 2, "HL", ""},
           DxCase{180, "HL1ABC", "599001", CW, kBand21, 3, "HL", ""},
           DxCase{180, "DL1ABC", "599001", CW, kBand3R5, 6, "DL", ""},
           DxCase{180, "DL1ABC", "599001", CW, kBand24, 4, "DL", ""},
           DxCase{180, "DL1ABC", "599001", CW, kBand28, 5, "DL", ""},
           DxCase{180, "DL1ABC/MM", "599001", CW, kBand28, 3, "", ""},
           // European PSK
           DxCase{183, "DL1ABC", "599ABCDEF", PSK, kBand14, 5, "DL", "ABCDEF"},
           DxCase{183, "DL1ABC", "599ABC", PSK, kBand14, 0, "DL", ""},
           DxCase{183, "DL1ABC", "599001", PSK, kBand14, 3, "DL", ""},
           DxCase{183, "HL1ABC", "599001", PSK, kBand14, 2, "HL", ""},
           DxCase{183, "JA1ABC", "599001", PSK, kBand14, 1, "JA", ""},
           DxCase{183, "DL1ABC/MM", "599ABCDEF", PSK, kBand14, 3, "", ""},
           // Triathlon: the entity with its mode class
           DxCase{151, "JA1ABC", "599", CW, kBand14, 1, "JA_c", ""},
           DxCase{151, "SV1ABC", "59", SSB, kBand14, 6, "SV_s", ""},
           DxCase{151, "SV9ABC", "599", PSK, kBand14, 6, "SV9_r", ""},
           DxCase{151, "DL1ABC", "599", RTTY, kBand14, 3, "DL_r", ""},
           DxCase{151, "HL1ABC", "599", kModeFT8, kBand14, 2, "HL", ""},
           // RSGB FT4, SEANET, Marconi
           DxCase{252, "QX1AA", "", kModeFT4, kBand14, 1, "Unknown", ""},
           DxCase{252, "ZZ9ZZ", "", kModeFT4, kBand14, 0, "", ""},
           DxCase{252, "DL1ABC/MM", "", kModeFT4, kBand14, 0, "", ""},
           DxCase{172, "DL1ABC", "", CW, kBand14, 1, "DL", ""},
           DxCase{172, "QX1AA", "", CW, kBand14, 1, "Unknown", ""},
           DxCase{172, "ZZ9ZZ", "", CW, kBand14, 0, "", ""},
           DxCase{171, "DL1ABC", "", CW, kBand14, 5, "DL", ""},
           DxCase{171, "HL1ABC", "", CW, kBand14, 3, "HL", ""},
           DxCase{171, "JA1ABC", "", CW, kBand14, 1, "JA", ""},
           DxCase{171, "QX1AA", "", CW, kBand14, 0, "Unknown", ""},
           DxCase{204, "DL1ABC", "", CW, kBand14, 1, "DL", ""},
           DxCase{204, "ZZ9ZZ", "", CW, kBand14, 0, "", ""},
           // Old South America rules
           DxCase{44, "PY1ABC", "599SA", CW, kBand14, 10, "PY", ""},
           DxCase{44, "PY1ABC", "599001", CW, kBand14, 5, "PY", ""},
           DxCase{44, "HL1ABC", "59001", SSB, kBand14, 3, "HL", ""},
           DxCase{44, "JA1ABC", "599001", CW, kBand14, 1, "JA", ""},
           DxCase{44, "DL1ABC/MM", "599001", CW, kBand14, 0, "", ""},
       })
    Check(c);
  // The region list was present and readable, so no case may have raised a message.
  EXPECT_TRUE(host.box.shown().empty());
}

TEST_F(DxRuleTest, AMissingEuDxListIsReportedOnceAndTheQsoKeepsFivePoints) {
  // The contest number is set beforehand because the failed open is expected to clear it to 0 at
  // the end.
  host.contestNo = 230;
  Check({230, "HL1ABC", "599001", CW, kBand14, 3, "HL", ""});
  EXPECT_TRUE(host.box.shown().empty());  // an Asian station never opens the list
  Check({230, "DL1ABC", "599DL01", CW, kBand14, 5, "DL", ""});
  ASSERT_EQ(host.box.shown().size(), 1u);
  // The expected text is built in code page 932, the encoding the message carries, and includes
  // the full path of the list.
  EXPECT_EQ(host.box.shown()[0].text, J("EU DXｺﾝﾃｽﾄFile ") + lists.ListPath("EUDX.md") + J("が開けません"));
  EXPECT_EQ(host.contestNo, 0);
}

TEST_F(DxRuleTest, TheOldSeanetRulesTakeEntityAndClassFromTheirOwnList) {
  // Each line holds a call pattern, an entity and a class. Class 0 earns 5 points; 1 and 3 earn 10
  // with the entity as multiplier; class 2 earns 10 without one. A pattern lacking '*' needs the
  // whole call, as "JA" does, and DL1ABC matches no line and gets 0.
  host.WriteList("dxccseanet.md", "V85* V85 1\nJA JA 0\nK* K 3\nXX* XX 2\n");
  for (const DxCase& c : {DxCase{39, "V85AB", "", CW, kBand14, 10, "V85", ""},
                          DxCase{39, "JA", "", CW, kBand14, 5, "JA", ""},
                          DxCase{39, "K1ABC", "", CW, kBand14, 10, "K", ""},
                          DxCase{39, "XX1AB", "", CW, kBand14, 10, "", ""},  // a class of neither 1 nor 3
                          DxCase{39, "DL1ABC", "", CW, kBand14, 0, "", ""}})
    Check(c);
  // The same call drops from 10 points to 0 once the file is gone, so an earlier successful read
  // does not keep the rule working.
  host.Remove("dxccseanet.md");
  Check({39, "V85AB", "", CW, kBand14, 0, "", ""});
  ASSERT_EQ(host.box.shown().size(), 1u);
  EXPECT_EQ(host.box.shown()[0].text, J("DXCC SEANET用File ") + lists.ListPath("dxccseanet.md") + J("が開けません"));
  EXPECT_EQ(host.contestNo, 0);
}

TEST_F(DxRuleTest, TheToecFieldAndAMobileStationsFirstFieldOnTheBand) {
  // The multiplier is the first two letters of a four-character locator. "PM9" is too short, S
  // lies beyond R, the last field letter, and lower case is not accepted; all three give 0. A
  // mobile Japanese station earns 3 where a fixed one earns 1.
  for (const DxCase& c : {DxCase{63, "JA1ABC", "599PM95", CW, kBand14, 1, "PM", ""},
                          DxCase{63, "W1AW", "599PM95", CW, kBand14, 3, "PM", ""},
                          DxCase{63, "W1AW", "599PM9", CW, kBand14, 0, "", ""},
                          DxCase{63, "W1AW", "599SM95", CW, kBand14, 0, "", ""},
                          DxCase{63, "W1AW", "599pm95", CW, kBand14, 0, "", ""},
                          DxCase{63, "JA1ABC/M", "599PM96", CW, kBand14, 3, "PM", ""}})  // not logged yet
    Check(c);
  // Appends to the end of the log. The order of the calls matters, since the rule looks for a
  // station's first QSO on a band.
  auto add = [&](const char* call, const char* rcvd, BandCode band, ModeCode mode) {
    CQsoData q;
    q.SetCall(call);
    q.SetRcvd(rcvd);
    q.SetBand(band);
    q.SetMode(mode);
    host.log.push_back(q);
  };
  // On 14 MHz the station is met in QM before PM, so QM is its first field there; on 7 MHz the
  // first field is PM.
  add("JA1ABC/M", "599QM06", kBand14, CW);
  add("JA1ABC/M", "59PM96", kBand7, SSB);
  add("JA1ABC/M", "599PM96", kBand14, CW);
  Check({63, "JA1ABC/M", "599PM96", CW, kBand14, 0, "PM", ""});  // first met in QM on 14 MHz
  Check({63, "JA1ABC/M", "599QM07", CW, kBand14, 3, "QM", ""});
  Check({63, "JA1ABC/M", "599PM96", CW, kBand7, 3, "PM", ""});   // the phone report is two characters
  // No QSO on 21 MHz is logged, so nothing restricts the field and the full 3 points apply.
  Check({63, "JA1ABC/MM", "599PM96", CW, kBand21, 3, "PM", ""});
}

// The index answers as the plain walk from the first QSO, for every call and band of a log
// with many mobile stations, also once the index has fallen out of step.
TEST(ToecMobileSearch, TheCallIndexFindsTheSameFirstQsoAsTheWalk) {
  QsoList log;
  const char* calls[] = {"JA1ABC/M", "JA1ABC", "JA1ABC/1", "JA1ABD/M", "W1AW/MM", "W1AW", "JA1ABC/P", "KH6/JA1ABC"};
  unsigned seed = 12345;
  for (int i = 0; i < 400; ++i) {
    // Unsigned arithmetic wraps by definition, so this generator gives the same log on every run.
    // The shifts below take higher bits because its low bits repeat in short cycles.
    seed = seed * 1103515245u + 12345u;
    CQsoData q;
    q.SetCall(calls[(seed >> 8) % std::size(calls)]);
    q.SetBand((seed >> 16) % 4);
    log.push_back(q);
  }
  DupeIndex index;
  index.Rebuild(log);
  for (const char* call : calls)
    for (BandCode band = 0; band < 5; ++band) {
      // A null index forces the walk and so gives the reference answer. The log holds bands 0 to
      // 3, and band 4 checks that both ways agree on finding nothing.
      const CQsoData* walked = FirstQsoOfStationOnBand(log, nullptr, call, band);
      // Pointers are compared, so the index must name the very same log entry and not a later QSO
      // with equal contents.
      EXPECT_EQ(FirstQsoOfStationOnBand(log, &index, call, band), walked) << call << " " << band;
    }
  CQsoData extra;
  extra.SetCall("JA1ABC/M");
  extra.SetBand(4);
  log.push_back(extra);  // not told to the index: it is out of step and the walk answers
  // This is the sole QSO on band 4. The index was built without it, so an answer taken from the
  // index would be null.
  EXPECT_EQ(FirstQsoOfStationOnBand(log, &index, "JA1ABC/M", 4), &log.back());
}

TEST_F(DxRuleTest, MiyazakiCodesAndStationsOutsideJapan) {
  // The second code is one character shorter, which separates the two contests: 130 accepts MZ01
  // but not MZ1, while 131 accepts MZ1.
  host.WriteList("宮崎.md", "MZ01 Miyazaki-shi\r\nMZ1 Short\r\n");
  for (const DxCase& c : {
           // Contest 130 looks up the first four characters, so the KJ after MZ01 does not disturb
           // the match. An unlisted XX99 scores 0 but stays in the second text. Stations outside
           // Japan end in 1 here: contest 130 pays them nothing, contest 131 pays 1 point and
           // records the continent.
           DxCase{130, "JA1ABC", "599MZ01", CW, kBand7, 1, "Miyazaki-shi", "MZ01", 0},
           DxCase{130, "JA1ABC", "599MZ01KJ", CW, kBand7, 1, "Miyazaki-shi", "MZ01", 0},
           DxCase{130, "JA1ABC", "599MZ1", CW, kBand7, 0, "", "", 0},
           DxCase{130, "JA1ABC", "599XX99", CW, kBand7, 0, "", "XX99", 0},
           DxCase{130, "DL1ABC", "599001", CW, kBand7, 0, "", "", 1},
           DxCase{130, "ZZ9ZZ", "599001", CW, kBand7, 0, "", "", 1},
           DxCase{131, "JA1ABC", "599MZ1", CW, kBand7, 1, "Short", "MZ1", 0},
           DxCase{131, "DL1ABC", "599001", CW, kBand7, 1, " ", "EU", 1},
       })
    Check(c);
  // The second argument is the exchange sent by the own station. With KJ at its end, the contact
  // with DL1ABC that earned 1 point above earns 0 and leaves both texts empty.
  Check({131, "DL1ABC", "599001", CW, kBand7, 0, "", "", 1}, "599MZ01KJ");  // a prefectural-person station
}

TEST_F(DxRuleTest, TheOldQrpKeyAndTheWaeKeys) {
  struct Key { const char* call; const char* key; int result; };
  IEntityLookup& e = host.table;
  // Japanese calls give their area digit, so 7K1ABC is 1 and the /2 turns it into 2. JD1 stays its
  // own key, and calls from elsewhere give their continent; KC4AAA is expected as SA.
  for (const Key& k : {Key{"JA1ABC", "1", 1}, Key{"7K1ABC", "1", 1}, Key{"7K1ABC/2", "2", 1}, Key{"VK3ABC", "OC", 1},
                       Key{"KC4AAA", "SA", 1}, Key{"JD1ABC", "JD1", 1}, Key{"DL1ABC", "EU", 1}, Key{"ZZ9ZZ", "", 0}}) {
    // The preset "x" shows that a failed lookup really empties the key instead of leaving the
    // caller's old text.
    std::string key = "x";
    EXPECT_EQ(GetQrpOldAreaKey(e, k.call, key), k.result) << k.call;
    EXPECT_EQ(key, k.key) << k.call;
  }
  // Some entities are split by call area: JA1, K6 for W6ABC, UA9 and UA0. UA3ABC stays plain UA
  // and DL1ABC plain DL, while IT9 remains separate.
  for (const Key& k : {Key{"JA1ABC", "JA1", 1}, Key{"DL1ABC", "DL", 1}, Key{"DL1ABC/MM", "", 0}, Key{"W6ABC", "K6", 1},
                       Key{"UA9ABC", "UA9", 1}, Key{"UA3ABC", "UA", 1}, Key{"UA0ABC", "UA0", 1}, Key{"IT9ABC", "IT9", 1},
                       Key{"ZZ9ZZ", "", 0}}) {
    std::string key = "x";
    EXPECT_EQ(GetWaeMultiplier(e, k.call, key), k.result) << k.call;
    EXPECT_EQ(key, k.key) << k.call;
  }
  // Three results are told apart: 1 for a European entity, -1 for a known station outside Europe,
  // and 0 when there is no entity to judge. The prefix is filled for 1 alone.
  for (const Key& k : {Key{"DL1ABC", "DL", 1}, Key{"TA1ABC", "TA1", 1}, Key{"JA1ABC", "", -1},
                       Key{"DL1ABC/MM", "", 0}, Key{"ZZ9ZZ", "", 0}}) {
    std::string prefix = "x";
    EXPECT_EQ(GetEuropeanEntity(e, k.call, prefix), k.result) << k.call;
    EXPECT_EQ(prefix, k.key) << k.call;
  }
}

// Through the scoring component: contest 164 takes the WAE key, the entity-in-remarks option
// asks the continent rule of the running contest.
TEST(DxRulesInTheComponent, WaeTextAndTheContinentTextOfTheRunningContest) {
  DxScoringHost host;
  ScoringComponent scoring(host, host.ini);
  host.contestNo = 164;
  ScoreResult r = scoring.ScoreLoggedQso(kModeRTTY, kBand14, "599001", "W6ABC", "599001");
  EXPECT_EQ(r.text, "K6");
  EXPECT_EQ(r.entityFlag, 1);
  // The contest changes while the component lives on, so its totals carry over from the first QSO
  // to the next.
  host.contestNo = 7;
  r = scoring.ScoreLoggedQso(kModeCW, kBand14, "59925", "HL1ABC", "59925");
  EXPECT_EQ(r.text, "HL");
  EXPECT_EQ(scoring.Totals().pointsOther[kBand14], 1 + 1);  // the WAE QSO's band value, then 1
  host.contestNo = 10;
  // With contest 10 running, the European call is answered with its entity DL.
  EXPECT_EQ(scoring.ScoreQsoByContinent("DL1ABC", kBand14), "DL");
}

}  // namespace
}  // namespace qbx
