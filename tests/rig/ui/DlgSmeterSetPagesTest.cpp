// The S-meter settings dialog's pages, tests and .sm files: the tab follows the active rig and
// only previews a rig on the meters, OK stores the chosen rig alone, the test and the
// sixteen-needle test end after the display time, and a saved file loads back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "rig/ui/DlgSmeterSet.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Logs the calls as texts in one list, so that a test can compare what was called, with which
// values and in what order. UpdateSmeterPower leaves no entry.
class RecordingSmeters : public ISmeterDisplay {
 public:
  std::vector<std::string> calls;
  void UpdateSmeterPictures() override { calls.push_back("pictures"); }
  void UpdateSmeters(int value, int test) override {
    calls.push_back("meters " + std::to_string(value) + " " + std::to_string(test));
  }
  void UpdateSmeterMulti(const SmeterMultiValues& v) override {
    std::string text = "multi";
    for (int x : v) text += " " + std::to_string(x);
    calls.push_back(text);
  }
  void UpdateSmeterPower(int) override {}
  void UpdateVerticalSmeter(int value) override { calls.push_back("vertical " + std::to_string(value)); }
  void SetPreviewRig(int rig) override { calls.push_back("preview " + std::to_string(rig)); }
};

using Calls = std::vector<std::string>;

struct Fixture {
  TempFolder dir;
  std::unique_ptr<IniStore> ini;
  ViewSettings view;
  RecordingSmeters meters;
  // Declared before the timer service, which is built on it.
  ManualClock clock;
  ManualTimerService timers{clock};
  ScriptedFileDialog files;
  ScriptedMessageBox box;

  explicit Fixture(const std::string& settings = {}) {
    // The contents are no pictures: the dialog lists files by name, and it leaves out notes.txt
    // and the name with a blank.
    for (const char* name : {"smeter_TS590S_R1.jpg", "smeterV_TS590S_R1.jpg", "smeter_FT991_R1.jpg",
                             "smeterV_FT991_R1.jpg", "Other.JPG", "with blank.jpg", "notes.txt"})
      dir.Write(name, "x");
    dir.Write("quelbrix.ini", settings);
    ini = std::make_unique<IniStore>(dir.File("quelbrix.ini"));
    LoadSettings(*ini, view, true);
  }
  SmeterSetServices Services(int activeRig) {
    SmeterSetServices s;
    s.ini = ini.get();
    s.rigctl = &view.station.rigctl;
    s.meters = &meters;
    s.activeRig = activeRig;
    s.folder = dir.path();
    s.files = &files;
    s.box = &box;
    s.timers = &timers;
    return s;
  }
  // One second per step, the beat at which the tests below count the display time down.
  void Tick(int seconds) {
    for (int i = 0; i < seconds; ++i) timers.Advance(1000);
  }
};

SmeterSwitches On() { return SmeterSwitches{1, 1, 1}; }

TEST(DlgSmeterSetPages, TabFollowsTheActiveRigAndOnlyPreviewsTheOther) {
  for (int rig : {0, 1, 2, 3}) {
    Fixture f;
    CDlgSmeterSet d(On(), f.Services(rig), nullptr);
    // Rig 1 opens the first page; 0, 2 and 3 open the second.
    EXPECT_EQ(d.Tabs()->currentIndex(), rig == 1 ? 0 : 1) << rig;
    EXPECT_EQ(d.Tabs()->tabText(d.Tabs()->currentIndex()), rig == 1 ? "Rig1" : "Rig2");
  }
  Fixture f;
  {
    // The inner block destroys the dialog after reject(); the count after the block shows that the
    // destructor does not end the preview a second time.
    CDlgSmeterSet d(On(), f.Services(0), nullptr);
    d.Tabs()->setCurrentIndex(0);
    EXPECT_EQ(d.SelectedRig(), 1);
    EXPECT_EQ(f.meters.calls, (Calls{"preview 1", "pictures"}));
    // isVisibleTo() because the dialog itself is not shown, and isVisible() would be false for
    // both pages.
    EXPECT_TRUE(d.Page(1)->isVisibleTo(&d));
    EXPECT_FALSE(d.Page(2)->isVisibleTo(&d));
    f.meters.calls.clear();
    // Rejecting ends the preview with rig 0 and draws the pictures once more.
    d.reject();
    EXPECT_EQ(f.meters.calls, (Calls{"preview 0", "pictures"}));
  }
  EXPECT_EQ(f.meters.calls.size(), 2u);  // ended once
}

TEST(DlgSmeterSetPages, PicturesListedAndStoredValuesCheckedWhenOpened) {
  Fixture f("[RIGCTL]\r\nSmeterVmax=0\r\nSmeterAscaleX2=0\r\nSmeterAangle=66\r\n");
  f.view.station.rigctl.SmeterVmax = 0;  // as an older load without the ranges held it
  CDlgSmeterSet d(On(), f.Services(1), nullptr);
  CDlgSmeterSetTab* p1 = d.Page(1);
  // The out-of-range 0 opens as 70, and the corrected value goes into the view as well, before OK.
  EXPECT_EQ(p1->Edit(SmeterNumber::kFullScale)->value(), 70);
  EXPECT_EQ(f.view.station.rigctl.SmeterVmax, 70);
  EXPECT_EQ(d.Page(2)->Edit(SmeterNumber::kEllipseWidth)->value(), 280);
  EXPECT_EQ(d.Page(2)->Edit(SmeterNumber::kFullScale)->value(), 255);
  QComboBox* analog = p1->List(1827);
  QStringList items;
  for (int i = 0; i < analog->count(); ++i) items << analog->itemText(i);
  // Plain character order, not alphabetical: the capital O comes first, and V (0x56) sorts before
  // the underscore (0x5F), so the smeterV_ names precede the smeter_ names.
  EXPECT_EQ(items, (QStringList{"Other.JPG", "smeterV_FT991_R1.jpg", "smeterV_TS590S_R1.jpg", "smeter_FT991_R1.jpg",
                                "smeter_TS590S_R1.jpg"}));
  EXPECT_EQ(analog->currentText(), "smeter_TS590S_R1.jpg");
  EXPECT_EQ(p1->List(1826)->currentText(), "smeterV_TS590S_R1.jpg");
  EXPECT_EQ(d.Page(2)->List(1827)->currentText(), "smeter_FT991_R1.jpg");
  EXPECT_EQ(d.Edit(1769)->text(), "5");
  // The groups follow the boxes.
  d.Check(926)->click();
  // The swing angle follows the analog box 926 and the full scale the vertical box 925; with both
  // boxes off the test button goes too.
  EXPECT_FALSE(p1->Edit(SmeterNumber::kSwingAngle)->isEnabled());
  EXPECT_TRUE(p1->Edit(SmeterNumber::kFullScale)->isEnabled());
  d.Check(925)->click();
  EXPECT_FALSE(p1->Edit(SmeterNumber::kFullScale)->isEnabled());
  EXPECT_FALSE(d.Button(1767)->isEnabled());
}

TEST(DlgSmeterSetPages, OkStoresOnlyTheChosenRig) {
  Fixture f;
  CDlgSmeterSet d(On(), f.Services(0), nullptr);
  d.Tabs()->setCurrentIndex(0);
  d.Page(1)->Edit(SmeterNumber::kFullScale)->setValue(100);  // not applied
  // Leaving page 1 does not store its 100: after OK, SmeterVmax is still 30 and has no key.
  d.Tabs()->setCurrentIndex(1);
  d.Page(2)->Edit(SmeterNumber::kEllipseOffset)->setValue(-5);
  d.Page(2)->List(1827)->setCurrentText("Other.JPG");
  d.accept();
  const StationSettings::RigCtl& c = f.view.station.rigctl;
  EXPECT_EQ(c.SmeterVmax, 30);
  EXPECT_FALSE(f.ini->HasKey("RIGCTL", "SmeterVmax"));
  EXPECT_EQ(c.SmeterAoffY2, -5);
  EXPECT_EQ(f.ini->GetInt("RIGCTL", "SmeterAoffY2", 0), -5);
  // Not changed in this test: OK also writes values of the chosen rig that were left as they were.
  EXPECT_EQ(f.ini->GetInt("RIGCTL", "SmeterVmax2", 0), 255);
  EXPECT_EQ(c.SmeterAfname2, "Other.JPG");
  EXPECT_EQ(f.ini->GetString("RIGCTL", "SmeterAfname2"), "Other.JPG");
  EXPECT_EQ(f.ini->GetString("RIGCTL", "SmeterVfname2"), "smeterV_FT991_R1.jpg");
  EXPECT_EQ(f.meters.calls.back(), "pictures");
}

TEST(DlgSmeterSetPages, TestAppliesThePageAndEndsAfterTheDisplayTime) {
  // A display time of 0 still runs for one tick. An empty value or 1a starts nothing, yet the page
  // has been applied by then.
  struct Case { const char* value; const char* seconds; int ticksToEnd; bool runs; } cases[] = {
      {"15", "3", 3, true}, {"15", "0", 1, true}, {"", "3", 0, false}, {"1a", "3", 0, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    CDlgSmeterSet d(On(), f.Services(1), nullptr);
    d.Page(1)->Edit(SmeterNumber::kFullScale)->setValue(60);
    d.Edit(1768)->setText(c.value);
    d.Edit(1769)->setText(c.seconds);
    d.Button(1767)->click();
    EXPECT_EQ(f.view.station.rigctl.SmeterVmax, 60) << c.value;  // applied in every case
    EXPECT_FALSE(f.ini->HasKey("RIGCTL", "SmeterVmax"));
    Calls expected{"preview 1", "pictures"};
    if (c.runs) expected.insert(expected.end(), {"meters 15 1", "vertical 15"});
    EXPECT_EQ(f.meters.calls, expected) << c.value;
    EXPECT_EQ(f.timers.IsRunning(1), c.runs);
    if (!c.runs) continue;
    f.meters.calls.clear();
    // One tick short of the end nothing may have happened; in the 0 second case this advances by
    // nothing.
    f.Tick(c.ticksToEnd - 1);
    EXPECT_TRUE(f.meters.calls.empty());
    f.Tick(1);
    // The end puts both meters back to 0 and clears the test argument, the second number after
    // "meters".
    EXPECT_EQ(f.meters.calls, (Calls{"vertical 0", "meters 0 0"}));
    EXPECT_FALSE(f.timers.IsRunning(1));
  }
}

TEST(DlgSmeterSetPages, MultiNeedleTestReadsSixteenNumbers) {
  Fixture f;
  CDlgSmeterSet d(On(), f.Services(1), nullptr);
  // Boxes 1828 to 1843 hold the sixteen numbers. The x counts as 0 and does not stop the test,
  // unlike a bad value in the single test; boxes left alone count as 0 too.
  d.Edit(1828)->setText("5");
  d.Edit(1830)->setText("x");
  d.Edit(1843)->setText("511");
  d.Edit(1769)->setText("2");
  // Here 1827 is a button of the dialog; on the pages the same number is the list of analog
  // pictures.
  d.Button(1827)->click();
  EXPECT_EQ(f.meters.calls, (Calls{"pictures", "multi 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 511"}));
  f.meters.calls.clear();
  f.Tick(2);
  EXPECT_EQ(f.meters.calls, (Calls{"vertical 0", "meters 0 0"}));
}

TEST(DlgSmeterSetPages, SmFileSavesAndLoadsBack) {
  Fixture f;
  CDlgSmeterSet d(On(), f.Services(1), nullptr);
  f.files.Answer(f.dir.File("rig1.sm"));
  d.Page(1)->Button(1807)->click();
  ASSERT_EQ(f.files.requests.size(), 1u);
  EXPECT_EQ(f.files.requests[0].defaultExt, "sm");
  EXPECT_TRUE(f.files.requests[0].overwritePrompt);
  const std::string saved = ReadWholeFile(f.dir.File("rig1.sm")).value_or("");
  // Ten words, one to a line: the full scale first, the bar picture fifth, the analog picture
  // ninth and the ellipse offset last.
  EXPECT_EQ(saved, "30\r\n4\r\n9\r\n92\r\nsmeterV_TS590S_R1.jpg\r\n66\r\n280\r\n380\r\nsmeter_TS590S_R1.jpg\r\n21\r\n");

  // The same words with other line ends load into the other page alike.
  std::string lf = saved, crcrlf;
  lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
  // CR CR LF is what comes out when a text that already has CR LF is written through a Windows
  // text-mode stream.
  for (char ch : lf) crcrlf += ch == '\n' ? std::string("\r\r\n") : std::string(1, ch);
  for (const std::string& text : {saved, lf, crcrlf}) {
    f.dir.Write("in.sm", text);
    CDlgSmeterSet other(On(), f.Services(2), nullptr);
    f.files.Answer(f.dir.File("in.sm"));
    other.Page(2)->Button(1808)->click();
    CDlgSmeterSetTab* p = other.Page(2);
    // Page 2 of a fresh dialog must end up with the same words as the page 1 that saved them, rig
    // 1's pictures included.
    EXPECT_EQ(p->FileWords(), d.Page(1)->FileWords());
    EXPECT_EQ(p->List(1827)->currentText(), "smeter_TS590S_R1.jpg");
    EXPECT_EQ(p->Values().barPicture, "smeterV_TS590S_R1.jpg");
  }
  EXPECT_TRUE(f.box.shown().empty());
}

TEST(DlgSmeterSetPages, SmFileWithUnknownPictureShortOrHugeWordsLoadsWhatItCan) {
  Fixture f;
  CDlgSmeterSet d(On(), f.Services(1), nullptr);
  CDlgSmeterSetTab* p = d.Page(1);
  // The fifth word names a picture the folder does not have. One message reports it, and the words
  // after it are still taken over, down to the -7.
  f.dir.Write("unknown.sm", "40\r\n5\r\n10\r\n90\r\nnone.jpg\r\n90\r\n300\r\n400\r\nOther.JPG\r\n-7\r\n");
  f.files.Answer(f.dir.File("unknown.sm"));
  p->Button(1808)->click();
  ASSERT_EQ(f.box.shown().size(), 1u);
  EXPECT_EQ(f.box.shown()[0].text, Utf8ToCp932("垂直メータ画像ファイルnone.jpgが見つかりませんでした"));
  EXPECT_EQ(p->List(1826)->currentIndex(), -1);
  EXPECT_EQ(p->List(1827)->currentText(), "Other.JPG");
  EXPECT_EQ(p->Edit(SmeterNumber::kFullScale)->value(), 40);
  EXPECT_EQ(p->Edit(SmeterNumber::kEllipseOffset)->value(), -7);
  // OK keeps the old bar picture for the list without selection.
  d.accept();
  EXPECT_EQ(f.view.station.rigctl.SmeterVfname, "smeterV_TS590S_R1.jpg");
  EXPECT_EQ(f.view.station.rigctl.SmeterAfname, "Other.JPG");

  Fixture g;
  CDlgSmeterSet e(On(), g.Services(1), nullptr);
  std::string huge;
  // Ten words of 5000 digits, far beyond an int. The load has to come through them; the two
  // picture words also name no file, hence two messages.
  for (int i = 0; i < 10; ++i) huge += std::string(5000, '7') + "\r\n";
  g.dir.Write("huge.sm", huge);
  g.dir.Write("short.sm", "50\r\n");
  g.files.Answer(g.dir.File("huge.sm"));
  e.Page(1)->Button(1808)->click();
  EXPECT_EQ(g.box.shown().size(), 2u);  // both pictures unknown
  g.files.Answer(g.dir.File("short.sm"));
  // The file ends after one word. The full scale becomes 50, and the absent picture words raise no
  // message, so the count stays at 2.
  e.Page(1)->Button(1808)->click();
  EXPECT_EQ(e.Page(1)->Edit(SmeterNumber::kFullScale)->value(), 50);
  EXPECT_EQ(g.box.shown().size(), 2u);
  // A file that cannot be read.
  g.files.Answer(g.dir.File("absent.sm"));
  e.Page(1)->Button(1808)->click();
  ASSERT_EQ(g.box.shown().size(), 3u);
  EXPECT_EQ(g.box.shown()[2].text, Utf8ToCp932("指定したS meterファイルをopenできませんでした"));
}

}  // namespace
}  // namespace qbx
