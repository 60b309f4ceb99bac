/*
 * Drives the Cabrillo output dialog as a user would and checks what it leaves behind. A state is
 * loaded from a temporary settings file, the modal dialog runs on it, and a queued action edits
 * the controls through their numeric ids while that call blocks. The results are then read from
 * the same state object, from the scripted message box or from the settings. Values to be preset
 * must therefore be in the settings before the load, or in the state before the run.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "logio/ui/DlgGabrillo.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

struct DlgGabrilloFixture : ::testing::Test {
  // Declared before ini, whose initializer asks it for a path; members are built in this order and
  // destroyed in reverse, so the folder outlives the store.
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;

  CabrilloDialogState State(int version, int contest, ModeCode mode = kModeCW) {
    CabrilloPresetInput in;
    in.version = version;
    in.contest = contest;
    in.currentMode = mode;
    return LoadCabrilloDialogState(ini, in);
  }
  // Runs the dialog; the action runs on it once it is shown, then OK is pressed (a dialog
  // still open afterwards is cancelled).
  bool Run(CabrilloDialogState& state, const std::function<void(CDlgGabrillo&)>& action, bool pressOk = true) {
    QtCabrilloDialog dialog(ini, box);
    // Queued before dialog.Run, which blocks in the modal loop; the timer fires inside that loop,
    // when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<CDlgGabrillo*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      action(*d);
      if (pressOk) d->accept();
      // A refused accept leaves the dialog visible, and without this reject the modal loop would
      // not end and the test would hang.
      if (d->isVisible()) d->reject();
    });
    return dialog.Run(state);
  }
  static QLineEdit* EditOf(CDlgGabrillo& d, int id) { return qobject_cast<QLineEdit*>(d.Control(id)); }
  static QComboBox* ListOf(CDlgGabrillo& d, int id) { return qobject_cast<QComboBox*>(d.Control(id)); }
};

TEST_F(DlgGabrilloFixture, RefusalsKeepTheDialogOpen) {
  struct Case {
    const char* name;
    std::function<void(CDlgGabrillo&)> edit;
    std::string message;
  };
  const Case cases[] = {
      {"CP932 in the contest name", [](CDlgGabrillo& d) { EditOf(d, 309)->setText(QString::fromUtf8("全市")); },
       "コンテスト名に日本語を使用しないでください"},
      {"a mode chosen without a name", [](CDlgGabrillo& d) { ListOf(d, 1774)->setCurrentIndex(18); },
       "Digitalモードの表記(２文字)欄にて、モードFT8の置き換えが指定されているのに置き換え文字欄が空白です。\r\n"
       "置き換えが不要でしたら、「指定無し」を選択してください。"},
  };
  for (const auto& c : cases) {
    CabrilloDialogState state = State(3, 0);
    // Drops the message of the previous case, so that the count of one below belongs to this case
    // alone.
    box.Clear();
    bool openAfterOk = false;
    EXPECT_FALSE(Run(state, [&](CDlgGabrillo& d) {
      c.edit(d);
      // OK is pressed here, with pressOk false, because the visibility must be read before Run
      // rejects a dialog that is still open.
      d.accept();
      openAfterOk = d.isVisible();
    }, false)) << c.name;
    EXPECT_TRUE(openAfterOk) << c.name;
    ASSERT_EQ(box.shown().size(), 1u) << c.name;
    EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text), c.message);
  }
  EXPECT_TRUE(ini.Keys("Gabrillo").empty()) << "Cancel writes no key";
}

TEST_F(DlgGabrilloFixture, JstQuestionYesSwitchesToUtcAndCloses) {
  CabrilloDialogState state = State(3, 0);
  state.values.contestName = "CQ-WW-CW";
  // The answer has to be queued before the dialog runs, since the question comes up during accept;
  // after Yes the same accept goes through, so Run returns true.
  box.Answer(IDYES);
  EXPECT_TRUE(Run(state, [](CDlgGabrillo& d) { qobject_cast<QRadioButton*>(d.Control(829))->setChecked(true); }));
  EXPECT_FALSE(state.values.jst);
  ASSERT_EQ(box.shown().size(), 1u);
}

TEST_F(DlgGabrilloFixture, OpensWithTheStoredAndPresetValues) {
  ini.WriteInt("Gabrillo", "Cat_OP", 5);
  struct Case { int version, contest; ModeCode mode; QString category, contestName; bool yuEnabled; };
  // The stored 5 selects SINGLE-OP in version 3 but SCHOOL-CLUB in version 2. For contest 7 the
  // current mode decides the name: RTTY gives CQ-WW-RTTY, while FM falls to CQ-WW-CW.
  const Case cases[] = {
      {3, 0, kModeCW, "SINGLE-OP", "", false},
      {2, 0, kModeCW, "SCHOOL-CLUB", "", false},
      {3, 7, kModeRTTY, "SINGLE-OP", "CQ-WW-RTTY", false},
      {3, 7, kModeFM, "SINGLE-OP", "CQ-WW-CW", false},
      {2, 73, kModeCW, "SCHOOL-CLUB", "YU-DX", true},
  };
  for (const auto& c : cases) {
    CabrilloDialogState state = State(c.version, c.contest, c.mode);
    // The texts are copied out while the dialog is up, because it is gone once Run returns.
    QString category, contestName, title;
    bool yu = false;
    Run(state, [&](CDlgGabrillo& d) {
      category = ListOf(d, 503)->currentText();
      contestName = EditOf(d, 309)->text();
      yu = d.Control(525)->isEnabled();
      title = d.windowTitle();
    }, false);
    EXPECT_EQ(category, c.category) << c.contest;
    EXPECT_EQ(contestName, c.contestName) << c.contest;
    EXPECT_EQ(yu, c.yuEnabled) << c.contest;
    EXPECT_TRUE(title.endsWith(c.version == 2 ? "V2.0" : "V3.0"));
  }
}

TEST_F(DlgGabrilloFixture, OkHandsBackTheEditedValues) {
  CabrilloDialogState state = State(3, 0);
  state.values.contestName = "CQ-WW-CW";
  EXPECT_TRUE(Run(state, [](CDlgGabrillo& d) {
    EditOf(d, 501)->setText("QQ1QQQ");
    ListOf(d, 506)->setCurrentIndex(3);
    // Larger than 2147483647, so a score held in 32 signed bits would not come back intact.
    EditOf(d, 507)->setText("4000000000");
    // The same entry is refused in the first test when its name box is empty; the XY below lets OK
    // pass.
    ListOf(d, 1774)->setCurrentIndex(18);
    EditOf(d, 1361)->setText("XY");
  }));
  EXPECT_EQ(state.values.callsign, "QQ1QQQ");
  EXPECT_EQ(state.values.mode, 3);
  EXPECT_EQ(state.values.claimedScore, 4000000000LL);
  EXPECT_EQ(state.values.assign.mode0, 18);
  EXPECT_EQ(state.values.assign.name0, "XY");
  EXPECT_EQ(state.values.categoryText, "SINGLE-OP");
}

}  // namespace
}  // namespace qbx
