// The Access CSV file: the line of a QSO (reports, JCC code, DX code, contest word, station
// data of the band, the grid locator), the per-band keys and the command's flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/AccessCsv.h"
#include "logio/LogIO.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// The time is fixed at 3 May 2024, 9:05, which the line must show as "2024/ 5/ 3" and "09:05",
// with blanks before the single digits of the date.
CQsoData Qso(const char* call, BandCode band, ModeCode mode, const char* sent, const char* rcvd,
             const char* remarks = "") {
  CQsoData q;
  q.SetCall(call);
  q.SetBand(band);
  q.SetMode(mode);
  q.SetSent(sent);
  q.SetRcvd(rcvd);
  q.SetRemarks(remarks);
  q.SetTime(test::LocalAt(2024, 5, 3, 9, 5));
  return q;
}

// Each kind of station data gets its own number for all bands, so swapped columns would show:
// power 150 in column 14, rig 3 in column 16, antenna 7 in column 17.
AccessOptions Defaults() {
  AccessOptions o;
  o.station.rig.fill(3);
  o.station.antenna.fill(7);
  o.station.power.fill(150);
  return o;
}

constexpr ModeCode kCw = 0;
constexpr ModeCode kSsb = 2;

// The frequency column takes 7.012 from the QSO's remarks, and the reports lose the contest number
// behind them: 599100 and 599200 both become 599.
TEST(AccessCsv, LineOfAQso) {
  const CQsoData q = Qso("JA1ABC", kBand7, kCw, "599100", "599200", " 7.012MHz");
  EXPECT_EQ(AccessLineOf(q, Defaults(), {}),
            "\"2024/ 5/ 3\",\"09:05\",\"\",\"JA1ABC\",\"7.012\",\"CW\",\"599\",\"599\",\"\",\"1\",\"\",\"\",\"\","
            "\"\",\"150\",\"5\",\"3\",\"7\",\"\",\"\"\n");
}

// The column at index i (from 0) of a line whose columns are all quoted.
std::vector<std::string> Columns(const std::string& line) {
  // Returns all columns in order. It cannot read a doubled quote: at "a""b" it would stop after a,
  // so the test of quoted remarks compares the text instead.
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size() && line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    out.push_back(line.substr(i + 1, close - i - 1));
    // Steps over the closing quote and the comma. After the last column it steps over the newline
    // instead, which ends the loop.
    i = close + 2;
  }
  return out;
}

// Either the contest number or the JCC rule decides how the received number is read. Rule 1 turns
// 5991001 into 1001 but gives nothing for 599100, and rule 0 gives nothing even for the longer
// one. In contest 120 the code varies in length: 59012 gives 1012 and 59123 gives 100123. Where no
// report was logged, the mode supplies it: 59 on SSB, 599 on CW.
TEST(AccessCsv, ColumnsByContest) {
  struct Case {
    const char* name;
    int contest;
    ModeCode mode;
    const char* rcvd;
    int jccRule;
    std::size_t column;
    const char* expected;
  };
  constexpr std::size_t kSent = 6, kRcvd = 7, kJcc = 8, kWord = 10;
  const Case cases[] = {
      {"no report SSB sent", 150, kSsb, "12M", 0, kSent, "59"},
      {"no report SSB rcvd", 150, kSsb, "12M", 0, kRcvd, "59"},
      {"120 012", 120, kSsb, "59012", 0, kJcc, "1012"},
      {"120 123", 120, kSsb, "59123", 0, kJcc, "100123"},
      {"120 200", 120, kSsb, "59200", 0, kJcc, "10002"},
      {"120 410", 120, kSsb, "59410", 0, kJcc, "10005"},
      {"120 300", 120, kSsb, "59300", 0, kJcc, ""},
      {"20 1234", 20, kSsb, "591234", 0, kJcc, "1234"},
      {"20 123", 20, kSsb, "59123", 0, kJcc, ""},
      {"rule 5", 0, kCw, "599A12B", 5, kJcc, "12"},
      {"rule 1", 0, kCw, "5991001", 1, kJcc, "1001"},
      {"rule 1 short", 0, kCw, "599100", 1, kJcc, ""},
      {"rule 2", 0, kCw, "59910012", 2, kJcc, "1001"},
      {"rule 0", 0, kCw, "5991001", 0, kJcc, ""},
      {"140 KJ", 140, kCw, "5991001KJ", 0, kJcc, ""},
      {"140", 140, kCw, "5991001H", 0, kJcc, "1001"},
      {"word 162", 162, kCw, "123 JOHN", 0, kWord, "JOHN"},
      {"word 93", 93, kCw, "599 PM95", 0, kWord, "599"},
      {"93 report", 93, kCw, "12 PM95", 0, kRcvd, "599"},
      {"93 locator", 93, kCw, "12 PM95", 0, 19, "PM95"},
      {"no word", 0, kCw, "123 JOHN", 0, kWord, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccessOptions o = Defaults();
    o.contest = c.contest;
    o.jccRule = c.jccRule;
    const std::vector<std::string> cols = Columns(AccessLineOf(Qso("JA1ABC", kBand7, c.mode, "599", c.rcvd), o, {}));
    // The row's column is used as an index right after this, up to 19, so a short line has to stop
    // the test here.
    ASSERT_EQ(cols.size(), 20u);
    EXPECT_EQ(cols[c.column], c.expected);
  }
}

TEST(AccessCsv, LocatorStationDataAndDxCode) {
  const auto line = [](const CQsoData& q, AccessOptions o, AccessEntity e = {}) { return AccessLineOf(q, o, e); };
  // The length is compared first, since the subtraction would wrap for a text shorter than the
  // tail.
  auto ends = [](const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  AccessOptions o = Defaults();
  o.remarks = "TEST 2024";
  // The remarks column comes from the options, while the QSO's own remarks only supply the
  // locator.
  EXPECT_TRUE(ends(line(Qso("JA1ABC", kBand7, kCw, "599", "599", "PM95 TNX"), o), "\"TEST 2024\",\"PM95\"\n"));
  EXPECT_TRUE(ends(line(Qso("JA1ABC", kBand7, kCw, "599", "599", "CQ"), o), ",\"\"\n"));
  // Without the locator option the last column is left out altogether, not written blank, so the
  // line ends with the remarks.
  o.gridLocator = false;
  EXPECT_TRUE(ends(line(Qso("JA1ABC", kBand7, kCw, "599", "599", "PM95"), o), "\"TEST 2024\"\n"));
  o.gridLocator = true;
  // In contest 20 the locator comes from the received number: PM95 wins over QM05 in the remarks.
  // In small letters it is not recognised, and the remarks are not used in its place.
  o.contest = 20;
  EXPECT_TRUE(ends(line(Qso("JA1ABC", kBand7, kSsb, "59", "59PM95", "QM05"), o), ",\"PM95\"\n"));
  EXPECT_TRUE(ends(line(Qso("JA1ABC", kBand7, kSsb, "59", "59pm95", "QM05"), o), ",\"\"\n"));

  AccessOptions station = Defaults();
  // Only the 47 GHz entries change, so the values 2 and 1 in the line prove that the data is
  // looked up by the QSO's band.
  station.station.rig[kBand47G] = 2;
  station.station.power[kBand47G] = 1;
  const std::vector<std::string> cols = Columns(line(Qso("JA1ABC", kBand47G, kCw, "599", "599"), station));
  EXPECT_EQ(cols[4], "47000");
  EXPECT_EQ(cols[14], "1");
  EXPECT_EQ(cols[16], "2");
  // With no frequency in the remarks the band gives one in MHz, as 47000 above and 0.136 here.
  EXPECT_EQ(Columns(line(Qso("JA1ABC", kBand136K, kCw, "599", "599"), station))[4], "0.136");
  // The entity's code 1040 appears as 104, and a found entity with a blank code gives 0.
  EXPECT_EQ(Columns(line(Qso("W1AW", kBand14, kCw, "599", "599"), station, {true, "1040"}))[9], "104");
  EXPECT_EQ(Columns(line(Qso("W1AW", kBand14, kCw, "599", "599"), station, {true, ""}))[9], "0");
  // A double quote in the remarks text is doubled, so the columns stay whole.
  AccessOptions quoted = Defaults();
  quoted.remarks = "a\"b";
  EXPECT_TRUE(ends(line(Qso("JA1ABC", kBand7, kCw, "599", "599"), quoted), "\"a\"\"b\",\"\"\n"));
}

// The result is 1 when a locator is found and 0 when not.
TEST(AccessCsv, GridFromRemark) {
  // Filled beforehand, so that the failed search below can show that it clears the text.
  std::string out = "x";
  EXPECT_EQ(GridFromRemark(Qso("A", 0, 0, "", "", "TNX QM05AB"), out), 1);
  EXPECT_EQ(out, "QM05AB");
  // PM95 is the seventh word here, just past the last one that is searched.
  EXPECT_EQ(GridFromRemark(Qso("A", 0, 0, "", "", "a b c d e f PM95"), out), 0) << "only six words";
  EXPECT_EQ(out, "");
  EXPECT_EQ(GridFromRemark(Qso("A", 0, 0, "", "", "PM9"), out), 0);
}

TEST(AccessCsv, StationDataUnderTheBandTexts) {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  // Nothing is stored yet, so the loaded values are the defaults 3, 7 and 150.
  AccessStationData d = LoadAccessStationData(ini, true);
  EXPECT_EQ(d.rig[0], 3);
  EXPECT_EQ(d.antenna[kBand248G], 7);
  EXPECT_EQ(d.power[kBand136K], 150);
  d.power[0] = 50;
  d.rig[kBand7] = -1;
  SaveAccessStationData(ini, d, true);
  // The flag decides the key of the lowest band. Saved with true, the 50 lies under 1.8MHz, so
  // loading with false does not see it and returns the default 150.
  EXPECT_EQ(ini.GetInt("AccessPow", "1.8MHz", 0), 50);
  EXPECT_FALSE(ini.HasKey("AccessPow", "1.9MHz"));
  // A negative rig number is stored and read back as it is, not replaced by the default.
  EXPECT_EQ(ini.GetInt("AccessRig", "7MHz", 0), -1);
  EXPECT_EQ(LoadAccessStationData(ini, false).power[0], 150);
  EXPECT_EQ(LoadAccessStationData(ini, true).power[0], 50);
  // Entry 0 is the prompt to choose a rig, so an entry's index equals the number in its text and
  // 17 rigs make 18 entries.
  EXPECT_EQ(Cp932ToUtf8(AccessRigList()[0]), "RIGを選択してください");
  EXPECT_EQ(AccessRigList().size(), 18u);
  EXPECT_EQ(AccessRigList()[17], "17: Rig 17");
  EXPECT_EQ(AccessAntennaList().size(), 26u);
  EXPECT_EQ(AccessQthList().size(), 17u);
  EXPECT_EQ(AccessQthList()[1], "1: QTH 1");
}

// Stands in for the user: it keeps a copy of the options it was given, then sets the 7 MHz power.
// It does so even when it answers Cancel, so a caller that stored the options anyway would be
// noticed.
class ScriptedAccessDialog : public IAccessDialog {
 public:
  bool ok = true;
  int power7 = 100;
  std::vector<AccessOptions> presets;
  bool Run(AccessOptions& o) override {
    presets.push_back(o);
    o.station.power[kBand7] = power7;
    return ok;
  }
};

// The same command runs four times: cancelled in the settings, cancelled in the file dialog,
// written, and sent to a folder that does not exist. The steps build on each other through the
// shared ini file and the recorded presets.
TEST(AccessCsvCommand, SettingsThenFile) {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog dialog;
  ManualClock clock{1709629620};
  CQuelbrixDoc doc{host, ini, box, dialog, clock, dir.path()};
  std::vector<std::string> viewed;
  LogIO logio{LogIOContext{doc, ini, dialog, box, [] {}, [] { return false; },
                           [&](const std::string& p) { viewed.push_back(p); }}};
  ScriptedAccessDialog access;
  // The second link is a function that hands out the entity lookup; this lookup returns a blank
  // entity for every call sign.
  logio.SetAccessLinks({&access, [] { return [](std::string_view) { return AccessEntity{}; }; }});
  doc.AppendQso(Qso("JA1ABC", kBand7, kCw, "599100", "599200", " 7.012MHz"));

  access.ok = false;
  // The command counts as handled even on Cancel, but the file dialog must not have been opened.
  ASSERT_TRUE(logio.OnCommand(logio_cmd::kExportAccess));
  EXPECT_TRUE(dialog.requests.empty());
  EXPECT_FALSE(ini.HasKey("AccessPow", "7MHz")) << "nothing stored on Cancel";

  access.ok = true;
  logio.OnCommand(logio_cmd::kExportAccess);  // file dialog cancelled: the keys are stored
  EXPECT_EQ(ini.GetInt("AccessPow", "7MHz", 0), 100);
  // The cancelled run was recorded too, so index 1 holds the options offered in the second run.
  ASSERT_EQ(access.presets.size(), 2u);
  EXPECT_EQ(access.presets[1].qth, 5);
  EXPECT_TRUE(access.presets[1].gridLocator);

  access.power7 = 10;
  dialog.Answer(dir.File("out.csv"));
  logio.OnCommand(logio_cmd::kExportAccess);
  const std::string text = ReadWholeFile(dir.File("out.csv")).value_or("");
  // The new power 10 reaches the line in the same run. In the file the line ends with CR LF,
  // though AccessLineOf itself ends it with LF alone.
  EXPECT_NE(text.find("\"10\",\"5\",\"3\",\"7\",\"\",\"\"\r\n"), std::string::npos) << text;
  // Exactly one path, so neither cancelled run opened a file for viewing.
  EXPECT_EQ(viewed, std::vector<std::string>{dir.File("out.csv")});
  // The chosen file's folder is remembered with its closing slash.
  EXPECT_EQ(ini.GetString("Fpath", "Access"), dir.path() + "/");

  dialog.Answer(dir.File("no/such/folder/out.csv"));
  logio.OnCommand(logio_cmd::kExportAccess);
  ASSERT_FALSE(box.shown().empty());
  // Only the start of the message is compared, after conversion from CP932 to the UTF-8 of this
  // source.
  EXPECT_EQ(Cp932ToUtf8(box.shown().back().text).rfind("fileが開けません20", 0), 0u);
}

}  // namespace
}  // namespace qbx
