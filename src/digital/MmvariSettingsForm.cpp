/*
 * Fills the settings dialog's values from the stored settings, the modem's own lists and the
 * system's ports and sound devices, and writes them back to [MMVARI]. Each mode row takes its
 * engine mode first, because the speed list is built from that text. The combo boxes mostly find a
 * stored value by prefix, so the order of their items decides which one is selected. On saving,
 * the rows are put back into mode index order and the sound list positions are turned back into
 * card numbers.
 */
#include "digital/MmvariSettingsForm.h"

#include <cstdio>

#include "digital/MmvariModes.h"
#include "digital/MmvariSettings.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

constexpr const char* kSection = "MMVARI";
// The dialog's own defaults of the speed keys (the window reads "62.5", "125.0" and "75").
constexpr const char* kRowSpeedDefault[6] = {"45.45", "75.00", "31.25", "62.50", "125.00", "62.50"};
// Bounds the count the modem reports, so that a wild value cannot make the mode list loop run on.
constexpr int kMaxEngineModes = 256;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// An empty prefix matches every item, so an empty stored text selects the first item of a list.
bool BeginsWith(std::string_view item, std::string_view prefix) {
  if (prefix.size() > item.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(item[i]) != Lower(prefix[i])) return false;
  return true;
}

std::string Fixed2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// A value holding another type counts as 0, which leaves the engine mode list empty when the modem
// gives no integer count.
int Int32Of(const MmvariValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  return 0;
}

MmvariCombo ListOf(std::vector<std::string> items) {
  MmvariCombo c;
  c.items = std::move(items);
  return c;
}

// "Default" is item 0 whatever the devices report. Each device with an error raises its own
// warning box while the form is still loading.
MmvariCombo SoundList(const std::vector<MmvariSoundDevice>& devices, const char* which, IMessageBox& box) {
  MmvariCombo c;
  c.items.push_back("Default");
  for (const MmvariSoundDevice& d : devices) {
    if (d.error == 0) {
      c.items.push_back(d.name);
      continue;
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, " mmr = 0x%08x", d.error);
    box.Show(J("サウンドカード(") + which + J(")が見つかりません") + buf, "", MB_OK | MB_ICONEXCLAMATION);
  }
  return c;
}

}  // namespace

void MmvariCombo::Select(int index) {
  // An index outside the list, -1 included, clears the selection and the text together, so the box
  // never keeps the text of an earlier item.
  if (index < 0 || index >= static_cast<int>(items.size())) {
    selected = -1;
    text.clear();
    return;
  }
  selected = index;
  text = items[index];
}

void MmvariCombo::SelectFirstBeginning(std::string_view prefix) {
  // The first match in list order wins: an AFC width of 100 selects "100" because it stands before
  // "1000".
  for (std::size_t i = 0; i < items.size(); ++i)
    if (BeginsWith(items[i], prefix)) return Select(static_cast<int>(i));
  Select(-1);
}

std::vector<std::string> MmvariEngineModes(IMmvariModem& modem) {
  int count = Int32Of(modem.Get(mmvari::kEngineModeCount));
  if (count < 0) count = 0;
  if (count > kMaxEngineModes) count = kMaxEngineModes;
  std::vector<std::string> modes;
  for (int i = 0; i < count; ++i) modes.push_back(MmvariValueText(modem.Get(mmvari::kEngineModeName, i)));
  return modes;
}

// Needs the row's engine text and savedSpeed set beforehand, and has to run again when the engine
// text changes. savedSpeed itself is left alone, so going back to an earlier engine mode finds the
// same speed again. A stored "62.5" selects "62.50" by prefix; a speed the new list lacks leaves
// the box empty.
void FillMmvariSpeeds(MmvariModeRow& row) {
  row.speed.items.clear();
  for (double v : MmvariSpeedChoices(MmvariModeTextToModeCode(row.engine.text))) row.speed.items.push_back(Fixed2(v));
  row.speed.SelectFirstBeginning(row.savedSpeed);
}

MmvariSettingsForm LoadMmvariSettingsForm(const IniStore& ini, IMmvariModem& modem, int callDisp,
                                          const std::vector<int>& comPorts, const std::vector<MmvariSoundDevice>& inputs,
                                          const std::vector<MmvariSoundDevice>& outputs, IMessageBox& box) {
  const MmvariSettings stored = LoadMmvariSettings(ini);
  MmvariSettingsForm f;
  const std::vector<std::string> engineModes = MmvariEngineModes(modem);
  for (std::size_t r = 0; r < f.rows.size(); ++r) {
    MmvariModeRow& row = f.rows[r];
    row.mode = kMmvariPickerModes[r];
    const MmvariSettings::Mode& m = stored.modes[static_cast<std::size_t>(SaneMmvariModeIndex(row.mode))];
    row.name = m.name;
    const std::string saved = m.engineMode;
    row.engine.items = engineModes;
    // The engine mode needs an exact match, unlike the prefix search of the other boxes. A saved
    // mode the modem does not offer falls back to the modem's first.
    int found = -1;
    for (std::size_t i = 0; i < engineModes.size() && found < 0; ++i)
      if (engineModes[i] == saved) found = static_cast<int>(i);
    if (found >= 0) row.engine.Select(found);
    else if (!engineModes.empty()) row.engine.Select(0);
    else row.engine.text = saved;  // no modem to offer modes: the saved one stays
    // The default goes by row, not by mode index: row 1 shows mode 4 and takes "75.00".
    row.savedSpeed = m.speedStored ? m.speed : kRowSpeedDefault[r];
    FillMmvariSpeeds(row);
  }

  f.hpf = stored.hpf;
  f.callDisp = callDisp;
  f.afcWidth = ListOf({"0", "25", "50", "100", "150", "200", "300", "500", "1000", "2000"});
  // A stored width that begins no item leaves this box empty; the ATC range below behaves the same
  // way.
  f.afcWidth.SelectFirstBeginning(std::to_string(stored.afcWidth));
  f.afcLevel = std::to_string(stored.afcLevel);
  f.iir = stored.iir != 0 ? 1 : 0;
  f.fftType = stored.fftType != 0 ? 1 : 0;
  f.atcLevel = std::to_string(stored.atcLevel);
  f.atcRange = ListOf({"15000", "25000", "40000", "50000"});
  f.atcRange.SelectFirstBeginning(std::to_string(stored.atcRange));
  for (int i = 0; i < 3; ++i) {
    const MmvariSettings::ScanRange& r = stored.scans[static_cast<std::size_t>(i)];
    f.scan[i].enable = r.enable;
    f.scan[i].start = r.start;
    f.scan[i].end = r.end;
    f.scan[i].step = r.step;
  }
  f.scanPeriod = stored.scanPeriod;

  // The order matters to the prefix search: COM1 has to stand before COM10 and EXTFSK before
  // EXTFSK64, or the shorter name would select the longer one.
  std::vector<std::string> ports{"NONE"};
  for (int n : comPorts) ports.push_back("COM" + std::to_string(n));
  for (const char* extra : {"EXTFSK", "EXTFSK64", "fsk8250", "usbif4cw"}) ports.push_back(extra);
  f.port = ListOf(std::move(ports));
  f.port.SelectFirstBeginning(stored.com);
  f.pttLock = stored.pttLock;
  f.pttRts = stored.pttRts;
  f.pttDtr = stored.pttDtr;
  f.comFsk = stored.comFsk;
  f.comFskInvert = stored.comFskInvert;
  f.dout = stored.dout;
  // The output level is held within 0-32767, so a stored 40000 is shown as 32767. Saving writes
  // the form's number as it is.
  if (f.dout < 0) f.dout = 0;
  if (f.dout > 32767) f.dout = 32767;

  f.rxClock = ListOf({"6000", "8000", "11025", "11100", "12000", "18000", "22050", "24000", "44100", "48000", "50000"});
  // The text is set directly and no item is selected, so a clock outside the list is shown too;
  // 11025 appears as "11025.00".
  f.rxClock.text = Fixed2(MmvariNumber(stored.rxClock));
  f.txClock = ListOf({"0", "74.50", "-74.50"});
  f.txClock.text = Fixed2(MmvariNumber(stored.txClock));
  f.baseCarrier = std::to_string(stored.baseCarrier);
  f.soundIn = SoundList(inputs, "In", box);
  // Moves card numbers past "Default": -1 becomes item 0 and card 0 becomes item 1. Saving takes
  // the 1 off again.
  f.soundIn.Select(stored.soundIn + 1);
  f.soundOut = SoundList(outputs, "Out", box);
  f.soundOut.Select(stored.soundOut + 1);
  f.soundInChannel = stored.soundInChannel;
  f.frequencyDisplay = stored.frequencyDisplay;
  return f;
}

void SaveMmvariSettingsForm(IniStore& ini, const MmvariSettingsForm& f) {
  // Lives until the function returns, so that all the writes below fall within the one batch.
  const IniStore::Batch batch(ini);
  auto text = [&ini](const std::string& key, const std::string& value, std::size_t max) {
    ini.WriteString(kSection, key, CutCp932(value, max));
  };
  auto integer = [&ini](const std::string& key, const std::string& value) {
    ini.WriteInt(kSection, key, MmvariInteger(value));
  };
  ini.WriteInt(kSection, "RTTY_IIR", f.iir);
  ini.WriteInt(kSection, "RTTY_FFTtype", f.fftType);
  // The rows' keys go by mode index.
  std::array<const MmvariModeRow*, kMmvariModeCount> byMode{};
  // Rows stand in the order 0, 4, 1, 2, 3, 5 while keys are written for modes 0 to 5, all names
  // first, then engine modes, then speeds. A mode no row carries stays null and its keys are left
  // untouched. The pointers refer into f and are used only during this call.
  for (const MmvariModeRow& row : f.rows) byMode[SaneMmvariModeIndex(row.mode)] = &row;
  for (int m = 0; m < kMmvariModeCount; ++m)
    if (byMode[m]) text(MmvariModeKeysOf(m).nameKey, byMode[m]->name, 63);
  for (int m = 0; m < kMmvariModeCount; ++m)
    if (byMode[m]) text(MmvariModeKeysOf(m).modeKey, byMode[m]->engine.text, 63);
  for (int m = 0; m < kMmvariModeCount; ++m)
    if (byMode[m]) text(MmvariModeKeysOf(m).speedKey, byMode[m]->speed.text, 63);
  ini.WriteInt(kSection, "HPF", f.hpf ? 1 : 0);
  ini.WriteInt(kSection, "CALLDISP", f.callDisp ? 1 : 0);
  integer("AFCW", f.afcWidth.text);
  integer("AFCL", f.afcLevel);
  integer("ATCT", f.atcRange.text);
  integer("ATCL", f.atcLevel);
  static constexpr const char* kScanSuffix[3] = {"", "1", "2"};
  for (int i = 0; i < 3; ++i) {
    const std::string s = kScanSuffix[i];
    ini.WriteInt(kSection, "SCANENABLE" + std::to_string(i), f.scan[i].enable ? 1 : 0);
    text("SCANSTART" + s, f.scan[i].start, 63);
    text("SCANEND" + s, f.scan[i].end, 63);
    text("SCANSTEP" + s, f.scan[i].step, 63);
    // The period belongs to no single range; it is written once, between the first range's keys
    // and the second's, to keep the dialog's order.
    if (i == 0) text("SCANPERIOD", f.scanPeriod, 63);
  }
  text("COM", f.port.text, 63);
  ini.WriteInt(kSection, "PTTLOCK", f.pttLock ? 1 : 0);
  ini.WriteInt(kSection, "COMFSK", f.comFsk ? 1 : 0);
  ini.WriteInt(kSection, "COMFSKINV", f.comFskInvert ? 1 : 0);
  ini.WriteInt(kSection, "PTTRTS", f.pttRts ? 1 : 0);
  ini.WriteInt(kSection, "PTTDTR", f.pttDtr ? 1 : 0);
  ini.WriteInt(kSection, "DOUT", f.dout);
  text("RXCLKADJ", f.rxClock.text, 31);
  text("TXCLKADJ", f.txClock.text, 31);
  integer("BASE_CAR", f.baseCarrier);
  // A list with nothing selected (a stored device no longer there) stores "Default".
  ini.WriteInt(kSection, "SOUNDIN_SEL", f.soundIn.selected > 0 ? f.soundIn.selected - 1 : -1);
  ini.WriteInt(kSection, "SOUNDOUT_SEL", f.soundOut.selected > 0 ? f.soundOut.selected - 1 : -1);
  ini.WriteInt(kSection, "SOUNDIN_CH", f.soundInChannel);
  ini.WriteInt(kSection, "FDISP", f.frequencyDisplay);
}

std::string StepMmvariClock(const std::string& text, int direction) {
  // A direction of 0 counts as down. "74.50" steps up to "74.52" and down to "74.48".
  return Fixed2(MmvariNumber(text) + (direction > 0 ? 0.02 : -0.02));
}

int MmvariPickerResult(int button) {
  // Button 1 gives mode 4, the second row of the picker, not mode 1.
  return button >= 0 && button < static_cast<int>(kMmvariPickerModes.size()) ? kMmvariPickerModes[button] : -1;
}

}  // namespace qbx
