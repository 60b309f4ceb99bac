// The skimmer scan's settings dialogs offscreen on a scan with recording links: the interval's
// floor, the band boxes that act at once while the file keeps the old ones, the antenna
// option's gate, the antenna count's limits and one-band rows, the network controls, the
// stored server for "Server接続", and the test text sent whole.
#include "cluster/ui/DlgSkimmerSet.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Cp932.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Exercises the two skimmer settings dialogs against a real SkimmerScan whose settings live in a
// temporary ini file. The fixture loads the scan from the empty file, and Links() turns outgoing
// calls into entries in vectors. A test builds a dialog on one session, drives its widgets, and
// compares the scan's settings in memory, the keys in the file and the recorded calls. Memory and
// file can differ until accept() runs, which is what several tests check.
struct SkimmerDialogs : ::testing::Test {
  TempFolder folder;
  // Built from folder, so folder has to stay declared above it.
  IniStore ini{folder.File("quelbrix.ini")};
  std::array<int, kSkimmerSessions> running{}, seconds{}, mode{}, interval{};
  std::vector<std::string> sentText, warnings;
  std::vector<int> connects;
  std::vector<int> sameBandUpdates;
  std::unique_ptr<SkimmerScan> scan;
  bool option = true;

  SkimmerDialogs() {
    SkimmerScanLinks l;
    l.ini = &ini;
    // The scan gets the addresses of the fixture's arrays, so a test reads its clock values
    // directly. They are declared before scan and so outlive it.
    l.clock = {&running, &seconds, &mode, &interval};
    scan = std::make_unique<SkimmerScan>(std::move(l));
    scan->LoadSkimmerScanSettings();
  }
  SkimmerDialogLinks Links() {
    SkimmerDialogLinks l;
    l.ini = &ini;
    // Copied when Links() is called: a test that changes option must do so before it builds the
    // dialog.
    l.antennaOption = option;
    l.updateSameBandLine = [this] { sameBandUpdates.push_back(1); };
    l.connectServer = [this](int n) { connects.push_back(n); };
    l.sendText = [this](int, const std::string& t) { sentText.push_back(t); };
    l.warn = [this](const std::string& t) { warnings.push_back(t); };
    return l;
  }
};

TEST_F(SkimmerDialogs, ScanDialogFloorsTheIntervalKeepsPitchAndRestartsTheScan) {
  CDlgSkimmerSet d(*scan, 0, Links());
  // 3 lies below the floor and is stored as 5, while a pitch of 0 is legal and stays 0.
  d.IntervalBox()->setText("3");
  d.PitchBox()->setText("0");
  d.ModeRadio(1)->setChecked(true);
  d.accept();
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanTpitch0", -1), 5);
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanFpitch0", -1), 0);
  EXPECT_EQ(interval[0], 5) << "the clock step uses it at once";
  EXPECT_EQ(mode[0], 1);
  EXPECT_EQ(scan->State(0).mhz, 0);
  EXPECT_EQ(sameBandUpdates.size(), 1u);
}

TEST_F(SkimmerDialogs, CancelKeepsTheClickedBandsInTheScanButNotInTheFile) {
  CDlgSkimmerSet d(*scan, 2, Links());
  d.BandBox(kBand7)->click();
  d.reject();
  EXPECT_EQ(scan->Settings(2).bands[kBand7], 1);
  // The default of -1 comes back because the key was never written. The digits are the two-digit
  // band, 02, followed by the session, 2.
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanBand022", -1), -1);
  // Reloading from the file drops the unsaved click, so the band returns to 0.
  scan->LoadSkimmerScanSettings();
  EXPECT_EQ(scan->Settings(2).bands[kBand7], 0);
}

TEST_F(SkimmerDialogs, WithoutTheOptionFlagAntennaSwitchingIsOffAndStoredOff) {
  SkimmerScanSettings s = scan->Settings(0);
  // Antenna switching starts as on in the scan, so the 0 stored at the end comes from the dialog
  // and not from a default.
  s.antenna = 1;
  scan->SetSettings(0, s);
  option = false;
  CDlgSkimmerSet d(*scan, 0, Links());
  EXPECT_FALSE(d.AntennaBox()->isEnabled());
  EXPECT_FALSE(d.AntennaButton()->isEnabled());
  EXPECT_FALSE(d.AntennaBox()->isChecked());
  d.accept();
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanANT0", -1), 0);
}

TEST_F(SkimmerDialogs, AntennaCountLimitsAndOneBandRows) {
  CDlgSkimmerANTset d(*scan, 0, Links());
  d.OneBandBox()->click();
  // The count acts as the text changes, without OK: 0 is raised to 1 and 12 is lowered to 8.
  d.CountBox()->setText("0");
  EXPECT_EQ(scan->Settings(0).antennaCount, 1);
  d.CountBox()->setText("12");
  EXPECT_EQ(scan->Settings(0).antennaCount, 8);
  d.CountBox()->setText("3");
  // In one-band mode the rows stand for scan steps: a count of 3 enables rows 1 to 3, and row 0
  // stays disabled.
  for (int r = 0; r < kSkimmerPatternRows; ++r)
    EXPECT_EQ(d.PatternBox(r, 0)->isEnabled(), r >= 1 && r <= 3) << r;
  EXPECT_EQ(d.RowLabel(2)->text(), "Scan2");
  EXPECT_FALSE(d.SameBandBox()->isEnabled());
  EXPECT_EQ(warnings, (std::vector<std::string>{J("スキャンするバンドが指定されていません")}));
}

TEST_F(SkimmerDialogs, NetworkEnablesTheServerControlsAndConnectUsesTheStoredServer) {
  CDlgSkimmerANTset d(*scan, 0, Links());
  EXPECT_FALSE(d.HostBox()->isEnabled());
  d.PortList()->setCurrentIndex(kSkimmerPortNetwork);
  d.OnPortChosen();
  for (QWidget* w : std::initializer_list<QWidget*>{d.HostBox(), d.NetPortBox(), d.ConnectButton(), d.TextBox(), d.SendButton()})
    EXPECT_TRUE(w->isEnabled());
  d.HostBox()->setText("typed.example");
  d.ConnectButton()->click();
  EXPECT_EQ(connects, (std::vector<int>{0}));
  // Connect passes just the session number, so the connection relies on the scan's settings and
  // not on the text in the box.
  EXPECT_EQ(scan->Settings(0).host, "localhost") << "the typed host waits for OK";
  const std::string forty(40, 'A');
  d.TextBox()->setText(QString::fromStdString(forty));
  d.SendButton()->click();
  EXPECT_EQ(sentText, (std::vector<std::string>{forty + "\n"}));
  // A test line with no link only warns.
  SkimmerScanSettings s = scan->Settings(0);
  s.port = kSkimmerPortNetwork;
  scan->SetSettings(0, s);
  d.TestButton(1)->click();
  // A size of 1 also shows that connecting and sending text before this raised no warning.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(J("Serverが接続されていません")), std::string::npos);
}

TEST_F(SkimmerDialogs, AntennaDialogOkStoresPatternsLogicAndServer) {
  CDlgSkimmerANTset d(*scan, 1, Links());
  // OnPortChosen is not called here; accept() still stores the port choice, host and port number
  // from the widgets.
  d.PortList()->setCurrentIndex(kSkimmerPortNetwork);
  d.HostBox()->setText("127.0.0.1");
  d.NetPortBox()->setText("7300");
  // Row 3 is band index 02, so with session 1 the key checked below ends in 021.
  d.PatternBox(3, 1)->setChecked(true);  // 7 MHz, RTS
  d.LogicRadio(0)->click();
  d.accept();
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanComP1", -1), kSkimmerPortNetwork);
  EXPECT_EQ(ini.GetString("TelnetSetting", "SKimmerScanNetIP1", ""), "127.0.0.1");
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanNetport1", -1), 7300);
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanRTS021", -1), 1);
  EXPECT_EQ(ini.GetInt("TelnetSetting", "SKimmerScanLogicH1", -1), 0);
}

}  // namespace
}  // namespace qbx
