/*
 * Computes what the band and mode pickers show and translates their results back into codes. Both
 * layouts first write the current choice's key as offered, then run the same template over a fixed
 * button table, which skips the buttons not offered and gives the rest consecutive cells. The band
 * layout afterwards adjusts captions and marks. Control ids and typed characters are looked up in
 * the same tables, so a button's code, id and shortcut are kept in one place.
 */
#include "view/PickerLayout.h"

#include "scoring/LogCounters.h"

#include "platform/IniStore.h"
#include "settings/catalogue/SettingsTable.h"

namespace qbx {

void MarkLoggedBands(FreqPickerInput& in, const QsoList& log) {
  const LogBandModeFlags flags = UpdateBandsModesInLog(log);
  in.markLoggedBands = true;
  // bandsInLog is indexed by band code, not by the button's place in the table.
  for (std::size_t b = 0; b < in.bandsInLog.size(); ++b) in.bandsInLog[b] = flags.band[b] != 0;
}

namespace {

constexpr const char* kSection = "FreqModeSet";

// Offered: the key reads exactly 1 (the catalogue's default when missing).
bool Offered(const IniStore& ini, std::string_view key) {
  // A key missing from both the file and the catalogue reads 0 and is not offered.
  const SettingDef* row = FindSetting(kSection, key);
  return ini.GetInt(kSection, std::string(key), row ? row->intDefault : 0) == 1;
}

std::string BandKeyOf(int band) { return std::string(SettingsBandKey(band)); }
std::string ModeKeyOf(int mode) { return std::string(SettingsModeName(mode)); }

// Drops the fraction toward zero, so 37.5 pixels become 37.
int Trunc(double v) { return static_cast<int>(v); }

template <std::size_t N>
PickerLayout Layout(const std::array<PickerButton, N>& table, double scale,
                    bool (*offered)(const IniStore&, int), const IniStore& ini, int current) {
  PickerLayout out;
  for (const PickerButton& b : table) {
    if (!offered(ini, b.code)) continue;
    // Counts only the buttons kept so far, so the grid closes up where a button is skipped. With
    // CW and FM offered but not SSB, FM takes cell 1.
    const int k = static_cast<int>(out.buttons.size());
    if (b.code == current) out.current = k;
    // The slot points into the caller's table, which must outlive the layout; the tables below are
    // static for that reason.
    out.buttons.push_back(PickerSlot{&b, PickerCell(k, scale), b.caption, false});
  }
  const int n = static_cast<int>(out.buttons.size());
  // n is one past the last button's cell, so Cancel follows directly, or takes cell 0 when nothing
  // is offered.
  out.cancel = PickerCell(n, scale);
  out.size = PickerDialogSize(n, scale);
  return out;
}

bool BandOffered(const IniStore& ini, int band) { return Offered(ini, BandKeyOf(band)); }
bool ModeOffered(const IniStore& ini, int mode) { return Offered(ini, ModeKeyOf(mode)); }

}  // namespace

const std::array<PickerButton, kBandCount>& FreqPickerButtons() {
  static const std::array<PickerButton, kBandCount> table = {{
      {22, 832, "136kHz", 0},  {0, 118, "1.9MHz", 0},  {1, 119, "3.5MHz", 0},  {2, 120, "7MHz", 0},
      {3, 121, "10MHz", 0},    {4, 122, "14MHz", 0},   {5, 123, "18MHz", 0},   {6, 124, "21MHz", 0},
      {7, 125, "24MHz", 0},    {8, 126, "28MHz", 0},   {9, 127, "50MHz", 0},   {10, 128, "144MHz", 0},
      {11, 129, "430MHz", 0},  {12, 130, "1200MHz", 0}, {13, 131, "2400MHz", 0}, {14, 132, "5600MHz", 0},
      {15, 133, "10GHz", 0},   {16, 134, "24GHz", 0},  {17, 135, "47GHz", 0},  {18, 136, "75GHz", 0},
      {19, 137, "77GHz", 0},   {20, 138, "135GHz", 0}, {21, 830, "248GHz", 0},
  }};
  return table;
}

const std::array<PickerButton, 26>& ModePickerButtons() {
  static const std::array<PickerButton, 26> table = {{
      {0, 112, "CW", 'C'},      {2, 114, "SSB", 'S'},     {3, 115, "FM", 'F'},     {4, 116, "AM", 'A'},
      {1, 113, "RTTY", 'R'},    {7, 119, "PSK", 'P'},     {6, 120, "SSTV", 'T'},   {5, 118, "ATV", 'V'},
      {8, 123, "GMSK", 'G'},    {9, 124, "MFSK", 'M'},    {10, 125, "QPSK", 'Q'},  {11, 126, "FSK", 'K'},
      {12, 127, "D-STAR", 'D'}, {13, 128, "C4FM", '4'},   {14, 129, "JT65", 'J'},  {15, 130, "JT9", '9'},
      {16, 131, "ISCAT", 'I'},  {17, 132, "FT8", '8'},    {18, 133, "JT4", '5'},   {19, 134, "QRA64", '7'},
      {20, 135, "MSK144", '1'}, {21, 136, "WSPR", 'W'},   {22, 137, "JTMS", 'B'},  {23, 140, "FT4", '2'},
      {24, 141, "FST4", '3'},   {25, 142, "FT2", '6'},
  }};
  return table;
}

PickerRect PickerCell(int k, double scale) {
  const int c = k / 6;
  const int r = k % 6;
  PickerRect rect;
  rect.left = Trunc((12 + 80 * c) * scale);
  rect.top = Trunc((9 + 41 * r) * scale);
  rect.right = rect.left + Trunc(72 * scale);
  rect.bottom = rect.top + Trunc(25 * scale);
  return rect;
}

PickerSize PickerDialogSize(int shown, double scale) {
  PickerSize size;
  // Dividing the count without Cancel still leaves room for it: with 6 buttons Cancel sits in cell
  // 6, the second column, and 6 / 6 adds that column, giving 184 at scale 1.
  size.width = Trunc((104 + 80 * (shown / 6)) * scale);
  // From six buttons on the first column is full and the height stays fixed; five buttons give 68
  // + 205 = 273.
  size.height = shown < 6 ? Trunc((68 + 41 * shown) * scale) : Trunc(287 * scale);
  return size;
}

PickerLayout LayoutFreqPicker(IniStore& ini, const FreqPickerInput& in) {
  // This changes the settings file, and must come before Layout reads the keys. The range test
  // keeps -1, no current band, from writing a key.
  if (in.band >= 0 && in.band < kBandCount) ini.WriteInt(kSection, BandKeyOf(in.band), 1);
  PickerLayout out = Layout(FreqPickerButtons(), in.scale, BandOffered, ini, in.band);
  for (PickerSlot& slot : out.buttons) {
    const int band = slot.button->code;
    // Only this caption depends on a setting; the others come from the table.
    if (band == kBand1R9) slot.caption = BandText(kBand1R9, in.show18);
    slot.marked = in.markLoggedBands && in.bandsInLog[static_cast<std::size_t>(band)];
  }
  return out;
}

PickerLayout LayoutModePicker(IniStore& ini, int mode, double scale) {
  // Same order as for the bands: written first, so that the current mode gets a button and
  // out.current can find it.
  if (mode >= 0 && mode < 26) ini.WriteInt(kSection, ModeKeyOf(mode), 1);
  return Layout(ModePickerButtons(), scale, ModeOffered, ini, mode);
}

// The two tables share control ids: 118 is 1.9MHz here and ATV among the modes, so a result must
// go to the function of its own picker.
int PickerBandOfResult(int result) {
  for (const PickerButton& b : FreqPickerButtons())
    if (b.control == result) return b.code;
  return -1;
}

int PickerModeOfResult(int result) {
  for (const PickerButton& b : ModePickerButtons())
    if (b.control == result) return b.code;
  return -1;
}

const PickerButton* ModePickerShortcut(const IniStore& ini, char typed) {
  // Only a to z are raised; digits such as '8' for FT8 pass unchanged.
  const char c = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
  // The first match ends the search, so a shortcut must stay unique in the table. 'q' finds QPSK,
  // and gives null if that mode is not offered.
  for (const PickerButton& b : ModePickerButtons())
    if (b.shortcut == c) return ModeOffered(ini, b.code) ? &b : nullptr;
  return nullptr;
}

}  // namespace qbx
