/*
 * Runs the contest service against a real entry view, with an in-memory log, a scripted message
 * box and a settings file in a temporary folder. The tests change bands or step numbers and then
 * read the results from the view's boxes and the settings. View and service point at each other,
 * so the service gets its view only once that is built; the last test leaves this step out and
 * expects nothing to be written.
 */
#include <gtest/gtest.h>

#include "view/SentNumberContestService.h"
#include "fakes/MemoryLogDocument.h"
#include "platform/Clock.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "view/EntryView.h"

namespace qbx {
namespace {

class SentNumberContestServiceTest : public ::testing::Test {
 protected:
  void Make(const EntryViewSettings& settings) {
    EntryServices s;
    s.doc = &doc;
    s.box = &box;
    s.clock = &clock;
    s.ini = &ini;
    s.contest = &contest;
    view = std::make_unique<CEntryView>(s, settings);
    contest.AttachView(view.get());
  }

  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  ManualClock clock{1700000000};
  ScriptedMessageBox box;
  MemoryLogDocument doc;
  SentNumberContestService contest{doc, ini};
  // Declared last, so the view is destroyed before the services it points to.
  std::unique_ptr<CEntryView> view;
};

TEST_F(SentNumberContestServiceTest, BandChangeKeepsEachBandsSentText) {
  EntryViewSettings settings;
  settings.band = kBand7;
  Make(settings);
  ini.WriteString("UrCnum", "14MHz", "20H");
  view->SetBoxText(kCtlSentBox, "59910M");
  // The band is switched first, and BandChanged() is then told the old one. 59910M is kept as 10M,
  // without the report, and 20H comes back as 59920H.
  view->State().band = kBand14;
  view->BandChanged(kBand7, 0);
  EXPECT_EQ(ini.GetString("UrCnum", "7MHz"), "10M");
  EXPECT_EQ(view->BoxText(kCtlSentBox), "59920H");
}

TEST_F(SentNumberContestServiceTest, GridSquareContestOnBandChange) {
  EntryViewSettings settings;
  settings.contest = 232;
  settings.mode = kModeFT8;
  settings.band = kBand7;
  Make(settings);
  ini.WriteString("MYLOC", "GL", "PM95QR");
  ini.WriteString("UrCnum", "21MHz", "QM05");
  // With no key for the band, the box gets the first four characters of the locator and no report.
  // No band is entered twice, so a text saved on leaving one can't take the locator's place.
  view->State().band = kBand14;
  view->BandChanged(kBand7, 0);
  EXPECT_EQ(view->BoxText(kCtlSentBox), "PM95");
  view->State().band = kBand21;
  view->BandChanged(kBand14, 0);
  EXPECT_EQ(view->BoxText(kCtlSentBox), "QM05");

  // The own locator as the rest of the program reads it: upper-cased, and the built-in one
  // when the settings file has none.
  view->State().band = kBand28;
  ini.WriteString("MYLOC", "GL", "pm95qr");
  view->BandChanged(kBand21, 0);
  EXPECT_EQ(view->BoxText(kCtlSentBox), "PM95");
  view->State().band = kBand50;
  ini.DeleteKey("MYLOC", "GL");
  view->BandChanged(kBand28, 0);
  EXPECT_EQ(view->BoxText(kCtlSentBox), "RI95");
}

TEST_F(SentNumberContestServiceTest, ReceivedStepAndReloadThroughTheInterface) {
  EntryViewSettings settings;
  settings.serialMode = 1;
  Make(settings);
  IContestService& service = contest;
  view->SetBoxText(kCtlNumberBox, "599012");
  service.StepReceivedNumber(1);
  // The step keeps the leading zero: 012 becomes 013 behind the 599.
  EXPECT_EQ(view->BoxText(kCtlNumberBox), "599013");
  view->State().serialMode = 0;
  ini.WriteString("UrCnum", "50MHz", "10M");
  service.ReloadSentExchange();
  EXPECT_EQ(view->BoxText(kCtlSentBox), "59910M");
}

TEST(SentNumberContestServiceDetached, DoesNothingWithoutAView) {
  TempFolder folder;
  IniStore ini(folder.File("quelbrix.ini"));
  MemoryLogDocument doc;
  SentNumberContestService contest(doc, ini);
  contest.SetSentExchange(1);
  contest.StepSentNumber(1);
  contest.SaveSentExchangeForBand(kBand7);
  EXPECT_EQ(contest.IsNoReportContest(), 0);
  EXPECT_TRUE(ini.Keys("UrCnum").empty());
}

}  // namespace
}  // namespace qbx
