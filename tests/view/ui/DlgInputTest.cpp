// The offline entry's dialog on screen: the mode button's report conversion by the old mode
// text (and its cancel), the J rule of the call box, the keys (Tab and Enter exceptions, Enter
// never confirming, F1 confirming), the remark buttons, the field checks and the place kept
// in the settings file.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"
#include "view/IEntryPickers.h"
#include "view/PickerLayout.h"
#include "view/ui/DlgInput.h"

namespace qbx {
namespace {

class ScriptedModePicker : public IEntryPickers {
 public:
  int RunModePicker(int& mode) override {
    // An empty queue and a negative entry both cancel and leave mode untouched, but the negative
    // entry is consumed, so a cancel can stand between other picks.
    if (picks.empty() || picks.front() < 0) {
      if (!picks.empty()) picks.pop_front();
      return kModePickerCancel;
    }
    mode = picks.front();
    picks.pop_front();
    // The caller expects the control number of the pressed button, not the mode, so the code is
    // looked up in the button table. A queued mode without a button ends as a cancel, although
    // mode has been set by then.
    for (const PickerButton& b : ModePickerButtons())
      if (b.code == mode) return b.control;
    return kModePickerCancel;
  }
  int RunBandPicker(int&) override { return 2; }
  std::deque<int> picks;
};

// sendEvent delivers at once, so the effect can be checked on the next line. The event goes to the
// given widget even if the focus is elsewhere.
void Press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
}

class DlgInputTest : public ::testing::Test {
 protected:
  DlgInputTest() : ini(folder.File("quelbrix.ini")), dialog(ini, box, &pickers) {}
  void Open(const char* modeText, const char* rcvd, const char* sent, const char* call = "") {
    OfflineInputFields f;
    f.time = TimeFields{2024, 3, 5, 12, 34, 0};
    f.modeText = modeText;
    f.freqText = "7MHz";
    f.rcvd = rcvd;
    f.sent = sent;
    f.call = call;
    f.op = J("個人局");
    context.operators = {J("個人局"), "TARO"};
    context.remarks.texts = {"QSL", "JARL", "QRP", J("移動"), "Call?", "Multi?"};
    context.remarks.captions = {"QSL", "JARL", "QRP", J("移動"), "Call?", "Mul?"};
    dialog.Load(f, context);
    dialog.show();
    // QApplication::focusWidget() reports the focus of the active window, so without this step the
    // focus checks could see no widget.
    QApplication::setActiveWindow(&dialog);
  }
  QLineEdit* Box(int id) { return dialog.findChild<QLineEdit*>(QString("ctl%1").arg(id)); }
  QString Text(int id) { return Box(id)->text(); }

  // Members are built in this order and destroyed in reverse: the folder must exist before the
  // store's path is formed, and the dialog comes last so that the store, message box and picker it
  // was given outlive it.
  TempFolder folder;
  IniStore ini;
  ScriptedMessageBox box;
  ScriptedModePicker pickers;
  OfflineEntryContext context;
  CDlgInput dialog;
};

TEST_F(DlgInputTest, ModeButtonConvertsByTheOldModeText) {
  struct Case {
    const char* modeText;
    std::vector<int> picks;  // -1 cancels
    const char* shownMode;
    const char* before;
    const char* after;
  } cases[] = {
      {"CW", {kModeSSB}, "SSB", "599 12", "59 12"},
      {"SSB", {kModeCW}, "CW", "59 12", "599 12"},
      {"FT8", {kModeSSB}, "SSB", "599 12", "599 12"},
      // SSB picked, then the picker cancelled: the mode of the last exchange comes back.
      {"CW", {kModeSSB, -1}, "CW", "599 12", "599 12"},
  };
  for (const Case& c : cases) {
    Open(c.modeText, c.before, c.before);
    pickers.picks.assign(c.picks.begin(), c.picks.end());
    // One press for each pick. In the last case the first press alone would leave 59 12, as the
    // first row shows, and the cancelled second press has to restore 599 12.
    for (std::size_t i = 0; i < c.picks.size(); ++i) dialog.OnModeButton();
    EXPECT_EQ(Text(149), c.shownMode) << c.modeText;
    EXPECT_EQ(Text(141), c.after) << c.modeText;
    EXPECT_EQ(Text(142), c.after) << c.modeText;
    EXPECT_EQ(QApplication::focusWidget(), Box(147)) << c.modeText;
  }
}

TEST_F(DlgInputTest, JModeTurnsJ7IntoTheDigit) {
  context.jMode = 1;
  Open("CW", "599", "599", "J");
  Box(104)->setFocus();
  // The caret goes behind the J with nothing selected, so the 7 is typed after it instead of
  // replacing it.
  Box(104)->end(false);
  Press(Box(104), Qt::Key_7, Qt::NoModifier, "7");
  EXPECT_EQ(Text(104), "7");
}

TEST_F(DlgInputTest, KeysMoveAndOnlyF1Confirms) {
  std::vector<std::string> refills;
  context.partialRefill = [&refills](const std::string& call) { refills.push_back(call); };
  Open("CW", "599", "599");
  // The tab order starts with the minute box, then the call and the two numbers.
  Box(147)->setFocus();
  Press(Box(147), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Box(104));
  Box(104)->setText("JA1XYZ");
  Press(Box(104), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Box(141));
  EXPECT_EQ(Box(141)->cursorPosition(), 3);  // the caret after the report
  EXPECT_FALSE(Box(141)->hasSelectedText());
  // Only the latest refill is compared; how often the callback runs while the call changes is left
  // open.
  EXPECT_FALSE(refills.empty());
  EXPECT_EQ(refills.back(), "JA1XYZ");
  // Tab in the hour box goes to the minute box, Shift+Tab in the minute box to the hour box.
  Box(146)->setFocus();
  Press(Box(146), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Box(147));
  // Qt reports Shift+Tab as a key of its own, Key_Backtab, so sending Key_Tab with Shift would not
  // match a real key press.
  Press(Box(147), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Box(146));
  // The focus is still in box 146 here, so landing in 138 shows that the step is counted from the
  // box that receives Enter.
  Press(Box(137), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Box(138));

  Box(141)->setText("59913");
  Box(147)->setText("40");
  Press(Box(141), Qt::Key_F1);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), kOfflineConfirm);
  EXPECT_EQ(dialog.Fields().call, "JA1XYZ");
  EXPECT_EQ(dialog.Fields().rcvd, "59913");
  EXPECT_EQ(dialog.Fields().time.minute, 40);
  EXPECT_EQ(dialog.Fields().op, J("個人局"));
  EXPECT_EQ(dialog.Fields().modeText, "CW");
  // The place is kept at every closing.
  EXPECT_TRUE(ini.HasKey("Settings", "offlineinputright"));
}

TEST_F(DlgInputTest, EnterTakesThePartialCheckCall) {
  // Open leaves the call box empty in this test, so the call found there after Enter can only come
  // from this callback.
  context.selectedPartialCall = [] { return std::optional<std::string>("JA1PQR"); };
  Open("CW", "599", "599");
  Box(104)->setFocus();
  Press(Box(104), Qt::Key_Return);
  EXPECT_EQ(Text(104), "JA1PQR");
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DlgInputTest, FieldChecksKeepTheDialogOpen) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {104, "JA1ABCDEFGHIJKLMNOPQR"},  // 21 bytes
      {138, "32"}, {146, "24"}, {147, "60"}, {137, "13"}, {150, "60"}, {136, "1899"},
      {141, "5991234567890123456789012345678"},  // 31 bytes
  };
  for (const Case& c : cases) {
    Open("CW", "599", "599");
    box.Clear();
    // A good call goes in first so that only the field under test can fail. The order matters for
    // the case of box 104 itself, where the next line overwrites this call with the one that is
    // too long.
    Box(104)->setText("JA1XYZ");
    Box(c.id)->setText(c.text);
    Press(Box(104), Qt::Key_F1);
    EXPECT_TRUE(dialog.isVisible()) << c.id;
    EXPECT_EQ(box.shown().size(), 1u) << c.id;
    // F1 was sent to the call box, so the focus must have been moved to the box that failed.
    EXPECT_EQ(QApplication::focusWidget(), Box(c.id)) << c.id;
  }
}

TEST_F(DlgInputTest, RemarkButtonsAppendAndLeaveTheFocus) {
  Open("CW", "599", "599");
  Box(141)->setFocus();
  auto* qsl = dialog.findChild<QPushButton*>("ctl1759");
  auto* jarl = dialog.findChild<QPushButton*>("ctl1760");
  ASSERT_NE(qsl, nullptr);
  EXPECT_EQ(qsl->text(), "QSL");
  EXPECT_EQ(qsl->toolTip(), "QSL");
  qsl->click();
  jarl->click();
  // Each click adds the button's text and one space, which leaves the box ready for the next
  // remark.
  EXPECT_EQ(Text(143), "QSL JARL ");
  EXPECT_EQ(QApplication::focusWidget(), Box(141));
  Box(143)->setText(QString(48, 'A'));
  // The box holds 49 characters: after 48 of them only the Q of "QSL " still fits, so the addition
  // is cut short rather than refused.
  qsl->click();
  EXPECT_EQ(Text(143), QString(48, 'A') + "Q");
}

TEST_F(DlgInputTest, OpensAtTheKeptPlace) {
  // The fixture has already constructed the dialog by now, so this passes only if the place is
  // read when the dialog is loaded or shown, not in its constructor.
  WriteIntSetting(ini, "Settings", "offlineinputleft", 200);
  WriteIntSetting(ini, "Settings", "offlineinputtop", 150);
  Open("CW", "599", "599");
  EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(200, 150));
}

}  // namespace
}  // namespace qbx
