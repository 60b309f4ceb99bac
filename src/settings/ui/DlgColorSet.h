// The colour dialog "色設定": one button and swatch per colour key in its group box, the
// groups' "標準色に戻す" buttons and the three flags. It edits a copy of the values; the
// runner writes them on OK. Controls carry the object names "button<id>", "swatch<id>",
// "reset<id>" and "check<id>" of their dialog ids.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <optional>

#include "settings/appearance/ColourKeys.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace qbx {

class IniStore;
class IColourChooser;

class CDlgColorSet : public QDialog {
  Q_OBJECT

 public:
  // ini: the saved colours that the choosers offer as custom colours.
  CDlgColorSet(const ColourDialogValues& values, const IniStore& ini, IColourChooser& chooser,
               QWidget* parent = nullptr);

  const ColourDialogValues& Values() const { return values_; }
  // The colour a swatch shows now.
  ColorRef Swatch(int swatch) const;

 private:
  void OnColourButton(int button);
  void OnReset(int resetButton);
  void OnFlag(int checkBox, bool on);
  // Swatches and enabled buttons follow the values.
  void Refresh();

  ColourDialogValues values_;
  const IniStore& ini_;
  IColourChooser& chooser_;
  std::map<int, QPushButton*> buttons_;
  std::map<int, QLabel*> swatches_;
};

// CEntryView::OnColorSettings's dialog: filled from the file, run (by `run`, tests answer it;
// null: modally), and on OK all 52 keys written in one write. The values written, nullopt on
// Cancel (nothing written).
std::optional<ColourDialogValues> RunColorSettings(IniStore& ini, IColourChooser& chooser, QWidget* parent,
                                                   const std::function<bool(CDlgColorSet&)>& run = {});

}  // namespace qbx
