// The small dialogs of the CW keying ports, opened from the CW settings dialog, which hands
// the values in and takes them back after OK (and writes them):
// - "CW Serial 設定": the line logic and signals of the serial keying path, a
//   CW port per rig with rig selection, rig 1's TXD marking rig 2, the paddle, PTT in phone
//   only;
// - "設定するFキーを選択してください。": the message key of an S&P Enter step;
// - "USBIF4CW 設定": the USB keying interface's options and its status.
// Every control is named "c<id>". Each Run... function opens its dialog modally and answers
// whether OK closed it.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace qbx {

struct CwSerialValues {
  int polarity = 1;         // [CW] Polarity
  int dtr = 1;              // DTR
  int serialTx2 = 0;        // SerialTX2
  std::array<int, 3> comTx{};  // COMTX2-COMTX4 (0: none)
  int serialTxDRig = 0;     // SerialTxDRig (shown, not changed here)
  int serialKeyer = 0;      // SerialKeyer (shown, not changed here)
  int pttPhoneOnly = 0;     // SerialPTTPhoneOnly
};

class CDlgCWserialSet : public QDialog {
  Q_OBJECT
 public:
  // ports: the system's serial ports ("COM3" ...), the lists' items after "None".
  CDlgCWserialSet(const CwSerialValues& values, const std::vector<std::string>& ports, QWidget* parent = nullptr);
  const CwSerialValues& Values() const { return v_; }
  void accept() override;

 private:
  void EnableLists();

  CwSerialValues v_;
  QButtonGroup* polarity_ = nullptr;
  QButtonGroup* lines_ = nullptr;
  QCheckBox* tx2_ = nullptr;
  std::array<QComboBox*, 3> lists_{};
  QCheckBox* txdRig_ = nullptr;
  QCheckBox* keyer_ = nullptr;
  QCheckBox* phoneOnly_ = nullptr;
};
bool RunCwSerialDialog(QWidget* parent, CwSerialValues& values, const std::vector<std::string>& ports);

// The message keys of an S&P Enter step: 0 F5 .. 7 F12, 8 Ctrl+F6, 9 Ctrl+F7, 10 Ctrl+F8,
// 11 Ctrl+F10, 12 Ctrl+F11, 13 Ctrl+F12, 14 none ([CurrentData] SendEnterSPCall and
// SendEnterSPMyRST hold the index).
class CDlgCWSPEnterSet : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kFirstRadioId = 1000;  // the radios are c1000 .. c1014
  static constexpr int kChoices = 15;
  CDlgCWSPEnterSet(int choice, QWidget* parent = nullptr);
  int Choice() const { return choice_; }
  void accept() override;

 private:
  int choice_;
  QButtonGroup* keys_ = nullptr;
};
bool RunCwSpEnterDialog(QWidget* parent, int& choice);

struct Usbif4cwDialogValues {
  std::string status;  // the interface's status line (Usbif4cwStatusText)
  int amdKey = 0;      // AMD_KEY
  int callback = 0;    // USBIF_CALLBACK
  int gen3Audio = 0;   // USBIF_GEN3AUDIO
  int padRev = 0;      // USBIF_PADREV
  int pttRig2 = 0;     // USBIF_PTTRIG2
};

class CDlgSetUsbif4cw : public QDialog {
  Q_OBJECT
 public:
  explicit CDlgSetUsbif4cw(const Usbif4cwDialogValues& values, QWidget* parent = nullptr);
  const Usbif4cwDialogValues& Values() const { return v_; }
  void accept() override;

 private:
  void EnableOptions();

  Usbif4cwDialogValues v_;
  QCheckBox* amd_ = nullptr;
  QCheckBox* callback_ = nullptr;
  QCheckBox* gen3_ = nullptr;
  QCheckBox* padRev_ = nullptr;
  QCheckBox* pttRig2_ = nullptr;
};
bool RunUsbif4cwDialog(QWidget* parent, Usbif4cwDialogValues& values);

}  // namespace qbx
