/*
 * Checks how the next sent exchange is worked out from contest, mode, band, log and settings. A
 * test builds a context, puts QSOs in the log or band texts in the settings, and calls the
 * service, which returns the new box text, or no value when the box is to stay as it is. Serial
 * contests count on from logged QSOs, others take a text kept per band under "UrCnum", and the
 * report in front follows the current mode. The last tests check the table of contest layouts and
 * the reading and writing of serials.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "contest/SentNumberService.h"
#include "contest/SerialNumberRules.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using Box = std::optional<std::string>;

class SentNumberTest : public ::testing::Test {
 protected:
  // The call is fixed because these tests depend only on the sent text, mode, band and remarks.
  void Log(const std::string& sent, ModeCode mode, BandCode band = kBand7, const std::string& remarks = "") {
    CQsoData q;
    q.SetCall("JA1ZZZ");
    q.SetSent(sent);
    q.SetMode(mode);
    q.SetBand(band);
    q.SetRemarks(remarks);
    log.push_back(q);
  }
  // Fields not set here keep their defaults. The locator has six characters so that the grid tests
  // can show it being cut to four.
  SentNumberContext Ctx(int contest, int serialMode, ModeCode mode, BandCode band = kBand7) {
    SentNumberContext c;
    c.contestNo = contest;
    c.serialMode = serialMode;
    c.mode = mode;
    c.band = band;
    c.myGridLocator = "PM95QR";
    return c;
  }

  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  QsoList log;
  // The service is built on an empty log and empty settings; what a test adds later is still seen
  // by it.
  SentNumberService svc{log, ini};
};

// With an empty log the serial starts at 001, and the contest decides what surrounds it: no report
// in 150, "TK" in 222, an X after the report in 239, a zone behind the number in 168.
TEST_F(SentNumberTest, FirstExchangeOfANewLog) {
  struct Case { int contest, serialMode; ModeCode mode; const char* want; };
  const Case cases[] = {
      {0, 1, kModeCW, "599001"},       {0, 1, kModeSSB, "59001"},      {0, 1, kModeFT8, "599001"},
      {99, 0, kModeCW, "599001"},      {150, 1, kModeRTTY, "001"},     {168, 1, kModeRTTY, "599001 25"},
      {179, 1, kModePSK, "5991001"},   {222, 1, kModeRTTY, "TK001"},   {239, 1, kModeCW, "599X001"},
      {239, 1, kModeSSB, "59X001"},    {162, 1, kModeCW, "001"},       {93, 1, kModeRTTY, "001"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.contest);
    EXPECT_EQ(svc.SetSentExchange(Ctx(k.contest, k.serialMode, k.mode), "", 1), Box(k.want));
  }
  // A box that already holds text stays as it is.
  EXPECT_EQ(svc.SetSentExchange(Ctx(0, 1, kModeCW), "599123", 1), std::nullopt);
  // With 0 as the last argument and no QSO to count on from, even a bare report is left alone.
  EXPECT_EQ(svc.SetSentExchange(Ctx(0, 1, kModeSSB), "59", 0), std::nullopt);
}

// The number comes from the last QSO and the report from the current mode: "599012" in CW followed
// by SSB gives "59013". After 999 the serial grows to four digits. Letters behind the number are
// dropped in contest 0 but kept in 99, 149 and 162. A text without a serial, such as "59" or
// "5990", comes back as it was.
TEST_F(SentNumberTest, NextExchangeAfterTheLastQso) {
  struct Case { int contest, serialMode; const char* last; ModeCode lastMode, mode; const char* want; };
  const Case cases[] = {
      {0, 1, "599012", kModeCW, kModeSSB, "59013"},
      {0, 1, "59013", kModeSSB, kModeCW, "599014"},
      {0, 1, "599999", kModeCW, kModeCW, "5991000"},
      {0, 1, "599001", kModeFT8, kModeFT8, "599002"},
      {0, 1, "599012AB", kModeCW, kModeCW, "599013"},
      {0, 1, "59", kModeSSB, kModeSSB, "59"},
      {93, 1, "005", kModeRTTY, kModeRTTY, "006"},
      {168, 1, "599007 25", kModeRTTY, kModeRTTY, "599008 25"},
      {168, 1, "599999 25", kModeRTTY, kModeRTTY, "5991000 25"},
      {99, 0, "599012A", kModeCW, kModeCW, "599013A"},
      {99, 0, "59012A", kModeSSB, kModeCW, "599013A"},
      {99, 0, "599999A", kModeCW, kModeCW, "5991000A"},
      {99, 0, "5991000A", kModeCW, kModeCW, "5991001A"},
      {15, 0, "5990", kModeCW, kModeCW, "5990"},
      {150, 1, "009", kModeRTTY, kModeRTTY, "010"},
      {162, 1, "012JOHN", kModeCW, kModeCW, "013JOHN"},
      {149, 1, "599012A", kModeCW, kModeCW, "599013A"},
      {38, 1, "599012OC001", kModeCW, kModeSSB, "59013OC001"},
      {222, 1, "TK001", kModeRTTY, kModeRTTY, "TK002"},
      {224, 0, "599X012", kModeCW, kModeSSB, "59X013"},
      {239, 1, "59X005", kModeSSB, kModeCW, "599X006"},
      {233, 0, "599045", kModeCW, kModeCW, "599046"},
      {141, 1, "599012", kModeCW, kModeCW, "599013"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.last) + " in contest " + std::to_string(k.contest));
    // Each row needs a log of its own, since the last QSO decides.
    log.clear();
    Log(k.last, k.lastMode);
    // The box text 599777 matches no wanted result, which shows that the number is taken from the
    // log and not from the box.
    EXPECT_EQ(svc.SetSentExchange(Ctx(k.contest, k.serialMode, k.mode), "599777", 0), Box(k.want));
  }
}

TEST_F(SentNumberTest, Contest233WithoutSerialTakesTheBandText) {
  ini.WriteString("UrCnum", "7MHz", "10M");
  Log("599123M", kModeCW);
  const auto c = Ctx(233, 0, kModeCW);
  // The M behind the digits makes "599123M" no serial, so the contest falls back to the text kept
  // for the band: 599 and "10M".
  EXPECT_EQ(svc.IsJagSerialExchange(c, ""), 0);
  EXPECT_EQ(svc.SetSentExchange(c, "599123M", 0), Box("59910M"));
}

TEST_F(SentNumberTest, WaeRepeatsTheSerialAfterAQtcOnlyRecord) {
  const auto c = Ctx(164, 1, kModeRTTY);
  EXPECT_EQ(svc.SetSentExchange(c, "599", 0), std::nullopt) << "no numbered QSO: box unchanged";
  Log("599012", kModeRTTY);
  Log("599", kModeRTTY, kBand7, "[QTC_only]");
  // The last record carries no number and is marked QTC-only, so 012 is offered again instead of
  // 013.
  EXPECT_EQ(svc.SetSentExchange(c, "599", 0), Box("599012"));
  Log("599013", kModeRTTY);
  EXPECT_EQ(svc.SetSentExchange(c, "599", 0), Box("599014"));
}

// The search wants the latest QSO with something behind its report. The bare "599" and "59" are
// passed over, and so is the FT8 QSO in spite of its number, which leaves "5990".
TEST_F(SentNumberTest, FindLastNumberedQsoSkipsReportsAndOtherModes) {
  Log("5990", kModeCW);
  Log("599", kModeCW);
  Log("59", kModeSSB);
  Log("599001", kModeFT8);
  std::string sent;
  // A start value that is none of the logged modes proves that the mode is written.
  ModeCode mode = 99;
  ASSERT_TRUE(svc.FindLastNumberedQso(sent, mode));
  EXPECT_EQ(sent, "5990");
  EXPECT_EQ(mode, kModeCW);
  Log("59012", kModeSSB);
  ASSERT_TRUE(svc.FindLastNumberedQso(sent, mode));
  EXPECT_EQ(sent, "59012");
}

// Direction 1 counts up and 0 counts down; 7 leaves the number alone, and 001 is the lowest. In
// contest 0 a CW or SSB report is reset on the way and letters behind the serial are lost:
// "579012XY" gives "599013". FT8 keeps its own three-character report, so "-05001" becomes
// "-05002".
TEST_F(SentNumberTest, StepSentNumber) {
  // A missing want means that the box is not written, which differs from being written with the
  // same text. urRst599 comes last with a default so that rows can omit it; at 0 the report of
  // "57910M" is not reset.
  struct Case { int contest, serialMode; ModeCode mode; const char* box; int dir; std::optional<const char*> want; int urRst599 = 1; };
  const Case cases[] = {
      {0, 1, kModeCW, "599999", 1, "5991000"},
      {0, 1, kModeCW, "5991000", 0, "599999"},
      {0, 1, kModeCW, "599001", 0, "599001"},
      {0, 1, kModeCW, "599001", 7, "599001"},
      {0, 1, kModeSSB, "57005", 1, "59006"},
      {0, 1, kModeCW, "579012XY", 1, "599013"},
      {0, 1, kModeFT8, "-05001", 1, "-05002"},
      {0, 1, kModeSSB, "5", 1, "59"},
      {0, 0, kModeCW, "57910M", 1, "59910M"},
      {0, 0, kModeCW, "57910M", 1, std::nullopt, 0},
      {25, 1, kModeCW, "599IB001", 1, "599IB002"},
      {25, 1, kModeCW, "5991", 1, "5991"},
      {89, 1, kModeRTTY, "599012 ABC", 1, "599013 ABC"},
      {89, 1, kModeRTTY, "599012", 1, "599013 "},
      {150, 1, kModeRTTY, "009", 1, "010"},
      {162, 1, kModeCW, "012JOHN", 0, "011JOHN"},
      {168, 1, kModeRTTY, "599007 25", 1, "599008 25"},
      {222, 1, kModeRTTY, "TK001", 1, "TK002"},
      {222, 1, kModeRTTY, "T", 1, std::nullopt},
      {99, 0, kModeCW, "599012A", 1, "599013A"},
      {99, 0, kModeCW, "5990", 1, std::nullopt},
      {38, 0, kModeCW, "599012OC001", 1, "599013OC001"},
      {38, 0, kModeCW, "599", 1, "599001"},
      {224, 0, kModeCW, "599X012", 1, "599X013"},
      {233, 0, kModeCW, "599123M", 1, "599123M"},
      {233, 0, kModeCW, "599123", 0, "599122"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.box) + " in contest " + std::to_string(k.contest));
    auto c = Ctx(k.contest, k.serialMode, k.mode);
    c.urRst599 = k.urRst599;
    // The rows hold plain literals; this turns them into the service's result type and keeps "no
    // value" as it is.
    const Box want = k.want ? Box(*k.want) : std::nullopt;
    EXPECT_EQ(svc.StepSentNumber(c, k.box, k.dir), want);
  }
}

// The rows step upwards. Without a serial mode contest 0 only resets the report, "579012" to
// "599012", while 233 and 239 step on the shape of the text alone: "599012M" lacks a pure number
// and "599012" lacks the X, so both come back unchanged. Contest 15 does not write the box.
TEST_F(SentNumberTest, StepReceivedNumber) {
  struct Case { int contest, serialMode, storedKind; ModeCode mode; const char* box; std::optional<const char*> want; };
  const Case cases[] = {
      {15, 0, 0, kModeCW, "599012A", std::nullopt},
      {0, 1, 0, kModeCW, "579012", "599013"},
      {0, 0, 0, kModeCW, "579012", "599012"},
      {40, 1, 2, kModeCW, "599012", "599013"},
      {40, 1, 2, kModeCW, "59912AB", "59912AB"},
      {89, 1, 1, kModeRTTY, "599012 ABC", "599013"},
      {233, 0, 0, kModeCW, "599012", "599013"},
      {233, 0, 0, kModeCW, "599012M", "599012M"},
      {239, 0, 0, kModeSSB, "59X012", "59X013"},
      {239, 0, 0, kModeCW, "599012", "599012"},
      {222, 1, 1, kModeRTTY, "T", "T"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.box) + " in contest " + std::to_string(k.contest));
    auto c = Ctx(k.contest, k.serialMode, k.mode);
    // The kind of serial stored is separate from the serial mode, so the rows set both.
    c.storedSerialKind = k.storedKind;
    const Box want = k.want ? Box(*k.want) : std::nullopt;
    EXPECT_EQ(svc.StepReceivedNumber(c, k.box, 1), want);
  }
}

TEST_F(SentNumberTest, NonSerialSentTextFollowsTheBand) {
  // Start-up takes the last QSO's text over, with the report of the current mode.
  Log("59910M", kModeCW);
  // The CW report is cut from "59910M" and the SSB report put before the remaining "10M".
  EXPECT_EQ(svc.SetSentExchange(Ctx(0, 0, kModeSSB), "", 1), Box("5910M"));

  auto c = Ctx(0, 0, kModeCW);
  // A box with nothing but the report must not create a key.
  svc.SaveSentExchangeForBand(c, "599", kBand7);
  EXPECT_FALSE(ini.HasKey("UrCnum", "7MHz"));
  svc.SaveSentExchangeForBand(c, "59910M", kBand7);
  EXPECT_EQ(ini.GetString("UrCnum", "7MHz"), "10M");
  // In SSB two characters are cut as the report, which leaves "20H".
  svc.SaveSentExchangeForBand(Ctx(0, 0, kModeSSB), "5920H", kBand14);
  EXPECT_EQ(ini.GetString("UrCnum", "14MHz"), "20H");
  svc.SaveSentExchangeForBand(Ctx(0, 1, kModeCW), "599012", kBand21);
  EXPECT_FALSE(ini.HasKey("UrCnum", "21MHz")) << "a serial is never stored";
  auto c18 = c;
  // With show18 set, the kBand1R9 text goes under the key "1.8MHz".
  c18.show18 = true;
  svc.SaveSentExchangeForBand(c18, "599160M", kBand1R9);
  EXPECT_EQ(ini.GetString("UrCnum", "1.8MHz"), "160M");

  // A band change fills the box from the new band's text.
  EXPECT_EQ(svc.SetSentExchange(Ctx(0, 0, kModeCW, kBand14), "59910M", 0), Box("59920H"));
  // No text is kept for 28 MHz: the old band's "10M" must not be carried over, so just the report
  // remains.
  EXPECT_EQ(svc.SetSentExchange(Ctx(0, 0, kModeCW, kBand28), "59910M", 0), Box("599"));
  EXPECT_EQ(svc.ReloadSentExchange(Ctx(0, 0, kModeCW), "5991"), Box("59910M"));
  // Reloading applies only to band texts. A serial mode, or contest 99 even without one, leaves
  // the box unchanged.
  EXPECT_EQ(svc.ReloadSentExchange(Ctx(0, 1, kModeCW), "599012"), std::nullopt);
  EXPECT_EQ(svc.ReloadSentExchange(Ctx(99, 0, kModeCW), "599012A"), std::nullopt);
}

// A kept text that holds the other mode's report ("599 25" logged or kept in SSB) loses that
// whole report: cutting the mode's width left "9 25", and the next box read "5999 25". Kept for
// the band and given back on a return to it, the text keeps the blank after the report.
TEST_F(SentNumberTest, AKeptTextLosesTheWholeReportItHolds) {
  // The blank decides how much is cut. "599 25" kept in SSB loses all of 599, but "59910M" kept in
  // SSB loses just 59 and leaves "910M", which in CW reads "599910M".
  struct Case { const char* text; ModeCode kept; ModeCode now; const char* box; };
  const Case cases[] = {
      {"599 25", kModeSSB, kModeCW, "599 25"},
      {"599 25", kModeSSB, kModeSSB, "59 25"},
      {"59 25", kModeCW, kModeCW, "599 25"},
      {"59 25", kModeSSB, kModeCW, "599 25"},
      {"59910M", kModeSSB, kModeCW, "599910M"},  // no blank: the phone report
      {"59913M", kModeCW, kModeCW, "59913M"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    log.clear();
    Log(k.text, k.kept);
    // The same text goes three ways, from the last QSO at start-up, from the band's kept text on a
    // band change and by a reload, and must come out the same each time.
    EXPECT_EQ(svc.SetSentExchange(Ctx(0, 0, k.now), "", 1), Box(k.box));
    svc.SaveSentExchangeForBand(Ctx(0, 0, k.kept), k.text, kBand14);
    EXPECT_EQ(svc.SetSentExchange(Ctx(0, 0, k.now, kBand14), "", 0), Box(k.box));
    EXPECT_EQ(svc.ReloadSentExchange(Ctx(0, 0, k.now, kBand14), ""), Box(k.box));
  }
}

TEST_F(SentNumberTest, GridSquareContestsShowTheStoredSquareOrTheOwnLocator) {
  ini.WriteString("UrCnum", "7MHz", "QM05");
  ini.WriteString("UrCnum", "14MHz", "10M");
  EXPECT_EQ(svc.SetSentExchange(Ctx(232, 0, kModeFT8, kBand7), "", 0), Box("QM05"));
  // "10M" is not a grid square, so the first four characters of the own locator PM95QR are shown
  // instead.
  EXPECT_EQ(svc.SetSentExchange(Ctx(232, 0, kModeFT8, kBand14), "", 0), Box("PM95"));
  EXPECT_EQ(svc.SetSentExchange(Ctx(243, 0, kModeFT8, kBand21), "", 0), Box("PM95"));
  svc.SaveSentExchangeForBand(Ctx(232, 0, kModeFT8), "PM96", kBand21);
  EXPECT_EQ(ini.GetString("UrCnum", "21MHz"), "PM96") << "no report to strip";
}

// A KCWA exchange is report, band text and serial, as in 599 IB 001, and each band counts its own
// serial.
TEST_F(SentNumberTest, KcwaSerialsRunPerBand) {
  ini.WriteString("UrCnum", "7MHz", "IB");
  const auto on7 = Ctx(25, 1, kModeCW, kBand7);
  const auto on14 = Ctx(25, 1, kModeCW, kBand14);
  EXPECT_EQ(svc.SetSentExchange(on7, "", 1), Box("599IB001"));
  EXPECT_EQ(svc.SetSentExchange(on14, "", 0), Box("599IB001")) << "empty band text";
  ini.WriteString("UrCnum", "3.5MHz", "CD");
  EXPECT_EQ(svc.SetSentExchange(Ctx(25, 1, kModeCW, kBand3R5), "", 0), Box("599CD001"));
  Log("599IB001", kModeCW, kBand7);
  // Only 7 MHz has a logged QSO, so only its serial moves to 002.
  EXPECT_EQ(svc.SetSentExchange(on7, "599IB001", 0), Box("599IB002"));
  EXPECT_EQ(svc.ReloadSentExchange(on7, ""), Box("599IB002"));
  // Another mode changes the report but not the count.
  EXPECT_EQ(svc.NextKcwaExchange(Ctx(25, 1, kModeSSB, kBand7)), "59IB002");
  // The band change keeps nothing of a serial and starts the new band at 001.
  svc.SaveSentExchangeForBand(on7, "599IB002", kBand7);
  EXPECT_EQ(ini.GetString("UrCnum", "7MHz"), "IB");
  // The box still shows 002 from 7 MHz; 14 MHz has no QSO and starts at 001 regardless.
  EXPECT_EQ(svc.SetSentExchange(on14, "599IB002", 0), Box("599IB001"));
}

// Serials count per band but across modes: 012 sent in CW on 50 MHz is followed by 013 in SSB. The
// later QSO on 144 MHz does not disturb the count on 50 MHz, and 430 MHz, without a QSO, starts at
// 001.
TEST_F(SentNumberTest, TokaiMarathonSerialsRunPerBand) {
  const auto on50 = Ctx(70, 1, kModeCW, kBand50);
  EXPECT_EQ(svc.SetSentExchange(on50, "", 1), Box("599001"));
  Log("599012", kModeCW, kBand50);
  Log("59003", kModeSSB, kBand144);
  EXPECT_EQ(svc.SetSentExchange(on50, "", 0), Box("599013"));
  EXPECT_EQ(svc.SetSentExchange(Ctx(70, 1, kModeSSB, kBand50), "", 0), Box("59013"));
  EXPECT_EQ(svc.SetSentExchange(Ctx(70, 1, kModeCW, kBand144), "", 0), Box("599004"));
  EXPECT_EQ(svc.SetSentExchange(Ctx(70, 1, kModeCW, kBand430), "", 0), Box("599001"));
}

TEST(SerialNumberRules, LayoutTableRows) {
  struct Row { SerialLayout layout; std::initializer_list<int> contests; };
  const Row rows[] = {
      {SerialLayout::kJa0Vhf, {15, 99}},        {SerialLayout::kKcwa, {25}},
      {SerialLayout::kTokaiMarathon, {70}},     {SerialLayout::kIota, {38, 145}},
      {SerialLayout::kBartgHf, {89}},           {SerialLayout::kWae, {141, 164}},
      {SerialLayout::kCwOpenOld, {149}},        {SerialLayout::kBartgSprint, {150}},
      {SerialLayout::kCwOpen, {162}},           {SerialLayout::kVolta, {168}},
      {SerialLayout::kUkraine, {222}},          {SerialLayout::kJagX, {224, 239}},
      {SerialLayout::kJag233, {233}},
  };
  int special = 0;
  for (const auto& row : rows) {
    for (int n : row.contests) {
      EXPECT_EQ(SerialLayoutOf(n), row.layout) << n;
      ++special;
    }
  }
  int generic = 0;
  // The rows name 17 contests, so 238 of the 255 numbers must be generic. A contest given a
  // special layout without a row here breaks the sum.
  for (int n = 0; n < 255; ++n) generic += SerialLayoutOf(n) == SerialLayout::kGeneric;
  EXPECT_EQ(generic + special, 255);
  // Numbers just outside the table on either side fall back to the generic layout.
  EXPECT_EQ(SerialLayoutOf(-1), SerialLayout::kGeneric);
  EXPECT_EQ(SerialLayoutOf(255), SerialLayout::kGeneric);
}

TEST(SerialNumberRules, SerialFormatAndReading) {
  EXPECT_EQ(FormatSerial(1), "001");
  // Three digits are a minimum width, not a limit: 999 fits exactly and 1000 is written in full.
  EXPECT_EQ(FormatSerial(999), "999");
  EXPECT_EQ(FormatSerial(1000), "1000");
  EXPECT_EQ(ReadLeadingSerial("012A3"), 12);
  // Reading stops at the first character that is not an ASCII digit, so a text that begins with
  // one reads as 0.
  EXPECT_EQ(ReadLeadingSerial("A12"), 0);
  EXPECT_EQ(ReadLeadingSerial("\x82\x50"), 0);
  EXPECT_EQ(ReadLeadingSerial(std::string(29, '9')), 999999999999LL) << "held, not overflowed";
}

}  // namespace
}  // namespace qbx
