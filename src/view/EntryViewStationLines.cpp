// The status and information lines as the station's entity and bearing displays write them.
#include "ports/IStation.h"
#include "view/EntryView.h"

namespace qbx {

// A negative value stands for no bearing and also makes the station forget the entity shown: -1
// resets it, while 0 is a real direction and leaves it alone.
void CEntryView::SetBearing(int degrees) {
  bearing_ = degrees;
  if (degrees < 0 && s_.station) s_.station->ResetShownEntity();
}

// Unlike SetBearing this leaves bearing_ as it is, but repaints the arrow so the window follows
// the reset.
void CEntryView::ResetShownBearing() {
  if (s_.station) s_.station->ResetShownEntity();
  window_->RepaintArrow();
}

int CEntryView::ShownBearing() const { return s_.station ? s_.station->ShownBearing() : -1; }

int CEntryView::ShownBearingExact() const { return s_.station ? s_.station->ShownBearingExact() : 0; }

// With clearMark false a dupe mark stays in force, so the new text still appears in the dupe
// colour.
void CEntryView::ShowStationStatus(const std::string& text, bool clearMark) {
  if (clearMark) statusShowsDupe_ = 0;
  ShowStatus(text, statusShowsDupe_ ? StatusColour::Dupe : StatusColour::Normal);
}

void CEntryView::ShowStationInfo(const std::string& text, bool clearMark) {
  if (clearMark) {
    statusShowsNewMulti_ = 0;
    multiError_ = 0;
  }
  status2_ = text;
  // An error outranks a new multiplier: with both marks set the line takes the error colour. When
  // clearMark has just zeroed both, it is always the normal one.
  const StatusColour colour = multiError_           ? StatusColour::MultiError
                              : statusShowsNewMulti_ ? StatusColour::NewMulti
                                                     : StatusColour::Normal;
  window_->SetStatus(kCtlStatus2, status2_, colour);
}

}  // namespace qbx
