#include "digital/MmvariSettingsForm.h"

#include <cstdio>

#include "digital/MmvariModes.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {

namespace {

constexpr const char* kSection = "MMVARI";
// The dialog's own defaults of the speed keys (the window reads "62.5", "125.0" and "75").
constexpr const char* kRowSpeedDefault[6] = {"45.45", "75.00", "31.25", "62.50", "125.00", "62.50"};
constexpr int kMaxEngineModes = 256;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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

std::string TextOf(const MmvariValue& v) {
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

int IntOf(const MmvariValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  return 0;
}

MmvariCombo ListOf(std::vector<std::string> items) {
  MmvariCombo c;
  c.items = std::move(items);
  return c;
}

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
  if (index < 0 || index >= static_cast<int>(items.size())) {
    selected = -1;
    text.clear();
    return;
  }
  selected = index;
  text = items[index];
}

void MmvariCombo::SelectFirstBeginning(std::string_view prefix) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (BeginsWith(items[i], prefix)) return Select(static_cast<int>(i));
  Select(-1);
}

std::vector<std::string> MmvariEngineModes(IMmvariModem& modem) {
  int count = IntOf(modem.Get(19));
  if (count < 0) count = 0;
  if (count > kMaxEngineModes) count = kMaxEngineModes;
  std::vector<std::string> modes;
  for (int i = 0; i < count; ++i) modes.push_back(TextOf(modem.Get(80, i)));
  return modes;
}

void FillMmvariSpeeds(MmvariModeRow& row) {
  row.speed.items.clear();
  for (double v : MmvariSpeedChoices(MmvariModeTextToModeCode(row.engine.text))) row.speed.items.push_back(Fixed2(v));
  row.speed.SelectFirstBeginning(row.savedSpeed);
}

MmvariSettingsForm LoadMmvariSettingsForm(const IniStore& ini, IMmvariModem& modem, int callDisp,
                                          const std::vector<int>& comPorts, const std::vector<MmvariSoundDevice>& inputs,
                                          const std::vector<MmvariSoundDevice>& outputs, IMessageBox& box) {
  MmvariSettingsForm f;
  const std::vector<std::string> engineModes = MmvariEngineModes(modem);
  for (std::size_t r = 0; r < f.rows.size(); ++r) {
    MmvariModeRow& row = f.rows[r];
    row.mode = kMmvariPickerModes[r];
    const MmvariModeKeys& k = MmvariModeKeysOf(row.mode);
    row.name = ini.GetString(kSection, k.nameKey, k.nameDefault);
    const std::string saved = ini.GetString(kSection, k.modeKey, k.modeDefault);
    row.engine.items = engineModes;
    int found = -1;
    for (std::size_t i = 0; i < engineModes.size() && found < 0; ++i)
      if (engineModes[i] == saved) found = static_cast<int>(i);
    if (found >= 0) row.engine.Select(found);
    else if (!engineModes.empty()) row.engine.Select(0);
    else row.engine.text = saved;  // no modem to offer modes: the saved one stays
    row.savedSpeed = ini.GetString(kSection, k.speedKey, kRowSpeedDefault[r]);
    FillMmvariSpeeds(row);
  }

  f.hpf = ini.GetInt(kSection, "HPF", 0);
  f.callDisp = callDisp;
  f.afcWidth = ListOf({"0", "25", "50", "100", "150", "200", "300", "500", "1000", "2000"});
  f.afcWidth.SelectFirstBeginning(std::to_string(ini.GetInt(kSection, "AFCW", 50)));
  f.afcLevel = std::to_string(ini.GetInt(kSection, "AFCL", 12));
  f.iir = ini.GetInt(kSection, "RTTY_IIR", 0) != 0 ? 1 : 0;
  f.fftType = ini.GetInt(kSection, "RTTY_FFTtype", 1) != 0 ? 1 : 0;
  f.atcLevel = std::to_string(ini.GetInt(kSection, "ATCL", 15));
  f.atcRange = ListOf({"15000", "25000", "40000", "50000"});
  f.atcRange.SelectFirstBeginning(std::to_string(ini.GetInt(kSection, "ATCT", 25000)));
  static constexpr const char* kScanDefaults[3][3] = {
      {"14.075", "14.110", "2.5"}, {"21.075", "21.110", "2.5"}, {"28.075", "28.110", "2.5"}};
  static constexpr const char* kScanSuffix[3] = {"", "1", "2"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i), s = kScanSuffix[i];
    f.scan[i].enable = ini.GetInt(kSection, "SCANENABLE" + n, 1);
    f.scan[i].start = ini.GetString(kSection, "SCANSTART" + s, kScanDefaults[i][0]);
    f.scan[i].end = ini.GetString(kSection, "SCANEND" + s, kScanDefaults[i][1]);
    f.scan[i].step = ini.GetString(kSection, "SCANSTEP" + s, kScanDefaults[i][2]);
  }
  f.scanPeriod = ini.GetString(kSection, "SCANPERIOD", "1.5");

  std::vector<std::string> ports{"NONE"};
  for (int n : comPorts) ports.push_back("COM" + std::to_string(n));
  for (const char* extra : {"EXTFSK", "EXTFSK64", "fsk8250", "usbif4cw"}) ports.push_back(extra);
  f.port = ListOf(std::move(ports));
  f.port.SelectFirstBeginning(ini.GetString(kSection, "COM", "NONE"));
  f.pttLock = ini.GetInt(kSection, "PTTLOCK", 0);
  f.pttRts = ini.GetInt(kSection, "PTTRTS", 1);
  f.pttDtr = ini.GetInt(kSection, "PTTDTR", 1);
  f.comFsk = ini.GetInt(kSection, "COMFSK", 0);
  f.comFskInvert = ini.GetInt(kSection, "COMFSKINV", 0);
  f.dout = ini.GetInt(kSection, "DOUT", 16384);
  if (f.dout < 0) f.dout = 0;
  if (f.dout > 32767) f.dout = 32767;

  f.rxClock = ListOf({"6000", "8000", "11025", "11100", "12000", "18000", "22050", "24000", "44100", "48000", "50000"});
  f.rxClock.text = Fixed2(MmvariNumber(ini.GetString(kSection, "RXCLKADJ", "11025")));
  f.txClock = ListOf({"0", "74.50", "-74.50"});
  f.txClock.text = Fixed2(MmvariNumber(ini.GetString(kSection, "TXCLKADJ", "0")));
  f.baseCarrier = std::to_string(ini.GetInt(kSection, "BASE_CAR", 2210));
  f.soundIn = SoundList(inputs, "In", box);
  f.soundIn.Select(ini.GetInt(kSection, "SOUNDIN_SEL", -1) + 1);
  f.soundOut = SoundList(outputs, "Out", box);
  f.soundOut.Select(ini.GetInt(kSection, "SOUNDOUT_SEL", -1) + 1);
  f.soundInChannel = ini.GetInt(kSection, "SOUNDIN_CH", 0);
  f.frequencyDisplay = ini.GetInt(kSection, "FDISP", 2);
  return f;
}

void SaveMmvariSettingsForm(IniStore& ini, const MmvariSettingsForm& f) {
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
  return Fixed2(MmvariNumber(text) + (direction > 0 ? 0.02 : -0.02));
}

int MmvariPickerResult(int button) {
  return button >= 0 && button < static_cast<int>(kMmvariPickerModes.size()) ? kMmvariPickerModes[button] : -1;
}

}  // namespace qbx
