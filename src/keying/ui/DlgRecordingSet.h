// The recording settings dialog "録音の設定": recording on or off, the time kept per QSO, the
// folder, the sampling rate, Ctrl+F2's playback length, the recording input, the low-disk
// threshold and the input and output devices.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>
#include <string>
#include <vector>

#include "keying/QsoRecorderSettings.h"

namespace qbx {

struct RecordingSetEnv {
  std::vector<std::string> inputDevices, outputDevices;  // CP932 names in device order
  // The folder chooser (UTF-8, empty when cancelled); null: the system's dialog.
  std::function<std::string(QWidget*, const std::string&)> browseFolder;
};

class CDlgRecordingSet : public QDialog {
 public:
  CDlgRecordingSet(RecordingSetEnv env, RecordingSettingsData data, QWidget* parent = nullptr);
  const RecordingSettingsData& Data() const { return data_; }
  void accept() override;

  QCheckBox* OnCheck() const { return on_; }
  QSpinBox* TimeBox() const { return time_; }
  QLineEdit* FolderEdit() const { return folder_; }
  QPushButton* FolderButton() const { return folderButton_; }
  QSpinBox* ThresholdBox() const { return threshold_; }
  QRadioButton* RateRadio(int code) const { return rates_[code]; }
  QRadioButton* CtrlF2Radio(int code) const { return ctrlF2_[code]; }
  QRadioButton* InputRadio(int code) const { return inputs_[code]; }
  QComboBox* InputDevices() const { return inDevices_; }
  QComboBox* OutputDevices() const { return outDevices_; }

 private:
  void EnableByCheck();
  RecordingSetEnv env_;
  RecordingSettingsData data_;
  QCheckBox* on_ = nullptr;
  QSpinBox* time_ = nullptr;
  QLineEdit* folder_ = nullptr;
  QPushButton* folderButton_ = nullptr;
  QSpinBox* threshold_ = nullptr;
  QRadioButton* rates_[5] = {};
  QRadioButton* ctrlF2_[4] = {};
  QRadioButton* inputs_[2] = {};
  QComboBox* inDevices_ = nullptr;
  QComboBox* outDevices_ = nullptr;
};

}  // namespace qbx
