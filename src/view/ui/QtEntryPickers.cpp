/*
 * Runs the mode and band dialogs modally: each call builds its dialog from the caller's value,
 * then copies the dialog's value back whatever the result code, so the returned code alone tells
 * how the dialog ended.
 */
#include "view/ui/QtEntryPickers.h"

#include <QGuiApplication>
#include <QScreen>

#include "view/ui/PickerDialog.h"

namespace qbx {

QtEntryPickers::QtEntryPickers(IniStore& ini, std::function<std::uint32_t()> selectedColour,
                               std::function<bool()> show18, QWidget* parent)
    : ini_(ini), selectedColour_(std::move(selectedColour)), show18_(std::move(show18)), parent_(parent) {}

// 120 dpi gives 1.25; with no screen, or a dpi that is not positive, the scale is 1.0.
double QtEntryPickers::DisplayScaleY() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return dpi > 0 ? dpi / 96.0 : 1.0;
}

int QtEntryPickers::RunModePicker(int& mode) {
  CModeDlg dialog(ini_, mode, Scale(), selectedColour_(), parent_);
  const int result = dialog.exec();
  mode = dialog.Mode();
  return result;
}

int QtEntryPickers::RunBandPicker(int& band) { return RunBandPicker(band, nullptr); }

// A null markFrom skips the marking, and an empty show18_ counts as off.
int QtEntryPickers::RunBandPicker(int& band, const QsoList* markFrom) {
  FreqPickerInput in;
  in.band = band;
  in.scale = Scale();
  if (markFrom) MarkLoggedBands(in, *markFrom);
  in.show18 = show18_ && show18_();
  CFreqDlg dialog(ini_, in, selectedColour_(), parent_);
  const int result = dialog.exec();
  band = dialog.Band();
  return result;
}

}  // namespace qbx
