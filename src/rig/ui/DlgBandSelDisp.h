// The band-switch window's display settings ("表示設定"): the layout mode 0-16, the scale
// ratio (50-200 %, the typed value taken as it is) and the button font, whose keys are
// written as soon as the font dialog closes with OK.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QFont;
class QRadioButton;
class QSpinBox;

namespace qbx {

class IniStore;

class CDlgBandSelDisp : public QDialog {
  Q_OBJECT
 public:
  CDlgBandSelDisp(IniStore& ini, int layoutMode, int ratio, QWidget* parent = nullptr);

  int LayoutMode() const;
  int Ratio() const;
  QRadioButton* ModeButton(int mode) const { return modes_[static_cast<std::size_t>(mode)]; }
  QSpinBox* RatioBox() const { return ratio_; }
  // The font dialog (tests answer it): true with the chosen font.
  using FontHook = std::function<bool(QFont& font)>;
  void SetFontHook(FontHook hook) { fontHook_ = std::move(hook); }
  void OnChangeFont();

 private:
  IniStore& ini_;
  std::array<QRadioButton*, 17> modes_{};
  QSpinBox* ratio_ = nullptr;
  FontHook fontHook_;
};

}  // namespace qbx
