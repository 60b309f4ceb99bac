// The two decoder windows of the modem's host window on Qt: "MMVARI マルチ表示" (24 channels,
// the bulk mode setting, squelch, row height and the scan button) and "MMVARI マルチモード"
// (the main carrier in six modes), and the factory that makes them.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "digital/MmvariDecoderWindows.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

namespace qbx {

class IniStore;

// The mode picker: a mode index 0-5, or a negative value when none was chosen.
using MmvariModePicker = std::function<int(QWidget* anchor)>;

class DlgMmvariMulti : public QWidget, public IMmvariDecoderWindow {
 public:
  DlgMmvariMulti(IniStore& ini, MmvariMultiChannel& model, MmvariDecoderWindows& owner, MmvariModePicker pick);
  ~DlgMmvariMulti() override;

  void Refresh(int channel) override;
  void ApplyFont() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct RowWidgets {
    QCheckBox* check = nullptr;
    QPushButton* number = nullptr;
    QLineEdit* freq = nullptr;
    QPushButton* mode = nullptr;
    QLineEdit* call = nullptr;
    QLineEdit* text = nullptr;
  };
  void ShowRow(int channel);
  void LayoutRows();
  void SavePlace();

  IniStore& ini_;
  MmvariMultiChannel& model_;
  MmvariDecoderWindows& owner_;
  MmvariModePicker pick_;
  std::array<RowWidgets, kMultiChannelCount> rows_{};
  std::array<QCheckBox*, kMmvariModeCount> bulk_{};
  QPushButton* spread_ = nullptr;
  QPushButton* scan_ = nullptr;
  QSlider* squelch_ = nullptr;
  QLineEdit* squelchText_ = nullptr;
  QSpinBox* height_ = nullptr;
  bool initialised_ = false;
};

class DlgMmvariMultiMode : public QWidget, public IMmvariDecoderWindow {
 public:
  DlgMmvariMultiMode(IniStore& ini, MmvariMultiMode& model, MmvariDecoderWindows& owner, MmvariModePicker pick);
  ~DlgMmvariMultiMode() override;

  void Refresh(int row) override;
  void ApplyFont() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct RowWidgets {
    QCheckBox* check = nullptr;
    QPushButton* mode = nullptr;
    QLineEdit* text = nullptr;
  };
  void ShowRow(int row);
  void LayoutRows();
  void SavePlace();

  IniStore& ini_;
  MmvariMultiMode& model_;
  MmvariDecoderWindows& owner_;
  MmvariModePicker pick_;
  std::array<RowWidgets, kMultiModeRows> rows_{};
  QSpinBox* height_ = nullptr;
  bool initialised_ = false;
};

class QtMmvariDecoderWindowFactory : public IMmvariDecoderWindowFactory {
 public:
  explicit QtMmvariDecoderWindowFactory(IniStore& ini);
  // The host's mode picker; until one is given a menu of the six modes opens at the button.
  void SetModePicker(MmvariModePicker pick) { pick_ = std::move(pick); }

  std::unique_ptr<IMmvariDecoderWindow> MakeMultiChannelWindow(MmvariMultiChannel& model,
                                                               MmvariDecoderWindows& owner) override;
  std::unique_ptr<IMmvariDecoderWindow> MakeMultiModeWindow(MmvariMultiMode& model,
                                                            MmvariDecoderWindows& owner) override;
  // The open windows, for the program's tests.
  DlgMmvariMulti* MultiChannelWindow() const { return channels_; }
  DlgMmvariMultiMode* MultiModeWindow() const { return modes_; }

 private:
  int Pick(QWidget* anchor);

  IniStore& ini_;
  MmvariModePicker pick_;
  QPointer<DlgMmvariMulti> channels_;
  QPointer<DlgMmvariMultiMode> modes_;
};

}  // namespace qbx
