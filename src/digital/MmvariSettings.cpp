/*
 * Turns the [MMVARI] section into one MmvariSettings value and picks a single mode's parameters
 * out of it. Loading goes through two small readers, one for integers and one for text. Speeds,
 * clocks and scan limits stay as stored text, and the mode lookup converts the speed only when a
 * caller asks for it.
 */
#include "digital/MmvariSettings.h"

#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

MmvariSettings LoadMmvariSettings(const IniStore& ini) {
  auto num = [&ini](const std::string& key) { return ReadIntSetting(ini, "MMVARI", key); };
  auto text = [&ini](const std::string& key) { return ReadTextSetting(ini, "MMVARI", key); };
  MmvariSettings s;
  s.mode = num("MODE");
  s.afc = num("AFC");
  s.net = num("NET");
  s.bpf = num("BPF");
  s.fft = num("FFT");
  s.fftWidth = num("FFTWIDTH");
  s.carrierFreq = num("CarFreq");
  s.baseCarrier = num("BASE_CAR");
  s.frequencyDisplay = num("FDISP");
  s.hpf = num("HPF");
  s.afcWidth = num("AFCW");
  s.afcLevel = num("AFCL");
  s.iir = num("RTTY_IIR");
  s.fftType = num("RTTY_FFTtype");
  s.dout = num("DOUT");
  s.atcRange = num("ATCT");
  s.atcLevel = num("ATCL");
  s.com = text("COM");
  s.pttLock = num("PTTLOCK");
  s.comFsk = num("COMFSK");
  s.comFskInvert = num("COMFSKINV");
  s.pttRts = num("PTTRTS");
  s.pttDtr = num("PTTDTR");
  s.soundIn = num("SOUNDIN_SEL");
  s.soundOut = num("SOUNDOUT_SEL");
  s.soundInChannel = num("SOUNDIN_CH");
  s.rxClock = text("RXCLKADJ");
  s.txClock = text("TXCLKADJ");
  for (int i = 0; i < kMmvariModeCount; ++i) {
    const MmvariModeKeys& k = MmvariModeKeysOf(i);
    MmvariSettings::Mode& m = s.modes[static_cast<std::size_t>(i)];
    m.name = text(k.nameKey);
    m.engineMode = text(k.modeKey);
    m.speed = text(k.speedKey);
    // Asked separately because the text alone does not say whether the key is in the file; the
    // settings form puts its own speed in when this is false.
    m.speedStored = SettingStored(ini, "MMVARI", k.speedKey);
  }
  // Only the enable key of the first range carries a digit: i = 0 reads SCANENABLE0 with
  // SCANSTART, i = 1 reads SCANENABLE1 with SCANSTART1.
  static constexpr const char* kScanSuffix[3] = {"", "1", "2"};
  for (std::size_t i = 0; i < s.scans.size(); ++i) {
    MmvariSettings::ScanRange& r = s.scans[i];
    r.enable = num("SCANENABLE" + std::to_string(i));
    r.start = text(std::string("SCANSTART") + kScanSuffix[i]);
    r.end = text(std::string("SCANEND") + kScanSuffix[i]);
    r.step = text(std::string("SCANSTEP") + kScanSuffix[i]);
  }
  s.scanPeriod = text("SCANPERIOD");
  return s;
}

MmvariModeParams MmvariModeParamsOf(const MmvariSettings& s, int index) {
  const MmvariSettings::Mode& m = s.modes[static_cast<std::size_t>(SaneMmvariModeIndex(index))];
  MmvariModeParams p;
  p.name = m.name;
  p.engineMode = m.engineMode;
  p.speed = MmvariNumber(m.speed);
  return p;
}

}  // namespace qbx
