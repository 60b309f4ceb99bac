// The summary-sheet form and the oath dialog under the offscreen platform, and the sheet
// written to a PDF file through the Qt canvas and read back with the PDF tools.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>

#include "fakes/FakeCabrilloScoring.h"
#include "fakes/ScriptedFileDialog.h"
#include "fakes/ScriptedPrintDialogs.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "print/PrintTestLog.h"
#include "print/SummarySheet.h"
#include "print/ui/DlgOathChange.h"
#include "print/ui/DlgSummary.h"
#include "print/ui/QtCanvas.h"
#include "print/ui/QtPrintCommands.h"
#include "support/ShellOutput.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

using test::Shell;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs `act` on the modal dialog that opens next.
void OnNextModal(std::function<void(QDialog*)> act) {
  // Must be called before the code that opens the dialog. The timer fires once, in the first event
  // loop that runs, which is the modal dialog's own. Nothing is retried, so `act` has to close the
  // dialog itself or the opener never returns.
  QTimer::singleShot(0, [act = std::move(act)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    act(dialog);
  });
}

// Gives null when the dialog has no line edit with that number as its object name; the callers use
// the result unchecked.
QLineEdit* EditOf(QWidget* dialog, int id) { return dialog->findChild<QLineEdit*>(QString::number(id)); }
// The buttons' object names are "button" and the control number. A failed ASSERT leaves only this
// helper, so the caller's lambda goes on after it.
void Click(QWidget* dialog, int id) {
  auto* b = dialog->findChild<QAbstractButton*>("button" + QString::number(id));
  ASSERT_NE(b, nullptr) << id;
  b->click();
}

// The program's print path with the summary sheet, its form the real Qt one.
struct SummaryUiFixture : ::testing::Test {
  // The order of the members matters: the sheet takes the addresses of the settings, clock,
  // scoring and form, and Printing and the commands take references to what stands above them.
  // Destruction in reverse order lets the users go first.
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ManualClock clock{test::UtcAt(2024, 5, 4, 3, 0)};
  ScriptedFileDialog files;
  test::ScriptedPrintSelection selection;
  test::ScriptedPrintChoosers choosers;
  FakeCabrilloScoring scoring;
  QsoList log = test::PrintTestLog(20);
  int contest = 64;
  QtSummaryDialog form{SummaryDialogLinks{}, [] { return nullptr; }};
  // The links are filled in by a lambda called on the spot, so the sheet is complete when it is
  // constructed. Contest and log are read through functions at the time of use, which is why a
  // test can still set `contest` afterwards.
  SummarySheet sheet{[this] {
    SummarySheetLinks l;
    l.ini = &ini;
    l.clock = &clock;
    l.scoring = &scoring;
    l.dialog = &form;
    l.contest = [this] { return contest; };
    l.log = [this]() -> const QsoList& { return log; };
    l.startupOath = [] {
      return SummaryOathTexts{"JARL", J("制定のコンテスト規約および電波法令にしたがい運用した結果，ここに提出する"),
                              J("サマリーシートおよびログシートなどが事実と相違ないものであることを，私の名誉において誓います。"),
                              ""};
    };
    return l;
  }()};
  Printing printing{PrintingContext{ini, box, clock, selection, choosers,
                                    [this]() -> const QsoList& { return log; }, [this] { return contest; },
                                    [] { return false; }, [](int) { return 1; }, dir.path(), nullptr}};
  QtPrintCommands commands{printing, files, box, nullptr, [] { return std::string(); }, [] { return nullptr; }};

  void SetUp() override {
    // Printing is built without the sheet and gets it here; the tests that print kPrSelSummary
    // need this link.
    printing.SetSummarySheet(&sheet);
    // One band with 20 points and 5 multipliers makes a score of 20 × 5 = 100, the figure the OK
    // test expects in TSCORE.
    scoring.totals[kBand7].otherPoints = 20;
    scoring.totals[kBand7].multi1 = 5;
  }
  // The tests below expect 1 after OK and 2 after every other way out.
  int Prepare() { return sheet.PrepareSummarySheet(); }
};

TEST_F(SummaryUiFixture, EveryWayOutButOkWritesNothingAndPrintsNothing) {
  // The Cancel button, the Escape key and closing the window reach the dialog by different paths,
  // and each one has to count as a cancel.
  const std::function<void(QDialog*)> ways[] = {
      [](QDialog* d) { Click(d, 3); },  // "取消"
      [](QDialog* d) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &esc);
      },
      [](QDialog* d) { d->close(); },
  };
  for (const auto& way : ways) {
    OnNextModal(way);
    EXPECT_EQ(Prepare(), 2);
  }
  // The same cancel once more, now through the whole PDF command. The file answer is queued, so
  // only the cancelled form can keep the file from being written.
  OnNextModal([](QDialog* d) { Click(d, 3); });
  selection.script.push_back({nullptr, {}, kPrSelSummary});
  files.Answer(dir.File("none.pdf"));
  commands.OnPrintToPdf();
  EXPECT_FALSE(FileExists(dir.File("none.pdf")));
  // After four cancelled forms no key from any of the three sections may be in the settings file,
  // neither the score nor the form's texts nor the print settings.
  EXPECT_FALSE(ini.HasKey("ELogJARL", "TSCORE"));
  EXPECT_FALSE(ini.HasKey("SummaryJARL", "CName1"));
  EXPECT_FALSE(ini.HasKey("Print", "X_OFF"));
}

TEST_F(SummaryUiFixture, OkTakesTheBoxesAndTheOathDialogChangesTheOrganiser) {
  // A comment left from an earlier sheet; after OK the key is expected to be empty, so the old
  // text must not survive.
  ini.WriteString("SummaryJARL", "Comment1", "last time");
  bool checked = false;
  OnNextModal([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), U("JARLサマリーシート（印刷用）"));
    // The date follows the fixture's fixed clock and not the day the test runs.
    EXPECT_EQ(EditOf(d, 673)->text(), U("2024年5月4日"));
    EXPECT_EQ(EditOf(d, 672)->text(), QString());
    // The band figures come from the scoring and cannot be typed over: 20 and 5 are the totals set
    // in SetUp.
    EXPECT_TRUE(EditOf(d, 627)->isReadOnly());
    EXPECT_EQ(EditOf(d, 627)->text(), U("20"));
    EXPECT_EQ(EditOf(d, 628)->text(), U("5"));
    auto* factor = d->findChild<QCheckBox*>();
    ASSERT_NE(factor, nullptr);
    EXPECT_TRUE(factor->isChecked());  // contest 64, factor 1
    EditOf(d, 615)->setText(U("フィールドデーコンテスト"));
    EditOf(d, 452)->setText(U("山田"));
    // Queued before button 936 is pressed, because that click opens the oath dialog and returns
    // only when it has closed. The lines after the click therefore see the form as the oath dialog
    // left it.
    OnNextModal([&](QDialog* oath) {
      auto* o = static_cast<CDlgOathChange*>(oath);
      o->Control(1920)->setText(U("ＸＹＺクラブ"));
      // The title and the opening of the oath follow the organiser's box as soon as its text
      // changes, before the dialog is accepted.
      EXPECT_EQ(o->Control(1921)->text(), U("ＸＹＺクラブ主催コンテスト用サマリーシート"));
      EXPECT_EQ(o->Control(1901)->text(), U("私は、ＸＹＺクラブ"));
      o->Control(937)->setText(U("一度だけの本文"));
      o->accept();
    });
    Click(d, 936);
    // The form's edits survive the oath dialog.
    EXPECT_EQ(EditOf(d, 615)->text(), U("フィールドデーコンテスト"));
    // Set just before OK, so the test body knows that no ASSERT left the lambda early.
    checked = true;
    Click(d, 1);
  });
  ASSERT_EQ(Prepare(), 1);
  ASSERT_TRUE(checked);
  EXPECT_EQ(ini.GetString("SummaryJARL", "CName1"), J("フィールドデーコンテスト"));
  EXPECT_EQ(ini.GetString("ELogJARL", "Sign"), J("山田"));
  EXPECT_EQ(ini.GetString("ELogJARL", "7_QSO"), "20");
  EXPECT_EQ(ini.GetString("ELogJARL", "7_PTS"), "20");
  EXPECT_EQ(ini.GetString("ELogJARL", "7_MUL"), "5");
  EXPECT_EQ(ini.GetString("ELogJARL", "TSCORE"), "100");
  EXPECT_EQ(ini.GetString("ELogJARL", "FDCOEPR"), "1");
  EXPECT_EQ(ini.GetString("SummaryJARL", "Comment1"), "");
  // The first line is joined from a wide blank, the opening with the new organiser and the body
  // typed for this once.
  EXPECT_EQ(sheet.Oath().oathLine1, J("　私は、ＸＹＺクラブ一度だけの本文"));
  EXPECT_EQ(sheet.Oath().sponsor, J("ＸＹＺクラブ"));

  // The next form opens on the start-up body and the kept organiser.
  OnNextModal([](QDialog* d) {
    OnNextModal([](QDialog* oath) {
      auto* o = static_cast<CDlgOathChange*>(oath);
      EXPECT_EQ(o->Control(1920)->text(), U("ＸＹＺクラブ"));
      EXPECT_EQ(o->Control(937)->text(), U("制定のコンテスト規約および電波法令にしたがい運用した結果，ここに提出する"));
      o->reject();
    });
    Click(d, 936);
    Click(d, 3);
  });
  // Both dialogs are left without OK here, so the form reports a cancel.
  EXPECT_EQ(Prepare(), 2);
}

TEST_F(SummaryUiFixture, OathDialogCutsTheOrganiserOnACharacterBoundary) {
  // The dialog works on the caller's fields by reference and the result is read from them after
  // accept().
  SummaryOathFields fields;
  CDlgOathChange dialog(fields);
  dialog.Control(1920)->setText(QString("A") + QString(50, QChar(0xFF3A)));  // "A" and 50 "Ｚ": 101 bytes
  dialog.accept();
  // Each Ｚ takes two bytes and the A one, so 31 of them make 1 + 62 = 63 bytes and a 32nd would
  // make 65. The single A shifts the pairs to odd places, which lets a cut that only counts bytes
  // split a character.
  EXPECT_EQ(fields.organiser.size(), 63u);
  EXPECT_EQ(fields.organiser, "A" + [] {
    std::string z;
    for (int i = 0; i < 31; ++i) z += J("Ｚ");
    return z;
  }());
}

TEST_F(SummaryUiFixture, SheetAsPdfIsOnePageWithItsTextsInPlace) {
  ASSERT_FALSE(Shell("command -v pdftotext").empty()) << "poppler-utils (scripts/deps.sh) is needed";
  // Changed after the fixture was built; the sheet and Printing ask for the contest when they need
  // it, so both see 1.
  contest = 1;
  ini.WriteString("ELogJARL", "CatCall", "JA1ZZZ");
  scoring.totals[kBand7].otherPoints = 246913;
  scoring.totals[kBand7].multi1 = 5;  // 246913 × 5 = 1,234,565
  // Only the form needs a hand here: the selection and the file name are answered from their
  // scripts.
  OnNextModal([](QDialog* d) { Click(d, 1); });
  selection.script.push_back({nullptr, {}, kPrSelSummary});
  const std::string path = dir.File("summary.pdf");
  files.Answer(path);
  commands.OnPrintToPdf();
  ASSERT_TRUE(FileExists(path));
  EXPECT_TRUE(std::regex_search(Shell("pdfinfo '" + path + "'"), std::regex("Pages: +1\n")));
  const std::string text = Shell("pdftotext '" + path + "' -");
  // These are searches for presence only, in no set order. The score must appear grouped in
  // threes, as the form's plain digits are not what is printed.
  for (const char* expected :
       {"JARL主催コンテスト用サマリーシート", "総得点", "1,234,565", "JA1ZZZ",
        "私は、JARL制定のコンテスト規約", "私の名誉において誓います。"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

  // The call sign's place: X and Y offsets 8 and 7 units, column 130 and row 82.
  const double unit = 22 * 72.0 / 600.0;
  const std::string bbox = Shell("pdftotext -bbox '" + path + "' -");
  std::smatch m;
  // The pattern takes the call sign only where it is a word of its own, and captures the left and
  // top edges of its box.
  ASSERT_TRUE(std::regex_search(bbox, m, std::regex("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>JA1ZZZ</word>")));
  // One unit is 22 dots of a 600-dpi page, 2.64 points. The call is therefore expected at 138 ×
  // 2.64 = 364.32 points from the left and 89 × 2.64 = 234.96 from the top.
  EXPECT_NEAR(std::stod(m[1]), (8 + 130) * unit, 1.0);
  EXPECT_NEAR(std::stod(m[2]), (7 + 82) * unit, 1.0);
}

}  // namespace
}  // namespace qbx
