// The rules of the national DX contests with home-country districts, and the SAC and UBA
// PSK63 keys: one table of QSOs per group of rules with list fixtures of a few lines; own
// station JA in Asia.
#include <gtest/gtest.h>

#include "DxRuleFixture.h"
#include "platform/Cp932.h"
#include "scoring/evaluators/NationalDxRules.h"

namespace qbx {
namespace {

constexpr ModeCode CW = kModeCW, SSB = kModeSSB, RTTY = kModeRTTY, PSK = kModePSK;

// The contest number in a row selects the rule and its list: 214 and 47 both read HADX.md, 72
// reads LZDX.md, and 196 works from call and band alone. After call, exchange, mode and band come
// the expected points, main text and second text.
TEST_F(DxRuleTest, HungarianLzAndRsgbRulesReadSerialsCountiesAndPrefixes) {
  // The first word of a line is the code sent in the exchange and the rest is the name. A match
  // returns the name as main text and the code with a trailing blank as second text, so 599BP
  // gives "Budapest" and "BP ".
  host.WriteList("HADX.md", "BP Budapest\r\nGY Gyor\r\n");
  // Here the words after the first are not a name: 599SF gives the key "SF" with no trailing blank
  // and no main text, although PD follows on the same line. The last line has no CR LF.
  host.WriteList("LZDX.md", "SF PD\r\nVN");
  for (const DxCase& c : {
           // A /AM or /MM suffix is judged before the county: HA1ABC/AM scores 2 with empty texts
           // although BP is listed, while plain HA1ABC scores 10. An unlisted county scores 0.
           // Contest 72 keeps leading zeros once the report is cut off, so 5990123 gives "0123".
           // In 196 a British station is worth 6 on 28 MHz, 4 on 21, 3 on 50 and 2 on 14, and EI
           // counts as an ordinary entity with 1.
           DxCase{214, "DL1ABC", "599001", CW, kBand14, 5, "", "DL"},
           DxCase{214, "HA1ABC", "599BP", CW, kBand14, 10, "Budapest", "BP "},
           DxCase{214, "HA1ABC", "599XX", CW, kBand14, 0, "", ""},
           DxCase{214, "HA1ABC/AM", "599BP", CW, kBand14, 2, "", ""},
           DxCase{214, "DL1ABC/MM", "599001", CW, kBand14, 2, "", ""},
           DxCase{214, "JA1ABC", "599001", CW, kBand14, 2, "", "JA"},
           DxCase{214, "TA1ABC", "599001", CW, kBand14, 5, "", "TA1"},  // fold 0 in 214
           DxCase{47, "DL1ABC", "599001", CW, kBand14, 3, "", ""},
           DxCase{47, "HA1ABC", "599GY", CW, kBand14, 6, "Gyor", "GY "},
           DxCase{47, "HL1ABC", "599001", CW, kBand14, 1, "", ""},
           // LZ DX
           DxCase{72, "LZ1ABC", "599SF", CW, kBand14, 10, "", "SF"},
           DxCase{72, "LZ1ABC", "599XX", CW, kBand14, 0, "", ""},
           DxCase{72, "W1AW", "5990123", CW, kBand14, 3, "0123", "0123"},
           DxCase{72, "JA1ABC", "599001", CW, kBand14, 1, "001", "001"},
           // RSGB DX: British home stations by band, the prefix as second text
           DxCase{196, "G4ABC", "599001", CW, kBand28, 6, "", "G4"},
           DxCase{196, "G4ABC", "599001", CW, kBand50, 3, "", "G4"},
           DxCase{196, "G4ABC", "599001", CW, kBand14, 2, "", "G4"},
           DxCase{196, "GM3ABC/P", "599001", CW, kBand21, 4, "", "GM3"},
           DxCase{196, "EI5ABC", "599001", CW, kBand28, 1, "", ""},
           DxCase{196, "DL1ABC", "599001", CW, kBand28, 1, "", ""},
       })
    Check(c);
  // An unlisted code such as 599XX costs the points silently; no row here may raise a message box.
  EXPECT_TRUE(host.box.shown().empty());
}

// Contests 92 and 161 share spain.md but not their points: 92 doubles on 7 MHz (EA 8 against 4 on
// 14 MHz), while 161 gives DL a single point even there.
TEST_F(DxRuleTest, SpainUbaUkEiAndWapcScoreHomeStationsByTheirLists) {
  // M stands second on its line, behind M1, and is still found. The key is the matched word with a
  // blank, "M ", not the first word of the line.
  host.WriteList("spain.md", "M1 M MA\r\nB\r\n");
  // The order of this file carries meaning. ON4ABC sending DL scores 0 because DL stands behind
  // the marker and is no province, yet DL1ABC earns 3 for the same entry. G4ABC is European too
  // but not listed, so it gets 1. XXX earns the full 10 but leaves the main text empty.
  host.WriteList("UBA.md", "AN BR LB XXX\r\nEU* DL F\r\n");
  // The list decides the key, not the points: GM4ABC with the unlisted XY still scores 4. The form
  // of the exchange does decide them: 599AB lacks the serial and 5991AAB has three letters after
  // it, so both score 0.
  host.WriteList("UKEI.md", "AB Aberdeen\r\nCD Cardiff\r\n");
  // An unlisted province keeps its points and loses only the key, as BY1AA with 599XX shows. The
  // rows of 215 fit a base per entity times 4, 2 or 1 for band groups A, B and C: W1AW on 3.5 MHz
  // is 3 x 4 = 12, BY1AA is 2 x 4 = 8 there and 2 x 2 = 4 on 7 MHz.
  host.WriteList("WAPC.md", "BJ Beijing\r\n");
  // The ninth value, given in the rows of contest 189, is the result of the rule: 1 for a station
  // of the British Isles, even when its exchange scores 0, and 0 for others.
  for (const DxCase& c : {
           DxCase{92, "EA4ABC", "599M", CW, kBand7, 8, "", "M "},
           DxCase{92, "EA4ABC", "599M", CW, kBand14, 4, "", "M "},
           DxCase{92, "EA4ABC", "599M1", CW, kBand14, 4, "", ""},  // list words ending in a digit never match
           DxCase{92, "DL1ABC", "599001", CW, kBand7, 6, "DL", ""},
           DxCase{92, "HL1ABC", "599001", CW, kBand14, 1, "HL", ""},
           DxCase{92, "TA1ABC", "599001", CW, kBand14, 3, "TA", ""},
           DxCase{161, "EA4ABC", "59B", SSB, kBand14, 3, "", "B "},
           DxCase{161, "DL1ABC", "599001", CW, kBand7, 1, "DL", ""},
           // UBA DX: provinces before "EU*", entities after it
           DxCase{80, "ON4ABC", "599AN", CW, kBand14, 10, "AN", "ON4"},
           DxCase{80, "ON4ABC", "599001LB", CW, kBand14, 10, "LB", "ON4"},
           DxCase{80, "OT5A", "599XXX", CW, kBand14, 10, "", "OT5"},
           DxCase{80, "ON4ABC", "599DL", CW, kBand14, 0, "", "ON4"},
           DxCase{80, "DL1ABC", "599001", CW, kBand14, 3, "DL", ""},
           DxCase{80, "G4ABC", "599001", CW, kBand14, 1, "", ""},
           DxCase{80, "JA1ABC", "599001", CW, kBand14, 1, "", ""},
           // UK/EI: a serial and a two-letter district from the British Isles
           DxCase{189, "G4ABC", "599001AB", CW, kBand3R5, 8, "", "AB ", 1},
           DxCase{189, "GM4ABC", "599001XY", CW, kBand14, 4, "", "", 1},
           DxCase{189, "G4ABC", "599AB", CW, kBand3R5, 0, "", "", 1},
           DxCase{189, "G4ABC", "5991AAB", CW, kBand3R5, 0, "", "", 1},
           DxCase{189, "DL1ABC", "599001", CW, kBand7, 4, "DL", "", 0},
           DxCase{189, "DL1ABC", "599001", CW, kBand14, 2, "DL", "", 0},
           DxCase{189, "JA1ABC", "599001", CW, kBand7, 2, "JA", "", 0},
           DxCase{189, "W1AW", "599001", CW, kBand14, 1, "K", "", 0},
           // WAPC: band groups A 1.9-3.5, B 7 and 28 up, C 10-24 MHz
           DxCase{215, "BY1AA", "599BJ", CW, kBand7, 4, "BY", "BJ "},
           DxCase{215, "BY1AA", "599XX", CW, kBand3R5, 8, "BY", ""},
           DxCase{215, "HL1ABC", "599001", CW, kBand21, 1, "HL", ""},
           DxCase{215, "W1AW", "599001", CW, kBand3R5, 12, "K", ""},
           DxCase{215, "JA1ABC", "599001", CW, kBand28, 2, "JA", ""},
           DxCase{207, "JA1ABC", "599001", CW, kBand3R5, 0, "JA", ""},
           DxCase{207, "DL1ABC/MM", "599001", CW, kBand7, 4, "", ""},
           DxCase{155, "BY1AA", "599BJ", CW, kBand14, 10, "BY", "BJ "},
           DxCase{155, "DL1ABC/MM", "599001", CW, kBand14, 5, "", ""},
           DxCase{155, "HL1ABC", "599001", CW, kBand14, 3, "HL", ""},
       })
    Check(c);
  EXPECT_TRUE(host.box.shown().empty());
}

// The district comes from two sources. Contests 178, 210, 166, 129, 75, 56 and 208 look the
// exchange up in a list, while 84, 200, 205 and 53 build the key from the digit in the call.
TEST_F(DxRuleTest, DistrictsFromCallsAndExchangesOfTheOtherNationalContests) {
  // The digits between report and oblast are passed over, so 59905KR gives "KR". With the unlisted
  // XX the 10 points stay and only the key is empty.
  host.WriteList("EPC_UR.md", "KR Kirovohrad\r\n");
  host.WriteList("HB9.md", "ZH Zurich\r\n");
  // Contest 166 returns its texts the other way round from its neighbours: the district "APB " is
  // the main text and the entity "OK" the second. An unlisted district scores 0 and clears both.
  host.WriteList("OKOM.md", "APB BAA\r\n");
  // AKM ends the file without CR LF and must still be found, as the first 129 row expects.
  host.WriteList("UNDX.md", "AKM");
  // The same code KR comes back from contest 75 as "KR " with a blank and from 178 as "KR" without
  // one. Worked keys are compared as text, so the blank matters.
  host.WriteList("URDX.md", "KR Kirovohrad\r\n");
  // Contest 56 puts whichever key applies in the second text: the county "BU " for YO stations,
  // the entity "DL" for others.
  host.WriteList("YODX.md", "BU CJ\r\n");
  host.WriteList("YUDX.md", "BG Beograd\r\n");
  for (const DxCase& c : {
           // A digit after the slash replaces the one in the call: HK3ABC/5 gives HK5, YB1ABC/3
           // gives YB3 and YV5ABC/4 gives YV4. YVABC has no digit at all, so it keeps its 5 points
           // but has no key. Contest 65 wants exactly two digits after the report: 59975 and the
           // phone form 5975 both give "75", and 599075 scores 0.
           DxCase{178, "UR5ABC", "59905KR", PSK, kBand14, 10, "UR", "KR"},
           DxCase{178, "UR5ABC", "59905XX", PSK, kBand14, 10, "UR", ""},
           DxCase{178, "HL1ABC", "599001", PSK, kBand14, 2, "HL", ""},
           DxCase{210, "HB9ABC", "59ZH", SSB, kBand14, 10, "HB", "ZH "},
           DxCase{210, "DL1ABC", "599001", CW, kBand14, 3, "DL", ""},
           DxCase{210, "HL1ABC", "599001", CW, kBand14, 1, "HL", ""},
           DxCase{84, "HK3ABC", "599", CW, kBand14, 2, "HK", "HK3"},
           DxCase{84, "HK3ABC/5", "599", CW, kBand14, 2, "HK", "HK5"},
           DxCase{84, "HK0ABC", "599", CW, kBand14, 2, "HK0/a", "HK0"},
           DxCase{84, "JA1ABC", "599", CW, kBand14, 1, "JA", ""},
           DxCase{166, "OK1ABC", "599APB", CW, kBand14, 10, "APB ", "OK"},
           DxCase{166, "OK1ABC", "599XYZ", CW, kBand14, 0, "", ""},
           DxCase{166, "HL1ABC", "599001", CW, kBand14, 3, "HL", ""},
           DxCase{166, "DL1ABC/MM", "599001", CW, kBand14, 5, "", ""},
           DxCase{65, "F5ABC", "59975", CW, kBand14, 0, "", ""},  // the lookup knows no F: class 0
           DxCase{65, "DL1ABC", "59975", CW, kBand14, 3, "75", ""},
           DxCase{65, "HL1ABC", "5975", SSB, kBand14, 1, "75", ""},
           DxCase{65, "DL1ABC", "599075", CW, kBand14, 0, "", ""},
           DxCase{43, "UA3ABC", "599MA", CW, kBand14, 10, "UA", ""},
           DxCase{43, "DL1ABC", "599001", CW, kBand14, 5, "DL", ""},
           DxCase{43, "HL1ABC", "599001", CW, kBand14, 3, "HL", ""},
           DxCase{43, "JA1ABC", "599001", CW, kBand14, 2, "JA", ""},
           DxCase{43, "DL1ABC/MM", "599001", CW, kBand14, 5, "", ""},
           DxCase{146, "JA1ABC", "599001", RTTY, kBand14, 5, "JA", ""},
           DxCase{146, "DL1ABC", "599001", RTTY, kBand14, 10, "DL", ""},
           DxCase{129, "UN7ABC", "599AKM", CW, kBand14, 10, "UN", "AKM "},
           DxCase{129, "UN7ABC", "599XXX", CW, kBand14, 10, "UN", ""},
           DxCase{129, "JA1ABC", "599001", CW, kBand14, 2, "JA", ""},
           DxCase{75, "UR5ABC", "599KR", CW, kBand14, 10, "UR", "KR "},
           DxCase{75, "HL1ABC", "599001", CW, kBand14, 2, "HL", ""},
           DxCase{182, "HL1ABC", "599001", RTTY, kBand14, 1, "HL", ""},
           DxCase{182, "DL1ABC", "599001", RTTY, kBand3R5, 6, "DL", ""},
           DxCase{182, "DL1ABC/MM", "599001", RTTY, kBand1R9, 6, "", ""},
           DxCase{200, "YB1ABC", "599", CW, kBand14, 10, "YB", "YB1"},
           DxCase{200, "HL1ABC", "599", CW, kBand14, 2, "HL", ""},
           DxCase{205, "YB1ABC/3", "599", RTTY, kBand14, 50, "YB", "YB3"},
           DxCase{205, "HL1ABC", "599", RTTY, kBand14, 3, "HL", ""},
           DxCase{205, "DL1ABC", "599", RTTY, kBand14, 5, "DL", ""},
           DxCase{56, "YO3ABC", "599BU", CW, kBand14, 8, "", "BU "},
           DxCase{56, "YO3ABC", "599XX", CW, kBand14, 8, "", ""},
           DxCase{56, "DL1ABC", "599001", CW, kBand14, 4, "", "DL"},
           DxCase{208, "YU1ABC", "59BG", SSB, kBand14, 10, "YU", "BG"},
           DxCase{208, "YU1ABC", "599XX", CW, kBand14, 10, "YU", ""},
           DxCase{208, "DL1ABC", "599001", CW, kBand14, 4, "DL", ""},
           DxCase{53, "YV5ABC/4", "599", CW, kBand14, 5, "YV4", ""},
           DxCase{53, "YV5ABC", "599", CW, kBand14, 5, "YV5", ""},
           DxCase{53, "YVABC", "599", CW, kBand14, 5, "", ""},
           DxCase{53, "HL1ABC", "599", CW, kBand14, 3, "HL", ""},
       })
    Check(c);
  EXPECT_TRUE(host.box.shown().empty());
}

// Contest 73 takes the zone from the exchange, while 100 and 154 score a bare report.
TEST_F(DxRuleTest, OldYuDxRulesReadTheItuZone) {
  // Band values: phone 10 + band, other 30 + band (14 MHz: 14 and 34).
  for (const DxCase& c : {
           // A blank between report and zone changes nothing. ITU zones run from 1 to 90, so 95
           // gives 0 points and result -1. JA1ABC in zone 45 gets a flat 2 instead of the band
           // value 34. Contest 154 ignores the band value and returns -1 when the call belongs to
           // no entity.
           DxCase{73, "YU1AB", "599 28", CW, kBand14, 34, "28", "YU1", 1},
           DxCase{73, "YU1AB", "59928", CW, kBand14, 34, "28", "YU1", 1},
           DxCase{73, "DL1ABC", "59995", CW, kBand14, 0, "", "", -1},
           DxCase{73, "JA1ABC", "59945", CW, kBand14, 2, "45", "", 1},
           DxCase{73, "HL1ABC", "5944", SSB, kBand14, 14, "44", "", 1},
           DxCase{100, "DL1ABC", "599", CW, kBand14, 34, "", "", 1},
           DxCase{154, "JA1ABC", "599", CW, kBand14, 1, "", "", 1},
           DxCase{154, "HL1ABC", "599", CW, kBand14, 2, "", "", 1},
           DxCase{154, "YU1AB", "599", CW, kBand14, 4, "", "YU1", 1},
           DxCase{154, "ZZ9ZZ", "599", CW, kBand14, 0, "", "", -1},
       })
    Check(c);
}

// No list is written in this test, so each row runs into an absent file. What is left of the score
// depends on the rule: G4ABC, BY1AA and EA4ABC keep their points and lose the key, ON4ABC drops
// from 10 to 3, and HA1ABC, LZ1ABC and OK1ABC fall to 0.
TEST_F(DxRuleTest, MissingNationalListsAreReportedAndTheRowsOutcomeFollows) {
  struct Missing { DxCase qso; const char* label; const char* file; };
  // HL1ABC in contest 80 reports the file as well, since UBA.md also holds the entities and is
  // consulted for stations outside Belgium.
  for (const Missing& m : {
           Missing{{214, "HA1ABC", "599BP", CW, kBand14, 0, "", ""}, "Hungarian DXｺﾝﾃｽﾄFile ", "HADX.md"},
           Missing{{72, "LZ1ABC", "599SF", CW, kBand14, 0, "", ""}, "LZ DXｺﾝﾃｽﾄFile ", "LZDX.md"},
           Missing{{80, "ON4ABC", "599AN", CW, kBand14, 3, "", "ON4"}, "UBA DXｺﾝﾃｽﾄFile ", "UBA.md"},
           Missing{{80, "HL1ABC", "599001", CW, kBand14, 1, "", ""}, "UBA DXｺﾝﾃｽﾄFile ", "UBA.md"},
           Missing{{189, "G4ABC", "599001AB", CW, kBand3R5, 8, "", ""}, "UK/EI contest File ", "UKEI.md"},
           Missing{{215, "BY1AA", "599BJ", CW, kBand7, 4, "BY", ""}, "WAPC DXｺﾝﾃｽﾄFile ", "WAPC.md"},
           Missing{{92, "EA4ABC", "599M", CW, kBand7, 8, "", ""}, "King of SpainｺﾝﾃｽﾄFile ", "spain.md"},
           Missing{{166, "OK1ABC", "599APB", CW, kBand14, 0, "", ""}, "OK-OM SSBｺﾝﾃｽﾄFile ", "OKOM.md"},
       }) {
    // The box collects messages across rows; without this the count of one below would fail from
    // the second row on.
    host.box.Clear();
    Check(m.qso);
    // ASSERT rather than EXPECT, because the next line reads element 0. A failure leaves the test
    // function, so later rows do not run.
    ASSERT_EQ(host.box.shown().size(), 1u) << m.file;
    EXPECT_EQ(host.box.shown()[0].text, J(m.label) + lists.ListPath(m.file) + J("が開けません"));
    // A list that cannot be opened also resets the contest number of the host to 0.
    EXPECT_EQ(host.contestNo, 0) << m.file;
  }
}

// Both functions return their keys through reference arguments, but the results differ in sense:
// GetSacKey gives 1 for a Scandinavian call, GetUbaPsk63Keys gives 1 for the ON4 call whose club
// is not listed.
TEST_F(DxRuleTest, TheScandinavianAndUbaPsk63Keys) {
  struct Key { const char* call; const char* key; int result; };
  // A digit after the slash replaces the call's own (SM5ABC/7 gives SM7), and /P and /M are
  // ignored. A prefix before the slash wins over the home call and, having no digit, takes 0:
  // LA/SM5ABC gives LA0. SMABC takes 0 for the same reason.
  for (const Key& k : {Key{"OH2ABC", "OH2", 1}, Key{"OJ0X", "OJ0", 1}, Key{"LA1A/P", "LA1", 1}, Key{"SM5ABC/7", "SM7", 1},
                       Key{"SM5ABC/P", "SM5", 1}, Key{"SM5ABC/M", "SM5", 1}, Key{"LA/SM5ABC", "LA0", 1},
                       Key{"OH/DL1ABC", "OH0", 1}, Key{"SMABC", "SM0", 1}, Key{"DL1ABC", "", 0}}) {
    // Starting from "x" lets the DL1ABC row prove that the key is cleared and not merely left
    // alone.
    std::string key = "x";
    EXPECT_EQ(GetSacKey(host.table, k.call, key), k.result) << k.call;
    EXPECT_EQ(key, k.key) << k.call;
  }
  host.WriteList("UBAclub.md", "RCA Radio Club Antwerpen\r\nBRC\r\n");
  struct Psk { const char* call; const char* exchange; const char* prefix; const char* club; int result; };
  // The club counts only with a Belgian call: DL1ABC/3 sends the listed RCA, yet the club comes
  // back empty with result 0. The prefix is filled in each row, with the digit after the slash
  // taken over (DL3).
  for (const Psk& p : {Psk{"ON4ABC", "RCA", "ON4", "RCA ", 0}, Psk{"ON4ABC/P", "XYZ", "ON4", "", 1},
                       Psk{"DL1ABC/3", "RCA", "DL3", "", 0}}) {
    std::string prefix, club = "x";
    // The outputs are not side by side: prefix stands before the call and club after it.
    EXPECT_EQ(GetUbaPsk63Keys(lists, host.table, p.exchange, prefix, p.call, club), p.result) << p.call;
    EXPECT_EQ(prefix, p.prefix) << p.call;
    EXPECT_EQ(club, p.club) << p.call;
  }
  EXPECT_TRUE(host.box.shown().empty());
}

}  // namespace
}  // namespace qbx
