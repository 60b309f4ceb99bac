// The modem's settings dialog (five pages over the plain form) and the mode picker on Qt.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include <array>
#include <functional>

#include "digital/MmvariSettingsForm.h"

namespace qbx {

class IniStore;

class QtMmvariSettingsDialog : public QDialog {
 public:
  // chooseFont: the multi-display font's dialog (it writes its keys at once).
  QtMmvariSettingsDialog(MmvariSettingsForm& form, std::function<void()> chooseFont, QWidget* parent = nullptr);

  // For tests.
  QTabWidget* Tabs() { return tabs_; }
  QComboBox* EngineBox(int row) { return rows_[row].engine; }
  QComboBox* SpeedBox(int row) { return rows_[row].speed; }
  QComboBox* AfcWidthBox() { return afcWidth_; }
  QComboBox* PortBox() { return port_; }
  QComboBox* RxClockBox() { return rxClock_; }
  QComboBox* SoundInBox() { return soundIn_; }
  QComboBox* SoundOutBox() { return soundOut_; }
  QRadioButton* FrequencyDisplayRadio(int i) { return fdisp_[i]; }
  // The RX clock's up-down arrow (direction > 0 up).
  void StepRxClock(int direction);
  // A row's engine mode list closed: the speeds again.
  void OnEngineModeClosed(int row);

  void accept() override;

 private:
  struct RowWidgets {
    QLineEdit* name = nullptr;
    QComboBox* engine = nullptr;
    QComboBox* speed = nullptr;
  };
  static void Fill(QComboBox* box, const MmvariCombo& combo);
  static void Take(const QComboBox* box, MmvariCombo& combo);

  MmvariSettingsForm& form_;
  QTabWidget* tabs_ = nullptr;
  std::array<RowWidgets, 6> rows_;
  QCheckBox* hpf_ = nullptr;
  QCheckBox* callDisp_ = nullptr;
  QComboBox* afcWidth_ = nullptr;
  QLineEdit* afcLevel_ = nullptr;
  QRadioButton* iir_ = nullptr;
  QRadioButton* fftDemod_ = nullptr;
  QRadioButton* db_ = nullptr;
  QRadioButton* squared_ = nullptr;
  QLineEdit* atcLevel_ = nullptr;
  QComboBox* atcRange_ = nullptr;
  struct ScanWidgets {
    QCheckBox* enable = nullptr;
    QLineEdit* start = nullptr;
    QLineEdit* end = nullptr;
    QLineEdit* step = nullptr;
  };
  std::array<ScanWidgets, 3> scan_;
  QLineEdit* scanPeriod_ = nullptr;
  QComboBox* port_ = nullptr;
  QCheckBox* pttLock_ = nullptr;
  QCheckBox* pttRts_ = nullptr;
  QCheckBox* pttDtr_ = nullptr;
  QCheckBox* comFsk_ = nullptr;
  QCheckBox* comFskInvert_ = nullptr;
  QSlider* dout_ = nullptr;
  QComboBox* rxClock_ = nullptr;
  QComboBox* txClock_ = nullptr;
  QLineEdit* baseCarrier_ = nullptr;
  QComboBox* soundIn_ = nullptr;
  QComboBox* soundOut_ = nullptr;
  std::array<QRadioButton*, 3> channel_{};
  std::array<QRadioButton*, 3> fdisp_{};
};

// The mode picker: the mode index chosen (0-5), -1 for "キャンセル".
class QtMmvariModePicker : public QDialog {
 public:
  QtMmvariModePicker(const IniStore& ini, QWidget* parent = nullptr);
  int Result() const { return result_; }
  QPushButton* Button(int i) { return buttons_[i]; }
  QPushButton* CancelButton() { return cancel_; }

 private:
  std::array<QPushButton*, 6> buttons_{};
  QPushButton* cancel_ = nullptr;
  int result_ = -1;
};

// Runs the picker modally: the mode index, or -1.
int RunMmvariModePicker(const IniStore& ini, QWidget* parent);

}  // namespace qbx
