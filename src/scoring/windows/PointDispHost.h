// What the score window needs of the entry view: the settings file, the running contest's
// sheet (built anew at each paint) and what the paint shows besides it, the own call and the
// log's first year for the copy heading, the official contest name, and the commands of its
// popup that reach the view (point settings, target, font, colours, focus).
#pragma once

#include <string>

#include "scoring/windows/PointDispModel.h"
#include "scoring/windows/ScoreSheet.h"
#include "settings/catalogue/ColorRef.h"

namespace qbx {

class IniStore;

class IPointDispHost {
 public:
  virtual ~IPointDispHost() = default;
  virtual IniStore& Ini() = 0;
  // Vertical pixels per inch of the screen / 96.
  virtual double ScreenScale() const { return 1.0; }
  // The system window colour, or [QSOWinColor] Dialog when [QSOWinColor] System is 0.
  virtual ColorRef Background() const { return kSystemWindowColour; }
  // The running contest's sheet from the totals as they stand (a formula may store the
  // point coefficient).
  virtual ScoreSheet BuildSheet() = 0;
  // What a paint shows besides the sheet; the line height is the window's own.
  virtual PointDispInput PaintInput() = 0;
  // [MYLOC] CALL (CP932).
  virtual std::string OwnCall() const = 0;
  // The local year of the log's first QSO; 0 for a log without QSOs.
  virtual int FirstQsoYearOfLog() const = 0;
  // Chooses the official name of the running contest (one is taken, several go through the
  // chooser) and keeps it for the caption; returns it, empty when the contest has none.
  virtual std::string ChooseOfficialContestName() = 0;
  // Point settings (the dialog, then the window made anew).
  virtual void OnSetPoints() = 0;
  // The target score goes: [CurrentData] TargetPoint 0.
  virtual void ClearTarget() = 0;
  virtual void OnFontMulti() {}
  virtual void OnColorSettings() {}
  virtual void RefocusCurrentBox() {}
};

}  // namespace qbx
