// What contest selection needs of the entry view and its windows (the view's own operations,
// the multiplier and score windows, the band maps, the RTTY window). The view implements it;
// tests record the calls. ApplyContestRequests carries out a selection's requests in order.
#pragma once

#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "contest/ContestSetupState.h"

namespace qbx {

class IContestSelectionHost {
 public:
  virtual ~IContestSelectionHost() = default;
  // Entry form.
  virtual void ShowContestName(const std::string& text) = 0;  // the contest button (556)
  virtual void ShowBandText(BandCode band) = 0;               // band box 105
  virtual void ChangeMode(ModeCode newMode, ModeCode oldMode) = 0;
  virtual void ShowModeText() = 0;
  virtual void SetSentExchange(int flag) = 0;
  virtual void SetSentBoxText(const std::string& text) = 0;
  virtual void SetReceivedBoxText(const std::string& text) = 0;
  virtual void FocusCallBox() = 0;
  virtual void ClearBearing() = 0;
  virtual void RepaintView() = 0;
  virtual void FillQsoList() = 0;
  virtual int LoadCwMessageFile() = 0;
  // Scoring.
  // The point values per band and the coefficient minus one of a chosen contest or loaded
  // user-defined file; given before the selection's recounts. A cancelled choice gives none.
  virtual void TakePointValues(const PointTables& points, int pointTwice) = 0;
  virtual void RecalcBandPoints(BandCode band, ModeCode mode) = 0;
  virtual void ResetMultiNameTable() = 0;
  virtual void RebuildMultiplierLists() = 0;
  // Multiplier and score windows.
  virtual void MultiCaptionDispatch(BandCode band) = 0;
  virtual void ReopenMultiWindows() = 0;
  virtual void SetupOtherBandMultiWindow() = 0;
  virtual void RefreshAllWindows() = 0;
  virtual void RedrawScoreAndGraphWindows() = 0;
  // Band maps and the RTTY window.
  virtual int LoadContestBandPlan() = 0;  // 1 when the contest has a linked band plan
  virtual void LoadDxBandPlan() = 0;
  virtual void LoadJaBandPlan() = 0;
  virtual void UpdateSpotWorkedStatus() = 0;
  virtual void RebuildFreqList() = 0;
  virtual void EnableRttyQtcButtons(int contestNo) = 0;
};

// Carries out the requests in order.
void ApplyContestRequests(const std::vector<ContestRequest>& requests, IContestSelectionHost& host);

}  // namespace qbx
