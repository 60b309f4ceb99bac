/*
 * Passes S-meter readings on to whichever of the two meter windows is open, and answers those
 * windows' questions about rig, settings and pictures. The creators keep a QPointer to each
 * window, and every feed goes through Analog() or Bar(), so a reading that arrives with no ready
 * window is dropped. Optional links fall back to defaults. The windows hold a reference to this
 * object and must not outlive it.
 */
#include "station/ui/SmeterMeters.h"

#include <QApplication>

#include "station/ui/DlgSmeter.h"

namespace qbx {

SmeterMeters::SmeterMeters(std::string folder, SmeterLinks links)
    : pictures_(std::move(folder)), links_(std::move(links)) {}

// Windows still open when the meters go (the program's end) go with them, without reports.
SmeterMeters::~SmeterMeters() {
  // Members are destroyed after this body, so the pictures and links still exist while the windows
  // go. A window deleted earlier has already cleared its QPointer and is skipped.
  if (analog_) {
    analog_->Detach();
    delete analog_.data();
  }
  if (bar_) {
    bar_->Detach();
    delete bar_.data();
  }
}

QWidget* SmeterMeters::CreateAnalog(ChildWindows* windows, const ChildWindowRequest& request) {
  auto* window = new CDlgSmeterA(windows, *this, request);
  analog_ = window;
  return window;
}

QWidget* SmeterMeters::CreateBar(ChildWindows* windows, const ChildWindowRequest& request) {
  auto* window = new CDlgSmeterV(windows, *this, request);
  bar_ = window;
  return window;
}

// Null both when the window is gone and while it is not Ready, so callers must test the result.
CDlgSmeterA* SmeterMeters::Analog() const { return analog_ && analog_->Ready() ? analog_.data() : nullptr; }
CDlgSmeterV* SmeterMeters::Bar() const { return bar_ && bar_->Ready() ? bar_.data() : nullptr; }

int SmeterMeters::MeterRig() const {
  // A preview wins over the active rig: with previewRig_ 2 and rig 1 active, the meters show rig
  // 2.
  if (previewRig_ == 1 || previewRig_ == 2) return previewRig_;
  return SmeterRigOf(links_.activeRig ? links_.activeRig() : 1);
}

SmeterRigSettings SmeterMeters::Settings(int rig) const {
  if (!links_.rigctl) return SmeterRigSettings{};
  return SmeterSettingsOf(*links_.rigctl, rig);
}

bool SmeterMeters::KeepBarProportions() const { return !links_.rigctl || links_.rigctl->SmeterFixV == 1; }

std::uint32_t SmeterMeters::NeedleColour() const {
  return links_.needleColour ? links_.needleColour() : 0x001010FFu;  // RGB 255, 16, 16
}

QFont SmeterMeters::Font() const { return links_.font ? links_.font() : QApplication::font(); }

std::optional<PictureSize> SmeterMeters::PictureSizeOf(const std::string& name) {
  const QImage* image = pictures_.Find(name);
  if (!image) return std::nullopt;
  return PictureSize{image->width(), image->height()};
}

void SmeterMeters::UpdateSmeterPictures() {
  // An unset link counts as switched on; only one that returns false stops the reload.
  if (links_.rigControlOn && !links_.rigControlOn()) return;
  if (CDlgSmeterA* a = Analog()) {
    a->TakePictureNames();
    a->update();
  }
  if (CDlgSmeterV* v = Bar()) {
    v->TakePictureNames();
    v->update();
  }
}

void SmeterMeters::UpdateSmeters(int value, int test) {
  if (CDlgSmeterA* a = Analog()) {
    a->State().test = test == 1;
    a->State().multi = false;
    a->SetValue(value);
  }
  if (CDlgSmeterV* v = Bar()) {
    v->SetValue(value);
    v->State().multi = false;
  }
}

void SmeterMeters::UpdateSmeterMulti(const SmeterMultiValues& values) {
  if (CDlgSmeterA* a = Analog()) {
    // The readings travel in multiValues, so the plain value is set to 0. The multi flag stays on
    // until UpdateSmeters clears it.
    a->State().multiValues = values;
    a->State().test = false;
    a->State().multi = true;
    a->SetValue(0);
  }
  if (CDlgSmeterV* v = Bar()) {
    v->State().multiValues = values;
    v->State().multi = true;
    v->SetValue(0);
  }
}

void SmeterMeters::UpdateSmeterPower(int watts) {
  if (CDlgSmeterA* a = Analog()) a->SetPower(watts);
  if (CDlgSmeterV* v = Bar()) v->SetPower(watts);
}

void SmeterMeters::UpdateVerticalSmeter(int value) {
  // Leaves the multi flag as it is and does not touch the analog window.
  if (CDlgSmeterV* v = Bar()) v->SetValue(value);
}

void SmeterMeters::SetPreviewRig(int rig) {
  // Any number other than 1 or 2 ends the preview, as 0 sends MeterRig back to the active rig.
  previewRig_ = (rig == 1 || rig == 2) ? rig : 0;
  if (CDlgSmeterA* a = Analog()) a->update();
  if (CDlgSmeterV* v = Bar()) v->update();
}

}  // namespace qbx
