// The band and mode pickers' grids: offered buttons, cells, dialog size, the current button,
// the key written for it, and the mode picker's characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsTable.h"
#include "support/TempFolder.h"
#include "view/PickerLayout.h"

namespace qbx {
namespace {

// Starting at from keeps a long grid short to check and still fixes its size: five captions from
// index 18 mean 23 buttons.
std::vector<std::string> Captions(const PickerLayout& l, std::size_t from = 0) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < l.buttons.size(); ++i) out.push_back(l.buttons[i].caption);
  return out;
}

// Every key of one family of [FreqModeSet] set to a value.
void SetAll(IniStore& ini, bool bands, int value) {
  for (int i = 0; i < (bands ? kBandCount : 26); ++i)
    ini.WriteInt("FreqModeSet", bands ? SettingsBandKey(i) : SettingsModeName(i), value);
}

class PickerLayoutTest : public ::testing::Test {
 protected:
  // The folder is declared first because ini is built from its path, and members are constructed
  // in declaration order.
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
};

TEST_F(PickerLayoutTest, BandPickerGrids) {
  struct Case {
    const char* name;
    int band;
    double scale;
    int allKeys;                 // -1: the file as it is; else every band key set to it
    const char* oneKey;          // then this key set to 1 (or null)
    std::vector<std::string> captions;
    int cancelCell;
    PickerSize size;
    int current;                 // index of the current button, -1 none
  };
  // With no keys in the file these ten bands are offered. 10 MHz is not among them, so the last
  // case can make it current though off.
  const std::vector<std::string> defaults = {"1.9MHz", "3.5MHz", "7MHz",   "14MHz",  "21MHz",
                                             "28MHz",  "50MHz",  "144MHz", "430MHz", "1200MHz"};
  const Case cases[] = {
      {"defaults on 7 MHz", 2, 1.0, -1, nullptr, defaults, 10, {184, 287}, 2},
      {"defaults at 144 dpi", 2, 1.5, -1, nullptr, defaults, 10, {276, 430}, 2},
      {"only 14 MHz, no band", -1, 1.0, 0, "14M", {"14MHz"}, 1, {104, 109}, -1},
      {"nothing offered, no band", -1, 1.0, 0, nullptr, {}, 0, {104, 68}, -1},
      {"a value of 2 hides", -1, 1.0, 2, "7M", {"7MHz"}, 1, {104, 109}, -1},
      {"10 MHz current though off", 3, 1.0, -1, nullptr,
       {"1.9MHz", "3.5MHz", "7MHz", "10MHz", "14MHz", "21MHz", "28MHz", "50MHz", "144MHz", "430MHz", "1200MHz"},
       11, {184, 287}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own settings file, since laying out the picker writes the current band's
    // key and could change what a later case is offered.
    TempFolder dir;
    IniStore file(dir.File("q.ini"));
    // The single key is written after the sweep and overrides it. With every key at 2 and 7M at 1
    // only 7 MHz is left, so 2 does not count as on.
    if (c.allKeys >= 0) SetAll(file, true, c.allKeys);
    if (c.oneKey) file.WriteInt("FreqModeSet", c.oneKey, 1);
    FreqPickerInput in;
    in.band = c.band;
    in.scale = c.scale;
    const PickerLayout l = LayoutFreqPicker(file, in);
    EXPECT_EQ(Captions(l), c.captions);
    // Cancel takes the cell after the last button: ten buttons fill cells 0 to 9 and cancel gets
    // 10, while an empty grid gives it cell 0.
    EXPECT_EQ(l.cancel, PickerCell(c.cancelCell, c.scale));
    EXPECT_EQ(l.size, c.size);
    EXPECT_EQ(l.current, c.current);
  }
  // The cells themselves.
  EXPECT_EQ(PickerCell(10, 1.0), (PickerRect{92, 173, 164, 198}));
  // Cells run down columns of six, so cell 10 above is column 1, row 4: left 12 + 80 = 92, top 9 +
  // 4 * 41 = 173. At scale 1.5 fractions are dropped: the top 13.5 becomes 13, and the height 37.5
  // adds 37 to end at 50.
  EXPECT_EQ(PickerCell(0, 1.5), (PickerRect{18, 13, 126, 50}));
}

TEST_F(PickerLayoutTest, BandPickerWritesTheCurrentBandOnlyAndFillsAFourthColumn) {
  ini.WriteInt("FreqModeSet", "10M", 0);
  FreqPickerInput in;
  in.band = 3;
  const PickerLayout l = LayoutFreqPicker(ini, in);
  // The layout call itself replaced the stored 0 with 1, because band 3 is current.
  EXPECT_EQ(ini.GetInt("FreqModeSet", "10M", -1), 1);
  // current is an index into the offered buttons, not a band code. Both are 3 here because bands 0
  // to 2 are all offered.
  EXPECT_EQ(l.buttons[static_cast<std::size_t>(l.current)].button->control, 121);

  in.band = -1;
  ini.WriteInt("FreqModeSet", "10M", 0);
  EXPECT_EQ(LayoutFreqPicker(ini, in).current, -1);
  EXPECT_EQ(ini.GetInt("FreqModeSet", "10M", -1), 0);
  // Defaults are applied without being stored: 7 MHz was offered, yet its key is still absent.
  EXPECT_FALSE(ini.HasKey("FreqModeSet", "7M"));

  SetAll(ini, true, 1);
  const PickerLayout all = LayoutFreqPicker(ini, in);
  // 23 buttons and cancel make 24 cells, four full columns, so the width is 4 * 80 + 24 = 344.
  EXPECT_EQ(all.size, (PickerSize{344, 287}));
  EXPECT_EQ(Captions(all, 18), (std::vector<std::string>{"47GHz", "75GHz", "77GHz", "135GHz", "248GHz"}));
  EXPECT_EQ(all.buttons.front().caption, "136kHz");
  EXPECT_EQ(all.cancel, PickerCell(23, 1.0));
}

TEST_F(PickerLayoutTest, BandPickerMarksLoggedBandsAndFollowsThe18MHzDisplay) {
  ini.WriteInt("FreqModeSet", "10M", 0);
  FreqPickerInput in;
  in.markLoggedBands = true;
  in.show18 = true;
  in.bandsInLog[3] = true;  // 10 MHz, not offered
  in.bandsInLog[2] = true;  // 7 MHz
  const PickerLayout l = LayoutFreqPicker(ini, in);
  // A logged band that is not offered gets no button, so the count stays at the ten defaults.
  ASSERT_EQ(l.buttons.size(), 10u);
  EXPECT_EQ(l.buttons[0].caption, "1.8MHz");
  for (const PickerSlot& s : l.buttons) EXPECT_EQ(s.marked, s.button->code == 2) << s.caption;
  // The flags in bandsInLog stay set, so this shows that the switch alone suppresses the marks.
  in.markLoggedBands = false;
  for (const PickerSlot& s : LayoutFreqPicker(ini, in).buttons) EXPECT_FALSE(s.marked);
}

TEST_F(PickerLayoutTest, LoggedBandsComeFromTheLog) {
  QsoList log;
  // Band 4 logged twice sets the same flag once more, and code 40 must set none of the flags
  // checked below.
  for (BandCode band : {BandCode{2}, BandCode{4}, BandCode{4}, BandCode{40}}) {
    CQsoData q;
    q.SetBand(band);
    log.push_back(q);
  }
  FreqPickerInput in;
  MarkLoggedBands(in, log);
  EXPECT_TRUE(in.markLoggedBands);
  for (int b = 0; b < kBandCount; ++b) EXPECT_EQ(in.bandsInLog[static_cast<std::size_t>(b)], b == 2 || b == 4) << b;
  const PickerLayout l = LayoutFreqPicker(ini, in);
  for (const PickerSlot& s : l.buttons) EXPECT_EQ(s.marked, s.button->code == 2 || s.button->code == 4) << s.caption;
}

TEST_F(PickerLayoutTest, ModePickerGridsAndCharacters) {
  const PickerLayout l = LayoutModePicker(ini, 0, 1.0);
  EXPECT_EQ(Captions(l), (std::vector<std::string>{"CW", "SSB", "FM", "AM", "RTTY", "PSK", "D-STAR", "C4FM",
                                                   "FT8", "FT4"}));
  EXPECT_EQ(l.cancel, PickerCell(10, 1.0));
  EXPECT_EQ(l.size, (PickerSize{184, 287}));
  EXPECT_EQ(l.current, 0);

  struct Key { char typed; int control; };  // control 0: nothing picked
  // Letters match in either case, and a mode that is off does not answer: T picks nothing here,
  // but picks SSTV further down once that is on.
  for (const Key& k : {Key{'s', 114}, Key{'S', 114}, Key{'8', 132}, Key{'J', 0}, Key{'P', 119}, Key{'E', 0},
                       Key{'0', 0}, Key{'T', 0}}) {
    const PickerButton* b = ModePickerShortcut(ini, k.typed);
    EXPECT_EQ(b ? b->control : 0, k.control) << k.typed;
  }
  // Switching a mode off takes away both its character and its button, leaving nine of the ten.
  ini.WriteInt("FreqModeSet", "PSK", 0);
  EXPECT_EQ(ModePickerShortcut(ini, 'P'), nullptr);
  EXPECT_EQ(LayoutModePicker(ini, -1, 1.0).buttons.size(), 9u);

  // SSTV current though off: offered from now on, its character too.
  LayoutModePicker(ini, 6, 1.0);
  // The layout call above is made for its side effect: mode 6 was current, so its key is now
  // stored as 1.
  EXPECT_EQ(ini.GetInt("FreqModeSet", "SSTV", 0), 1);
  ASSERT_NE(ModePickerShortcut(ini, 't'), nullptr);
  EXPECT_EQ(ModePickerShortcut(ini, 't')->code, 6);

  SetAll(ini, false, 1);
  const PickerLayout all = LayoutModePicker(ini, -1, 1.0);
  // 26 buttons put cancel in cell 26, which opens a fifth column: 5 * 80 + 24 = 424.
  EXPECT_EQ(all.size, (PickerSize{424, 287}));
  EXPECT_EQ(Captions(all, 24), (std::vector<std::string>{"FST4", "FT2"}));
  EXPECT_EQ(all.cancel, PickerCell(26, 1.0));
}

}  // namespace
}  // namespace qbx
