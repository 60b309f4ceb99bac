/*
 * Adapts the entry view to the interfaces that the log document, main frame, keyer and child
 * windows call. Questions are answered from the view's state and services at the time of the call,
 * and requests are passed to the view or to a callback. The log host can exist before the view:
 * Bind supplies the view, dupe check and cache together, and the methods test for them before use.
 * A cache switch is only noted when asked for and takes effect in ClearQsoCache, which therefore
 * has to run before QSOs are added.
 */
#include "view/EntryViewHosts.h"

#include <algorithm>

#include "app/ModeCode.h"
#include "dupe/QsoCache.h"
#include "view/EntryView.h"
#include "view/LogDupeCheck.h"

namespace qbx {

void EntryLogHost::Bind(CEntryView& view, LogDupeCheck& dupe) {
  view_ = &view;
  dupe_ = &dupe;
  cache_ = &dupe.Cache();
}

LogEntryValues EntryLogHost::GetEntryValues() const {
  LogEntryValues v;
  if (!view_) return v;
  const EntryState& s = view_->State();
  v.mode = s.mode;
  v.serialMode = s.serialMode;
  v.dupeMode = s.dupeMode;
  v.band = s.band;
  v.contest = s.contest;
  return v;
}

void EntryLogHost::SetContestNumber(int contest) {
  if (view_) view_->State().contest = contest;
}

bool EntryLogHost::Show18MHz() const { return view_ && view_->Settings().band18MHz == 1; }

// Does not touch the cache yet: ClearQsoCache applies the value and resets it to -1.
void EntryLogHost::SetQsoCacheOn(bool on) { pendingSwitch_ = on ? 1 : 0; }

bool EntryLogHost::IsQsoCacheOn() const {
  if (!cache_) return pendingSwitch_ == 1;
  // A noted switch wins over the cache's own: with 1 noted and the cache at 0 the answer is true;
  // at -1 the cache decides.
  return pendingSwitch_ >= 0 ? pendingSwitch_ == 1 : cache_->Switch() == 1;
}

void EntryLogHost::ClearQsoCache() {
  if (dupe_) dupe_->OnLogReplaced();
  if (!cache_) return;
  if (pendingSwitch_ >= 0) {
    // A log is being read: the switch is taken again (an overflow is forgotten).
    QsoList none;
    cache_->OnLogLoaded(none, pendingSwitch_);
    pendingSwitch_ = -1;
  }
  // The document holds its new log already and adds its QSOs next: the buckets are sized for
  // it.
  if (dupe_) cache_->SizeForLog(dupe_->DocumentLog());
  else cache_->ClearQsoCache();
}

void EntryLogHost::AddToQsoCache(const char* call, QsoPos pos, int dupeFlag, BandCode band, ModeCode mode) {
  if (cache_ && cache_->Switch() == 1) cache_->AddToQsoCache(call, pos, dupeFlag, band, mode);
}

void EntryLogHost::ClearTakenBackPending() {
  if (view_) view_->Registration().ClearTakenBackPending();
}

void EntryLogHost::OnLogReplaced() {
  if (!view_) return;
  // A set callback replaces the default refresh below entirely.
  if (afterLogReplaced_) {
    afterLogReplaced_();
    return;
  }
  // The view shows the new log: the whole log in the list and its count.
  view_->List().FillQsoList();
  view_->List().ShowQsoCount();
}

void EntryLogHost::AddToRecentFiles(const std::string& path) {
  if (path.empty()) return;
  // Removing before inserting keeps each path once. With A, B, C, D held, adding C gives C, A, B,
  // D; adding E then drops D.
  recent_.erase(std::remove(recent_.begin(), recent_.end(), path), recent_.end());
  recent_.insert(recent_.begin(), path);
  if (recent_.size() > kRecentFiles) recent_.resize(kRecentFiles);
}

void EntryLogHost::WarningBeep() {
  if (beep_) beep_();
}

FrameTitleInput EntryFrameView::TitleState() const {
  FrameTitleInput in;
  const EntryState& s = view_.State();
  in.cwMode = s.mode == kModeCW;
  in.runMode = s.runMode != 0;
  in.spEnterMode = s.spEnterMode != 0;
  in.rigControlOn = s.rigControl != 0;
  in.activeRig = view_.Services().activeRig->Get();
  in.rigCaption = view_.Services().rig->GetRigCaption(in.activeRig);
  in.dotMs = view_.Sending().Keyer().DotMs();
  in.cqRepeatOn = view_.Running().CqRepeat().on != 0;
  in.cqRepeatsLeft = view_.Running().CqRepeat().repeatsLeft;
  return in;
}

bool EntryFrameView::SpeedToggle() const { return view_.Sending().Keyer().SpeedToggleState() == 1; }

void EntryFrameView::ClearNoticeBox() { view_.SetBoxText(kCtlStatus2, ""); }

void EntryFrameView::StepSentNumber(int direction) { view_.Sending().StepSentNumber(direction); }

void EntryKeyerView::UpdateMainFrameTitle() { view_.UpdateMainFrameTitle(); }
void EntryKeyerView::ShowCwSpeed() { view_.Sending().ShowCwSpeed(); }
CwMacroView EntryKeyerView::MacroView() { return view_.Sending().MacroView(); }
void EntryKeyerView::OnCwMessageStarted() {
  if (!station_) return;
  // Set only when there is a station, so the end of a message switches back just what its start
  // switched.
  messageOpen_ = true;
  station_->SwitchHeadphoneForTx(1);
  station_->NotifySo2rWindow();
}

void EntryKeyerView::OnCwMessageEnded() {
  // An end without a matching start leaves the headphones alone; the running logic is told the
  // keyer is idle either way.
  if (messageOpen_ && station_) station_->SwitchHeadphoneForTx(0);
  messageOpen_ = false;
  view_.Running().OnKeyerIdle();
}
// The speed argument is not used; the rig's method is called without it.
void EntryKeyerView::SetRigKeyerSpeed(int) { view_.Services().rig->SetRigKeyerSpeed(); }

BandCode EntryChildWindowHost::CurrentBand() const { return view_.State().band; }
ModeCode EntryChildWindowHost::CurrentMode() const { return view_.State().mode; }
void EntryChildWindowHost::FocusCallBox() { view_.FocusCallBox(); }
void EntryChildWindowHost::RebuildFreqList() {
  // The rows come first, so that the VFO row is shown in the rebuilt list and not in the old one.
  view_.Services().cluster->RebuildFreqList();
  view_.Services().cluster->ShowVfoRowInFreqList();
}
double EntryChildWindowHost::ScreenScaleX() const { return view_.Layout().DisplayScaleX(); }
double EntryChildWindowHost::ScreenScaleY() const { return view_.Layout().DisplayScaleY(); }

}  // namespace qbx
