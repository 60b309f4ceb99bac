// Ctrl+F9's preset QSY, the presets in the frequency list, and the band-switch buttons.
#include <cstdlib>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "rig/BandModePresets.h"
#include "rig/RigComponent.h"
#include "rig/RigModels.h"

namespace qbx {
namespace {

// Tunes a rig to the preset stored for the current band and mode, copies the presets into the
// frequency list, and serves the band buttons. Presets are texts fetched through rigKeys_ under
// names that PresetKey builds from RIGF, FREQF or ANTF with the band and mode. SelectBandButton
// must set band and mode before it calls GoToPresetFrequency, which reads both back from the host.
// Tuning runs as queued steps, with `done` called at their end.
constexpr unsigned kWarning = MB_OK | MB_ICONEXCLAMATION;

}  // namespace

void RigComponent::GoToPresetFrequency(std::function<void()> done) {
  if (Rig().ONOFF != 1 || host_ == nullptr) {
    if (done) done();
    return;
  }
  const auto key = [this](const std::string& name) {
    std::string value;
    if (rigKeys_ && rigKeys_(name, value)) return value;
    return std::string();
  };
  // Blanked ahead of the checks, so a QSY that stops at one of them leaves the row without the old
  // frequency and mode.
  freqList_.SetVfoRowMode(-1);
  freqList_.SetVfoRowFrequency(0);
  const int band = host_->CurrentBand();
  const int mode = host_->CurrentMode();
  // A missing key reads as empty text and so as 0, which the range check below turns away.
  const int rig = std::atoi(key(PresetKey("RIGF", band, mode)).c_str());
  // A number beyond the four rigs names no rig either.
  if (rig < 1 || rig > 4) {
    box_.Show(J("指定されたバンド・モードの設定が無いか、リグが設定されていません"), "Error", kWarning);
    if (done) done();
    return;
  }
  host_->AssignActiveRig(rig);
  const std::string freqText = key(PresetKey("FREQF", band, mode));
  if (!PresetTextTunes(freqText)) {
    // The rig stays as assigned; keying, the rig-select lines and the title follow it so that
    // they never point at another radio than the active one.
    host_->RefreshActiveRigOutputs();
    box_.Show(J("周波数が設定されていません"), "Error", kWarning);
    if (done) done();
    return;
  }
  const double mhz = PresetFrequencyOfText(freqText);
  const ModeCode modeCode = static_cast<ModeCode>(mode);
  const BandCode bandCode = static_cast<BandCode>(band);
  const RigModel* model = (rig == 1 || rig == 2) ? link_.Model(rig) : nullptr;
  std::vector<Step> s;
  // The K3 gets its frequency before its mode; the others get the mode first, then the frequency
  // and the antenna. Rigs 3 and 4 have no model here and take the second order.
  if (model != nullptr && IsModel(*model, rig_model::kK3)) {
    // `next` is passed on to SetRigFrequency, so the pause is not started until that calls it.
    s.push_back([this, mhz](Next next) { SetRigFrequency(mhz, next); });
    s.push_back(Pause(700));
    s.push_back(Do([this, modeCode, bandCode] { SetRigMode(modeCode, bandCode); }));
    s.push_back(Pause(500));
  } else {
    const int antenna = std::atoi(key(PresetKey("ANTF", band, mode)).c_str());
    s.push_back(Do([this, modeCode, bandCode] { SetRigMode(modeCode, bandCode); }));
    s.push_back(Pause(300));
    s.push_back([this, mhz](Next next) { SetRigFrequency(mhz, next); });
    s.push_back(Do([this, antenna] {
      if (antenna > 0) SelectJrcAntenna(antenna);
    }));
    s.push_back(Pause(200));
  }
  s.push_back([this](Next next) { ReadRigFrequency(next); });
  s.push_back([this](Next next) { RereadFt817Frequency(next); });
  s.push_back(Do([this] { host_->RefreshActiveRigOutputs(); }));
  Run(std::move(s), std::move(done));
}

void RigComponent::AddPresetsToFreqList() {
  freqList_.PurgeEmptyFreqListEntries();
  const auto key = [this](const std::string& name) {
    std::string value;
    if (rigKeys_ && rigKeys_(name, value)) return value;
    return std::string();
  };
  for (int band = 0; band < kPresetBandCount; ++band) {
    for (int mode = 0; mode < kPresetModeCount; ++mode) {
      const std::string freqText = key(PresetKey("FREQF", band, mode));
      if (freqText.empty() || freqText == "DEL") continue;
      FreqListAdd e;
      e.freqText = freqText;
      e.modeText = ModeText(static_cast<ModeCode>(mode));
      // Going through a number evens out the text: a missing antenna becomes "0" and "02" becomes
      // "2".
      e.option = std::to_string(std::atoi(key(PresetKey("ANTF", band, mode)).c_str()));
      e.rig = std::atoi(key(PresetKey("RIGF", band, mode)).c_str());
      e.telnet = -1;
      freqList_.AddToFreqList(e);
    }
  }
  if (host_) host_->FocusCallBox();
}

void RigComponent::SelectBandButton(int mode, int band, std::function<void()> done) {
  if (host_ == nullptr || band < 0 || band >= kPresetBandCount || mode < 0 || mode >= kPresetModeCount) {
    if (done) done();
    return;
  }
  // The result is kept so that polling is restarted at the end only if this call reported true.
  const bool polling = host_->StopYaesuPolling();
  std::string rigText;
  if (!rigKeys_ || !rigKeys_(PresetKey("RIGF", band, mode), rigText)) rigText = "0";
  host_->AssignActiveRig(std::atoi(rigText.c_str()));
  host_->SetCurrentBandKeepAntenna(band);
  host_->SetModeFromRig(mode);
  // GoToPresetFrequency calls its callback on its early exits too, so the antennas, the outputs
  // and polling are seen to even when no preset is found.
  GoToPresetFrequency([this, band, polling, done] {
    host_->SelectAntennasForBand(band);
    // Ctrl+F9 may have stopped before it assigned a rig; the outputs follow the button's.
    host_->RefreshActiveRigOutputs();
    if (polling) host_->RestartYaesuPolling();
    if (done) done();
  });
}

}  // namespace qbx
