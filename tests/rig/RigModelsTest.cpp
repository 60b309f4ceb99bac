// The model table against the documented rows (tests/data/rig/rig_models.tsv), the table
// copy, the baud table and the port set-up each model gets.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "rig/RigModels.h"
#include "rig/RigPortSetup.h"
#include "support/DataFile.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Flattens one model into a single text with "|" between the fields, so a whole table compares in
// one check and a difference prints in readable form. The field order has to match the text the
// table test builds from the data file. The address is printed as two upper-case hex digits, so
// 0x94 gives "94" and 0 gives "00", and the stored CP932 name is converted to the UTF-8 the
// literals use.
std::string RowText(int index, const RigModel& m) {
  char address[8];
  std::snprintf(address, sizeof address, "%02X", m.address);
  return std::to_string(index) + "|" + Cp932ToUtf8(m.name) + "|" +
         std::to_string(static_cast<int>(m.family)) + "|" + std::to_string(m.defaultBaud) + "|" +
         address + "|" + std::to_string(m.stopBitsCode) + "|" + std::to_string(m.rtsCts) + "|" +
         std::to_string(m.cwReverse);
}

TEST(RigModels, TableMatchesTheDocumentedRowsExceptTheMendedIc375Address) {
  std::vector<std::string> lines;
  // Fatal on purpose: without the data file the expected list would stay empty and the comparison
  // further down would only report a confusing size difference.
  ASSERT_TRUE(test::ReadDataLines("rig/rig_models.tsv", lines));
  std::vector<std::string> want;
  for (const std::string& line : lines) {
    std::vector<std::string> f = test::SplitTabs(line);
    // Columns up to f[7] are read below, so a row with another field count has to stop the test
    // here; the line itself is printed to find it in the file.
    ASSERT_EQ(f.size(), 8u) << line;
    // The documented 14 is the IC-475's address; the IC-375 answers on 12.
    if (f[1] == "IC-375") {
      // Pins the value in the data file, so that a changed file shows up as a failure here instead
      // of being hidden by the replacement on the next line.
      EXPECT_EQ(f[4], "14");
      f[4] = "12";
    }
    // Parsing as hex and printing again brings the file's spelling to the form RowText uses: "4e"
    // becomes "4E" and "0" becomes "00".
    const int address = std::stoi(f[4], nullptr, 16);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", address);
    want.push_back(f[0] + "|" + f[1] + "|" + f[2] + "|" + f[3] + "|" + hex + "|" + f[5] + "|" + f[6] +
                   "|" + f[7]);
  }
  const RigModelTable table;
  std::vector<std::string> got;
  for (int i = 0; i < kBuiltInRigModelCount; ++i) got.push_back(RowText(i, *table.Model(i)));
  EXPECT_EQ(got, want);
  // The program's own row follows the documented ones.
  EXPECT_EQ(table.Count(), kBuiltInRigModelCount + 1);
  // Has to be fatal, because the next check dereferences the pointer.
  ASSERT_NE(table.Model(kRigctldModelIndex), nullptr);
  EXPECT_EQ(RowText(kRigctldModelIndex, *table.Model(kRigctldModelIndex)), "75|Hamlib (rigctld)|9|0|00|0|0|0");
}

TEST(RigModels, CopyStopsAtTheFirstEmptyNameAndAnswersNothingBeyond) {
  // The empty name at index 2 ends the table although the rest of that row is filled in, and the
  // complete K3 row after it must not become reachable.
  const RigModelRow rows[] = {
      {"None", RigFamily::kIcom, 1200, 0, 0, 0, 0},
      {"IC-7300", RigFamily::kIcom, 4800, 0x94, 0, 0, 1},
      {"", RigFamily::kKenwood, 4800, 0, 2, 1, 1},
      {"K3", RigFamily::kKenwood, 4800, 0, 0, 0, 1},
  };
  const RigModelTable table(rows);
  // Only "None" and "IC-7300" remain; the terminating row itself is not counted.
  EXPECT_EQ(table.Count(), 2);
  ASSERT_NE(table.Model(1), nullptr);
  EXPECT_EQ(table.Model(1)->name, "IC-7300");
  // Tries a negative index, the terminating row, the row behind it and values far outside the
  // table. Each has to give a null model and family number 0, so a caller can pass an unchecked
  // index as long as it tests the pointer.
  for (int index : {-1, 2, 3, 127, 128, 1000}) {
    EXPECT_EQ(table.Model(index), nullptr) << index;
    EXPECT_EQ(table.FamilyNumber(index), 0) << index;
  }
}

TEST(RigModels, ManualIcomIsFoundByItsCp932NameAndFrequencyWidthsByModel) {
  const RigModelTable table;
  // The numbers in this test are positions in the built-in table, so a row inserted or removed in
  // front of them shifts the expectations.
  EXPECT_TRUE(IsManualIcomModel(*table.Model(41)));
  // The comparison is on the stored CP932 bytes, so the UTF-8 literal has to go through J first.
  EXPECT_EQ(table.Model(41)->name, J("ICOM手動設定"));
  EXPECT_FALSE(IsManualIcomModel(*table.Model(39)));  // IC-7800 shares its default address
  EXPECT_EQ(IcomFrequencyWidthOf(*table.Model(14)), IcomFrequencyWidth::kFourBytes);           // IC-731
  EXPECT_EQ(IcomFrequencyWidthOf(*table.Model(72)), IcomFrequencyWidth::kSixBytesAbove10GHz);  // IC-905
  EXPECT_EQ(IcomFrequencyWidthOf(*table.Model(65)), IcomFrequencyWidth::kFiveBytes);           // IC-7300
}

TEST(RigModels, BaudTableAndIndexes) {
  // The order counts as much as the values, because RigBaudFromIndex picks by position: index 1 is
  // 1200 and index 8, the last one, is 230400.
  const std::vector<std::int32_t> want = {300, 1200, 4800, 9600, 19200, 38400, 57600, 115200, 230400};
  EXPECT_EQ(std::vector<std::int32_t>(RigBaudTable().begin(), RigBaudTable().end()), want);
  EXPECT_EQ(RigBaudFromIndex(1), 1200);
  // Index 9 is one past the end and -1 lies before the start. Both give 0, which is no usable
  // speed; the port set-up test shows the model's own speed taking over in that situation.
  EXPECT_EQ(RigBaudFromIndex(9), 0);
  EXPECT_EQ(RigBaudFromIndex(-1), 0);
}

// Linear search by name, with the UTF-8 argument converted to the table's encoding first. Returns
// -1 when no row matches, so the result has to be checked before it is passed to Model and
// dereferenced.
int IndexOf(const RigModelTable& table, const std::string& utf8Name) {
  for (int i = 0; i < table.Count(); ++i) {
    if (table.Model(i)->name == J(utf8Name)) return i;
  }
  return -1;
}

TEST(RigPortSetup, ParametersPerModelBaudAndFlowControl) {
  const RigModelTable table;
  using L = RigControlLines;
  struct Case {
    const char* model;
    int baudIndex;
    int flowControl;
    int dtrOn;
    std::int32_t baud;
    int stopBits;
    bool rtsCts;
    L lines;
  };
  // Each row gives the model, baud index, FlowControl and DTR setting, then the expected baud,
  // stop bits, handshake and lines. With the handshake on, the lines are left to it and the DTR
  // setting has no effect; with it off, DTR 0 lowers them and 1 raises them. Index 5 means 38400
  // in the baud table, yet the JST-245 row still expects 4800.
  const Case cases[] = {
      {"Kenwood(new)", 2, 0, 0, 4800, 2, true, L::kLeftToHandshake},
      {"Kenwood(new)", 3, 0, 0, 9600, 1, true, L::kLeftToHandshake},  // two stop bits only at 4800
      {"TS-990", 3, 0, 0, 9600, 1, true, L::kLeftToHandshake},
      {"K3", 2, 0, 0, 4800, 2, false, L::kLower},
      {"K3", 2, 0, 1, 4800, 2, false, L::kRaise},
      {"JST-245", 5, 0, 0, 4800, 1, false, L::kLower},  // JRC always at 4800
      {"JST-145", 0, 0, 0, 4800, 1, false, L::kLower},
      {"FT-991", 2, 1, 0, 4800, 2, false, L::kLower},   // FlowControl 1: no handshake, lines driven
      {"FT-991", 2, 1, 1, 4800, 2, false, L::kRaise},
      {"FT-991", 2, 0, 1, 4800, 2, true, L::kLeftToHandshake},
      {"FT-817", 2, 0, 0, 4800, 2, false, L::kLower},
      {"FT-817", 7, 0, 0, 115200, 2, false, L::kLower},
      {"IC-7300", 4, 0, 0, 19200, 1, false, L::kLower},
      {"599 EAGLE", 6, 0, 0, 57600, 1, false, L::kLower},
      // A baud index the table does not hold opens at the model's own speed.
      {"IC-7300", 12, 0, 0, 4800, 1, false, L::kLower},
      {"IC-706", -3, 0, 0, 1200, 1, false, L::kLower},
  };
  for (const Case& c : cases) {
    const int index = IndexOf(table, c.model);
    // Catches the -1 of a misspelt model name before the pointer is dereferenced below; row 0 is
    // refused as well.
    ASSERT_GT(index, 0) << c.model;
    const RigPortParameters p =
        RigPortParametersFor(*table.Model(index), c.baudIndex, RigPortSettings{c.flowControl, c.dtrOn});
    EXPECT_EQ(p.baud, c.baud) << c.model << " " << c.baudIndex;
    EXPECT_EQ(p.stopBits, c.stopBits) << c.model << " " << c.baudIndex;
    EXPECT_EQ(p.rtsCts, c.rtsCts) << c.model << " " << c.flowControl;
    EXPECT_EQ(p.lines, c.lines) << c.model << " " << c.flowControl << " " << c.dtrOn;
  }
}

TEST(RigPortSetup, SettingsAreReadPerRig) {
  TempFolder dir;
  // The DTR key carries the rig number as its suffix, while FlowControl is written without one.
  // Only rig 2 has a DTR key here, so rig 1 has to come out as 0 and must not pick up its
  // neighbour's value.
  dir.Write("q.ini", "[RIGCTL]\r\nFlowControl=1\r\nRIG_DTR_ON2=1\r\n");
  const IniStore ini(dir.File("q.ini"));
  const RigPortSettings rig1 = ReadRigPortSettings(ini, 1);
  const RigPortSettings rig2 = ReadRigPortSettings(ini, 2);
  EXPECT_EQ(rig1.flowControl, 1);
  EXPECT_EQ(rig1.dtrOn, 0);
  EXPECT_EQ(rig2.dtrOn, 1);
}

}  // namespace
}  // namespace qbx
