// The entry form's lines about the station worked: the status line as the station's displays
// and the RTTY scan write it, the information line (298) with its new-multiplier and error
// colours, the exchange check's bearing and the direction arrow, and the warning sound.
#pragma once

#include <string>

#include "ports/EntryServices.h"

namespace qbx {

class IEntryForm;
struct EntryViewSettings;

class StationLines {
 public:
  // Everything referred to outlives the lines.
  StationLines(EntryServices& s, const EntryViewSettings& settings, IEntryForm& form)
      : s_(s), settings_(settings), form_(form) {}
  StationLines(const StationLines&) = delete;
  StationLines& operator=(const StationLines&) = delete;

  // The station's displays write the status line (109) and the information line (298);
  // clearMark: the line's alert mark is cleared first, else the line keeps its colour.
  void ShowStationStatus(const std::string& text, bool clearMark);
  void ShowStationInfo(const std::string& text, bool clearMark);
  // A dupe found in the received RTTY text: its worked-before line in the status line (and
  // pending for the macros), with the warning sound when BeepMode is on.
  void ShowRttyWorkedBefore(const std::string& line);

  // The multiplier status box (298): its whole text, in the error colour when error is 1.
  void SetMultiStatus(const std::string& text, int error);
  // The information line emptied, its marks cleared.
  void ClearStatus2();
  const std::string& Status2Text() const { return status2_; }
  // 1 while the multiplier status box shows an error; ClearMultiError forgets it without a repaint.
  int MultiError() const { return multiError_; }
  void ClearMultiError() { multiError_ = 0; }

  // The exchange check's bearing in degrees; -1 also takes the station's direction arrow away.
  void SetBearing(int degrees);
  int Bearing() const { return bearing_; }
  // The direction arrow disappears (start-up, a contest chosen).
  void ResetShownBearing();
  // The station's shown bearing (-1 none) and 1 when it came from the call's own locator.
  int ShownBearing() const;
  int ShownBearingExact() const;
  void RepaintArrow();

  // The warning sound.
  void WarningBeep();

 private:
  EntryServices& s_;
  const EntryViewSettings& settings_;
  IEntryForm& form_;
  std::string status2_;
  int statusShowsNewMulti_ = 0;
  int multiError_ = 0;
  int bearing_ = -1;
};

}  // namespace qbx
