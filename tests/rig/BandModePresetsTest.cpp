// The preset cells: what the preset dialog opens with and stores, and the .cf9 file.
#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/IniStore.h"
#include "rig/BandModePresets.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Checks how a table of band and mode cells, each with a frequency, a rig and an antenna, is
// loaded, edited and stored. A test fills an INI file in a temporary folder with RIGCTL lines;
// LoadPresetCells turns them into cells, and StorePresetCells writes edited cells to the store and
// to the in-memory rig and antenna tables. A frequency of 0 means no preset and -1 a deleted one.
// The cells also travel as text, one line per cell in the order band * 26 + mode, written by
// PresetFileText and merged into existing cells by ReadPresetFileText.
struct Ini {
  TempFolder dir;
  IniStore ini;
  explicit Ini(const std::string& rigctl = "") {
    // The section header goes in first, so a test passes only key lines.
    dir.Write("q.ini", "[RIGCTL]\r\n" + rigctl);
    ini.SetPath(dir.File("q.ini"));
  }
};

TEST(BandModePresets, DialogOpensWithBuiltInsAndStoresThem) {
  Ini f;
  PresetCells cells = LoadPresetCells(f.ini);
  // With no keys stored, band 4, mode 0 comes from the built-in presets and already has rig 1.
  EXPECT_DOUBLE_EQ(PresetAt(cells, 4, 0).frequency, 14.01);
  EXPECT_EQ(PresetAt(cells, 4, 0).rig, 1);
  EXPECT_DOUBLE_EQ(PresetAt(cells, 12, 3).frequency, 1295.02);
  EXPECT_DOUBLE_EQ(PresetAt(cells, 3, 0).frequency, 0);  // 10 MHz has none
  EXPECT_EQ(PresetAt(cells, 3, 0).rig, 0);
  // Until OK nothing is stored: Ctrl+F9 and the window see no preset.
  EXPECT_FALSE(f.ini.HasKey("RIGCTL", "FREQF04M00"));

  StationSettings::RigCtl tables = DefaultViewSettings().station.rigctl;
  PresetAt(cells, 4, 0).rig = 2;
  PresetAt(cells, 4, 0).antenna = 3;
  // Deletion is stored as the text DEL rather than by leaving the key out, since a missing key
  // brings the built-in frequency back on the next load.
  PresetAt(cells, 4, 2).frequency = -1;  // deleted from the list
  StorePresetCells(f.ini, cells, tables);
  EXPECT_EQ(f.ini.GetString("RIGCTL", "FREQF04M00"), "14.0100");
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "RIGF04M00", 0), 2);
  EXPECT_EQ(f.ini.GetInt("RIGCTL", "ANTF04M00", 0), 3);
  // The tables passed in are updated along with the store, so the new rig and antenna are in
  // memory without a reload.
  EXPECT_EQ(tables.RIGF[4][0], 2);
  EXPECT_EQ(tables.ANTF[4][0], 3);
  EXPECT_EQ(f.ini.GetString("RIGCTL", "FREQF04M02"), "DEL");
  EXPECT_FALSE(f.ini.HasKey("RIGCTL", "RIGF04M02"));
  EXPECT_FALSE(f.ini.HasKey("RIGCTL", "FREQF03M00"));  // an empty cell writes nothing

  // The deleted built-in stays away when the dialog opens again.
  const PresetCells again = LoadPresetCells(f.ini);
  EXPECT_DOUBLE_EQ(PresetAt(again, 4, 2).frequency, -1);
  EXPECT_DOUBLE_EQ(PresetAt(again, 4, 0).frequency, 14.01);
  EXPECT_EQ(PresetAt(again, 4, 0).rig, 2);
}

TEST(BandModePresets, StoredTextsAndRigAssignment) {
  Ini f("FREQF04M00=14.0255\r\nFREQF03M00=abc\r\nFREQF03M02=10.12\r\nRIGF03M02=0\r\n");
  PresetCells cells = LoadPresetCells(f.ini);
  EXPECT_DOUBLE_EQ(PresetAt(cells, 4, 0).frequency, 14.0255);
  EXPECT_DOUBLE_EQ(PresetAt(cells, 3, 0).frequency, 0);  // no number: no preset
  EXPECT_EQ(PresetAt(cells, 3, 2).rig, 1);                 // a preset without a rig gets rig 1
  // Both band limits are inclusive: 0 to 8 reaches band 3 and leaves band 9 alone, and 10 to 12
  // below reaches band 12.
  AssignPresetRig(cells, 0, 8, 2);
  EXPECT_EQ(PresetAt(cells, 3, 2).rig, 2);
  EXPECT_EQ(PresetAt(cells, 9, 0).rig, 1);   // 50 MHz is not HF
  EXPECT_EQ(PresetAt(cells, 3, 0).rig, 0);   // no preset, no rig
  AssignPresetRig(cells, 10, 12, 3);
  EXPECT_EQ(PresetAt(cells, 12, 2).rig, 3);

  EXPECT_TRUE(PresetTextTunes("7.0100"));
  for (const char* none : {"", "DEL", "0", "-1", "x"}) EXPECT_FALSE(PresetTextTunes(none)) << none;
  // Band and mode are padded to two digits, so band 4, mode 0 gives FREQF04M00.
  EXPECT_EQ(PresetKey("ANTF", 12, 25), "ANTF12M25");
}

TEST(BandModePresets, PresetFileWriteAndRead) {
  Ini f;
  const PresetCells cells = LoadPresetCells(f.ini);
  const std::string text = PresetFileText(cells);
  const std::vector<std::string> lines = SplitLines(text);
  // 23 bands of 26 modes make 598 lines, empty cells included, so a line's position alone names
  // its cell.
  ASSERT_EQ(lines.size(), 598u);
  EXPECT_EQ(lines[104], "14.0100 1 0");  // line 105: band 4, mode 0
  EXPECT_EQ(lines[1], "0.0000 0 0");
  EXPECT_EQ(text.substr(0, 13), "1.8100 1 0\r\n0");

  // Written and read back: the same cells, through a real file.
  ASSERT_TRUE(WriteFileAtomic(f.dir.File("p.cf9"), text));
  PresetCells back{};
  ReadPresetFileText(*ReadWholeFile(f.dir.File("p.cf9")), back);
  EXPECT_EQ(PresetFileText(back), text);

  // LF lines without the last newline read alike.
  std::string lf = text;
  // Each pass drops one CR and keeps its LF; the loop ends when no CRLF pair is left.
  for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  lf.pop_back();
  PresetCells fromLf{};
  ReadPresetFileText(lf, fromLf);
  EXPECT_EQ(PresetFileText(fromLf), text);
}

TEST(BandModePresets, PresetFileOverTheWorkingCopy) {
  struct Case {
    const char* what;
    std::string file;
    int cell;
    double frequency;
    int rig, antenna;
  };
  std::string head;
  // 104 empty lines lead up to cell 4 * 26 + 0 = 104, so a case's next line lands on band 4, mode
  // 0.
  for (int i = 0; i < 104; ++i) head += "0.0000 0 0\r\n";
  const Case cases[] = {
      {"0 over a preset deletes it", head + "0.0000 1 0\r\n", 104, -1, 1, 0},
      {"another frequency replaces it", head + "14.0250 2 1\r\n", 104, 14.025, 2, 1},
      {"an empty cell takes the file's value", head + "0.0000 0 0\r\n-1.0000 0 0\r\n", 105, -1, 0, 0},
      {"garbage counts as 0", head + "abc def\r\n", 104, -1, 0, 0},
      {"a long line counts its first 128 characters", head + "14.0300 2 3 " + std::string(500, 'x') + "\r\n", 104,
       14.03, 2, 3},
      {"the cell after a long line is its own", head + "14.0300 2 3" + std::string(500, ' ') + "9\r\n7.0 1 0\r\n",
       105, 7.0, 1, 0},
      {"a frequency past 300 GHz leaves the cell", head + "1e308 1 0\r\n", 104, 14.01, 1, 0},
      {"a negative frequency other than -1 leaves the cell", head + "-14.025 1 0\r\n", 104, 14.01, 1, 0},
      {"nan leaves the cell", head + "nan 1 0\r\n", 104, 14.01, 1, 0},
      {"a rig past 4 leaves the cell", head + "14.0250 99999999999 0\r\n", 104, 14.01, 1, 0},
      {"an antenna past 3 leaves the cell", head + "14.0250 2 7\r\n", 104, 14.01, 1, 0},
  };
  for (const Case& c : cases) {
    PresetCells cells{};
    // Cells 104 and 105 start with presets, so a rejected line shows as 14.01 with rig 1 still
    // standing.
    PresetAt(cells, 4, 0) = {14.01, 1, 0};
    PresetAt(cells, 4, 1) = {14.2, 1, 0};
    ReadPresetFileText(c.file, cells);
    EXPECT_DOUBLE_EQ(cells[static_cast<std::size_t>(c.cell)].frequency, c.frequency) << c.what;
    EXPECT_EQ(cells[static_cast<std::size_t>(c.cell)].rig, c.rig) << c.what;
    EXPECT_EQ(cells[static_cast<std::size_t>(c.cell)].antenna, c.antenna) << c.what;
  }
  // A short file changes only its own cells.
  PresetCells cells{};
  for (BandModePreset& c : cells) c = {5.5, 2, 1};
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "7.0000 1 0\n";
  ReadPresetFileText(ten, cells);
  int changed = 0;
  for (const BandModePreset& c : cells) changed += c.frequency == 7.0 ? 1 : 0;
  EXPECT_EQ(changed, 10);
  EXPECT_DOUBLE_EQ(cells[10].frequency, 5.5);
  EXPECT_EQ(cells[597].rig, 2);
}

TEST(BandModePresets, SaveNames) {
  EXPECT_EQ(PresetFilePath("/d/presets"), "/d/presets.cf9");
  EXPECT_EQ(PresetFilePath("/d/presets.cf9"), "/d/presets.cf9");
  // The extension is compared case-sensitively, so .CF9 gets a second ending.
  EXPECT_EQ(PresetFilePath("/d/presets.CF9"), "/d/presets.CF9.cf9");
  EXPECT_EQ(PresetFilePath("a.b"), "a.b");  // 4 characters or fewer stay
}

}  // namespace
}  // namespace qbx
