// CDlgInput ("データ連続入力(OFFLINE入力)"): one QSO of the offline continuous entry. The
// date and time boxes with the JST/UTC radios, the call and both numbers ("My Num", "Ur Num")
// in capitals with the caret at the end on entering, the remarks, band and mode through the
// pickers, the operator combo, "登録毎に備考を消す", the six remark buttons and
// the Font button. The minute box comes first in the tab order and has the focus when the
// dialog opens. Enter moves on (taking the partial-check window's selected call first) and
// never confirms; F1 or OK confirms, "連続入力終了" ends the series. The place is read from
// and written to [Settings] offlineinput*.
#pragma once

#include <QDialog>

#include "app/MenuCommandIds.h"
#include "view/OfflineEntry.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qbx {

// Menu その他 / "連続データ入力(OFFLINE)".

class IEntryPickers;
class IMessageBox;
class IniStore;

class CDlgInput : public QDialog {
  Q_OBJECT
 public:
  // pickers may be null: the band and mode buttons then answer as cancelled.
  CDlgInput(IniStore& ini, IMessageBox& box, IEntryPickers* pickers, QWidget* parent = nullptr);
  // Shows the fields and runs; the fields then hold what was typed (the time always).
  OfflineEntryEnd Run(OfflineInputFields& fields, const OfflineEntryContext& context);
  // Shows the fields without running (Run does this first; tests drive a shown dialog).
  void Load(const OfflineInputFields& fields, const OfflineEntryContext& context);
  const OfflineInputFields& Fields() const { return fields_; }

  void OnFreqButton();
  void OnModeButton();
  void OnFontButton();
  // The entry font of [Font] FontOffine, SizeOffine, ItalicOffine, WeightOffine on the boxes.
  void ApplyFont();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;
  void accept() override;

 private:
  // Reads and checks every field; false (message shown, focus on the field) on the first
  // failure.
  bool Exchange(OfflineInputFields& out);
  void ReadTime(OfflineInputFields& out) const;
  void OnRemarkButton(int index);
  void OnCallChanged(const QString& text);
  void FocusSelected(QLineEdit* box);
  void SavePlace();

  IniStore& ini_;
  IMessageBox& box_;
  IEntryPickers* pickers_;
  OfflineInputFields fields_;  // the last data exchange
  OfflineEntryContext context_;
  QLineEdit *year_, *month_, *day_, *hour_, *minute_, *second_;
  QRadioButton *jst_, *utc_;
  QLineEdit *call_, *rcvd_, *sent_, *remarks_, *band_, *mode_;
  QComboBox* operators_;
  QCheckBox* clearRemarks_;
  QPushButton* remarkButtons_[6];
};

// The offline entry's dialog on a Qt parent window.
class QtOfflineEntryDialog : public IOfflineEntryDialog {
 public:
  QtOfflineEntryDialog(IniStore& ini, IMessageBox& box, IEntryPickers* pickers, QWidget* parent)
      : ini_(ini), box_(box), pickers_(pickers), parent_(parent) {}
  OfflineEntryEnd RunOfflineEntry(OfflineInputFields& fields, const OfflineEntryContext& context) override;

 private:
  IniStore& ini_;
  IMessageBox& box_;
  IEntryPickers* pickers_;
  QWidget* parent_;
};

}  // namespace qbx
