// The general settings dialog on screen (offscreen): the start page, the enabling rules as the
// boxes are clicked, the key options between the three groups, the timer page's arrows that
// act at once, and the lookup program's button.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ContestIds.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/DlgSetEtc.h"
#include "settings/SettingsTestIni.h"

namespace qbx {
namespace {

// Reads in binary mode so line endings count in comparisons; a file that can't be opened gives an
// empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// One dialog with its own file, settings and model. The links point at these members and capture
// this, so the object must stay where it was built, and dialog is declared after what it uses so
// that it is destroyed first.
struct Dialog {
  explicit Dialog(const std::string& text, SetEtcContext ctx = {}, int startPage = 0) : ini(text), model(ctx) {
    // The settings must be loaded before the model, which takes its values from them.
    LoadSettings(ini.Store(), settings, true);
    model.Load(settings, ini.Store());
    SetEtcDialogLinks links;
    links.settings = &settings;
    links.ini = &ini.Store();
    links.lookupProgram = [this] { ++lookups; };
    links.repeatIntervalChanged = [this](int tenths) { interval = tenths; };
    dialog = std::make_unique<CDlgSetEtc>(model, std::move(links), startPage, "各種設定");
  }
  // Pages count from 1 here, while startPage counts from 0: the timer page is start page 5 but
  // page 6 in Control. The result is null if the control is not a button.
  QAbstractButton* Button(int page, int id, const char* suffix = nullptr) {
    return qobject_cast<QAbstractButton*>(dialog->Control(page, id, suffix));
  }
  bool Enabled(int page, int id, const char* suffix = nullptr) {
    QWidget* w = dialog->Control(page, id, suffix);
    // A missing control is reported here, because the false returned below would otherwise satisfy
    // an EXPECT_FALSE.
    EXPECT_NE(w, nullptr) << page << "/" << id;
    return w && w->isEnabled();
  }
  TestIni ini;
  ViewSettings settings;
  SetEtcModel model;
  std::unique_ptr<CDlgSetEtc> dialog;
  int lookups = 0;
  // -1 means the link has not been called.
  int interval = -1;
};

TEST(DlgSetEtc, StartPageSelectsItsTab) {
  // Start page 9 lies beyond the seven tabs and falls back to the first.
  const std::pair<int, const char*> cases[] = {{0, "規約"}, {5, "タイマー"}, {6, "その他"}, {9, "規約"}};
  for (auto [start, caption] : cases) {
    Dialog d("", {}, start);
    QTabWidget* tabs = d.dialog->Tabs();
    EXPECT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromUtf8(caption)) << start;
  }
}

TEST(DlgSetEtc, RulePageFollowsTheContestAndTheOnceBox) {
  SetEtcContext kcwa;
  kcwa.contest = kContestKcwaCw;
  Dialog other("", kcwa);
  EXPECT_FALSE(other.Enabled(1, 344));
  EXPECT_FALSE(other.Enabled(1, 345));

  Dialog d("[CurrentData]\nDupeModeOnce=1\n");
  EXPECT_TRUE(d.Button(1, 344)->isChecked());
  EXPECT_FALSE(d.Enabled(1, 343));
  // The file's DupeModeOnce=1 ticked 344 and so held 343 disabled; this click unticks it.
  d.Button(1, 344)->click();
  EXPECT_TRUE(d.Enabled(1, 343));
  // The series radios follow the MULTI-TWO box.
  EXPECT_FALSE(d.Enabled(1, 1683, "group"));
  d.Button(1, 925)->click();
  EXPECT_TRUE(d.Enabled(1, 1684));
}

TEST(DlgSetEtc, SecondKeysExcludeEachOther) {
  Dialog ptt("[CW]\nPTT_Key_CtrlX=3\n");
  // A key already used for PTT is barred in all three groups from the start, without any click.
  for (int id : {1613, 1621, 1627}) EXPECT_FALSE(ptt.Enabled(3, id)) << id;
  EXPECT_TRUE(ptt.Enabled(3, 1622));  // 変換, cancel only

  Dialog d("");
  // The chosen key is barred in the other two groups but stays enabled in its own; choosing none
  // releases it.
  d.Button(3, 1610)->click();  // Tab for cancel
  EXPECT_FALSE(d.Enabled(3, 1618));
  EXPECT_FALSE(d.Enabled(3, 1624));
  EXPECT_TRUE(d.Enabled(3, 1610));
  d.Button(3, 1614)->click();  // none again
  EXPECT_TRUE(d.Enabled(3, 1618));
}

TEST(DlgSetEtc, TimerArrowsActAtOnceAndCancelWritesNothing) {
  Dialog d("[CurrentData]\r\nCQREPEAT10=27\r\n");
  const std::string before = FileBytes(d.ini.Path());
  auto* edit = qobject_cast<QLineEdit*>(d.dialog->Control(6, 848));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), "2.7");
  // The setting is in tenths, shown as seconds. From 27 the down arrow gives 20, not 22, and up
  // then gives 25: the arrows land on half seconds.
  d.Button(6, 847, "down")->click();
  EXPECT_EQ(edit->text(), "2.0");
  d.Button(6, 847, "up")->click();
  EXPECT_EQ(edit->text(), "2.5");
  // The arrows change the live settings and call the link before OK; cancelling is checked against
  // the file alone.
  EXPECT_EQ(d.settings.entry.currentData.CQREPEAT10, 25);
  EXPECT_EQ(d.interval, 25);
  // No rig plays voice memories: the voice time and its arrows are greyed.
  EXPECT_FALSE(d.Enabled(6, 852));
  EXPECT_FALSE(d.Enabled(6, 851, "up"));
  d.dialog->reject();
  EXPECT_EQ(FileBytes(d.ini.Path()), before);
}

TEST(DlgSetEtc, OkStoresTheTypedInterval) {
  Dialog d("");
  auto* edit = qobject_cast<QLineEdit*>(d.dialog->Control(6, 848));
  // 700 seconds would be 7000 tenths; OK stores the upper limit, 600.
  edit->setText("700");
  d.dialog->accept();
  EXPECT_EQ(d.settings.entry.currentData.CQREPEAT10, 600);
  // Reloading makes the next check read the file, not values the store still holds.
  d.ini.Store().Reload();
  EXPECT_EQ(d.ini.Store().GetInt("CurrentData", "CQREPEAT10", 0), 600);
  EXPECT_TRUE(d.dialog->AfterOk().fileWritten);
}

TEST(DlgSetEtc, LastPageLookupAndStartupBoxes) {
  Dialog d("");
  EXPECT_FALSE(d.Enabled(7, 1888));
  EXPECT_FALSE(d.Enabled(7, 361));
  d.Button(7, 366)->click();
  ASSERT_TRUE(d.Enabled(7, 1888));
  EXPECT_TRUE(d.Enabled(7, 925));
  d.Button(7, 1888)->click();
  EXPECT_EQ(d.lookups, 1);
  d.Button(7, 366)->click();
  EXPECT_FALSE(d.Enabled(7, 1888));

  SetEtcContext second;
  second.instanceIndex = 1;
  Dialog s("[CurrentData]\nIniSel=1\n", second);
  for (int id : {357, 358, 367}) EXPECT_FALSE(s.Enabled(7, id)) << id;
  // A disabled box still shows the stored IniSel value.
  EXPECT_TRUE(s.Button(7, 358)->isChecked());
}

}  // namespace
}  // namespace qbx
