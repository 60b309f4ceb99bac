// The road of one QSO through the Qt entry form and the log document to the log file on
// disk: keys typed into the form, the real event loop, the saved .lg8 read back.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/services/DocumentLog.h"
#include "view/services/LogDupeCheck.h"
#include "view/ui/EntryForm.h"

namespace qbx {
namespace {

using test_keys::PostKeys;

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

  PostKeys("JA1ABC ");
  EXPECT_EQ(view.StatusText(), "OK! No QSO before.");
  PostKeys("59913", Qt::Key_Return);
  ASSERT_EQ(doc.GetQsoList().size(), 1u);
  PostKeys("JA1ABC ");
  EXPECT_EQ(view.StatusShowsDupe(), 1);
  const std::string status = form.findChild<QLineEdit*>("ctl109")->text().toStdString();
  EXPECT_NE(status.find("JA1ABC QSO済"), std::string::npos) << status;
  EXPECT_EQ(doc.GetQsoList().size(), 1u);

  ASSERT_TRUE(doc.SaveFromView());
  const std::optional<QsoList> saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1ABC");
}

}  // namespace
}  // namespace qbx
