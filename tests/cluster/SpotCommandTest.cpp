/*
 * Checks the DX command that is prepared in the main telnet input, built either from a row of the
 * frequency list or from the selected QSO. The fixture supplies the window state, the selection
 * and the QSO through links, and collects prepared texts and warnings. A closed main window stops
 * both ways.
 */
#include "cluster/SpotCommand.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Cp932.h"

namespace qbx {
namespace {

class SpotCommandTest : public ::testing::Test {
 protected:
  // The command works on the fixture's own table, so rows added later are visible to it; table
  // therefore has to be declared before command. The clock is fixed.
  SpotCommandTest() : table([] { return std::int64_t{1700000000}; }, FreqListSettings{}), command(table) {
    table.Start(1);
    SpotCommandLinks links;
    links.mainTelnetOpen = [this] { return mainOpen; };
    links.putInMainInput = [this](const std::string& text) { input.push_back(text); };
    links.firstSelectedQso = [this] { return selected; };
    links.qsoCallAndRemarks = [this](int n, std::string& call, std::string& remarks) {
      // QSO 1 is the one that exists; any other number reports failure.
      if (n != 1) return false;
      call = "QQ9ZZ";
      remarks = qsoRemarks;
      return true;
    };
    links.warn = [this](const std::string& text) { warnings.push_back(text); };
    command.SetLinks(std::move(links));
  }

  FreqListTable table;
  SpotCommand command;
  int mainOpen = 1;
  int selected = 1;
  std::string qsoRemarks = "14.025MHz";
  std::vector<std::string> input, warnings;
};

TEST_F(SpotCommandTest, FromAFrequencyListEntry) {
  FreqListSpot spot;
  spot.call = "QQ9ZZ";
  spot.freqText = "14.025000";
  spot.modeText = "CW";
  spot.session = 0;
  const int index = table.Add(spot);
  ASSERT_GE(index, 1);
  command.PrepareTelnetSpot(0);
  // Index 0 and Count() lie just outside the usable range, which runs from 1 to Count() - 1.
  command.PrepareTelnetSpot(table.Count());
  EXPECT_TRUE(input.empty());
  command.PrepareTelnetSpot(index);
  // 14.025 MHz becomes 14025.0 kHz. A command from the list ends in a blank, while one from a QSO
  // does not.
  EXPECT_EQ(input, (std::vector<std::string>{"DX 14025.0 QQ9ZZ "}));
  mainOpen = 0;
  command.PrepareTelnetSpot(index);
  EXPECT_EQ(input.size(), 1u);
}

TEST_F(SpotCommandTest, FromTheSelectedQso) {
  struct Case {
    std::string remarks, command;
    bool warned;
  };
  // The frequency is padded to five characters, so 0.0 gets two extra blanks. Without a frequency
  // the command is still prepared, together with a warning.
  const Case cases[] = {
      {"14.025MHz", "DX 14025.0 QQ9ZZ", false},
      {"7.012MHz ", "DX 7012.0 QQ9ZZ", false},
      {"no frequency here", "DX   0.0 QQ9ZZ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remarks);
    input.clear();
    warnings.clear();
    qsoRemarks = c.remarks;
    command.OnSpotSelectedQso();
    EXPECT_EQ(input, (std::vector<std::string>{c.command}));
    EXPECT_EQ(warnings.empty(), !c.warned);
    if (c.warned) EXPECT_EQ(warnings[0], J("周波数(kHz単位)を手動入力してください"));
  }
  input.clear();
  warnings.clear();
  selected = 0;
  command.OnSpotSelectedQso();
  EXPECT_TRUE(input.empty());
  EXPECT_EQ(warnings, (std::vector<std::string>{J("QSOデータが選択されていません")}));
  // The selection is set but the lookup fails, so nothing may be prepared.
  selected = 2;  // no such QSO
  command.OnSpotSelectedQso();
  EXPECT_TRUE(input.empty());
  mainOpen = 0;
  selected = 1;
  command.OnSpotSelectedQso();
  EXPECT_TRUE(input.empty());
}

}  // namespace
}  // namespace qbx
