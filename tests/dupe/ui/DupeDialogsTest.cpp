// The small dialogs of the dupe subsystem: the cty.dat choice dialog in its two modes and
// the two Hamlog dialogs with their database path.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "dupe/ui/DlgPartCtyDat.h"
#include "dupe/ui/HamlogDatabaseDialogs.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

TEST(DlgPartCtyDat, TextsAndTheCsvBoxByMode) {
  CDlgPartCtyDat dxcc(false);
  EXPECT_EQ(dxcc.windowTitle(), QString::fromUtf8("DXCC.MDデータ作成"));
  EXPECT_EQ(dxcc.Choice(0)->text(), QString::fromUtf8("全ての局出力 (DXCC.MD)"));
  EXPECT_EQ(dxcc.Choice(1)->text(), QString::fromUtf8("Partial checkにある局のみ出力 (DXCC.MD)"));
  EXPECT_EQ(dxcc.Choice(2)->text(), QString::fromUtf8("全ての局出力 (旧DXCCWW.MD ITU zone無し)"));
  EXPECT_TRUE(dxcc.CsvBox()->isEnabled());
  EXPECT_EQ(dxcc.Answer().choice, 0);
  EXPECT_FALSE(dxcc.Answer().csv);
  // Answer() has to follow the widgets after construction: the first calls gave choice 0 without
  // CSV, and these two changes must show in the next ones.
  dxcc.Choice(2)->setChecked(true);
  dxcc.CsvBox()->setChecked(true);
  EXPECT_EQ(dxcc.Answer().choice, 2);
  EXPECT_TRUE(dxcc.Answer().csv);

  CDlgPartCtyDat pck(true);
  EXPECT_EQ(pck.windowTitle(), QString::fromUtf8("パーシャルチェックデータ作成"));
  EXPECT_EQ(pck.Choice(0)->text(), QString::fromUtf8("コールサインのみ"));
  EXPECT_EQ(pck.Choice(1)->text(), QString::fromUtf8("コールサイン+ CQ Zone"));
  EXPECT_EQ(pck.Choice(2)->text(), QString::fromUtf8("コールサイン+ ITU Zone"));
  // In this mode the CSV box is both disabled and unchecked, so the operator can't turn CSV output
  // on.
  EXPECT_FALSE(pck.CsvBox()->isEnabled());
  EXPECT_FALSE(pck.CsvBox()->isChecked());
}

TEST(DlgHamlog, BothShowTheStoredPathAndKeepANewOne) {
  TempFolder folder;
  IniStore ini(folder.File("q.ini"));
  ScriptedFileDialog files;
  // Nothing has been written to this new settings file, so the path read here is the default. It
  // is kept to check that the dialog shows the same text, and only its tail is compared with a
  // literal.
  const std::string stored = ReadPathSetting(ini, "Hamlog", "DataImportHDB");
  EXPECT_NE(stored.find("/hamlog/hamlog.hdb"), std::string::npos);

  CDlgHamlogGL gl(ini, files);
  EXPECT_EQ(gl.windowTitle(), QString::fromUtf8("HamlogからGrid Locatorを抽出"));
  EXPECT_EQ(gl.PathBox()->text().toStdString(), stored);
  EXPECT_EQ(gl.Note()->text(), QString::fromUtf8("Turbo HAMLOGを終了してからOKボタンを押してください"));
  EXPECT_EQ(gl.Note()->palette().color(QPalette::WindowText), QColor(240, 30, 30));
  // The scripted answer has to be set before OnBrowse, which asks the file dialog during the call.
  files.Answer(folder.File("db/hamlog.hdb"));
  gl.OnBrowse();
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_EQ(files.requests[0].title, J("Hamlogのhdbファイルを指定してください"));
  EXPECT_EQ(gl.Path(), folder.File("db/hamlog.hdb"));
  // The new path is in the settings as soon as browsing ends; the dialog doesn't have to be
  // accepted first.
  EXPECT_EQ(ReadPathSetting(ini, "Hamlog", "DataImportHDB"), folder.File("db/hamlog.hdb"));
  // An empty answer stands for a cancelled file dialog, which must leave the chosen path as it
  // was.
  files.Answer(std::nullopt);
  gl.OnBrowse();
  EXPECT_EQ(gl.Path(), folder.File("db/hamlog.hdb"));

  // This dialog is built after the first one stored its path in the shared settings, so it must
  // open with that path.
  CDlgHamlogPckSet pck(ini, files);
  EXPECT_EQ(pck.windowTitle(), QString::fromUtf8("Hamlogデータからパーシャルチェック作成"));
  EXPECT_EQ(pck.Path(), folder.File("db/hamlog.hdb"));
  EXPECT_EQ(pck.Note()->palette().color(QPalette::WindowText), QColor(200, 30, 30));
  EXPECT_TRUE(pck.Radio(0, 0)->isChecked());
  EXPECT_EQ(pck.Radio(0, 0)->text(), QString::fromUtf8("JAのみ"));
  EXPECT_TRUE(pck.Radio(1, 1)->isChecked());
  EXPECT_EQ(pck.Radio(1, 1)->text(), QString::fromUtf8("コードが異なったら全て"));
  EXPECT_TRUE(pck.Radio(2, 0)->isChecked());
  EXPECT_EQ(pck.Radio(2, 0)->text(), QString::fromUtf8("最新QSOのみ"));
  EXPECT_FALSE(pck.NameBox()->isChecked());
  EXPECT_FALSE(pck.GridBox()->isChecked());
  // The three numbers are the indexes of the checked buttons in groups 0, 1 and 2: Radio(0, 0),
  // Radio(1, 1) and Radio(2, 0) give 0, 1 and 0.
  const HamlogPckOptions o = pck.Options();
  EXPECT_EQ(o.stations, 0);
  EXPECT_EQ(o.fixed, 1);
  EXPECT_EQ(o.portable, 0);
}

}  // namespace
}  // namespace qbx
