// The band-plan file: its reader writes a plan into [BandMap], its writer makes the files
// that ship with the program.
#include "cluster/BandPlanFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

const std::string kRes = QBX_RES_DIR;

struct Settings {
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  std::string Get(const std::string& key) { return ini.GetString("BandMap", key, "(absent)"); }
};

// A plan of the window's defaults with the 7 MHz line (line 4) replaced.
std::string PlanWith7MhzLine(const std::string& line, const std::string& eol) {
  std::string text;
  const std::vector<BandPlanRecord> plan = WindowDefaultPlan();
  for (int i = 0; i < kBandPlanLineCount; ++i) {
    std::string one = BandPlanText({plan[i]});
    one.resize(one.size() - 2);
    text += (i == 3 ? line : one) + eol;
  }
  return text;
}

TEST(BandPlanFile, DashLeavesTheKeyAndKeylessColumnsAreDropped) {
  for (const std::string eol : {"\r\n", "\n"}) {
    Settings s;
    s.ini.WriteString("BandMap", "7MCWmin", "6.999");
    std::string text = PlanWith7MhzLine("7.000\t7.200\t-\t-\t7.030\t7.200\t7.025\t7.040\t-\t-\t7.000\t7.200", eol);
    // Values in the CW columns of the 10 MHz line have no key to go to.
    const std::size_t at = text.find("10.100\t10.150\t-\t-");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 17, "10.100\t10.150\t10.1\t10.2");
    text.resize(text.size() - eol.size());  // a last line without line end
    EXPECT_EQ(ReadBandPlanFile(text, s.ini), kBandPlanLineCount);
    EXPECT_EQ(s.Get("7MCWmin"), "6.999");
    EXPECT_EQ(s.Get("7MCWmax"), "(absent)");
    EXPECT_EQ(s.Get("7MSSBmin"), "7.030");
    EXPECT_EQ(s.Get("7MRTTYmax"), "7.040");
    EXPECT_EQ(s.Get("7MLimitmax"), "7.200");
    EXPECT_EQ(s.Get("7Mmax"), "7.200");
    EXPECT_EQ(s.Get("7MFMmin"), "(absent)");
    EXPECT_EQ(s.Get("10Mmin"), "10.100");
    EXPECT_EQ(s.Get("10MCWmin"), "(absent)");
    EXPECT_EQ(s.Get("248Gmax"), "250000.000");
    EXPECT_EQ(s.ini.Keys("BandMap").size(), static_cast<std::size_t>(kBandMapRangeKeyCount - 1));
  }
}

TEST(BandPlanFile, AShortFileChangesOnlyTheRecordsItHolds) {
  Settings s;
  const std::vector<BandPlanRecord> plan = WindowDefaultPlan();
  std::string text = BandPlanText({plan.begin(), plan.begin() + 5});
  text += "11.000\t11.100\t-";  // a sixth record cut short
  EXPECT_EQ(ReadBandPlanFile(text, s.ini), 5);
  EXPECT_EQ(s.Get("10Mmax"), "10.150");
  EXPECT_EQ(s.Get("14MLimitmin"), "(absent)");
  EXPECT_EQ(s.ini.Keys("BandMap").size(), 4u + 10u + 10u + 10u + 4u);
  EXPECT_EQ(ReadBandPlanFile("", s.ini), 0);
}

TEST(BandPlanFile, LongWordsAreCutAndTheWriterKeepsOneWordPerField) {
  const std::string longWord(40, '7');
  std::vector<BandPlanRecord> records = ReadBandPlanRecords(PlanWith7MhzLine(
      longWord + "\t7.200\t-\t-\t7.030\t7.200\t7.025\t7.040\t-\t-\t7.000\t7.200", "\r\n"));
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kBandPlanLineCount));
  EXPECT_EQ(records[3][kColLimitMin], std::string(31, '7'));
  // A typed value with a blank in it would shift every field after it.
  records[3][kColCwMin] = " 7.0 05";
  records[3][kColCwMax] = "   ";
  const std::string text = BandPlanText(records);
  const std::vector<BandPlanRecord> back = ReadBandPlanRecords(text);
  ASSERT_EQ(back.size(), static_cast<std::size_t>(kBandPlanLineCount));
  EXPECT_EQ(back[3][kColCwMin], "7.0");
  EXPECT_EQ(back[3][kColCwMax], "-");
  EXPECT_EQ(back[3][kColSsbMin], "7.030");
  EXPECT_EQ(back[22][kColMax], "250000.000");
}

// The two general plans that ship in res/ are this writer's plan of the window's defaults.
TEST(BandPlanFile, ShippedPlansAreTheWindowDefaults) {
  const std::string expected = BandPlanText(WindowDefaultPlan());
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), kBandPlanLineCount);
  EXPECT_NE(expected.find("\r\n7.000\t7.200\t7.000\t7.030\t7.030\t7.200\t7.025\t7.040\t-\t-\t7.000\t7.200\r\n"),
            std::string::npos);
  EXPECT_EQ(expected.rfind("0.1357\t0.1378\t-\t-\t-\t-\t-\t-\t-\t-\t0.1357\t0.1378\r\n1.810\t", 0), 0u);
  for (const char* name : {"bandmap_JA.bmf", "bandmap_DX.bmf"}) {
    EXPECT_EQ(ReadWholeFile(kRes + "/" + name).value_or(""), expected) << name;
  }
  // Read back, the plan stores the window's defaults.
  Settings s;
  EXPECT_EQ(ReadBandPlanFile(expected, s.ini), kBandPlanLineCount);
  EXPECT_EQ(s.ini.Keys("BandMap").size(), static_cast<std::size_t>(kBandMapRangeKeyCount));
  EXPECT_EQ(s.Get("1200MSSBmin"), "1294.100");
}

// The first value a band map cannot show, with the text line it stands on; the words of a record
// may stand on any lines. "-" and the fields of columns without a key are no values.
TEST(BandPlanFile, TheFirstValueFarOutsideItsBandIsFoundWithItsLine) {
  EXPECT_FALSE(FindBandPlanFault(BandPlanText(WindowDefaultPlan())).has_value());
  std::string text = PlanWith7MhzLine("7.000\t7.200\t-\t1e300\t7.030\t7.200\t7.025\t7.040\t-\t-\t7.000\t7.200", "\n");
  std::optional<BandPlanFault> fault = FindBandPlanFault(text);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->line, 4);
  EXPECT_EQ(fault->key, "7MCWmax");
  EXPECT_EQ(fault->value, "1e300");

  // The 7 MHz record broken over two lines, its CW edge on the second; then a keyless column.
  text = PlanWith7MhzLine("7.000\t7.200\r\n-\t1e9\t7.030\t7.200\t7.025\t7.040\t-\t-\t7.000\t7.200", "\r\n");
  fault = FindBandPlanFault(text);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->line, 5);
  EXPECT_EQ(fault->key, "7MCWmax");
  text = PlanWith7MhzLine("7.000\t7.200\t-\t-\t7.030\t7.200\t7.025\t7.040\tinf\t-\t7.000\t7.200", "\n");
  EXPECT_FALSE(FindBandPlanFault(text).has_value());

  // The reader itself never writes such a value.
  Settings s;
  text = PlanWith7MhzLine("7.000\t7.200\t-\tinf\t7.030\t7.200\t7.025\t7.040\t-\t-\t7.000\t7.200", "\n");
  ReadBandPlanFile(text, s.ini);
  EXPECT_EQ(s.Get("7MCWmax"), "(absent)");
  EXPECT_EQ(s.Get("7MSSBmin"), "7.030");
}

}  // namespace
}  // namespace qbx
