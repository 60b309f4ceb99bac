// The voice file settings dialog "WAV/MP3ファイル設定": the sound file of each message key
// F5 (CQ) to F12, common or per operator, the play switch, the per-operator switch and the
// output device for WAV files.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "keying/VoiceFileSettings.h"

namespace qbx {

class IMessageBox;
class IniStore;

struct WavFileSelEnv {
  IniStore* ini = nullptr;
  IMessageBox* box = nullptr;
  std::string programFolder;                // UTF-8
  std::vector<std::string> outputDevices;   // CP932 names in device order
  // The file chooser (UTF-8 path, empty when cancelled); null: the system's dialog.
  std::function<std::string(QWidget*)> browse;
};

class CDlgWavFileSel : public QDialog {
 public:
  CDlgWavFileSel(WavFileSelEnv env, VoiceFileSettingsData data, QWidget* parent = nullptr);
  const VoiceFileSettingsData& Data() const { return data_; }

  void OnPlayEnableCheck();
  void OnOperatorChange();
  void OnRegisterOperatorFiles();
  void OnBrowseFile(int key);
  void accept() override;

  QCheckBox* PlayCheck() const { return play_; }
  QLineEdit* Edit(int i) const { return edits_[i]; }
  QPushButton* BrowseButton(int i) const { return browse_[i]; }
  QComboBox* OperatorCombo() const { return operators_; }
  QPushButton* RegisterButton() const { return register_; }
  QCheckBox* OpEachCheck() const { return opEach_; }
  QComboBox* DeviceCombo() const { return devices_; }

 private:
  bool NamedOperatorSelected() const { return operators_->currentIndex() > 0; }
  std::string Operator() const;
  std::array<std::string, kVoiceKeyCount> EditTexts(std::size_t maxBytes) const;

  WavFileSelEnv env_;
  VoiceFileSettingsData data_;
  QCheckBox* play_ = nullptr;
  QLineEdit* edits_[kVoiceKeyCount] = {};
  QPushButton* browse_[kVoiceKeyCount] = {};
  QComboBox* operators_ = nullptr;
  QPushButton* register_ = nullptr;
  QCheckBox* opEach_ = nullptr;
  QComboBox* devices_ = nullptr;
};

// The settings command: fills the dialog from the settings and the voice keyer, runs it and
// stores the result. True on OK.
bool RunVoiceFileSettings(WavFileSelEnv env, VoiceKeyer& keyer, QWidget* parent);

}  // namespace qbx
