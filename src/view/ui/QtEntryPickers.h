// The entry view's band and mode pickers on screen: CFreqDlg and CModeDlg run modally over the
// form, with the selected-button colour, the 1.8 MHz display and the screen's scale read at
// each opening.
#pragma once

#include <cstdint>
#include <functional>

#include "app/QsoList.h"
#include "view/IEntryPickers.h"

class QWidget;

namespace qbx {

class IniStore;

class QtEntryPickers : public IEntryPickers {
 public:
  // selectedColour: [MainColor] BtnSel; show18: [CurrentData] 1R8MHz is on.
  QtEntryPickers(IniStore& ini, std::function<std::uint32_t()> selectedColour, std::function<bool()> show18,
                 QWidget* parent);

  int RunModePicker(int& mode) override;
  int RunBandPicker(int& band) override;
  // The band picker of the edit dialogs: with a log, the bands in it are marked.
  int RunBandPicker(int& band, const QsoList* markFrom);
  // The display scale the view measured at start-up; unset: measured at each opening.
  void SetScale(std::function<double()> scale) { scale_ = std::move(scale); }

  // The screen's logical dots per inch (vertical) over 96.
  static double DisplayScaleY();

 private:
  IniStore& ini_;
  std::function<std::uint32_t()> selectedColour_;
  std::function<bool()> show18_;
  QWidget* parent_;
  std::function<double()> scale_;
  double Scale() const { return scale_ ? scale_() : DisplayScaleY(); }
};

}  // namespace qbx
