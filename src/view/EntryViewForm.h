// The entry view as the classes it delegates to reach the form (included by EntryView.cpp
// only).
#pragma once

#include "view/EntryView.h"
#include "view/IEntryForm.h"

namespace qbx {

// Gives the view's delegates access to the form through IEntryForm; as a nested type it may reach
// the view's private members. It holds just the reference v, so a Form must not outlive its view.
// Calls are passed on to the view or to the part of it that does the job, such as the list, the
// layout or the status lines.
struct CEntryView::Form : IEntryForm {
  CEntryView& v;
  explicit Form(CEntryView& view) : v(view) {}

  IEntryWindow& Window() override { return *v.window_; }
  const std::string& BoxText(int ctl) const override { return v.BoxText(ctl); }
  // Unlike BoxText, reads the Call, number, sent and remarks boxes through the view's own
  // accessors; other controls give their plain text. Returns a copy, not a reference.
  std::string ReadBox(int ctl) const override {
    switch (ctl) {
      case kCtlCallBox: return v.Call();
      case kCtlNumberBox: return v.Rcvd();
      case kCtlSentBox: return v.Sent();
      case kCtlRemarks: return v.Remarks();
      default: return v.BoxText(ctl);
    }
  }
  void SetBoxText(int ctl, const std::string& text) override { v.SetBoxText(ctl, text); }
  const std::string& StatusText() const override { return v.status_; }
  // The flag is an int in the view; any nonzero value counts as shown.
  bool StatusShowsDupe() const override { return v.statusShowsDupe_ != 0; }
  void ShowStatus(const std::string& text, StatusColour colour) override { v.ShowStatus(text, colour); }
  // Drops the flag alone: the status text and its colour are not touched here.
  void ForgetStatusDupe() override { v.statusShowsDupe_ = 0; }
  void ClearStatus2() override { v.lines_.ClearStatus2(); }
  // Stores the line without displaying it.
  void SetWorkedBefore(const std::string& line) override { v.workedBeforeText_ = line; }
  void ClearFoundState() override { v.ClearFoundState(); }
  const std::string& WorkedBefore() const override { return v.workedBeforeText_; }
  void ClearSentNumberMark() override { v.layout_.ClearSentNumberMark(); }
  int SentNumberMarked() const override { return v.layout_.SentNumberMarked(); }
  void SetSentNumberMarked(int marked) override { v.layout_.SetSentNumberMarked(marked); }
  void FocusCallBox() override { v.FocusCallBox(); }
  void FocusNumberBox() override { v.FocusNumberBox(); }
  void RefocusCurrentBox() override { v.RefocusCurrentBox(); }
  void ClearCallBox() override { v.ClearCallBox(); }
  void ResetNumberBox() override { v.ResetNumberBox(); }
  void OnUndoEntry() override { v.OnUndoEntry(); }
  void EnsureSentReportPrefix() override { v.EnsureSentReportPrefix(); }
  void AppendTxMark() override { v.AppendTxMark(); }
  void SetCqState(int state) override { v.SetCqState(state); }
  int MultiError() const override { return v.lines_.MultiError(); }
  // All four switches are plain ints, so a swapped pair compiles unnoticed; the order must match
  // the view's method.
  int CheckDupeAndShow(int forced, int noPick, int toNumberBox, int noFill) override {
    return v.CheckDupeAndShow(forced, noPick, toNumberBox, noFill);
  }
  void OnCancelButton() override { v.OnCancelButton(); }
  // The braces build the view's key argument in the order ctrl, then shift.
  void OnEnterKey(bool ctrl, bool shift) override { v.OnEnterKey({ctrl, shift}); }
  void TakeBackQtcOnlyQso() override { v.TakeBackQtcOnlyQso(); }
  void SelectPrevPartialRow() override { v.partialRows_.SelectPrevPartialRow(); }
  void SelectNextPartialRow(int recall) override { v.partialRows_.SelectNextPartialRow(recall); }
  void OnRemarkButton(int index) override { v.remarkButtons_.OnRemarkButton(index); }
  void SetMultiStatus(const std::string& text, int error) override { v.lines_.SetMultiStatus(text, error); }
  // The new mode comes first and the old one second; both have the same type, so the compiler does
  // not catch a swap.
  void ChangeMode(ModeCode newMode, ModeCode oldMode, int refocus) override { v.ChangeMode(newMode, oldMode, refocus); }
  void BandChanged(BandCode oldBand, int antennaFlag) override { v.BandChanged(oldBand, antennaFlag); }
  void UpdateMainFrameTitle() override { v.UpdateMainFrameTitle(); }
  std::string OperatorForRecord() const override { return v.operatorCombo_.OperatorForRecord(); }
  std::vector<std::string> OperatorChoices() const override { return v.operatorCombo_.OperatorChoices(); }
  std::string DefaultReport(ModeCode mode) const override { return v.DefaultReport(mode); }
  void AddQsoToList(const CQsoData& qso) override { v.list_.AddQsoToList(qso); }
  void AddLoggedQsoToList(QsoPos pos) override { v.list_.AddLoggedQsoToList(pos); }
  void FillQsoList() override { v.list_.FillQsoList(); }
  void ShowQsoCount() override { v.list_.ShowQsoCount(); }
  void RefreshAllWindows() override { v.RefreshAllWindows(); }
  void SortLogByTime() override { v.list_.OnSortLogByTime(); }
  // Uses the linked initial update when one is set; without it the list is refilled and nothing
  // else is done here.
  void RerunInitialUpdate() override {
    if (v.links_.initialUpdate) v.links_.initialUpdate();
    else v.list_.FillQsoList();
  }
  // Hands on the link as it stands, without a null test.
  AnalysisRefresh* Analysis() override { return v.links_.analysis; }
};

}  // namespace qbx
