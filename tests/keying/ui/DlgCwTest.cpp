// The CW settings dialog on its own: the message fields with the operator's files and the
// check of OK, and the S&P Enter key buttons.
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <gtest/gtest.h>

#include "keying/ui/DlgCw.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

// Runs the CW settings dialog without the program, on services made of plain callbacks. Services
// supplies a small message table and one caption; each test adds the callbacks it needs and then
// hands the struct to the dialog's constructor. The tests work the controls by number and look at
// what the callbacks were given. Those callbacks write to locals of the test, which are declared
// before the dialog so that they outlive it.
CwDialogServices Services() {
  CwDialogServices s;
  CwMessageTable table;
  table.texts[kCwSlotCq] = "CQ TEST";
  table.texts[kCwSlotNr] = "NR?";
  CwButtonCaptions captions;
  captions[0] = "CQ";
  s.messages = CwDialogMessages::From(table, captions);
  return s;
}

TEST(DlgCw, OpenFillsTheFieldsAndSaveWritesWhatTheyShow) {
  CwDialogServices s = Services();
  CwFileLines written;
  s.readMessageFile = [](CwFileLines& lines) {
    // Empties the lines first, so whatever the file lacks reaches the fields as empty text and not
    // as a leftover.
    lines = {};
    lines[0] = "CQ CQ";   // CQ
    lines[2] = "B4 TU";   // B4
    lines[11] = "Cq";     // the CQ caption
    lines[22] = "4";      // $a period
    lines[24] = "x";      // not a number: the $b period stays
    return true;
  };
  s.writeMessageFile = [&](const CwFileLines& lines) { written = lines; };
  ViewSettings v;
  v.station.cw.DB_NUM_MAX = 5;
  CDlgCw d(s, v, CwDialogExtras{});
  EXPECT_EQ(d.MessageField(kCwSlotCq)->text(), "CQ TEST");
  EXPECT_EQ(d.CaptionField(0)->text(), "CQ");
  // 964 reads the operator's file into the fields; 963 below writes one. Until this click the
  // fields show the table given to the dialog.
  static_cast<QPushButton*>(d.Control(964))->click();
  EXPECT_EQ(d.MessageField(kCwSlotCq)->text(), "CQ CQ");
  EXPECT_EQ(d.MessageField(kCwSlotB4)->text(), "B4 TU");
  EXPECT_EQ(d.MessageField(kCwSlotNr)->text(), "");  // missing lines are empty
  EXPECT_EQ(d.CaptionField(0)->text(), "Cq");
  EXPECT_EQ(static_cast<QSpinBox*>(d.Control(338))->value(), 4);
  EXPECT_EQ(static_cast<QSpinBox*>(d.Control(340))->value(), 5);
  // Changed after loading, to show that Save takes the fields as they stand and not the lines that
  // were read.
  d.MessageField(kCwSlotCw8)->setText("LAST");
  static_cast<QPushButton*>(d.Control(963))->click();
  EXPECT_EQ(written[0], "CQ CQ");
  EXPECT_EQ(written[22], "4");
  EXPECT_EQ(written[24], "5");
  EXPECT_EQ(written[29], "LAST");
}

TEST(DlgCw, OkWithAFaultyTextReportsItAndStaysOpen) {
  CwDialogServices s = Services();
  std::string report;
  int pause = -1;
  s.reportMessageFaults = [&](const std::string& r) { report = r; };
  s.storeCqRepeat = [&](int tenths, int) { pause = tenths; };
  CDlgCw d(s, ViewSettings{}, CwDialogExtras{});
  // $x is no known macro, while the $i used further down is one.
  d.MessageField(kCwSlotCq)->setText("CQ $x");
  d.MessageField(kCwSlotDe)->setText(QString::fromUtf8("番号"));  // $e may hold any characters
  d.accept();
  // A new QDialog already has this result, so it shows that accept stopped before closing the
  // dialog.
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(report, J("CQの行の$の次の文字が不正です\r\n"));
  EXPECT_EQ(pause, 50);  // the CQ pause is kept even so
  // Emptied by hand, so a second report would show.
  report.clear();
  d.MessageField(kCwSlotCq)->setText("CQ $i");
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(d.Messages().texts[kCwSlotCq], "CQ $i");
  EXPECT_EQ(d.Messages().texts[kCwSlotDe], J("番号"));
}

TEST(DlgCw, TheSpEnterKeyButtonsNameTheirKeysAndStoreAChoiceAtOnce) {
  CwDialogServices s = Services();
  std::vector<std::pair<int, int>> stored;
  // The answer depends on the key passed in: 6 gives 3 and anything else 14. That proves each
  // button hands over its own key, not the other's.
  s.chooseSpKey = [](QWidget*, int& key) {
    key = key == 6 ? 3 : 14;
    return true;
  };
  s.storeSpKeys = [&](int call, int myRst) { stored.push_back({call, myRst}); };
  ViewSettings v;
  v.entry.currentData.SendEnterSP = 0;
  // Keys are stored as numbers: 3 shows as F8, 6 as F11 and 7 as F12, the number plus 5, while 14
  // stands for no key.
  v.entry.currentData.SendEnterSPCall = 6;
  v.entry.currentData.SendEnterSPMyRST = 7;
  CDlgCw d(s, v, CwDialogExtras{});
  auto* call = static_cast<QPushButton*>(d.Control(1914));
  auto* myRst = static_cast<QPushButton*>(d.Control(1915));
  EXPECT_EQ(call->text(), "F11");
  EXPECT_EQ(myRst->text(), "F12");
  EXPECT_FALSE(call->isEnabled());
  static_cast<QCheckBox*>(d.Control(1913))->setChecked(true);
  EXPECT_TRUE(call->isEnabled());
  EXPECT_TRUE(myRst->isEnabled());
  call->click();
  EXPECT_EQ(call->text(), "F8");
  myRst->click();
  EXPECT_EQ(myRst->text(), QString::fromUtf8("無"));
  ASSERT_EQ(stored.size(), 2u);
  // Each choice stores both keys, the changed one together with the other as it is at that moment:
  // 3 with the old 7, then 3 with 14.
  EXPECT_EQ(stored[0], std::make_pair(3, 7));
  EXPECT_EQ(stored[1], std::make_pair(3, 14));
  EXPECT_EQ(d.SpCallKey(), 3);
}

}  // namespace
}  // namespace qbx
