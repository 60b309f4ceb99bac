// The WinKeyer settings dialog ("WinKeyer 設定"): the key output and the output
// with no rig 1 or 2, the pushbuttons' actions, the sidetone, the firmware version, the use
// of a first-generation keyer's pin 5 and who sets the speed, with the knob's range. The
// caller hands the values in and takes them back after OK; it writes them and applies them.
// Every control is named "c<id>".
#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace qbx {

struct WinkeySetValues {
  int out = 2;          // WINKEY_OUT
  int outNoRig = 1;     // WINKEY_OUT_NORIG
  std::array<int, 4> buttons{};  // WINKEY_BTN0-3
  int monFreq = 4;      // WINKEY_MONFREQ
  int wk1Pin5 = 0;      // WINKEY_WK1_PIN5
  int speedChange = 0;  // WINKEY_SPDCHG
  int speedH = 60;      // WINKEY_SPEEDH
  int speedL = 12;      // WINKEY_SPEEDL
  int version = 0;      // the firmware version (shown only)
};

class CDlgWinkeySet : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kSpeedMin = 12, kSpeedMax = 54;

  explicit CDlgWinkeySet(const WinkeySetValues& values, QWidget* parent = nullptr);
  // The values as OK took them.
  const WinkeySetValues& Values() const { return v_; }
  void accept() override;

 private:
  QWidget* SpeedBox(QLineEdit*& box, int id, int upDownId, int value);
  void EnableNoRig();
  void EnableSpeeds();
  static int SpeedOf(const QLineEdit* box, int stored);

  WinkeySetValues v_;
  QButtonGroup* out_ = nullptr;
  QButtonGroup* noRig_ = nullptr;
  QButtonGroup* pin5_ = nullptr;
  QButtonGroup* speedBy_ = nullptr;
  std::array<QComboBox*, 4> buttons_{};
  QComboBox* monFreq_ = nullptr;
  QLineEdit* speedH_ = nullptr;
  QLineEdit* speedL_ = nullptr;
  std::array<QWidget*, 2> speedRows_{};
};

}  // namespace qbx
