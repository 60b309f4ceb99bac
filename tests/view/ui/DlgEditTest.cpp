// The QSO edit dialogs on screen: the report conversion of the mode button (and its cancel),
// the sent-number question of OK and F1, the field checks that keep the dialog open, the
// operator combo and the remark buttons; the edit of several QSOs' empty fields and its
// transmitter radios.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <deque>

#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "support/TestKeys.h"
#include "view/IEntryPickers.h"
#include "view/PickerLayout.h"
#include "view/ui/DlgEdit.h"

namespace qbx {
namespace {

// Answers the pickers from a script: a mode or band code picks it, -1 cancels.
class ScriptedPickers : public IEntryPickers {
 public:
  // Returns what the real picker would: the control of the button whose code was picked, with the
  // code itself handed back through mode.
  int RunModePicker(int& mode) override {
    ++modeRuns;
    const int pick = Next();
    if (pick < 0) return kModePickerCancel;
    mode = pick;
    for (const PickerButton& b : ModePickerButtons())
      if (b.code == pick) return b.control;
    return kModePickerCancel;
  }
  // Notes the band it was called with, so a test can tell which band the dialog offered as the
  // start. A cancel returns 2 and leaves band as it was.
  int RunBandPicker(int& band) override {
    bandStart = band;
    const int pick = Next();
    if (pick < 0) return 2;
    band = pick;
    for (const PickerButton& b : FreqPickerButtons())
      if (b.code == pick) return b.control;
    return 2;
  }
  std::deque<int> picks;
  int modeRuns = 0;
  // Matches no band the tests expect, so a picker that never ran is noticed.
  int bandStart = -99;

 private:
  // A script that has run out counts as a cancel, so one press too many ends like a cancelled
  // picker.
  int Next() {
    if (picks.empty()) return -1;
    const int p = picks.front();
    picks.pop_front();
    return p;
  }
};

using test_keys::PressOnly;

// A missing control is reported with its id and null is returned. EXPECT is needed because ASSERT
// cannot be used in a function that returns a value.
template <typename T>
T* Ctl(QWidget& d, int id) {
  T* w = d.findChild<T*>(QString("ctl%1").arg(id));
  EXPECT_NE(w, nullptr) << id;
  return w;
}

QString Text(QWidget& d, int id) { return Ctl<QLineEdit>(d, id)->text(); }

// A valid CW QSO on band 2, which the dialog shows as "7MHz". The tests vary the reports and
// overwrite whatever else they need.
QsoEditFields Cw(const char* rcvd, const char* sent) {
  QsoEditFields f;
  f.time = TimeFields{2024, 1, 2, 0, 30, 0};
  f.call = "JA1ABC";
  f.rcvd = rcvd;
  f.sent = sent;
  f.band = 2;
  f.mode = kModeCW;
  return f;
}

// The last remark has a caption that differs from its text ("Mul?" and "Multi?"), so a test can
// tell which of them a button inserts. entrySent is the number on the entry form that the dialog
// compares a changed number with.
QsoEditContext Context() {
  QsoEditContext c;
  c.operators = {J("個人局"), "TARO", "HANAKO"};
  c.remarks.captions = {"QSL", "JARL", "QRP", J("移動"), "Call?", "Mul?"};
  c.remarks.texts = {"QSL", "JARL", "QRP", J("移動"), "Call?", "Multi?"};
  c.entrySent = "59925";
  c.entryMode = kModeCW;
  return c;
}

// Going from CW or FT8 to SSB drops the third character of the report: "59912" becomes "5912" and
// "599" becomes "59". Going back to CW puts a 9 there again. SSB and FM share the short form, so
// nothing changes between them, and a report of one character is left alone.
TEST(DlgEditTest, ModeButtonConvertsTheReports) {
  struct Case {
    const char* what;
    ModeCode from;
    const char *rcvd, *sent;
    bool convert;
    std::vector<int> picks;  // one per press of the mode button
    const char *wantRcvd, *wantSent, *wantMode;
    int wantCurrent;
  } cases[] = {
      {"CW to SSB", kModeCW, "59912", "599", true, {kModeSSB}, "5912", "59", "SSB", kModeSSB},
      {"and back", kModeCW, "59912", "599", true, {kModeSSB, kModeCW}, "59912", "599", "CW", kModeCW},
      {"FT8 to SSB", kModeFT8, "599", "599", true, {kModeSSB}, "59", "59", "SSB", kModeSSB},
      {"SSB to FM", kModeSSB, "5912", "59", true, {kModeFM}, "5912", "59", "FM", kModeFM},
      {"one character", kModeSSB, "5", "5", true, {kModeCW}, "5", "5", "CW", kModeCW},
      {"unchecked", kModeCW, "59912", "599", false, {kModeSSB}, "59912", "599", "SSB", kModeSSB},
      // A cancelled picker shows the mode of the last exchange again and converts back.
      {"cancel", kModeCW, "59912", "599", true, {kModeSSB, -1}, "59912", "599", "CW", kModeCW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedMessageBox box;
    ScriptedPickers pickers;
    CDlgEdit dlg(box, &pickers);
    QsoEditFields f = Cw(c.rcvd, c.sent);
    f.mode = c.from;
    f.autoReportConversion = c.convert ? 1 : 0;
    dlg.Load(f, Context());
    for (int p : c.picks) {
      // The click runs the picker before it returns, so the pick has to be queued first. The
      // reports are compared only after the last press of a case.
      pickers.picks.push_back(p);
      Ctl<QPushButton>(dlg, 106)->click();
    }
    EXPECT_EQ(Text(dlg, 141), c.wantRcvd);
    EXPECT_EQ(Text(dlg, 142), c.wantSent);
    EXPECT_EQ(Text(dlg, 149), c.wantMode);
    EXPECT_EQ(dlg.CurrentMode(), c.wantCurrent);
  }
}

// The question comes only when the number was changed, differs from the entry form's 59925 and
// serial numbers are off. Typing 59926 over 59925 asks, as 26 is not 25; typing 59925 over 59924
// is a change too, but it matches the entry form and passes silently.
TEST(DlgEditTest, ChangedSentNumberAsksBeforeOk) {
  struct Case {
    const char* what;
    const char *opened, *typed;
    int serialMode;
    int answer;  // 0: nothing asked
    bool viaF1;
    bool closed;
  } cases[] = {
      {"changed, No", "59925", "59926", 0, IDNO, false, false},
      {"changed, Yes", "59925", "59926", 0, IDYES, false, true},
      {"changed, F1 and Yes", "59925", "59926", 0, IDYES, true, true},
      {"unchanged", "59925", "59925", 0, 0, false, true},
      {"equal to the entry form", "59924", "59925", 0, 0, false, true},
      {"serial numbers on", "59925", "59926", 1, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedMessageBox box;
    CDlgEdit dlg(box, nullptr);
    QsoEditContext ctx = Context();
    ctx.serialMode = c.serialMode;
    dlg.Load(Cw("59913", c.opened), ctx);
    dlg.show();
    Ctl<QLineEdit>(dlg, 142)->setText(c.typed);
    // The box is asked during the click or key press below, so its answer has to be waiting by
    // then.
    if (c.answer) box.Answer(c.answer);
    // F1 is pressed in a line edit and not on the button, and has to go through the same question
    // as OK.
    if (c.viaF1) PressOnly(Ctl<QLineEdit>(dlg, 104), Qt::Key_F1);
    else Ctl<QPushButton>(dlg, 1)->click();
    if (c.answer) {
      ASSERT_EQ(box.shown().size(), 1u);
      EXPECT_EQ(Cp932ToUtf8(box.shown()[0].text),
                "修正したUrRST欄のナンバーが26で、メイン画面(25)と異なっています。\r\n修正したナンバーで確定しますか?");
    } else {
      EXPECT_TRUE(box.shown().empty());
    }
    EXPECT_EQ(dlg.isVisible(), !c.closed);
    // The result is checked besides the visibility, because a dialog closed by a cancel would be
    // hidden as well.
    EXPECT_EQ(dlg.result() == QDialog::Accepted, c.closed);
    if (c.closed) EXPECT_EQ(dlg.Fields().sent, c.typed);
  }
}

// Each case spoils one field of an otherwise valid QSO, so the single message and the focus can
// only be due to that field.
TEST(DlgEditTest, FieldsOutOfRangeKeepTheDialogOpen) {
  struct Case {
    int ctl;
    const char* text;
  } cases[] = {{146, "24"}, {136, "1899"}, {137, "13"}, {138, "0"}, {150, "60"}, {104, "JA1ABCDEFGHIJKLMNOPQR"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedMessageBox box;
    CDlgEdit dlg(box, nullptr);
    dlg.Load(Cw("59913", "599"), Context());
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    auto* field = Ctl<QLineEdit>(dlg, c.ctl);
    // setText() cuts a text to the field's maximum length. The limit is lifted so that the
    // 21-character text reaches the check of OK in full.
    field->setMaxLength(32767);
    field->setText(c.text);
    Ctl<QPushButton>(dlg, 1)->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(dlg.focusWidget(), field);
  }
}

TEST(DlgEditTest, OperatorComboRemarkButtonsAndTheZone) {
  ScriptedMessageBox box;
  ScriptedPickers pickers;
  CDlgEdit dlg(box, &pickers);
  QsoEditFields f = Cw("59913", "599");
  f.op = "HANA";  // a prefix of HANAKO
  f.utc = true;
  f.remarks = "";
  dlg.Load(f, Context());
  dlg.show();
  EXPECT_EQ(Ctl<QLabel>(dlg, 1620)->text(), "UTC");
  auto* combo = Ctl<QComboBox>(dlg, 687);
  ASSERT_EQ(combo->count(), 3);
  // The prefix only selects the entry in the combo; the operator field keeps "HANA" until the user
  // picks something.
  EXPECT_EQ(combo->currentText(), "HANAKO");
  EXPECT_EQ(Text(dlg, 688), "HANA");
  // activated stands for a choice by the user, and changing the index from code would not emit it.
  // Entry 0, "個人局", empties the operator field here, while the dialog for several QSOs copies it.
  emit combo->activated(1);
  EXPECT_EQ(Text(dlg, 688), "TARO");
  emit combo->activated(0);
  EXPECT_EQ(Text(dlg, 688), "");
  // The remark buttons: captions from the settings, their texts and a blank appended.
  EXPECT_EQ(Ctl<QPushButton>(dlg, 792)->text(), "Mul?");
  Ctl<QPushButton>(dlg, 790)->click();
  Ctl<QPushButton>(dlg, 792)->click();
  EXPECT_EQ(Text(dlg, 107), QString::fromUtf8("移動 Multi? "));
  // A band picker cancelled shows the band of the last exchange.
  pickers.picks = {-1};
  Ctl<QPushButton>(dlg, 105)->click();
  EXPECT_EQ(pickers.bandStart, 2);
  EXPECT_EQ(Text(dlg, 148), "7MHz");
  // Delete hands back the position radio.
  Ctl<QRadioButton>(dlg, 1248)->setChecked(true);
  Ctl<QPushButton>(dlg, 135)->click();
  EXPECT_EQ(dlg.result(), kQsoEditDelete);
  EXPECT_EQ(dlg.Fields().positionAfterEdit, 1);
}

TEST(DlgEditPruTest, EmptyFieldsAndTheTransmitterRadios) {
  ScriptedPickers pickers;
  CDlgEditPru dlg(&pickers);
  SeveralEditFields f;
  dlg.Load(f, Context());
  dlg.show();
  // The transmitter radios stay disabled until box 1188 is checked, and the choice made then comes
  // back as addTxMark 1 and tx 1.
  EXPECT_FALSE(Ctl<QRadioButton>(dlg, 1757)->isEnabled());
  Ctl<QCheckBox>(dlg, 1188)->setChecked(true);
  EXPECT_TRUE(Ctl<QRadioButton>(dlg, 1758)->isEnabled());
  Ctl<QRadioButton>(dlg, 1758)->setChecked(true);
  // "個人局" is copied as it is; the view reads it as "no operator".
  emit Ctl<QComboBox>(dlg, 721)->activated(0);
  EXPECT_EQ(Text(dlg, 722), QString::fromUtf8("個人局"));
  pickers.picks = {kModeSSB};
  Ctl<QPushButton>(dlg, 717)->click();
  EXPECT_EQ(Text(dlg, 719), "SSB");
  PressOnly(Ctl<QLineEdit>(dlg, 720), Qt::Key_F1);
  EXPECT_FALSE(dlg.isVisible());
  const SeveralEditFields& out = dlg.Fields();
  EXPECT_EQ(out.op, J("個人局"));
  EXPECT_EQ(out.mode, kModeSSB);
  // Band and sent number were not touched, so they come back as -1 and empty, the values they were
  // loaded with.
  EXPECT_EQ(out.band, -1);
  EXPECT_EQ(out.sent, "");
  EXPECT_EQ(out.addTxMark, 1);
  EXPECT_EQ(out.tx, 1);
  // "ｸﾘｱ" empties the texts again.
  CDlgEditPru again(&pickers);
  // Loading the result of the first dialog fills the mode and operator fields, so the button has
  // something to clear.
  again.Load(out, Context());
  Ctl<QPushButton>(again, 724)->click();
  EXPECT_EQ(Text(again, 719), "");
  EXPECT_EQ(Text(again, 722), "");
}

}  // namespace
}  // namespace qbx
