// The view's S-meter operations as rig control and the settings dialog reach them. Values
// arrive on the GUI thread; a window that is not open (or not ready) is skipped.
#pragma once

#include "station/SmeterPaint.h"
#include "station/StationWindows.h"

namespace qbx {

class ISmeterDisplay : public ISmeterPictures {
 public:
  // A new S value for both meters; test 1 draws the analog needle from its angle with the
  // ellipse (the settings dialog's test), 0 from the needle table.
  virtual void UpdateSmeters(int value, int test) = 0;
  // The settings dialog's sixteen-needle test.
  virtual void UpdateSmeterMulti(const SmeterMultiValues& values) = 0;
  virtual void UpdateSmeterPower(int watts) = 0;
  virtual void UpdateVerticalSmeter(int value) = 0;
  // While the settings dialog is open the meters show the rig of its page (1 or 2) instead of
  // the active rig; 0 ends that. The active rig itself never changes for it.
  virtual void SetPreviewRig(int rig) = 0;
};

class NullSmeterDisplay : public ISmeterDisplay {
 public:
  void UpdateSmeterPictures() override {}
  void UpdateSmeters(int, int) override {}
  void UpdateSmeterMulti(const SmeterMultiValues&) override {}
  void UpdateSmeterPower(int) override {}
  void UpdateVerticalSmeter(int) override {}
  void SetPreviewRig(int) override {}
};

}  // namespace qbx
