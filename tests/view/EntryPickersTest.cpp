// The entry view's band and mode pickers: the picked button's code becomes the band or mode,
// what follows a pick or a cancel, contest 18, the mode box click and the band box's focus.
#include <functional>

#include "EntryViewFixture.h"
#include "view/IEntryPickers.h"

namespace qbx {
namespace {

// Answers each picker with a result; a band or mode button's result also sets the code out.
class ScriptedPickers : public IEntryPickers {
 public:
  int RunModePicker(int& mode) override {
    ++modeRuns;
    seen = mode;
    if (whileOpen) whileOpen();
    if (modeOut >= 0) mode = modeOut;
    return result;
  }
  int RunBandPicker(int& band) override {
    ++bandRuns;
    seen = band;
    if (bandOut >= 0) band = bandOut;
    return result;
  }
  int result = 2;
  int modeOut = -1, bandOut = -1;
  int seen = -1;
  int modeRuns = 0, bandRuns = 0;
  std::function<void()> whileOpen;  // what happens while the picker is open
};

class EntryPickersTest : public EntryViewTest {
 protected:
  void SetUp() override {
    settings.band = kBand7;
    settings.mode = kModeCW;
    Make();
    view->Links().pickers = &pickers;
    view->Links().frameTitleRefresh = [this] { ++titles; };
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : rec.calls) n += c == call ? 1 : 0;
    return n;
  }
  ScriptedPickers pickers;
  int titles = 0;
};

TEST_F(EntryPickersTest, ModePickerResultsBecomeModes) {
  struct Case { int result; int mode; };  // mode -1: the mode stays
  const Case cases[] = {{112, 0}, {113, 1}, {114, 2}, {115, 3}, {116, 4}, {118, 5}, {119, 7}, {120, 6},
                        {123, 8}, {130, 15}, {137, 22}, {140, 23}, {141, 24}, {142, 25},
                        {10001, -1}, {2, -1}, {117, -1}, {138, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    view->State().mode = kModeFM;
    rec.calls.clear();
    titles = 0;
    pickers.result = c.result;
    view->OnModeSelect();
    EXPECT_EQ(pickers.seen, kModeFM);
    EXPECT_EQ(view->State().mode, c.mode < 0 ? kModeFM : c.mode);
    EXPECT_EQ(titles, 1);
  }
}

TEST_F(EntryPickersTest, SsbPickedInCwShortensTheReceivedReport) {
  Type(kCtlNumberBox, "599 12");
  pickers.result = 114;
  view->OnModeSelect();
  EXPECT_EQ(view->State().mode, kModeSSB);
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "59 12");
}

// The rig reports CW while the picker is open and the operator picks CW: the sent report
// is converted once.
TEST_F(EntryPickersTest, AModeChangedWhileThePickerIsOpenConvertsTheReportOnce) {
  view->State().mode = kModeSSB;
  view->SetBoxText(kCtlSentBox, "59 25");
  view->SetBoxText(kCtlNumberBox, "59 12");
  pickers.whileOpen = [this] { view->ChangeMode(kModeCW, kModeSSB, 1); };
  pickers.result = 112;  // CW
  view->OnModeSelect();
  EXPECT_EQ(view->State().mode, kModeCW);
  EXPECT_EQ(view->BoxText(kCtlSentBox), "599 25");
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599 12");
}

TEST_F(EntryPickersTest, BandPickerResultsBecomeBandsAndContest18StaysOn28MHz) {
  struct Case { int contest; int result; int band; };  // band -1: the band stays
  const Case cases[] = {{0, 118, 0},  {0, 120, 2},  {0, 128, 10}, {0, 138, 20}, {0, 830, 21}, {0, 832, 22},
                        {0, 2, -1},   {0, 885, -1}, {0, 139, -1}, {18, 128, 8}, {18, 2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.contest) + "/" + std::to_string(c.result));
    SetContest(c.contest);
    view->State().band = kBand7;
    pickers.result = c.result;
    view->OnBandSelect();
    EXPECT_EQ(pickers.seen, kBand7);
    EXPECT_EQ(view->State().band, c.band < 0 ? kBand7 : c.band);
    EXPECT_EQ(win.texts[kCtlBand], BandText(view->State().band, false));
  }
  // The band it was: only the band text is written again, nothing is recounted.
  SetContest(0);
  view->State().band = kBand7;
  rec.calls.clear();
  win.texts.erase(kCtlBand);
  pickers.result = 120;
  view->OnBandSelect();
  EXPECT_EQ(win.texts[kCtlBand], "7MHz");
  EXPECT_TRUE(rec.calls.empty()) << rec.calls.front();
}

TEST_F(EntryPickersTest, ModeBoxClickAndBandBoxFocusOpenThePickersFromTheCallBox) {
  Type(kCtlNumberBox, "599");
  view->OnModeBoxClick();
  EXPECT_EQ(pickers.modeRuns, 1);
  EXPECT_EQ(win.focus, kCtlCallBox);

  view->OnBoxFocused(kCtlNumberBox);
  view->OnBoxFocused(kCtlBand);
  EXPECT_EQ(pickers.bandRuns, 1);
  EXPECT_EQ(win.focus, kCtlCallBox);
  EXPECT_EQ(view->State().currentBox, kBoxCall);
}

}  // namespace
}  // namespace qbx
