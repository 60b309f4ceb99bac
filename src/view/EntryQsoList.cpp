/*
 * Fills and counts the rows of the QSO list, sorts the log behind them and carries out the list's
 * menu commands. The commands that read a QSO here ask the window for the first selected row's
 * number and look it up in the log at each call, so no position is kept that a later change of the
 * log could spoil. The edits and the dupe mark go on to the registration object, while the sort
 * runs in a free function that calls back through a local adapter.
 */
#include "view/EntryQsoList.h"

#include <cstdio>

#include "platform/Cp932.h"
#include "ports/ILogDocument.h"
#include "view/EntryState.h"
#include "view/EntryViewLinks.h"
#include "view/EntryViewSettings.h"
#include "view/IEntryForm.h"
#include "view/IEntryWindow.h"
#include "view/LogEdit.h"
#include "view/LogSortByTime.h"
#include "view/QsoRegistration.h"

namespace qbx {

// Built from the settings at each call, so a changed option counts from the next fill or added row
// on.
QsoListDisplay EntryQsoList::Display() const {
  return {settings_.dupeUtc != 0, settings_.yearDisp, settings_.band18MHz != 0};
}

void EntryQsoList::FillQsoList() { model_.FillQsoList(s_.doc->Log(), Display()); }

void EntryQsoList::ShowQsoCount() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%zu", s_.doc->Log().size());
  form_.Window().SetControlText(kCtlCount, std::string(buf) + J("局"));
}

std::optional<std::string> EntryQsoList::SelectedQsoPlainLine() {
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), form_.Window().FirstSelectedQsoNumber());
  if (!pos) return std::nullopt;
  return (*pos)->FormatQsoLinePlain(settings_.dupeUtc == 1, false, settings_.band18MHz == 1);
}

const QsoList& EntryQsoList::LogQsos() const { return s_.doc->Log(); }

void EntryQsoList::OnSortLogByTime() {
  // The adapter is a local class of a member function and may therefore use the list's private
  // members. It holds only a reference and lives until the sort returns, so the sort must not keep
  // it.
  struct ViewSide : ILogSortByTimeView {
    EntryQsoList& l;
    explicit ViewSide(EntryQsoList& list) : l(list) {}
    // Every change of the log runs as one operation on the GUI thread: nothing to wait for.
    void BeginLogChange() override {}
    void EndLogChange() override {}
    void RebuildQsoCache() override { l.s_.dupe->OnLogEdited(); }
    void MarkLogModified() override { l.s_.doc->SetModified(); }
    void RerunInitialUpdate() override {
      // With an initial update linked, that command does the whole refresh and the window refresh
      // below is skipped.
      if (l.links_.initialUpdate) {
        l.links_.initialUpdate();
        return;
      }
      // The list is refilled already.
      l.form_.RefreshAllWindows();
    }
    void ResetEntryAfterLogSort() override {
      l.form_.SetBoxText(kCtlCallBox, l.state_.jMode ? "J" : "");
      l.form_.ResetNumberBox();
    }
    void ShowQsoCount(const std::string& text) override { l.form_.Window().SetControlText(kCtlCount, text); }
    void ScrollQsoListToEnd() override { l.form_.Window().ShowLastQsoRow(); }
    void WriteMultiCaption() override { l.s_.multi->MultiCaptionDispatch(l.state_.band); }
  } side(*this);
  // The qualifier is needed: inside the class the plain name finds the member function, which
  // takes no arguments.
  qbx::OnSortLogByTime(s_.doc->Log(), model_, Display(), side);
}

// ---------------------------------------------------------------- the right-click menu

void EntryQsoList::OnQsoListDoubleClick() { registration_.OnEditOneQso(); }
void EntryQsoList::OnEditSeveralQsos() { registration_.OnEditSeveralQsos(); }
void EntryQsoList::OnMarkSelectedAsDupe() { registration_.OnMarkSelectedAsDupe(); }
void EntryQsoList::FocusCallBox() { form_.FocusCallBox(); }

void EntryQsoList::OnOtherBandMultiCheck() {
  // The first selected row's number names the QSO; no row or no such QSO: nothing.
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), form_.Window().FirstSelectedQsoNumber());
  if (!pos) return;
  const std::string rcvd = CutCp932((*pos)->GetRcvd(), 30);
  if (!s_.multi->IsOtherBandWindowOpen()) return;
  s_.scoring->MarkBandsWorkedForExchange(rcvd, (*pos)->GetMode());
  s_.multi->RefreshAllWindows();
}

// The keyer is called without a selected QSO too, with false and an empty call, and the focus goes
// to the Call box either way.
void EntryQsoList::PlayQsoRecording() {
  const std::optional<QsoPos> pos = QsoAtNumber(s_.doc->Log(), form_.Window().FirstSelectedQsoNumber());
  if (pos) s_.keyer->PlayQsoRecording(true, (*pos)->GetCall(), (*pos)->GetTime());
  else s_.keyer->PlayQsoRecording(false, "", 0);
  form_.FocusCallBox();
}

// The composition root may leave this command unset; the menu item then does nothing.
void EntryQsoList::OnQsoListFont() {
  if (links_.qsoListFont) links_.qsoListFont();
}

void EntryQsoList::OnSubOpMemo() {
  if (links_.subOpMemo) links_.subOpMemo();
}

}  // namespace qbx
