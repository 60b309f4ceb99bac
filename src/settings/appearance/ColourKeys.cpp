/*
 * Ties the colour dialog's buttons, swatches and reset buttons to settings keys through one static
 * table, and moves the colours between the settings file and a value object. That object keeps its
 * colours in table order, so ReadColourDialogValues has to fill it before Of, ResetColourGroup or
 * SwatchColour look into it. Edits stay in the object until WriteColourDialogValues stores them in
 * one batch. CustomColoursOf and ReloadViewColours read the file instead, so they see saved
 * colours and not pending edits.
 */
#include "settings/appearance/ColourKeys.h"

#include <algorithm>

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {
namespace {

constexpr ColorRef kText = kSystemWindowTextColour;  // system colour 8
constexpr ColorRef kWindow = kSystemWindowColour;    // system colour 5

// clang-format off
constexpr ColourKeyRow kRows[] = {
    // group                   button caption              swatch section         key               default                       reset  reset value
    {"点数表示",               794, "通常文字",            796, "TextColor",   "PointNor",       kText,                        822, kText},
    {"点数表示",               795, "総得点",              797, "TextColor",   "PointPoint",     MakeColorRef(0, 0, 255),      822, MakeColorRef(0, 0, 255)},
    {"メインWindow",           833, "周波数ﾓｰﾄﾞ",          832, "MainColor",   "Freq",           MakeColorRef(20, 20, 255),    838, MakeColorRef(20, 20, 255)},
    {"メインWindow",           834, "時計",                835, "MainColor",   "Clock",          MakeColorRef(0, 64, 0),       838, MakeColorRef(0, 64, 0)},
    {"メインWindow",           836, "ﾃﾞｭﾌﾟ/ﾏﾙﾁ",           837, "MainColor",   "Dupe",           MakeColorRef(255, 0, 0),      838, MakeColorRef(255, 0, 0)},
    {"メインWindow",           854, "CW WPM",              855, "MainColor",   "WPM",            MakeColorRef(128, 128, 64),   838, MakeColorRef(128, 128, 64)},
    {"グラフ表示",             811, "横軸",                810, "GraphColor",  "Nor",            kText,                        824, kText},
    {"グラフ表示",             805, "時間毎QSO",           804, "GraphColor",  "Time",           MakeColorRef(10, 250, 10),    824, MakeColorRef(10, 250, 10)},
    {"グラフ表示",             806, "累積QSO",             807, "GraphColor",  "Total",          MakeColorRef(10, 10, 250),    824, MakeColorRef(10, 10, 250)},
    {"グラフ表示",             808, "過去ﾓﾃﾞﾙ",            809, "GraphColor",  "Ref",            MakeColorRef(100, 100, 100),  824, MakeColorRef(100, 100, 100)},
    {"ﾊﾟｰｼｬﾙﾁｪｯｸ表示",         817, "ﾃﾞｭﾌﾟ文字",           816, "PartColor",   "Char",           MakeColorRef(255, 0, 0),      823, MakeColorRef(255, 0, 0)},
    {"ﾊﾟｰｼｬﾙﾁｪｯｸ表示",         818, "ﾃﾞｭﾌﾟ背景",           819, "PartColor",   "Back",           MakeColorRef(255, 255, 0),    823, MakeColorRef(255, 255, 0)},
    {"ﾊﾟｰｼｬﾙﾁｪｯｸ表示",         886, "他Band文字",          887, "PartColor",   "CharOBand",      kText,                        823, kText},
    {"ﾊﾟｰｼｬﾙﾁｪｯｸ表示",         888, "他Band背景",          889, "PartColor",   "BackOBand",      MakeColorRef(179, 255, 179),  823, MakeColorRef(179, 255, 179)},
    {"ﾊﾟｰｼｬﾙﾁｪｯｸ表示",         890, "1文字違局",           891, "PartColor",   "CharSimilar",    MakeColorRef(0, 0, 250),      823, MakeColorRef(0, 0, 250)},
    {"マルチ表示",             799, "通常文字",            798, "TextColor",   "MultiNor",       kText,                        820, kText},
    {"マルチ表示",             800, "QSO済",               801, "TextColor",   "MultiQSO",       MakeColorRef(180, 180, 180),  820, MakeColorRef(180, 180, 180)},
    {"マルチ表示",             802, "情報",                803, "TextColor",   "MultiInfo",      MakeColorRef(0, 0, 255),      820, MakeColorRef(0, 0, 255)},
    {"RTTY",                   845, "通常文字",            844, "RTTYColor",   "Char",           kText,                        843, kText},
    {"RTTY",                   858, "自局Call",            859, "RTTYColor",   "MyCall",         MakeColorRef(0, 0, 250),      843, MakeColorRef(0, 0, 250)},
    {"RTTY",                   860, "ﾊﾟｰｼｬﾙ",              861, "RTTYColor",   "Partial",        MakeColorRef(250, 0, 0),      843, MakeColorRef(250, 0, 0)},
    {"RTTY",                   862, "他Band",              863, "RTTYColor",   "OtherBand",      MakeColorRef(0, 250, 0),      843, MakeColorRef(0, 250, 0)},
    {"RTTY",                   864, "Callらしい",          865, "RTTYColor",   "Call",           MakeColorRef(66, 0, 183),     843, MakeColorRef(66, 0, 183)},
    {"RTTY",                   866, "Dupe局",              867, "RTTYColor",   "Dupe",           MakeColorRef(150, 150, 150),  843, MakeColorRef(150, 150, 150)},
    {"RTTY",                   847, "QTC受信",             846, "QSOWinColor", "QTC",            MakeColorRef(60, 240, 120),   0,   0},
    {"印刷文字色",             813, "書式",                812, "PrintColor",  "Nor",            MakeColorRef(128, 128, 128),  821, MakeColorRef(240, 10, 10)},
    {"印刷文字色",             814, "QSOデータ",           815, "PrintColor",  "QSO",            0,                            821, 0},
    {"周波数ﾘｽﾄ/BandMap",      839, "Dupe文字",            831, "QSOWinColor", "Dupe",           MakeColorRef(160, 160, 160),  840, MakeColorRef(160, 160, 160)},
    {"周波数ﾘｽﾄ/BandMap",      826, "一致時背景",          825, "QSOWinColor", "Call",           MakeColorRef(255, 255, 0),    840, MakeColorRef(255, 255, 0)},
    {"周波数ﾘｽﾄ/BandMap",      827, "VFO文字",             828, "QSOWinColor", "VFO",            MakeColorRef(0, 0, 255),      840, MakeColorRef(0, 0, 255)},
    {"周波数ﾘｽﾄ/BandMap",      829, "MyFreq文字",          830, "QSOWinColor", "MyFreq",         MakeColorRef(0, 255, 0),      840, MakeColorRef(0, 255, 0)},
    {"周波数ﾘｽﾄ/BandMap",      849, "BandMap軸",           848, "QSOWinColor", "Ruler",          MakeColorRef(150, 250, 10),   840, MakeColorRef(150, 250, 10)},
    {"周波数ﾘｽﾄ/BandMap",      851, "NewMulti",            850, "QSOWinColor", "NewMulti",       MakeColorRef(0, 255, 255),    840, MakeColorRef(0, 255, 255)},
    {"周波数ﾘｽﾄ/BandMap",      856, "自局入力",            857, "QSOWinColor", "MyInput",        MakeColorRef(124, 96, 53),    840, MakeColorRef(124, 96, 53)},
    {"周波数ﾘｽﾄ/BandMap",      878, "強調Call",            877, "QSOWinColor", "BoldCall",       MakeColorRef(243, 152, 0),    840, MakeColorRef(243, 152, 0)},
    {"周波数ﾘｽﾄ/BandMap",      902, "鮮度落ち",            903, "QSOWinColor", "Freshness",      MakeColorRef(90, 90, 90),     840, MakeColorRef(90, 90, 90)},
    {"方向表示矢印",           868, "矢印色",              869, "TextColor",   "DIRECTION",      MakeColorRef(255, 0, 0),      0,   0},
    {"方向表示矢印",           879, "矢印色DB",            880, "TextColor",   "DIRECTIONRight", MakeColorRef(0, 0, 250),      0,   0},
    {"Window背景色",           842, "背景色",              841, "QSOWinColor", "Dialog",         kWindow,                      0,   0},
    {"Window背景色",           900, "Focus背景",           899, "MainColor",   "FocusEditBox",   MakeColorRef(211, 237, 251),  901, MakeColorRef(211, 237, 251)},
    // The dialog's default; the partial-check window reads the key with its own (16750899).
    {"PCK選択行背景色",        895, "背景色",              894, "PartColor",   "PckBack",        MakeColorRef(0, 200, 200),    896, MakeColorRef(51, 153, 255)},
    {"QSOデータ１行毎",        852, "背景色",              853, "TextColor",   "QSO",            MakeColorRef(230, 230, 230),  0,   0},
    {"SO2R",                   870, "Rig1選択",            871, "SO2RColor",   "Rig1",           MakeColorRef(0, 0, 250),      876, MakeColorRef(0, 0, 250)},
    {"SO2R",                   872, "Rig2選択",            873, "SO2RColor",   "Rig2",           MakeColorRef(0, 250, 0),      876, MakeColorRef(0, 250, 0)},
    {"SO2R",                   874, "Stereo",              875, "SO2RColor",   "Stereo",         MakeColorRef(0, 128, 128),    876, MakeColorRef(0, 128, 128)},
    {"選択されたボタン",       881, "選択色",              882, "MainColor",   "BtnSel",         MakeColorRef(150, 255, 150),  883, MakeColorRef(150, 255, 150)},
    {"S メータ",               884, "針の色",              885, "MainColor",   "SmeterV",        MakeColorRef(255, 16, 16),    0,   0},
    {"今月開催コンテスト",     892, "文字色",              893, "MainColor",   "thisMonth",      MakeColorRef(30, 30, 200),    0,   0},
    {"Call欄Partial Chk発見",  897, "背景色",              898, "MainColor",   "FindPartial",    MakeColorRef(150, 255, 150),  0,   0},
};

// The defaults match the member initialisers of ColourDialogValues (1, 0, 0), so a
// default-constructed object and a file without these keys agree on the flags.
constexpr ColourFlagRow kFlags[] = {
    {kColourFlagSystem, "標準色(System)", "QSOWinColor", "System", 1},
    {kColourFlagPartUser, "背景色指定", "PartColor", "User", 0},
    {kColourFlagFocus, "Focus色指定", "MainColor", "FocusColorON", 0},
};

// Each entry is named by at least one row of kRows. A new reset button has to be entered here as
// well, or ResetColourGroup refuses it.
constexpr int kResetButtons[] = {822, 838, 824, 823, 820, 843, 821, 840, 876, 883, 896, 901};

// The custom-colour sets: the buttons whose saved colours a button's chooser offers. A button
// in no set offers its own key alone.
constexpr int kSetPoint[] = {794, 795};
constexpr int kSetMain[] = {833, 834, 836};
// 854 shares its group box and reset button 838 with the three buttons above, but its chooser
// offers its own colour alone.
constexpr int kSetWpm[] = {854};
constexpr int kSetGraph[] = {811, 805, 806, 808};
constexpr int kSetPartDupe[] = {817, 818};
constexpr int kSetPartOtherBand[] = {886, 888};
// Offered by 890 only: its own colour first, then the background of 888. Button 888 itself offers
// the pair 886 and 888.
constexpr int kSetPartSimilar[] = {890, 888};
constexpr int kSetMulti[] = {799, 800, 802};
// 847 is in the same group box but stores its colour in another section and has no reset button;
// it gets a set of its own.
constexpr int kSetRtty[] = {845, 858, 860, 862, 864, 866};
constexpr int kSetQtc[] = {847};
constexpr int kSetPrint[] = {813, 814};
// 856 and 902 belong to the same group and reset button 840 but are in no set, so each offers only
// its own colour.
constexpr int kSetBandMap[] = {839, 826, 827, 829, 849, 851, 878};
constexpr int kSetDirection[] = {868, 879};
constexpr int kSetSo2r[] = {870, 872, 874};
// clang-format on

struct CustomSet {
  std::span<const int> members;  // whose colours the chooser offers
  std::span<const int> users;    // the buttons that offer them
};
constexpr int kUsePoint[] = {794, 795};
constexpr int kUseMain[] = {833, 834, 836};
constexpr int kUsePartDupe[] = {817, 818};
constexpr int kUsePartOtherBand[] = {886, 888};
constexpr int kUsePartSimilar[] = {890};
constexpr int kUseBandMap[] = {839, 826, 827, 829, 849, 851, 878};
// Members and users are separate lists because they can differ, as for 890. No button is a user of
// two sets; keep it so, since the lookup in CustomColoursOf lets the last match win.
const CustomSet kSets[] = {
    {kSetPoint, kUsePoint},       {kSetMain, kUseMain},           {kSetWpm, kSetWpm},
    {kSetGraph, kSetGraph},       {kSetPartDupe, kUsePartDupe},   {kSetPartOtherBand, kUsePartOtherBand},
    {kSetPartSimilar, kUsePartSimilar}, {kSetMulti, kSetMulti},   {kSetRtty, kSetRtty},
    {kSetQtc, kSetQtc},           {kSetPrint, kSetPrint},         {kSetBandMap, kUseBandMap},
    {kSetDirection, kSetDirection}, {kSetSo2r, kSetSo2r},
};

// Gives the position shared by kRows and ColourDialogValues::colours. An unknown button yields the
// row count, one past the last index, which callers must treat as not found.
std::size_t RowIndex(int button) {
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].button == button) return i;
  return std::size(kRows);
}

// A colour is stored as one plain integer, hence the cast of the default on the way in and of the
// result on the way out.
ColorRef ReadColour(const IniStore& ini, const ColourKeyRow& row) {
  return static_cast<ColorRef>(ini.GetInt(row.section, row.key, static_cast<int>(row.def)));
}

// Covers the sections used by kRows and kFlags, compared exactly and with case. A row added in a
// new section needs its name here too, or ReloadViewColours would pass over that section.
bool IsColourSection(std::string_view section) {
  for (const char* s : {"MainColor", "TextColor", "QSOWinColor", "PartColor", "SO2RColor", "RTTYColor",
                        "GraphColor", "PrintColor"})
    if (section == s) return true;
  return false;
}

}  // namespace

// These spans view static tables, so they stay valid for the whole run.
std::span<const ColourKeyRow> ColourKeyRows() { return kRows; }
std::span<const ColourFlagRow> ColourFlagRows() { return kFlags; }
std::span<const int> ColourResetButtons() { return kResetButtons; }

// The pointer leads into the static table: it may be kept, and nobody has to free it.
const ColourKeyRow* ColourRowOfButton(int button) {
  const std::size_t i = RowIndex(button);
  return i < std::size(kRows) ? &kRows[i] : nullptr;
}

// Swatches have their own numbers: 796 finds the row of button 794, while ColourRowOfButton(796)
// gives nullptr.
const ColourKeyRow* ColourRowOfSwatch(int swatch) {
  for (const ColourKeyRow& row : kRows)
    if (row.swatch == swatch) return &row;
  return nullptr;
}

// The at() call throws std::out_of_range for a number that is no colour button, and for every
// button while colours is still empty, as in a default-constructed object. The returned reference
// holds only until the vector is resized.
ColorRef& ColourDialogValues::Of(int button) { return colours.at(RowIndex(button)); }
ColorRef ColourDialogValues::Of(int button) const { return colours.at(RowIndex(button)); }

// Any number other than 925 and 926 ends at focusOn, so pass only one of the three flag ids.
int& ColourDialogValues::Flag(int checkBox) {
  return checkBox == kColourFlagSystem ? system : checkBox == kColourFlagPartUser ? partUser : focusOn;
}
int ColourDialogValues::Flag(int checkBox) const {
  return checkBox == kColourFlagSystem ? system : checkBox == kColourFlagPartUser ? partUser : focusOn;
}

ColourDialogValues ReadColourDialogValues(const IniStore& ini) {
  ColourDialogValues v;
  // Appending in table order is what makes colours[i] belong to kRows[i]; Of, the write and the
  // reset all depend on it.
  for (const ColourKeyRow& row : kRows) v.colours.push_back(ReadColour(ini, row));
  // The integer is kept as read, not reduced to 0 or 1. The later tests compare with 1, so a
  // stored 2 counts as off.
  for (const ColourFlagRow& flag : kFlags) v.Flag(flag.checkBox) = ini.GetInt(flag.section, flag.key, flag.def);
  return v;
}

// The batch turns the many key writes into one write of the file, and its end supplies the result,
// so no path may leave between the two calls.
bool WriteColourDialogValues(IniStore& ini, const ColourDialogValues& values) {
  ini.BeginBatch();
  // The second bound lets a short object through: only the colours it has are written, and with an
  // empty vector just the three flags.
  for (std::size_t i = 0; i < std::size(kRows) && i < values.colours.size(); ++i)
    ini.WriteInt(kRows[i].section, kRows[i].key, static_cast<long long>(values.colours[i]));
  // The colours above are written whatever the flags say, so the background chosen with 842
  // survives in the file while the System flag hides it.
  for (const ColourFlagRow& flag : kFlags) ini.WriteInt(flag.section, flag.key, values.Flag(flag.checkBox));
  return ini.EndBatch();
}

// Changes only the object; the file and the three flags stay as they are. A group here means the
// rows that name this reset button: 838 resets 833, 834, 836 and 854.
bool ResetColourGroup(ColourDialogValues& values, int resetButton) {
  // This test also keeps out 0, which would otherwise match the rows that have no reset button and
  // set them to their unused reset value.
  if (std::find(std::begin(kResetButtons), std::end(kResetButtons), resetButton) == std::end(kResetButtons))
    return false;
  // The reset value can differ from the default for an absent key: 813 defaults to (128, 128, 128)
  // but resets to (240, 10, 10), and 895 goes from (0, 200, 200) to (51, 153, 255).
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].resetButton == resetButton) values.colours.at(i) = kRows[i].reset;
  return true;
}

// With none of the keys in the file, button 890 gets (0, 0, 250) in slot 0, (179, 255, 179) from
// 888 in slot 1 and white in the other 14. A number that is no colour button gets 16 whites.
std::array<ColorRef, 16> CustomColoursOf(const IniStore& ini, int button) {
  std::array<ColorRef, 16> custom;
  custom.fill(MakeColorRef(255, 255, 255));
  std::span<const int> members;
  for (const CustomSet& set : kSets)
    if (std::find(set.users.begin(), set.users.end(), button) != set.users.end()) members = set.members;
  // Declared at function level because members may point at it until the loop below ends.
  const int own[] = {button};
  if (members.empty()) members = own;
  std::size_t slot = 0;
  // The slot advances only for a member that has a row, so the colours stay packed at the front,
  // and the size test keeps a longer set from writing past the 16 slots.
  for (int member : members)
    if (const ColourKeyRow* row = ColourRowOfButton(member); row && slot < custom.size())
      custom[slot++] = ReadColour(ini, *row);
  return custom;
}

ColorRef SwatchColour(const ColourDialogValues& values, int swatch) {
  const ColourKeyRow* row = ColourRowOfSwatch(swatch);
  // An unknown swatch shows 0, which is black.
  if (!row) return 0;
  // The flags work in opposite directions: System hides the chosen colour when it is 1, the other
  // two when they are not 1. Only the displayed value is replaced, so switching the flag brings
  // the chosen colour back. With the default flags, all three swatches show system colours.
  if (row->button == kColourButtonDialog && values.system == 1) return kSystemWindowColour;
  if (row->button == kColourButtonPckBack && values.partUser != 1) return kSystemInactiveBorderColour;
  if (row->button == kColourButtonFocus && values.focusOn != 1) return kSystemWindowColour;
  return values.Of(row->button);
}

// Mirrors SwatchColour: a colour button is disabled exactly while its swatch shows a system colour
// in place of the chosen one. Reset buttons 896 and 901 follow their colour buttons; 842 has none.
// Change the conditions in both methods together.
bool ColourButtonEnabled(const ColourDialogValues& values, int button) {
  if (button == kColourButtonDialog) return values.system != 1;
  if (button == kColourButtonPckBack || button == 896) return values.partUser == 1;
  if (button == kColourButtonFocus || button == 901) return values.focusOn == 1;
  return true;
}

// Walks the settings catalogue and not kRows, so it also reaches entries in the colour sections
// that the dialog does not offer, and absent keys take the catalogue's defaults. Call it after
// WriteColourDialogValues, since pending edits are not visible to it.
void ReloadViewColours(const IniStore& ini, ViewSettings& settings) {
  for (const SettingDef& d : SettingsTable()) {
    if (!IsColourSection(d.Section())) continue;
    // An entry is either a colour or an integer field of the view settings, such as a flag; one
    // that yields neither pointer is skipped.
    if (ColorRef* colour = d.ColourIn(settings)) *colour = static_cast<ColorRef>(ini.GetInt(d.Section(), d.Key(), d.intDefault));
    else if (int* value = d.IntIn(settings)) *value = ReadIntSetting(ini, d.Section(), d.Key());
  }
}

}  // namespace qbx
