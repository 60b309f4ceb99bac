// The general settings and the band and mode filters in the whole program (offscreen): the QSO
// cache switched off and on through the dialog, Cancel leaving the settings file alone, the
// always-on-top switch, the picker buttons and the output limit with and without its save box.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "app/QuelbrixDoc.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "scoring/ScoringComponent.h"
#include "settings/ui/DlgSetEtc.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/LogDupeCheck.h"
#include "view/ui/DlgFMset.h"
#include "view/ui/EntryForm.h"
#include "view/ui/MainFrame.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class ProgramGeneralSettings : public ProgramFixture {
 protected:
  // Runs a menu command whose modal dialog of type T gets `act` once it is up.
  template <typename T>
  bool RunDialog(int command, const std::function<void(T&)>& act) {
    bool seen = false;
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act, &seen] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      timer->stop();
      timer->deleteLater();
      seen = true;
      act(*dialog);
    });
    timer->start();
    program->FrameView().OnCommand(command);
    QApplication::processEvents();
    return seen;
  }
  static void Click(QDialog& d, const char* name) {
    auto* b = d.findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  void Log(const char* call, BandCode band, ModeCode mode) {
    CEntryView& view = program->View();
    view.State().band = band;
    view.State().mode = mode;
    view.SetBoxText(kCtlCallBox, call);
    view.SetBoxText(kCtlNumberBox, "599001");
    view.Registration().OnRegisterButton();
  }
  int Lookup(const char* call) {
    const CEntryView& view = program->View();
    return program->Dupe().Cache().LookupQsoCache(call, view.State().band, view.State().mode, 1, 0);
  }
};

TEST_F(ProgramGeneralSettings, QsoCacheOffThenOnAndCancelWritesNothing) {
  WriteSettings("");
  StartProgram();
  Log("JA1XYZ", kBand7, kModeCW);
  ASSERT_GE(Lookup("JA1XYZ"), 0);
  // Off: the cache is emptied.
  ASSERT_TRUE(RunDialog<CDlgSetEtc>(33219, [](CDlgSetEtc& d) {
    Click(d, "p7c364");
    Click(d, "c1");
  }));
  EXPECT_EQ(program->Dupe().Cache().Count(), 0);
  EXPECT_LT(Lookup("JA1XYZ"), 0);
  Log("JA1ABC", kBand7, kModeCW);
  // On again: rebuilt from the whole log.
  ASSERT_TRUE(RunDialog<CDlgSetEtc>(33219, [](CDlgSetEtc& d) {
    Click(d, "p7c364");
    Click(d, "c1");
  }));
  EXPECT_GE(Lookup("JA1ABC"), 0);
  EXPECT_GE(Lookup("JA1XYZ"), 0);
  // On twice: nothing happens to the cache.
  const int count = program->Dupe().Cache().Count();
  ASSERT_TRUE(RunDialog<CDlgSetEtc>(33219, [](CDlgSetEtc& d) { Click(d, "c1"); }));
  EXPECT_EQ(program->Dupe().Cache().Count(), count);

  // An edit, then Cancel: the settings file stays byte for byte.
  const std::string before = FileBytes(folder.File("quelbrix.ini"));
  ASSERT_TRUE(RunDialog<CDlgSetEtc>(33219, [](CDlgSetEtc& d) {
    Click(d, "p5c364");
    Click(d, "p2c351");
    Click(d, "c2");
  }));
  EXPECT_EQ(FileBytes(folder.File("quelbrix.ini")), before);
  EXPECT_EQ(program->View().Settings().band18MHz, 0);

  // The next start has the cache on.
  ASSERT_TRUE(program->Doc().WriteLogFile(folder.File("cache.lg8"), '8', ""));
  StopProgram();
  StartProgram(folder.File("cache.lg8"));
  EXPECT_EQ(program->Dupe().Cache().Switch(), 1);
  EXPECT_GE(Lookup("JA1ABC"), 0);
}

TEST_F(ProgramGeneralSettings, PagesActAtOnce) {
  WriteSettings("");
  StartProgram();
  EXPECT_FALSE(program->Frame().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_TRUE(RunDialog<CDlgSetEtc>(33219, [](CDlgSetEtc& d) {
    Click(d, "p5c898");  // always on top
    Click(d, "p5c364");  // band 0 as 1.8 MHz
    Click(d, "p2c351");  // "J" in the Call box
    Click(d, "c1");
  }));
  EXPECT_TRUE(program->Frame().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(program->View().Settings().band18MHz, 1);
  EXPECT_EQ(program->View().BoxText(kCtlCallBox), "J");
  EXPECT_EQ(program->View().State().jMode, 1);
  StopProgram();
  StartProgram();
  EXPECT_TRUE(program->Frame().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// "メイン画面にツールチップを表示する": the form's controls keep their tips to themselves while it
// is off, from the start-up and from the dialog's OK, and show them again once it is on.
TEST_F(ProgramGeneralSettings, FormTooltipsFollowTheirSwitch) {
  WriteSettings("[Settings]\r\nTooltipmain=0\r\n");
  StartProgram();
  QWidget* box = program->Form().Control(kCtlCallBox);
  ASSERT_NE(box, nullptr);
  box->setToolTip("tip");
  const auto tipShown = [box] {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &help);
    return QToolTip::isVisible();
  };
  EXPECT_FALSE(tipShown());
  for (const bool on : {true, false, true}) {
    ASSERT_TRUE(RunDialog<CDlgSetEtc>(33219, [](CDlgSetEtc& d) {
      Click(d, "p5c1884");
      Click(d, "c1");
    }));
    EXPECT_EQ(tipShown(), on);
  }
  QToolTip::hideText();
}

TEST_F(ProgramGeneralSettings, PickerButtonsOnAFreshFile) {
  WriteSettings("");
  StartProgram();
  ASSERT_TRUE(RunDialog<CDlgFMset>(32950, [](CDlgFMset& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("ボタン表示 モード周波数設定"));
    QStringList ticked;
    for (int i = 0; i < CDlgFMset::kModeCount; ++i)
      if (d.ModeBox(i)->isChecked()) ticked << d.ModeBox(i)->text();
    for (int b = 0; b < CDlgFMset::kBandCount; ++b)
      if (d.BandBox(b)->isChecked()) ticked << d.BandBox(b)->text();
    EXPECT_EQ(ticked.join(' '), QString("CW SSB FM AM RTTY PSK D-STAR C4FM FT8 FT4 1.9MHz 3.5MHz 7MHz 14MHz 21MHz "
                                        "28MHz 50MHz 144MHz 430MHz 1200MHz"));
    EXPECT_FALSE(d.findChild<QCheckBox*>("c925")->isEnabled());
    d.BandBox(kBand7)->click();
    Click(d, "c1");
  }));
  IniStore ini(folder.File("quelbrix.ini"));
  EXPECT_EQ(ini.GetInt("FreqModeSet", "7M", -1), 0);
  EXPECT_EQ(ini.GetInt("FreqModeSet", "14M", -1), 1);
}

TEST_F(ProgramGeneralSettings, OutputLimitNowAndAfterARestart) {
  WriteSettings("");
  StartProgram();
  Log("JA1ABC", kBand7, kModeCW);
  box.Clear();
  const auto excluded = [this] { return program->Scoring().IsExcludedByFreqModeLimit(kModeCW, kBand7); };
  // Without the save box: left out now, counted again at the next start.
  ASSERT_TRUE(RunDialog<CDlgFMset>(32960, [](CDlgFMset& d) {
    EXPECT_NE(d.BandBox(kBand7)->styleSheet().indexOf("0, 0, 250"), -1);
    EXPECT_NE(d.ModeBox(0)->styleSheet().indexOf("0, 0, 250"), -1);
    EXPECT_EQ(d.BandBox(kBand14)->styleSheet(), "");
    d.BandBox(kBand7)->click();
    Click(d, "c1");
  }));
  EXPECT_EQ(excluded(), 1);
  EXPECT_TRUE(box.shown().empty());
  StopProgram();
  StartProgram();
  EXPECT_EQ(excluded(), 0);
  box.Clear();

  // With it: the message, and still left out after a restart.
  ASSERT_TRUE(RunDialog<CDlgFMset>(32960, [](CDlgFMset& d) {
    d.BandBox(kBand7)->click();
    Click(d, "c925");
    Click(d, "c1");
  }));
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_NE(Cp932ToUtf8(box.shown()[0].text).find("モード、周波数限定条件が保存されました。"), std::string::npos);
  StopProgram();
  StartProgram();
  EXPECT_EQ(excluded(), 1);
}

}  // namespace
}  // namespace qbx
