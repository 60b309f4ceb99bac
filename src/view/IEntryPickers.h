// The band and mode pickers as the entry view opens them (modal dialogs on screen, scripted
// answers in tests).
#pragma once

namespace qbx {

class IEntryPickers {
 public:
  virtual ~IEntryPickers() = default;
  // Runs the mode picker on the current mode; returns its result (a mode button's control id,
  // 10001 for Cancel, 2 for Esc or the close box) and leaves the chosen mode in `mode`.
  virtual int RunModePicker(int& mode) = 0;
  // Runs the band picker on the current band; returns its result (a band button's control id,
  // 2 for Cancel, Esc or the close box) and leaves the chosen band in `band`.
  virtual int RunBandPicker(int& band) = 0;
};

}  // namespace qbx
