// The road of one QSO through the Qt entry form and the log document to the log file on
// disk: keys typed into the form, the real event loop, the saved .lg8 read back.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "view/EntryView.h"
#include "view/services/DocumentLog.h"
#include "view/services/LogDupeCheck.h"
#include "view/ui/EntryForm.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

// Posts the keys to whatever widget has the focus when each arrives, then runs the loop.
void Keys(const QString& text, int key = 0) {
  auto post = [](int k, const QString& t) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier, t));
    QApplication::processEvents();
  };
  for (QChar c : text) post(c == ' ' ? Qt::Key_Space : 0, QString(c));
  if (key) post(key, {});
}

TEST(EntryEndToEnd, OneQsoTypedWorkedBeforeShownAndSaved) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"), "[CurrentData]\r\nSpaceKeyMode=1\r\n"));
  IniStore ini(folder.File("quelbrix.ini"));
  RealClock clock;
  ScriptedMessageBox box;
  FakeLogHost host;
  ScriptedFileDialog dialog;
  CQuelbrixDoc doc(host, ini, box, dialog, clock, folder.path());
  ASSERT_TRUE(doc.OnNewDocument());
  DocumentLog log(doc, nullptr);
  const EntryViewSettings settings = LoadEntrySettings(ini);
  ASSERT_EQ(settings.spaceKeyMode, 1);
  LogDupeCheck dupe(log, clock, box, [] { return DupeSettings{}; });
  EntryServices s;
  s.doc = &log;
  s.box = &box;
  s.clock = &clock;
  s.ini = &ini;
  s.dupe = &dupe;
  CEntryView view(s, settings);
  CEntryForm form(view);
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  view.FocusCallBox();
  QApplication::processEvents();

  Keys("JA1ABC ");
  EXPECT_EQ(view.StatusText(), "OK! No QSO before.");
  Keys("59913", Qt::Key_Return);
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  Keys("JA1ABC ");
  EXPECT_EQ(view.StatusShowsDupe(), 1);
  const std::string status = form.findChild<QLineEdit*>("ctl109")->text().toStdString();
  EXPECT_NE(status.find("JA1ABC QSO済"), std::string::npos) << status;
  EXPECT_EQ(doc.GetQsoList().size(), 1u);

  ASSERT_TRUE(doc.SaveFromView());
  const auto bytes = ReadWholeFile(folder.File("quelbr.lg8"));
  ASSERT_TRUE(bytes.has_value());
  ParsedLog parsed;
  ASSERT_EQ(ParseLogFile(*bytes, '8', parsed), LogParseResult::kOk);
  ASSERT_EQ(parsed.qsos.size(), 1u);
  EXPECT_STREQ(parsed.qsos.front().GetCall(), "JA1ABC");
}

}  // namespace
}  // namespace qbx
