// The entry form as the classes the entry view delegates to read and change it: its boxes,
// status lines, focus, band and mode, the QSO list and the windows. The view implements it.
#pragma once

#include <string>
#include <vector>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QsoList.h"
#include "view/EntryControls.h"

namespace qbx {

class AnalysisRefresh;
class IEntryWindow;

class IEntryForm {
 public:
  virtual ~IEntryForm() = default;
  virtual IEntryWindow& Window() = 0;
  // A box as held (BoxText) and as read, cut to the box's size (ReadBox).
  virtual const std::string& BoxText(int ctl) const = 0;
  virtual std::string ReadBox(int ctl) const = 0;
  virtual void SetBoxText(int ctl, const std::string& text) = 0;
  // The status line (109) and whether it shows a dupe; the second status line cleared.
  virtual const std::string& StatusText() const = 0;
  virtual bool StatusShowsDupe() const = 0;
  virtual void ShowStatus(const std::string& text, StatusColour colour) = 0;
  virtual void ForgetStatusDupe() = 0;
  virtual void ClearStatus2() = 0;
  // The worked-before line pending for the macros; ClearFoundState forgets it with the last dupe.
  virtual void SetWorkedBefore(const std::string& line) = 0;
  virtual void ClearFoundState() = 0;
  virtual const std::string& WorkedBefore() const = 0;
  virtual void ClearSentNumberMark() = 0;
  // The sent exchange's serial mark; a change recolours the boxes.
  virtual int SentNumberMarked() const = 0;
  virtual void SetSentNumberMarked(int marked) = 0;
  virtual void FocusCallBox() = 0;
  virtual void FocusNumberBox() = 0;
  virtual void RefocusCurrentBox() = 0;
  virtual void ClearCallBox() = 0;
  virtual void ResetNumberBox() = 0;
  // The previous cancelled entry back into the boxes (the undo ring, read backwards).
  virtual void OnUndoEntry() = 0;
  virtual void EnsureSentReportPrefix() = 0;
  virtual void AppendTxMark() = 0;
  virtual void SetCqState(int state) = 0;
  // The dupe check of the Call box and the cancel button.
  virtual int CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill) = 0;
  virtual void OnCancelButton() = 0;
  // The Enter key with its modifiers; the take-back of a QTC-only QSO.
  virtual void OnEnterKey(bool ctrl, bool shift) = 0;
  virtual void TakeBackQtcOnlyQso() = 0;
  // The partial-check window's selection moved by the arrow keys; the remark buttons by index.
  virtual void SelectPrevPartialRow() = 0;
  virtual void SelectNextPartialRow(int recall) = 0;
  virtual void OnRemarkButton(int index) = 0;
  virtual void SetMultiStatus(const std::string& text, int error) = 0;
  // 1 while the multiplier status line shows an error.
  virtual int MultiError() const = 0;
  virtual void ChangeMode(ModeCode newMode, ModeCode oldMode, int refocus) = 0;
  virtual void BandChanged(BandCode oldBand, int antennaFlag) = 0;
  // The main window's title rebuilt (run mode, S&P Enter, the mode changed).
  virtual void UpdateMainFrameTitle() = 0;
  // The operator combo's text for a record ("個人局" gives none) and its choices.
  virtual std::string OperatorForRecord() const = 0;
  virtual std::vector<std::string> OperatorChoices() const = 0;
  virtual std::string DefaultReport(ModeCode mode) const = 0;
  // The QSO list and the windows.
  virtual void AddQsoToList(const CQsoData& qso) = 0;
  // A QSO just stored in the log: its row shows the log's own record.
  virtual void AddLoggedQsoToList(QsoPos pos) = 0;
  virtual void FillQsoList() = 0;
  virtual void ShowQsoCount() = 0;
  virtual void RefreshAllWindows() = 0;
  virtual void SortLogByTime() = 0;
  // The view's first update again (unset: the list refilled).
  virtual void RerunInitialUpdate() = 0;
  virtual AnalysisRefresh* Analysis() = 0;
};

}  // namespace qbx
