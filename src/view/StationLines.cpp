// The status and information lines as the station's entity and bearing displays, the
// multiplier checks and the RTTY scan write them.
#include "view/StationLines.h"

#include "ports/IStation.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryForm.h"
#include "view/IEntryWindow.h"

namespace qbx {

void StationLines::SetBearing(int degrees) {
  bearing_ = degrees;
  // Any negative value counts as no bearing, while 0 is a direction and leaves the shown entity
  // alone.
  if (degrees < 0 && s_.station) s_.station->ResetShownEntity();
}

void StationLines::ResetShownBearing() {
  if (s_.station) s_.station->ResetShownEntity();
  form_.Window().RepaintArrow();
}

int StationLines::ShownBearing() const { return s_.station ? s_.station->ShownBearing() : -1; }

int StationLines::ShownBearingExact() const { return s_.station ? s_.station->ShownBearingExact() : 0; }

void StationLines::RepaintArrow() { form_.Window().RepaintArrow(); }

void StationLines::WarningBeep() { form_.Window().Beep(); }

void StationLines::ShowStationStatus(const std::string& text, bool clearMark) {
  // This has to come before the colour is chosen, because StatusShowsDupe() is asked on the next
  // line.
  if (clearMark) form_.ForgetStatusDupe();
  form_.ShowStatus(text, form_.StatusShowsDupe() ? StatusColour::Dupe : StatusColour::Normal);
}

void StationLines::ShowRttyWorkedBefore(const std::string& line) {
  form_.ShowStatus(line, StatusColour::Dupe);
  form_.SetWorkedBefore(line);
  if (settings_.beepMode) form_.Window().Beep();
}

void StationLines::ShowStationInfo(const std::string& text, bool clearMark) {
  if (clearMark) {
    statusShowsNewMulti_ = 0;
    multiError_ = 0;
  }
  status2_ = text;
  // After clearMark both marks are 0 and the colour is Normal; otherwise an error left by
  // SetMultiStatus() keeps its colour under the new text.
  const StatusColour colour = multiError_           ? StatusColour::MultiError
                              : statusShowsNewMulti_ ? StatusColour::NewMulti
                                                     : StatusColour::Normal;
  form_.Window().SetStatus(kCtlStatus2, status2_, colour);
}

void StationLines::SetMultiStatus(const std::string& text, int error) {
  status2_ = text;
  // An error value other than 1, such as 2 or -1, is stored as 0. The mark outlasts this call and
  // also colours later texts of ShowStationInfo() until it is cleared.
  multiError_ = error == 1 ? 1 : 0;
  form_.Window().SetStatus(kCtlStatus2, status2_, multiError_ ? StatusColour::MultiError : StatusColour::Normal);
}

// The marks go together with the text, so that a following ShowStationInfo() without clearMark
// does not bring back the colour of the old line.
void StationLines::ClearStatus2() {
  status2_.clear();
  statusShowsNewMulti_ = 0;
  multiError_ = 0;
  form_.Window().SetStatus(kCtlStatus2, status2_, StatusColour::Normal);
}

}  // namespace qbx
