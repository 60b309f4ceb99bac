/*
 * Plays one recorded message at a time with the transmitter keyed around it. A request ends any
 * running message, picks the file, keys PTT, then opens and plays; the player's end notice, a stop
 * or a failure all lead to the same end steps, which release PTT and close the file. A session
 * number ties each end notice to its playback, so a late one cannot end the message after it.
 */
#include "keying/VoiceKeyer.h"

#include "app/AppStartup.h"
#include "keying/VoiceOperatorList.h"
#include "keying/VoicePtt.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// Only the two exact spellings match: "cq.Wav" counts as another type, and so does a name without
// a dot.
bool IsExactWavExtension(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string ext = path.substr(dot);
  return ext == ".wav" || ext == ".WAV";
}

}  // namespace

VoiceKeyer::VoiceKeyer(VoiceKeyerServices services) : s_(std::move(services)) {}

// The end steps are not run here, so the view gets no calls during destruction.
VoiceKeyer::~VoiceKeyer() {
  if (running_) {
    s_.player.Stop();
    s_.ptt.Off();
    s_.player.Close();
  }
}

void VoiceKeyer::ReadSettings() {
  set_.playEnable = ReadIntSetting(s_.ini, "WAV", "PlayEnable");
  set_.opEach = ReadIntSetting(s_.ini, "WAV", "OPEach");
  set_.outputDevice = ReadIntSetting(s_.ini, "WAV", "SOUNDOUT_SEL");
  set_.focusAfterCq = ReadIntSetting(s_.ini, "CurrentData", "FocusAfterCQ");
}

// 0 selects the common files, 1 the operator's files except for a single operator, and other
// values the operator's files in every case.
bool VoiceKeyer::UseOperatorFiles() const {
  if (set_.opEach == 0) return false;
  if (set_.opEach == 1) return s_.view.CurrentOperator() != J("個人局");
  return true;
}

std::string VoiceKeyer::ChooseFile(int key) {
  std::string cp932;
  if (UseOperatorFiles()) {
    // An operator without a record for this key gets no file; there is no fallback to the common
    // one.
    if (auto found = FindOperatorVoiceFile(s_.programFolder, key, s_.view.CurrentOperator())) cp932 = *found;
  } else if (key == 0) {
    if (s_.ini.HasKey("WAV", "F0")) cp932 = s_.ini.GetString("WAV", "F0", "");
    else cp932 = Utf8ToCp932(JoinPath(s_.programFolder, "CQ.WAV"));
  } else {
    cp932 = s_.ini.GetString("WAV", "F" + std::to_string(key), "");
  }
  // Four bytes or fewer, such as a bare ".WAV", cannot hold a name with its extension and count as
  // no file.
  if (cp932.size() <= 4) return {};
  return Cp932ToUtf8(cp932);
}

void VoiceKeyer::PlayVoiceMessage(int key) {
  if (set_.playEnable != 1) return;
  if (!s_.view.IsPhoneMode()) return;
  // A message that plays ends first; a superseded CQ does not arm the repeat again.
  if (running_) {
    s_.player.Stop();
    Finish(false);
  }
  // Set only after the old message has finished, because Finish still needs the old key to tell
  // whether a CQ ended.
  key_ = key;
  if (key > 0 && s_.view.CqRepeatOn()) s_.view.StopCqRepeat();

  // The common CQ file switches the headphones before the name is looked at.
  const bool operatorFiles = UseOperatorFiles();
  const std::string path = ChooseFile(key);
  if (key == 0 && !operatorFiles) {
    s_.view.SwitchHeadphoneForTx(1);
    s_.view.NotifySo2rWindow();
  } else if (key == 0 && !path.empty()) {
    s_.view.SwitchHeadphoneForTx(1);
  }
  s_.view.RefocusCurrentBox();
  if (path.empty()) return;

  running_ = true;
  // The first playback gets 1, its end raises the count to 2 and the next gets 3, so a late notice
  // carrying 1 is ignored.
  const std::uint64_t session = ++session_;
  s_.ptt.On();
  // The configured output device applies to WAV files only; other types are opened with -1.
  const int device = IsExactWavExtension(path) ? set_.outputDevice : -1;
  // An empty text means success. A missing file gives an error text without calling Open, so both
  // failures share one path.
  std::string error = FileExists(path) ? s_.player.Open(path, device, [this, session](AudioFileEnd end) {
    OnPlayerEnd(session, end);
  })
                                       : J("ファイルが見つかりません ") + PathForMessage(path);
  if (!error.empty()) {
    s_.box.Show(J("Sound Open error ") + error, kAppCaption, MB_OK);
    Finish(true);
    return;
  }
  opened_ = true;
  error = s_.player.Play();
  if (!error.empty()) {
    s_.box.Show("MCI_PLAY MCI_NOTIFY error " + error, kAppCaption, MB_OK);
    s_.player.Stop();
    Finish(true);
  }
}

void VoiceKeyer::OnPlayerEnd(std::uint64_t session, AudioFileEnd end) {
  if (session != session_ || !running_) return;  // a playback stopped already
  s_.player.Stop();
  Finish(true);
  if (endListener_) endListener_(end);
}

void VoiceKeyer::StopVoiceMessage() {
  if (!running_) return;
  s_.player.Stop();
  Finish(true);
}

void VoiceKeyer::Finish(bool ended) {
  // Raised first, so a notice from the playback now ending no longer matches.
  ++session_;
  s_.ptt.Off();
  if (key_ == 0) {
    s_.view.SwitchHeadphoneForTx(0);
    if (set_.focusAfterCq == 1) s_.view.FocusAfterCq();
  }
  if (opened_) s_.player.Close();
  opened_ = false;
  if (ended && key_ == 0 && s_.view.CqRepeatOn()) s_.view.RearmCqRepeat();
  // Cleared before the view is told, so a next message started from OnVoiceEnded does not find
  // this one still running.
  running_ = false;
  // A message superseded by the next one leaves the keyer busy: no end is told.
  if (ended) s_.view.OnVoiceEnded();
}

}  // namespace qbx
