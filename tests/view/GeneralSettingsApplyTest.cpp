// The steps after OK in the general settings on a view with recording components: the view's
// copies take the stored values before the steps read them, the Call box, the cancel button,
// the band text, the CQ markers and the QSO cache switch.
#include "EntryViewFixture.h"
#include "fakes/RecordingFreqList.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/GeneralSettingsApply.h"
#include "view/ViewTimers.h"

namespace qbx {
namespace {

// Runs ApplyGeneralSettingsOk against an entry view whose frequency list is replaced by a
// recording one and whose hooks append short strings to steps, so a test can compare the exact
// calls. SetUp makes the view before it links the list into it. TearDown unlinks the list because
// it is a member of this fixture and is destroyed before the base class.
class GeneralSettingsApply : public EntryViewTest {
 protected:
  void SetUp() override {
    Make();
    view->Links().freqList = &list;
    v = DefaultViewSettings();
    hooks.applyTopMost = [this](bool on) { steps.push_back(on ? "top" : "not top"); };
    hooks.qsoCacheSwitch = [this](int o, int n) { steps.push_back("cache " + std::to_string(o) + ">" + std::to_string(n)); };
  }
  void TearDown() override { view->Links().freqList = nullptr; }
  void Apply(const SetEtcAfterOk& after) { ApplyGeneralSettingsOk(*view, after, v, ini, timers, hooks); }
  // Other calls on the list are left out, so they can't upset a comparison.
  std::vector<std::string> Markers() const {
    std::vector<std::string> out;
    for (const std::string& c : list.calls)
      if (c.rfind("DeleteCqMarker", 0) == 0) out.push_back(c);
    return out;
  }

  RecordingFreqList list;
  ViewSettings v;
  ViewTimerSettings timers;
  GeneralSettingsHooks hooks;
  std::vector<std::string> steps;
};

TEST_F(GeneralSettingsApply, CopiesTakeTheNewValuesFirst) {
  // These values go into v alone. With k1R8MHz set, kBand1R9 must read 1.8MHz, so the copy has to
  // come before the band text is written.
  v.entry.currentData.JMode = 1;
  v.entry.currentData.k1R8MHz = 1;
  v.entry.currentData.DupeUTC = 1;
  v.entry.currentData.EnterKeyMode = 1;
  view->State().band = kBand1R9;
  SetEtcAfterOk after;
  after.setCallBox = true;
  after.callBoxText = "J";
  after.focusCallBox = true;
  after.showBandText = true;
  after.cancelCaption = "取消(Esc)";
  Apply(after);
  EXPECT_EQ(view->State().jMode, 1);
  EXPECT_EQ(view->Settings().enterKeyMode, 1);
  EXPECT_EQ(timers.dupeUtc, 1);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "J");
  EXPECT_EQ(win.focus, kCtlCallBox);
  EXPECT_EQ(win.texts[kCtlBand], "1.8MHz");
  EXPECT_EQ(Cp932ToUtf8(win.texts[kCtlCancel]), "取消(Esc)");
}

TEST_F(GeneralSettingsApply, MarkersAndCacheOnlyWhenAsked) {
  SetEtcAfterOk after;
  // Equal old and new values are no change, so the cache hook must stay silent.
  after.oldQsoCache = after.newQsoCache = 1;
  after.topMost = true;
  Apply(after);
  EXPECT_TRUE(Markers().empty());
  EXPECT_EQ(steps, (std::vector<std::string>{"top"}));

  list.calls.clear();
  steps.clear();
  after.deleteCqMarkers = true;
  after.newQsoCache = 0;
  after.topMost = false;
  Apply(after);
  EXPECT_EQ(Markers(), (std::vector<std::string>{"DeleteCqMarker(1)", "DeleteCqMarker(2)"}));
  EXPECT_EQ(steps, (std::vector<std::string>{"not top", "cache 1>0"}));
}

}  // namespace
}  // namespace qbx
