/*
 * Maps each font family to its keys in the [Font] section, reads them, and runs the menu commands
 * that change them. A caller finds a row by family name or command number and hands it to
 * ReadFontFamily or RunFontCommand. Both fill absent keys from the row, though a command may start
 * from other defaults than the windows use. FontPixelHeight then turns the size read into a
 * drawing height. Nothing is cached, so a window has to read its family again after a command.
 */
#include "settings/appearance/FontFamilies.h"

#include <cstdlib>
#include <string>

#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {
namespace {

constexpr auto kPx = FontHeightUnit::kPixels;
constexpr auto kPt = FontHeightUnit::kPoints;
constexpr auto kNo = FontHeightUnit::kNone;

// Counted in CP932 bytes, where a full-width character takes two, so 30 bytes hold 15 of them.
constexpr std::size_t kFaceMaxBytes = 30;

// clang-format off
constexpr FontFamilyRow kFontFamilyRows[] = {
    // family             face               size unit scaled command commandFace     commandSize
    {"Timer",             "Century",          48, kPx, true,  32845, nullptr,        0},
    {"EndTimer",          "Century",          48, kPx, true,  32964, nullptr,        0},
    {"BandMap",           "Century",          12, kPx, true,  33150, nullptr,        0},
    {"BandMapSub",        "Century",          12, kPx, true,  33184, nullptr,        0},
    {"Fkey",              "ＭＳ Ｐゴシック",  11, kPx, true,  33029, nullptr,        12},
    {"Multi",             "ＭＳ ゴシック",    13, kPx, true,  32778, nullptr,        0},
    {"Part",              "Century",          15, kPx, true,  32834, nullptr,        0},
    {"QsoWindow",         "Century",          15, kPx, true,  32972, nullptr,        0},
    {"Telnet",            "Century",          15, kPx, true,  33035, "Courier New",  0},
    {"TelnetButton",      "ＭＳ Ｐゴシック",  15, kPx, true,  0,     nullptr,        0},
    // The CW monitor keeps its size in points (0: the text follows the monitor's box).
    {"CWmon",             "Century",          0,  kPt, false, 33314, nullptr,        0},
    {"ANTsw",             "ＭＳ Ｐゴシック",  0,  kNo, false, 33425, nullptr,        0},
    {"CWButton",          "Century",          -11, kPx, false, 33013, nullptr,       11},
    {"AnalysysBand",      "Century",          16, kPx, true,  33075, nullptr,        0},
    {"Button",            "ＭＳ Ｐゴシック",  15, kPx, true,  32892, nullptr,        0},
    {"Disp",              "Century",          20, kPx, true,  32828, nullptr,        0},
    {"Dupe",              "ＭＳ ゴシック",    16, kPx, true,  32829, nullptr,        0},
    {"Freq",              "Century",          24, kPx, true,  32830, nullptr,        0},
    {"List",              "Century",          16, kPx, true,  32779, nullptr,        0},
    {"BandButton",        "ＭＳ Ｐゴシック",  15, kPx, true,  0,     nullptr,        0},
    {"Offine",            "ＭＳ ゴシック",    16, kPx, false, 0,     nullptr,        20},
    {"MMTTY",             "Century",          15, kPx, true,  0,     nullptr,        0},
    {"MMVARI",            "Century",          15, kPx, false, 0,     nullptr,        0},
    {"QTC",               "Courier New",      11, kPx, true,  0,     nullptr,        0},
    {"RY4Button",         "ＭＳ ゴシック",    12, kPx, true,  0,     nullptr,        0},
    {"RYCall",            "Arial",            0,  kNo, false, 0,     nullptr,        0},
    {"SmeterA",           "Arial",            16, kPx, true,  0,     nullptr,        0},
    {"SubOPclient",       "ＭＳ Ｐゴシック",  12, kPx, true,  0,     nullptr,        0},
    {"SubOPclientCall",   "Arial",            0,  kNo, false, 0,     nullptr,        0},
    {"SubOPserver",       "ＭＳ Ｐゴシック",  12, kPx, true,  0,     nullptr,        0},
    {"SubOPserverCall",   "Arial",            0,  kNo, false, 0,     nullptr,        0},
    // Face only: its window takes italic and weight from SubOPserverCall.
    {"SubOPcallRST",      "Arial",            0,  kNo, false, 0,     nullptr,        0},
};
// clang-format on

std::string Key(const char* what, const FontFamilyRow& row) { return std::string(what) + row.family; }

}  // namespace

std::span<const FontFamilyRow> FontFamilyRows() { return kFontFamilyRows; }

const FontFamilyRow* FontFamilyOf(std::string_view family) {
  for (const FontFamilyRow& row : kFontFamilyRows)
    if (family == row.family) return &row;
  return nullptr;
}

const FontFamilyRow* FontFamilyOfCommand(int command) {
  if (command == 32883) command = 32779;  // the QSO list's own font command
  // Rows without a menu command hold 0; without this test, command 0 would find TelnetButton, the
  // first of them.
  if (command == 0) return nullptr;
  for (const FontFamilyRow& row : kFontFamilyRows)
    if (row.command == command) return &row;
  return nullptr;
}

ChooserFont ReadFontFamily(const IniStore& ini, const FontFamilyRow& row) {
  ChooserFont f;
  f.face = CutCp932(ini.GetString("Font", Key("Font", row), J(row.face)), kFaceMaxBytes);
  // The sign is kept, so CWButton reads as -11 by default, and FontPixelHeight drops it later.
  // CWmon does have a size key, and its 0 is a real setting.
  f.height = row.unit == FontHeightUnit::kNone ? 0 : ini.GetInt("Font", Key("Size", row), row.size);
  f.italic = ini.GetInt("Font", Key("Italic", row), 0);
  // 400 is the normal weight on the Windows scale.
  f.weight = ini.GetInt("Font", Key("Weight", row), 400);
  return f;
}

int FontPixelHeight(const FontFamilyRow& row, int size, double scaleY) {
  // Widened before taking the absolute value, because the lowest int has no positive counterpart
  // in int.
  const long long magnitude = std::llabs(static_cast<long long>(size));
  // A factor of zero or less counts as 1. Size 15 with factor 1.5 gives 22.5, which is cut to 22
  // below.
  const double scaled = row.scaled ? static_cast<double>(magnitude) * (scaleY > 0 ? scaleY : 1.0)
                                   : static_cast<double>(magnitude);
  if (scaled < 1.0) return 1;
  if (scaled > 4096.0) return 4096;  // a damaged key makes no giant font
  return static_cast<int>(scaled);
}

bool RunFontCommand(IniStore& ini, IFontChooser& chooser, const FontFamilyRow& row) {
  ChooserFont initial;
  // Telnet is the row with a command face: its chooser starts from Courier New, while its windows
  // fall back to Century.
  initial.face = CutCp932(ini.GetString("Font", Key("Font", row), J(row.commandFace ? row.commandFace : row.face)),
                          kFaceMaxBytes);
  // For absent keys the chooser may start from another size than the windows use: Fkey offers 12
  // against 11, and CWButton 11 against -11.
  if (row.unit != FontHeightUnit::kNone)
    initial.height = ini.GetInt("Font", Key("Size", row), row.commandSize != 0 ? row.commandSize : row.size);
  initial.italic = ini.GetInt("Font", Key("Italic", row), 0);
  initial.weight = ini.GetInt("Font", Key("Weight", row), 400);
  const std::optional<ChooserFont> chosen = chooser.ChooseFont(initial, row.unit);
  // Cancel leaves before the batch begins, so the file stays untouched.
  if (!chosen) return false;
  ini.BeginBatch();
  ini.WriteString("Font", Key("Font", row), CutCp932(chosen->face, kFaceMaxBytes));
  // The size goes out without its sign, so a choice of -16 is stored as 16. A family without a
  // size gets no key that ReadFontFamily would ignore.
  if (row.unit != FontHeightUnit::kNone)
    ini.WriteInt("Font", Key("Size", row), std::llabs(static_cast<long long>(chosen->height)));
  ini.WriteInt("Font", Key("Italic", row), chosen->italic != 0 ? 1 : 0);
  ini.WriteInt("Font", Key("Weight", row), std::llabs(static_cast<long long>(chosen->weight)));
  ini.EndBatch();
  return true;
}

}  // namespace qbx
