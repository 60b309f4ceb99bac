/*
 * Checks the binary log format in both directions and the exchange of its header with the
 * settings. BuildLogFile writes a QSO count, tagged records and a header for a version digit, and
 * ParseLogFile turns such bytes into a ParsedLog or says why it cannot. StoreLogHeader then checks
 * the header values and writes them to the settings, while CollectLogHeader gathers them for
 * saving. Sizes and bytes are given as literals, so a format change fails even when writer and
 * reader still agree with each other. Settings persist between calls within a test, and some later
 * checks build on that.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/LogFile.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// The fields vary with n so that mixed-up records show: n = 3 gives SSB, band 3 and the dupe flag,
// n = 4 gives CW, band 4 and no flag.
CQsoData MakeQso(const char* call, std::int64_t time, int n) {
  CQsoData q;
  q.SetCall(call);
  q.SetTime(time);
  q.SetSent("599 100");
  q.SetRcvd(("599 " + std::to_string(n)).c_str());
  q.SetMode(n % 2 ? kModeSSB : kModeCW);
  q.SetBand(n % kBandCount);
  q.SetOperator("JA1ZZZ");
  q.SetDupeFlag(n % 3 == 0 ? 1 : 0);
  q.SetRemarks(J("強制"));
  return q;
}

QsoList MakeLog(int count) {
  QsoList log;
  for (int i = 0; i < count; ++i) log.push_back(MakeQso("JA1ABC", 1709629620 + i * 60, i + 1));
  return log;
}

LogHeader SampleHeader() {
  LogHeader h;
  // Contest 14 is a user contest, which makes the file carry userContestPath after the fixed part.
  h.entry = {kModeSSB, 1, 1, kBand144, 14};
  h.pointFactor = 2;
  for (int b = 0; b < kBandCount; ++b) {
    // Phone points run from 1 and CW points from 100, so a swapped table or a shift by one band
    // changes the value read.
    h.phonePoints[b] = static_cast<std::uint16_t>(b + 1);
    h.cwPoints[b] = static_cast<std::uint16_t>(100 + b);
  }
  // Filling the first and last of the 30 names catches a list that is cut short or shifted.
  h.operators[0] = "JA1AAA";
  h.operators[29] = "JA1ZZZ";
  h.userContestPath = "C:\\contest\\user.md";
  return h;
}

// Reads the low byte first. The casts are needed because plain char may be signed, and a byte such
// as 0x80 would then spread its sign into the upper bits.
std::uint16_t U16At(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                    (static_cast<unsigned char>(s[at + 1]) << 8));
}

TEST(LogFile, SizesAndObjectTagsByVersion) {
  LogHeader header = SampleHeader();
  header.entry.contest = 1;  // no user-contest path
  struct Case { char version; std::size_t sizes[3]; };
  // An empty version-8 file is a 2-byte count, six 2-byte values, two tables of 23 points and 30
  // names of 20 bytes: 2 + 12 + 92 + 600 = 706. Version 7 has 22 bands, so 4 bytes fewer. A
  // version-5 record takes 116 bytes instead of 168, hence 678 + 14 + 116 = 808.
  const Case cases[] = {{'8', {706, 888, 1058}}, {'7', {702, 884, 1054}}, {'5', {678, 808, 926}}};
  for (const auto& c : cases) {
    for (int n = 0; n < 3; ++n) {
      const auto bytes = BuildLogFile(MakeLog(n), header, c.version);
      ASSERT_TRUE(bytes);
      EXPECT_EQ(bytes->size(), c.sizes[n]) << c.version << " " << n;
      EXPECT_EQ(U16At(*bytes, 0), n);
    }
  }
  const std::string two = *BuildLogFile(MakeLog(2), header, '8');
  // The tag is a new-class marker, schema 0, the name length 8 and the name. The literal is split
  // because C is a hex digit and would be read as part of the escape before it; the explicit 14
  // keeps the embedded zeros.
  EXPECT_EQ(two.substr(2, 14), std::string("\xFF\xFF\x00\x00\x08\x00" "CQsoData", 14));
  // The second record starts after the count, the tag and the first record, and refers back to the
  // class instead of naming it again.
  EXPECT_EQ(U16At(two, 16 + 168), 0x8001);
  // The record's time at record offset 84: marker, then the 64-bit seconds.
  EXPECT_EQ(two.substr(16 + 84, 4), std::string("\x0A\x00\x00\x80", 4));
  std::int64_t t = 0;
  // The seconds are stored low byte first, so they are put together from the last byte down.
  for (int i = 7; i >= 0; --i) t = (t << 8) | static_cast<unsigned char>(two[16 + 88 + i]);
  EXPECT_EQ(t, 1709629620);
}

TEST(LogFile, ReadsBackEveryFieldAndTheHeader) {
  const QsoList log = MakeLog(3);
  const LogHeader header = SampleHeader();
  for (char v : {'8', '7', '6'}) {
    const auto bytes = BuildLogFile(log, header, v);
    ParsedLog parsed;
    ASSERT_EQ(ParseLogFile(*bytes, v, parsed), LogParseResult::kOk) << v;
    EXPECT_EQ(parsed.qsos, log);
    ASSERT_TRUE(parsed.hasHeader);
    EXPECT_EQ(parsed.header.entry.mode, kModeSSB);
    EXPECT_EQ(parsed.header.entry.band, kBand144);
    EXPECT_EQ(parsed.header.entry.contest, 14);
    EXPECT_EQ(parsed.header.userContestPath, "C:\\contest\\user.md");
    EXPECT_EQ(parsed.header.operators[29], "JA1ZZZ");
    const int n = LogPointBands(v);
    // Band b holds b + 1 phone points, so the last band of a version with n bands holds n.
    EXPECT_EQ(parsed.header.phonePoints[n - 1], n);
    // Band 22 is beyond the tables of versions 7 and 6, so it reads as 0.
    EXPECT_EQ(parsed.header.phonePoints[22], v == '8' ? 23 : 0);
  }
}

TEST(LogFile, RefusesMoreQsosThanTheCountHolds) {
  QsoList log(kMaxLogQsos + 1);
  EXPECT_FALSE(BuildLogFile(log, SampleHeader(), '8'));
  // Dropping one QSO leaves exactly kMaxLogQsos, which is still accepted.
  log.pop_back();
  EXPECT_TRUE(BuildLogFile(log, SampleHeader(), '8'));
}

TEST(LogFile, DamagedFiles) {
  LogHeader header = SampleHeader();
  const std::string v8 = *BuildLogFile(MakeLog(2), header, '8');
  ParsedLog parsed;
  // Version-8 records read as version 5: after 116 bytes the tag is not 0x8001.
  EXPECT_EQ(ParseLogFile(v8, '5', parsed), LogParseResult::kDamaged);
  EXPECT_EQ(ParseLogFile(v8, 'x', parsed), LogParseResult::kUnknownVersion);
  EXPECT_EQ(ParseLogFile("", '8', parsed), LogParseResult::kDamaged);
  std::string otherSchema = v8;
  // Byte 4 is the schema, after the 2-byte count and the 2-byte marker; byte 8 below is the first
  // letter of the class name.
  otherSchema[4] = 1;
  EXPECT_EQ(ParseLogFile(otherSchema, '8', parsed), LogParseResult::kDamaged);
  std::string otherClass = v8;
  otherClass[8] = 'X';
  EXPECT_EQ(ParseLogFile(otherClass, '8', parsed), LogParseResult::kDamaged);
  // Every cut of a valid file is damaged, including one inside the user-contest path.
  for (std::size_t len = 0; len < v8.size(); ++len)
    ASSERT_EQ(ParseLogFile(std::string_view(v8).substr(0, len), '8', parsed), LogParseResult::kDamaged) << len;
}

// A version-4 file: records without operator, a 16-band header, no operator names.
std::string Version4File(const QsoList& log, int contest, int pointFactor) {
  // The file is put together by hand from version-5 records. These are 116 bytes long and end with
  // the 20-byte operator, so the first 96 bytes are what version 4 stores.
  LogArchiveWriter ar;
  ar.U16(static_cast<std::uint16_t>(log.size()));
  bool first = true;
  for (const auto& q : log) {
    if (first) {
      ar.Bytes("\xFF\xFF\x00\x00\x08\x00" "CQsoData", 14);
      first = false;
    } else {
      ar.U16(0x8001);
    }
    LogArchiveWriter rec;
    q.Serialize(rec, '5');
    ar.Bytes(rec.data().data(), 96);  // drop the operator
  }
  for (int v : {int{kModeSSB}, 0, 1, int{kBand7}, contest, pointFactor}) ar.U16(static_cast<std::uint16_t>(v));
  // Two tables of 16 bands, with 5 points everywhere.
  for (int i = 0; i < 32; ++i) ar.U16(5);
  return ar.data();
}

struct HeaderFixture : ::testing::Test {
  TempFolder dir;
  IniStore settings{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;

  std::optional<int> Store(const std::string& bytes, char version) {
    ParsedLog parsed;
    // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_EQ(ParseLogFile(bytes, version, parsed), LogParseResult::kOk);
    return StoreLogHeader(parsed, version, settings, box, false);
  }
};

TEST_F(HeaderFixture, Version4SummerContestNumber) {
  QsoList august;
  august.push_back(MakeQso("JA1ABC", 1723258800, 1));  // 10 August
  QsoList april;
  april.push_back(MakeQso("JA1ABC", 1713582000, 1));   // 20 April
  struct Case { const QsoList* log; int multi; };
  const QsoList empty;
  // A version-4 file with contest 2 is stored as 64 when its QSO falls in August. The April log
  // keeps 2, and so does the empty one, which has no date to go by.
  const Case cases[] = {{&august, 64}, {&april, 2}, {&empty, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(Store(Version4File(*c.log, 2, 1), '4'), c.multi);
    EXPECT_EQ(settings.GetInt("CurrentData", "Multi", -1), c.multi);
  }
  EXPECT_EQ(settings.GetInt("CurrentData", "Mode", -1), kModeSSB);
  EXPECT_EQ(settings.GetInt("PointPhone", "50MHz", -1), 5);
  EXPECT_TRUE(settings.HasKey("PointPhone", "10GHz"));   // bands 0-15 in a version-4 file
  EXPECT_FALSE(settings.HasKey("PointPhone", "24GHz"));
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(HeaderFixture, BadValuesAreReportedAndNotStored) {
  settings.WriteInt("Point", "twice", 3);
  // A factor of 1000 is already refused, but the rest of the header is still stored and contest 7
  // returned.
  EXPECT_EQ(Store(Version4File({}, 7, 1000), '4'), 7);
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("ファイルの得点係数が1000を超えています(1000)"));
  EXPECT_EQ(box.shown()[0].flags & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
  EXPECT_EQ(settings.GetInt("Point", "twice", -1), 3);

  LogHeader h = SampleHeader();
  h.entry = {26, 2, 2, 23, 255};
  h.pointFactor = 1;
  box.Clear();
  // Checking goes on after the first bad value, so all five are reported in header order. The bad
  // contest makes the result nullopt, yet the valid factor 1 is stored.
  EXPECT_EQ(Store(*BuildLogFile({}, h, '8'), '8'), std::nullopt);
  std::vector<std::string> texts;
  for (const auto& s : box.shown()) texts.push_back(Cp932ToUtf8(s.text));
  EXPECT_EQ(texts, (std::vector<std::string>{"ファイルのモードが異常です", "ファイルのSモードが異常です",
                                             "ファイルのDupeモードが異常です", "ファイルの周波数が異常です",
                                             "ファイルのコンテスト種が異常です"}));
  EXPECT_EQ(settings.GetInt("CurrentData", "Mode", -1), kModeSSB);  // from the first file
  EXPECT_EQ(settings.GetInt("CurrentData", "Multi", -1), 7);
  EXPECT_EQ(settings.GetInt("Point", "twice", -1), 1);
}

// A rig that tells the band and mode keeps them; rig control without one (no model, no
// active rig) takes the log's as rig control off does.
TEST_F(HeaderFixture, RigControlKeepsModeAndBandOnlyWithARigThatTellsThem) {
  struct Case {
    const char* name;
    int active, tx1, tx3enable;
    bool kept;
  };
  // The rig 1 model counts only while rig 1 is active: the last case has model 65 but rig 3
  // selected and not enabled, so the log's values win.
  const Case cases[] = {{"rig 1 a model", 1, 65, 0, true},   {"rig 3 through OmniRig", 3, 0, 1, true},
                        {"rig 1 without a model", 1, 0, 0, false}, {"no active rig", 0, 65, 0, false},
                        {"rig 3 switched off", 3, 65, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.WriteInt("RIGCTL", "ONOFF", 1);
    settings.WriteInt("RIGCTL", "RIG", c.active);
    settings.WriteInt("RIG1", "TX", c.tx1);
    settings.WriteInt("RIGCTL", "TX3enable", c.tx3enable);
    // These are set again in each round because the round before may have replaced them, and they
    // differ from the header's SSB and 144 MHz.
    settings.WriteInt("CurrentData", "Mode", kModeFM);
    settings.WriteInt("CurrentData", "Frequency", kBand430);
    LogHeader h = SampleHeader();
    Store(*BuildLogFile({}, h, '8'), '8');
    EXPECT_EQ(settings.GetInt("CurrentData", "Mode", -1), c.kept ? kModeFM : h.entry.mode);
    EXPECT_EQ(settings.GetInt("CurrentData", "Frequency", -1), c.kept ? kBand430 : h.entry.band);
    // SMode comes from the log in every case; a rig holds back just the mode and the band.
    EXPECT_EQ(settings.GetInt("CurrentData", "SMode", -1), 1);
  }
}

TEST_F(HeaderFixture, PointTablesOperatorsAndUserContest) {
  // These marks sit on band 22, so they survive only if a version-7 header leaves that band alone.
  settings.WriteInt("PointCW", "136kHz", 77);
  settings.WriteInt("PointPhone", "136kHz", 78);
  LogHeader h = SampleHeader();
  Store(*BuildLogFile({}, h, '7'), '7');
  EXPECT_EQ(settings.GetInt("PointCW", "136kHz", -1), 77);    // a version-7 file has 22 bands
  EXPECT_EQ(settings.GetInt("PointPhone", "136kHz", -1), 78);
  // 248 GHz is band 21, so its CW points are 100 + 21 = 121.
  EXPECT_EQ(settings.GetInt("PointCW", "248GHz", -1), 121);
  EXPECT_EQ(settings.GetInt("PointPhone", "1.9MHz", -1), 1);
  EXPECT_EQ(settings.GetString("CurrentData", "MultiUSERTEST"), "C:\\contest\\user.md");
  EXPECT_FALSE(settings.HasKey("CLUB", "OP1"));  // OPNAMEREAD is off

  settings.WriteInt("CurrentData", "OPNAMEREAD", 1);
  Store(*BuildLogFile({}, h, '8'), '8');
  EXPECT_EQ(settings.GetString("CLUB", "OP1"), "JA1AAA");
  EXPECT_EQ(settings.GetString("CLUB", "OP30"), "JA1ZZZ");
  EXPECT_EQ(settings.GetInt("PointCW", "136kHz", -1), 122);

  // The 1.8 MHz display setting chooses the key of band 0.
  ParsedLog parsed;
  ParseLogFile(*BuildLogFile({}, h, '8'), '8', parsed);
  StoreLogHeader(parsed, '8', settings, box, true);
  // Band 0 goes to the 1.8MHz key because the last argument is true; with false it went to 1.9MHz.
  EXPECT_EQ(settings.GetInt("PointCW", "1.8MHz", -1), 100);
}

TEST_F(HeaderFixture, CollectsTheHeaderFromViewAndSettings) {
  settings.WriteInt("PointPhone", "7MHz", 4);
  // The 25 letters come back as 19, which leaves room for a closing zero in a 20-byte name.
  settings.WriteString("CLUB", "OP2", std::string(25, 'N'));
  settings.WriteString("CurrentData", "MultiUSERTEST", "user.md");
  const LogHeader h = CollectLogHeader({kModeCW, 0, 1, kBand7, 16}, 3, settings, false);
  EXPECT_EQ(h.phonePoints[kBand7], 4);
  EXPECT_EQ(h.cwPoints[kBand7], 1);  // default 1
  EXPECT_EQ(h.operators[1], std::string(19, 'N'));
  EXPECT_EQ(h.userContestPath, "user.md");
  // With contest 1 the path stays empty although the setting still holds one.
  EXPECT_EQ(CollectLogHeader({kModeCW, 0, 1, kBand7, 1}, 3, settings, false).userContestPath, "");
}

}  // namespace
}  // namespace qbx
