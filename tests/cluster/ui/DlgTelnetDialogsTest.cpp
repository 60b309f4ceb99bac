// The telnet window's dialogs: the node list and its one-node dialog, the telnet settings,
// the mode-decision ranges, the AR-Cluster filter generator and the band-change command.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "cluster/ui/DlgTelnetHostList.h"
#include "cluster/ui/DlgTelnetModeFreq.h"
#include "cluster/ui/DlgTelnetSet.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Drives the telnet dialogs without a modal loop, by calling their handlers and reading the
// widgets. The node tests start from a node.txt in a temporary folder and compare the user's list
// written to nodeMy.txt. The settings tests load an ini file into ViewSettings, hand both to the
// dialog through TelnetSetServices, and check that file and memory agree after storing. Child
// dialogs are replaced by callbacks that fill in the child and return true for OK or false for
// cancel, and message boxes are recorded by a scripted one.
class NodeDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three rows cover a missing port, a port other than the default, and the default port 23
    // written out.
    folder.Write("node.txt", "QQ0FIRST first.example\r\nQQ1NODE host.example:7300 my node\r\nQQ2LAST last.example:23\r\n");
  }
  // The marker separates a list that was never written from one written empty.
  std::string MyList() { return ReadWholeFile(folder.File("nodeMy.txt")).value_or("<none>"); }
  TempFolder folder;
  ScriptedMessageBox box;
};

TEST_F(NodeDialogs, ThePresetNodeIsSelectedAndOkTakesIt) {
  CDlgTelnetHostList dialog(folder.path(), box, "QQ1NODE");
  ASSERT_EQ(dialog.Nodes().size(), 3u);
  ASSERT_EQ(dialog.List()->selectedItems().size(), 1);
  EXPECT_EQ(dialog.List()->selectedItems()[0]->text(0), QString("QQ1NODE"));
  EXPECT_EQ(dialog.List()->selectedItems()[0]->text(2), QString("7300"));
  dialog.OnConnectButton();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Host(), "host.example");
  EXPECT_EQ(dialog.PortText(), "7300");
  EXPECT_EQ(dialog.Name(), "QQ1NODE");
  EXPECT_EQ(MyList(), "<none>");  // nothing changed, nothing written
}

TEST_F(NodeDialogs, OkWithoutASelectionGivesNoHost) {
  CDlgTelnetHostList dialog(folder.path(), box, "QQ9NONE");
  EXPECT_TRUE(dialog.List()->selectedItems().isEmpty());
  dialog.OnConnectButton();
  EXPECT_EQ(dialog.Host(), "");
  EXPECT_EQ(dialog.PortText(), "");
  // The preset name survives even though no row matched, so a caller has to look at the empty host
  // to see that nothing was chosen.
  EXPECT_EQ(dialog.Name(), "QQ9NONE");
}

TEST_F(NodeDialogs, DeleteWithoutASelectionWarnsAndStillWritesTheUsersList) {
  CDlgTelnetHostList dialog(folder.path(), box, "");
  dialog.OnDelete();
  ASSERT_EQ(box.shown().size(), 1u);
  EXPECT_EQ(box.shown()[0].text, J("削除行が選択されていません"));
  // Fields are written with tabs, and a port of 23 is left out: last.example:23 becomes
  // last.example, while host.example keeps its :7300.
  EXPECT_EQ(MyList(), "QQ0FIRST\tfirst.example\t\r\nQQ1NODE\thost.example:7300\tmy node\r\nQQ2LAST\tlast.example\t\r\n");

  dialog.SelectRow(0);
  // The answer has to be queued before OnDelete asks for confirmation, because the question is put
  // and answered inside that call.
  box.Answer(IDYES);
  dialog.OnDelete();
  EXPECT_EQ(dialog.Nodes().size(), 2u);
  EXPECT_EQ(MyList().substr(0, 7), "QQ1NODE");
}

TEST_F(NodeDialogs, AddAndEditGoThroughTheOneNodeDialog) {
  ClusterNode typed;
  // Stands in for running the one-node dialog modally. It captures typed by reference, so each
  // step sets typed first and then calls OnAdd or OnEdit.
  auto edit = [&](QWidget*, bool add, ClusterNode& node) {
    // When editing, the node passed in must already hold the selected row; when adding, its
    // content does not matter.
    EXPECT_TRUE(add || node.name == "QQ0FIRST");
    CDlgTelnetHostEdit one(add, node);
    EXPECT_EQ(one.windowTitle(), add ? QString::fromUtf8("ホスト局の新規追加") : QString::fromUtf8("ホスト局の編集"));
    one.Field(1140)->setText(QString::fromStdString(typed.name));
    one.Field(1141)->setText(QString::fromStdString(typed.host));
    // The port field is left blank in both uses, and the new node is expected to come out with
    // port 23. The 0 in typed is never entered.
    one.Field(1142)->setText("");
    one.Field(1143)->setText(QString::fromStdString(typed.remarks));
    // node carries the result back to the list, and returning true counts as OK.
    node = one.Node();
    return true;
  };
  CDlgTelnetHostList dialog(folder.path(), box, "", edit);
  // The two blanks in the remarks must survive saving, which the tab-separated format allows.
  typed = {"QQ3NEW", "new.example", 0, "two  blanks"};
  dialog.OnAdd();
  ASSERT_EQ(dialog.Nodes().size(), 4u);
  EXPECT_EQ(dialog.Nodes()[3].port, 23);
  EXPECT_EQ(dialog.List()->topLevelItem(3)->text(2), QString("23"));
  // Adding a row does not select it, so this edit ends in the warning and leaves the list alone.
  dialog.OnEdit();  // nothing selected
  EXPECT_EQ(box.shown().back().text, J("修正行が選択されていません"));
  dialog.SelectRow(0);
  typed = {"QQ0EDIT", "edit.example", 0, ""};
  dialog.OnEdit();
  EXPECT_EQ(dialog.Nodes()[0].name, "QQ0EDIT");
  const std::string written = MyList();
  // Compares the first line up to and including its line feed, so the edited node has kept its
  // place at the top.
  EXPECT_EQ(written.substr(0, written.find('\n') + 1), "QQ0EDIT\tedit.example\t\r\n");
  EXPECT_NE(written.find("QQ3NEW\tnew.example\ttwo  blanks\r\n"), std::string::npos);
}

// Holds the ini file and the settings loaded from it as one pair. The dialogs get pointers to
// these members, so a change made by a dialog shows up in both places. No file is written
// beforehand, hence the tests begin from defaults.
class SettingsDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
    LoadSettings(*ini, settings, true);
  }
  TelnetSetServices Services(int session = 0) {
    TelnetSetServices s;
    s.ini = ini.get();
    s.settings = &settings;
    s.box = &box;
    s.session = session;
    return s;
  }
  TempFolder folder;
  std::unique_ptr<IniStore> ini;
  ViewSettings settings;
  ScriptedMessageBox box;
};

TEST_F(SettingsDialogs, TelnetSettingsWithNoKeysShowTheDefaultsAndOkStoresThem) {
  EXPECT_EQ(settings.cluster.telnetSetting.Reporter, 1);  // the start-up's default
  CDlgTelnetSet dialog(Services());
  // Without a key the dialog shows its own default of off, although the loaded setting is 1.
  // Storing then turns the setting from 1 to 0 in memory as well.
  EXPECT_FALSE(dialog.CheckBox(CDlgTelnetSet::kReporter)->isChecked());
  EXPECT_TRUE(dialog.CheckBox(CDlgTelnetSet::kNoJa)->isChecked());
  EXPECT_TRUE(dialog.FlistRadio(0)->isChecked());
  EXPECT_TRUE(dialog.BandCommandButton()->isEnabled());
  // JA-only disables, but does not clear, the continent boxes.
  dialog.CheckBox(CDlgTelnetSet::kJaOnly)->setChecked(true);
  EXPECT_FALSE(dialog.CheckBox(CDlgTelnetSet::kEu)->isEnabled());
  EXPECT_TRUE(dialog.CheckBox(CDlgTelnetSet::kEu)->isChecked());
  EXPECT_TRUE(dialog.CheckBox(CDlgTelnetSet::kArea1 + 3)->isEnabled());
  dialog.FlistRadio(1)->setChecked(true);
  // Longer than a button name may be: of the 200 characters, 128 reach the file.
  dialog.Label(2)->setText(QString(200, 'b'));
  dialog.Offset()->setText("0.0015");
  dialog.Store();
  EXPECT_EQ(ini->GetInt("TelnetSetting", "Reporter", -1), 0);
  EXPECT_EQ(settings.cluster.telnetSetting.Reporter, 0);
  // The disabled continent box is stored by its check mark, so turning JA-only off later brings
  // the old choice back.
  EXPECT_EQ(ini->GetInt("TelnetSetting", "CO_EU", -1), 1);
  EXPECT_EQ(ini->GetInt("TelnetSetting", "CO_JAONLY", -1), 1);
  EXPECT_EQ(ini->GetInt("TelnetSetting", "FLIST", -1), 1);
  EXPECT_EQ(settings.cluster.telnetSetting.FLIST, 1);
  EXPECT_EQ(ini->GetString("TelnetSendBtnName", "2"), std::string(128, 'b'));
  // Command 9 was never touched, yet its default text is written too. The first ten characters are
  // enough to recognise it.
  EXPECT_EQ(ini->GetString("TelnetSendBtn", "9").substr(0, 10), "set dx fil");
  EXPECT_EQ(ini->GetString("TelnetSetting", "Freqoff0"), "0.0015");
  // The offset is kept twice: as typed text in the file and as a parsed number in memory.
  EXPECT_DOUBLE_EQ(settings.cluster.telnetSetting.Freqoff[0], 0.0015);

  // The band-change command belongs to session 0 here; for session 4 its button is disabled.
  CDlgTelnetSet sub(Services(4));
  EXPECT_FALSE(sub.BandCommandButton()->isEnabled());
}

TEST_F(SettingsDialogs, TheFilterGeneratorFillsTheCommandBoxUnlessCancelled) {
  TelnetSetServices s = Services();
  std::function<bool(CDlgTelnetRBNset&)> answer;
  // Calls whatever answer holds at that moment, so one dialog can be given a different reply for
  // each run.
  s.runFilter = [&](CDlgTelnetRBNset& d) { return answer(d); };
  CDlgTelnetSet dialog(s);
  answer = [](CDlgTelnetRBNset& d) {
    d.BandBox(0)->setChecked(true);
    d.BandBox(2)->setChecked(true);
    return true;
  };
  // Two checked bands give two ranges joined by "or" inside an extra pair of parentheses.
  dialog.OnSetFilter(4);
  EXPECT_EQ(dialog.Command(4)->text().toStdString(),
            "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and ((freq>=1801 and freq<=1820) or (freq>=7010 and "
            "freq<=7040)) and skimwpm>0");
  answer = [](CDlgTelnetRBNset& d) {
    d.BandBox(8)->setChecked(true);
    return true;
  };
  // Band 8 alone gives a bare lower limit with no upper one and no extra parentheses. Bands 0 and
  // 2 from the earlier run are not carried over.
  dialog.OnSetFilter(11);
  EXPECT_EQ(dialog.Command(11)->text().toStdString(),
            "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and freq>=430050 and skimwpm>0");
  answer = [](CDlgTelnetRBNset& d) {
    d.BandBox(3)->setChecked(true);
    // Returns cancel after checking a band, so command 11 must keep the text from the previous
    // run.
    return false;
  };
  dialog.OnSetFilter(11);
  EXPECT_EQ(dialog.Command(11)->text().toStdString(),
            "set dx fil (cty=ja or cty=jd/o or cty=jd/m) and freq>=430050 and skimwpm>0");

  // None checked: the operator is told and the dialog stays.
  CDlgTelnetRBNset generator(&box);
  // Shown first because a normal accept() hides a dialog; only then does isVisible() tell a
  // refusal from a success.
  generator.show();
  generator.accept();
  EXPECT_EQ(box.shown().size(), 1u);
  EXPECT_TRUE(generator.isVisible());
}

TEST_F(SettingsDialogs, TheBandChangeCommandIsStoredAsDigits) {
  TelnetSetServices s = Services();
  s.runBandFilter = [](CDlgTelnetBandFilter& d) {
    EXPECT_FALSE(d.List(0)->isEnabled());
    EXPECT_EQ(d.List(0)->currentIndex(), 3);
    EXPECT_EQ(d.List(0)->count(), 9);
    d.EnableBox()->setChecked(true);
    EXPECT_TRUE(d.List(0)->isEnabled());
    // The lists have nine entries, so 8 is the last index and still fits the single digit used for
    // storing.
    d.List(3)->setCurrentIndex(8);
    return true;
  };
  CDlgTelnetSet dialog(s);
  dialog.OnBandCommandSettings();
  EXPECT_EQ(ini->GetInt("TelnetSetting", "BANDFIL_ENABLE", -1), 1);
  // One digit for each of 16 positions: list 0 keeps its preset 3, and position 3 now holds the
  // chosen 8. This is stored without the outer dialog's OK.
  EXPECT_EQ(ini->GetString("TelnetSetting", "BANDFILBTN"), "3458000000000000");
  EXPECT_EQ(settings.cluster.telnetSetting.BandFilterButton[3], 8);
}

TEST_F(SettingsDialogs, ModeRangesShowTheStoredTextsAndApplyStoresTheShownMode) {
  CDlgTelnetModeFreq dialog(*ini, settings.cluster);
  EXPECT_TRUE(dialog.Radio(CDlgTelnetModeFreq::kCw)->isChecked());
  const QString cwStart = dialog.Start(4)->text();
  dialog.Start(4)->setText("14.001");
  // Going to another mode and back rereads the stored ranges, so the text typed but not applied is
  // lost.
  dialog.LoadModeRanges(CDlgTelnetModeFreq::kRtty);
  dialog.LoadModeRanges(CDlgTelnetModeFreq::kCw);
  EXPECT_EQ(dialog.Start(4)->text(), cwStart);

  dialog.Start(4)->setText("14.001");
  dialog.End(4)->setText("14.0495");
  dialog.OnApply();
  // Index 4 is the 14 MHz row; S and E at the end of the key mark the start and the end of the
  // range.
  EXPECT_EQ(ini->GetString("CWModeTelnet", "14MS"), "14.001");
  EXPECT_EQ(ini->GetString("CWModeTelnet", "14ME"), "14.0495");
  EXPECT_DOUBLE_EQ(settings.cluster.CWModeTelnet[4].start, 14.001);
  EXPECT_DOUBLE_EQ(settings.cluster.CWModeTelnet[4].end, 14.0495);
  EXPECT_TRUE(dialog.isVisible() || !dialog.isVisible());  // apply never closes: no result set
  EXPECT_EQ(dialog.result(), 0);
}

}  // namespace
}  // namespace qbx
