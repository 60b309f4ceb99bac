// The settings of the Access CSV file (CDlgAccess, "Access File 設定"): rig,
// power and antenna of every band, the QTH, a remarks text, the JCC rule and the locator
// check; buttons that fill several bands at once and one that puts the contest's name and
// year into the remarks. The rows of the bands in the log are drawn in the FindPartial colour.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "logio/AccessCsv.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qbx {

// What the dialog reads of the program.
struct AccessDialogServices {
  std::function<std::array<bool, kBandCount>()> bandsInLog;  // the bands that occur in the log
  std::uint32_t findPartialColour = 0x96FF96;               // [MainColor] FindPartial (0x00BBGGRR)
  // "コンテスト名取得": the contest's official name and the first QSO's year ("name 2024"),
  // nullopt when the contest has no official name.
  std::function<std::optional<std::string>()> contestNameAndYear;
};

class CDlgAccess : public QDialog {
 public:
  CDlgAccess(const AccessOptions& presets, AccessDialogServices services, QWidget* parent = nullptr);
  AccessOptions Values() const;

  void OnContestName();
  void OnPowerHf();
  void OnPowerVuhf();
  void OnRigHfTo6m();
  void OnRigVuhf();

  QLineEdit* PowerEdit(BandCode band) const { return rows_[band].power; }
  QComboBox* RigCombo(BandCode band) const { return rows_[band].rigCombo; }
  QLineEdit* RigEdit(BandCode band) const { return rows_[band].rigEdit; }
  QLabel* BandLabel(BandCode band) const { return rows_[band].label; }
  QLineEdit* RemarksEdit() const { return remarks_; }
  QLineEdit* MultiPowerEdit() const { return multiPower_; }
  QComboBox* MultiRigCombo() const { return multiRig_; }

 private:
  struct Row {
    QLabel* label = nullptr;
    QComboBox* rigCombo = nullptr;  // 136 kHz to 24 GHz
    QLineEdit* rigEdit = nullptr;   // 47 GHz and up
    QLineEdit* power = nullptr;
    QComboBox* antCombo = nullptr;
    QLineEdit* antEdit = nullptr;
  };
  // Paints the label and power edit of a band row in the colour when the band is in the log.
  void SetBandRowBackground(BandCode band, bool inLog);

  AccessOptions presets_;
  AccessDialogServices services_;
  std::array<Row, kBandCount> rows_;
  QComboBox* qth_ = nullptr;
  QLineEdit* remarks_ = nullptr;
  QButtonGroup* jcc_ = nullptr;
  QCheckBox* grid_ = nullptr;
  QLineEdit* multiPower_ = nullptr;
  QComboBox* multiRig_ = nullptr;
};

class QtAccessDialog : public IAccessDialog {
 public:
  QtAccessDialog(AccessDialogServices services, QWidget* parent = nullptr)
      : services_(std::move(services)), parent_(parent) {}
  bool Run(AccessOptions& options) override;
  // The colour can change while the program runs.
  void SetFindPartialColour(std::uint32_t colour) { services_.findPartialColour = colour; }

 private:
  AccessDialogServices services_;
  QWidget* parent_;
};

}  // namespace qbx
