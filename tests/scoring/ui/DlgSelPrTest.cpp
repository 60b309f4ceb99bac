/*
 * Runs the prefecture chooser modally and checks the code exec() returns together with the number
 * left in Chosen(). A prefecture button returns kIdOk and sets its number, whereas the area
 * buttons tried here return their own id and leave Chosen() at 10, as Escape does with kIdCancel.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "scoring/ui/DlgSelPr.h"

namespace qbx {
namespace {

// Runs the chooser modally and presses what the test says once it is up.
int RunPressing(DlgSelPr& dialog, std::function<void()> press) {
  // The press must be queued first because exec() blocks; the zero timer fires once the dialog's
  // own event loop is running.
  QTimer::singleShot(0, &dialog, press);
  return dialog.exec();
}

TEST(DlgSelPr, ButtonsEndTheChooser) {
  struct Case {
    int button;
    int result;
    int chosen;
  };
  // Id 256 has no button, which shifts the numbers: 250 gives 1 (id minus 249), while 257 gives 7
  // and 297 gives 47 (id minus 250).
  for (const Case& c : {Case{250, DlgSelPr::kIdOk, 1}, Case{257, DlgSelPr::kIdOk, 7}, Case{297, DlgSelPr::kIdOk, 47},
                        Case{298, 298, 10}, Case{307, 307, 10}, Case{301, 301, 10}}) {
    DlgSelPr dialog;
    ASSERT_NE(dialog.Button(c.button), nullptr) << c.button;
    EXPECT_EQ(RunPressing(dialog, [&] { dialog.Button(c.button)->click(); }), c.result) << c.button;
    EXPECT_EQ(dialog.Chosen(), c.chosen) << c.button;
  }
  DlgSelPr dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("県を選択してください"));
  EXPECT_EQ(dialog.Button(256), nullptr);
  EXPECT_EQ(dialog.Button(250)->text(), QString::fromUtf8("北海道"));
  EXPECT_EQ(dialog.Button(260)->text(), QString::fromUtf8("東京"));
  EXPECT_EQ(dialog.Button(307)->text(), QString::fromUtf8("8ｴﾘｱ"));
  EXPECT_EQ(dialog.Button(298)->text(), QString::fromUtf8("全ｴﾘｱ"));
}

TEST(DlgSelPr, EscapeCancels) {
  DlgSelPr dialog;
  const int result = RunPressing(dialog, [&] {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &esc);
  });
  EXPECT_EQ(result, DlgSelPr::kIdCancel);
  EXPECT_EQ(dialog.Chosen(), 10);
}

}  // namespace
}  // namespace qbx
