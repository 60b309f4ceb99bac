// Test doubles for contest selection: a view host that records what it was asked to do, and
// selection dialogs answered from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "contest/ContestSelectFlow.h"
#include "contest/ContestSelectHost.h"

namespace qbx::contest_test {

// Adds one line to calls for each request except the point values, in order of arrival and with
// number arguments after the name, such as ChangeMode 3 0, so a test can check what was asked and
// in which order. The latest texts and point values are kept in fields.
class RecordingSelectionHost : public IContestSelectionHost {
 public:
  std::vector<std::string> calls;
  std::string button, sentBox, receivedBox;
  // Answer of LoadContestBandPlan, set by the test; with 0 the flow is seen to go on to the DX or
  // JA plan.
  int bandPlanLinked = 0;
  PointTables points{};
  // Stays -1 until point values arrive, so a passed 0 can be told from no hand-over.
  int pointTwice = -1;
  int pointsTakenAfter = -1;  // the number of calls before the point values came

  void Note(std::string s) { calls.push_back(std::move(s)); }
  // Compares the whole line, so ShowBandText 6 does not match ShowBandText 60.
  bool Saw(const std::string& s) const {
    for (const auto& c : calls)
      if (c == s) return true;
    return false;
  }
  // rfind from position 0 matches only at the start of a line, so this counts by prefix:
  // ShowBandText 1 also counts ShowBandText 10.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  void ShowContestName(const std::string& text) override { button = text; Note("ShowContestName"); }
  void ShowBandText(BandCode band) override { Note("ShowBandText " + std::to_string(band)); }
  void ChangeMode(ModeCode n, ModeCode o) override {
    Note("ChangeMode " + std::to_string(n) + " " + std::to_string(o));
  }
  void ShowModeText() override { Note("ShowModeText"); }
  void SetSentExchange(int flag) override { Note("SetSentExchange " + std::to_string(flag)); }
  void SetSentBoxText(const std::string& t) override { sentBox = t; Note("SetSentBox " + t); }
  void SetReceivedBoxText(const std::string& t) override { receivedBox = t; Note("SetReceivedBox " + t); }
  void FocusCallBox() override { Note("FocusCallBox"); }
  void ClearBearing() override { Note("ClearBearing"); }
  void RepaintView() override { Note("RepaintView"); }
  void FillQsoList() override { Note("FillQsoList"); }
  int LoadCwMessageFile() override { Note("LoadCwMessageFile"); return -1; }
  // Kept apart from the notes: the values and how many notes came before them.
  void TakePointValues(const PointTables& p, int twice) override {
    points = p;
    pointTwice = twice;
    pointsTakenAfter = static_cast<int>(calls.size());
  }
  void RecalcBandPoints(BandCode b, ModeCode m) override {
    Note("RecalcBandPoints " + std::to_string(b) + " " + std::to_string(m));
  }
  void ResetMultiNameTable() override { Note("ResetMultiNameTable"); }
  void RebuildMultiplierLists() override { Note("RebuildMultiplierLists"); }
  void MultiCaptionDispatch(BandCode b) override { Note("MultiCaptionDispatch " + std::to_string(b)); }
  void ReopenMultiWindows() override { Note("ReopenMultiWindows"); }
  void SetupOtherBandMultiWindow() override { Note("SetupOtherBandMultiWindow"); }
  void RefreshAllWindows() override { Note("RefreshAllWindows"); }
  void RedrawScoreAndGraphWindows() override { Note("RedrawScoreAndGraphWindows"); }
  int LoadContestBandPlan() override { Note("LoadContestBandPlan"); return bandPlanLinked; }
  void LoadDxBandPlan() override { Note("LoadDxBandPlan"); }
  void LoadJaBandPlan() override { Note("LoadJaBandPlan"); }
  void UpdateSpotWorkedStatus() override { Note("UpdateSpotWorkedStatus"); }
  void RebuildFreqList() override { Note("RebuildFreqList"); }
  void EnableRttyQtcButtons(int c) override { Note("EnableRttyQtcButtons " + std::to_string(c)); }
};

// Notes each dialog in shown, the contest ones with the number they were opened with, and returns
// the answer the test has set. Answers are not used up: they hold for later runs until the test
// changes them.
class ScriptedContestDialogs : public IContestDialogs {
 public:
  // Unless a test sets a code, the main dialog ends as cancelled.
  int mainCode = kContestDialogCancelled;
  // Shared by the digital and the old-rules dialog, so shown tells which one ran; an empty value
  // stands for a cancelled dialog.
  std::optional<int> subChoice;
  std::vector<std::string> shown;
  // Filled only when the file dialog opens; empty until then.
  std::string chooserFolder;

  int RunContestDialog(int current) override {
    shown.push_back("main " + std::to_string(current));
    return mainCode;
  }
  std::optional<int> RunDigitalContestDialog(int current) override {
    shown.push_back("digital " + std::to_string(current));
    return subChoice;
  }
  std::optional<int> RunOldContestDialog(int current) override {
    shown.push_back("old " + std::to_string(current));
    return subChoice;
  }
  void ShowUserContestFileDialog(const std::string& folder) override {
    shown.push_back("user-file");
    chooserFolder = folder;
  }
};

}  // namespace qbx::contest_test
