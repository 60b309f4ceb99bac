// The band and mode pickers on screen: results and Band/Mode out, the current button's colour
// and focus, captions, and the mode picker's typed characters.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "support/TempFolder.h"
#include "support/TestKeys.h"
#include "view/ui/PickerDialog.h"

namespace qbx {
namespace {

// Drives both pickers through tables of cases: each case builds a dialog, lets RunWith act on it
// inside exec(), then compares the returned result and the band or mode read back from the dialog.
// Settings come from ini files in temporary folders. The band test ends with a dialog shown
// without exec(), to check its layout and colours.
constexpr std::uint32_t kBtnSel = 0x96FF96;  // RGB 150, 255, 150

using test_keys::Press;

// Runs the dialog modally; `act` runs once it is up (it gets the focused widget).
int RunWith(QDialog& dialog, const std::function<void(QWidget*)>& act) {
  // Queued before exec() so that it fires inside the dialog's own event loop; the references stay
  // valid because exec() blocks until the dialog closes.
  QTimer::singleShot(0, [&] {
    QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    act(focus);
    // A dialog still open after the act is closed so the test goes on (result 999).
    if (dialog.isVisible()) QTimer::singleShot(0, [&] { if (dialog.isVisible()) dialog.done(999); });
  });
  return dialog.exec();
}

class PickerDialogTest : public ::testing::Test {
 protected:
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
};

TEST_F(PickerDialogTest, BandPickerResultsAndTheCurrentButton) {
  struct Case {
    const char* name;
    int band;
    std::function<void(CFreqDlg&, QWidget*)> act;
    int result;
    int bandOut;
  };
  // A pick returns the button's id, which here is 118 plus the band: 128 gives band 10, 122 gives
  // band 4. Result 2 means cancelled, not band 2, and leaves the band as it was, even -1. Tab goes
  // from 120 to 122 since there is no button 121.
  const Case cases[] = {
      {"click on 144 MHz", 2, [](CFreqDlg& d, QWidget*) { d.Button(128)->click(); }, 128, 10},
      {"Cancel", 2, [](CFreqDlg& d, QWidget*) { d.Button(885)->click(); }, 2, 2},
      {"Esc", 2, [](CFreqDlg&, QWidget* f) { Press(f, Qt::Key_Escape); }, 2, 2},
      {"Esc with no band", -1, [](CFreqDlg&, QWidget* f) { Press(f, Qt::Key_Escape); }, 2, -1},
      {"Enter on the current band", 2, [](CFreqDlg&, QWidget* f) { Press(f, Qt::Key_Return, "\r"); }, 120, 2},
      {"Tab then Space", 2,
       [](CFreqDlg& d, QWidget* f) {
         Press(f, Qt::Key_Tab);
         // Tab moved the focus, so the focused widget is asked for again; f is still the button of
         // band 2.
         Press(d.focusWidget(), Qt::Key_Space, " ");
       },
       122, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreqPickerInput in;
    in.band = c.band;
    CFreqDlg dlg(ini, in, kBtnSel);
    EXPECT_EQ(dlg.windowTitle(), "Frequency Select");
    EXPECT_EQ(RunWith(dlg, [&](QWidget* f) { c.act(dlg, f); }), c.result);
    EXPECT_EQ(dlg.Band(), c.bandOut);
  }

  FreqPickerInput in;
  in.band = 2;
  in.show18 = true;
  in.markLoggedBands = true;
  in.bandsInLog[4] = true;  // 14 MHz
  CFreqDlg dlg(ini, in, kBtnSel);
  dlg.show();
  QApplication::processEvents();
  EXPECT_EQ(dlg.size(), QSize(184, 287));
  EXPECT_EQ(dlg.Button(120)->geometry(), QRect(12, 91, 72, 25));
  EXPECT_EQ(dlg.Button(885)->geometry(), QRect(92, 173, 72, 25));
  EXPECT_EQ(dlg.Button(118)->text(), "1.8MHz");
  EXPECT_EQ(dlg.Button(121), nullptr);  // 10 MHz is not offered
  EXPECT_EQ(dlg.focusWidget(), dlg.Button(120));
  EXPECT_EQ(dlg.Button(120)->palette().color(QPalette::Button), QColor(150, 255, 150));
  EXPECT_EQ(dlg.Button(122)->palette().color(QPalette::ButtonText), QColor(0, 0, 250));
  // Button 124 is band 6, which bandsInLog leaves unset, so its text must not have the logged
  // colour.
  EXPECT_NE(dlg.Button(124)->palette().color(QPalette::ButtonText), QColor(0, 0, 250));
}

TEST_F(PickerDialogTest, ModePickerResultsAndCharacters) {
  struct Case {
    const char* name;
    const char* keysOff;  // a [FreqModeSet] key set to 0 first, or null
    std::function<void(CModeDlg&, QWidget*)> act;
    int result;  // 999: still open
    int modeOut;
  };
  auto typed = [](const char* text) {
    return [text](CModeDlg&, QWidget* f) {
      // Key code 0 with only the text set: the picker has to choose by the character, not by the
      // key.
      for (const char* p = text; *p; ++p) Press(f, 0, QString(QChar(*p)));
    };
  };
  // Ids and modes have no fixed offset: 114 gives 2 but 132 gives 17. Cancel returns its own id
  // 10001 here, while Esc returns 2; 999 comes from RunWith closing a dialog that was still open.
  const Case cases[] = {
      {"s", nullptr, typed("s"), 114, 2},
      {"S", nullptr, typed("S"), 114, 2},
      {"8", nullptr, typed("8"), 132, 17},
      {"J is not offered", nullptr, typed("J"), 999, 0},
      {"P with PSK off", "PSK", typed("P"), 999, 0},
      {"characters that pick nothing, then F", nullptr, typed("xE0F"), 115, 3},
      {"Cancel", nullptr, [](CModeDlg& d, QWidget*) { d.Button(10001)->click(); }, 10001, 0},
      {"Esc", nullptr, [](CModeDlg&, QWidget* f) { Press(f, Qt::Key_Escape); }, 2, 0},
      {"click on FT4", nullptr, [](CModeDlg& d, QWidget*) { d.Button(140)->click(); }, 140, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh file for each case, so a key set to 0 in one doesn't reach the next.
    TempFolder dir;
    IniStore file(dir.File("q.ini"));
    if (c.keysOff) file.WriteInt("FreqModeSet", c.keysOff, 0);
    CModeDlg dlg(file, 0, 1.0, kBtnSel);
    EXPECT_EQ(dlg.windowTitle(), "MODE");
    EXPECT_EQ(dlg.size(), QSize(184, 287));
    EXPECT_EQ(RunWith(dlg, [&](QWidget* f) { c.act(dlg, f); }), c.result);
    EXPECT_EQ(dlg.Mode(), c.modeOut);
  }
}

}  // namespace
}  // namespace qbx
