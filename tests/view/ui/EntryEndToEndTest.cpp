// The road of one QSO through the Qt entry form and the log document to the log file on
// disk: keys typed into the form, the real event loop, the saved .lg8 read back.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/DocumentViewServices.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/ui/EntryForm.h"

namespace qbx {
namespace {

using test_keys::PostKeys;

TEST(EntryEndToEnd, OneQsoTypedWorkedBeforeShownAndSaved) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"), "[CurrentData]\r\nSpaceKeyMode=1\r\n"));
  DocumentViewServices app(folder.path());
  ASSERT_TRUE(app.doc.OnNewDocument());
  const EntryViewSettings settings = LoadEntrySettings(app.ini);
  ASSERT_EQ(settings.spaceKeyMode, 1);
  CEntryView view(app.Services(), settings);
  CEntryForm form(view);
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  view.FocusCallBox();
  QApplication::processEvents();

  PostKeys("JA1ABC ");
  EXPECT_EQ(view.StatusText(), "OK! No QSO before.");
  PostKeys("59913", Qt::Key_Return);
  ASSERT_EQ(app.doc.GetQsoList().size(), 1u);
  PostKeys("JA1ABC ");
  EXPECT_EQ(view.StatusShowsDupe(), 1);
  const std::string status = form.findChild<QLineEdit*>("ctl109")->text().toStdString();
  EXPECT_NE(status.find("JA1ABC QSO済"), std::string::npos) << status;
  EXPECT_EQ(app.doc.GetQsoList().size(), 1u);

  ASSERT_TRUE(app.doc.SaveFromView());
  const std::optional<QsoList> saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(saved->size(), 1u);
  EXPECT_STREQ(saved->front().GetCall(), "JA1ABC");
}

}  // namespace
}  // namespace qbx
