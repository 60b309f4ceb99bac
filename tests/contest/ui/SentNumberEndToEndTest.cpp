// Serial numbers on the road of a QSO: keys typed into the Qt entry form, the sent-number
// keeping wired into the entry view as its contest service, the saved .lg8 read back.
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/DocumentViewServices.h"
#include "support/SavedLog.h"
#include "support/TempFolder.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/SentNumberContestService.h"
#include "view/ui/EntryForm.h"

namespace qbx {
namespace {

using test_keys::PostKeys;

TEST(SentNumberEndToEnd, ThreeQsosCarrySerialsInTheSavedLog) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"),
                              "[CurrentData]\r\nSpaceKeyMode=1\r\nSMode=1\r\nMode=0\r\nFrequency=2\r\n"));
  DocumentViewServices app(folder.path());
  ASSERT_TRUE(app.doc.OnNewDocument());
  const EntryViewSettings settings = LoadEntrySettings(app.ini);
  SentNumberContestService contest(app.log, app.ini);
  EntryServices s = app.Services();
  s.contest = &contest;
  CEntryView view(s, settings);
  contest.AttachView(&view);
  CEntryForm form(view);
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  // The view's start-up on a new log: an empty sent app.box, then the sent exchange.
  view.SetBoxText(kCtlSentBox, "");
  contest.SetSentExchange(1);
  view.FocusCallBox();
  QApplication::processEvents();
  auto* sentBox = form.findChild<QLineEdit*>("ctl110");
  ASSERT_NE(sentBox, nullptr);
  EXPECT_EQ(sentBox->text(), "599001");

  for (const char* call : {"JA1ABC", "JA2DEF", "JA3GHI"}) {
    PostKeys(QString(call) + " ");
    PostKeys("59913", Qt::Key_Return);
  }
  ASSERT_EQ(app.doc.GetQsoList().size(), 3u);
  EXPECT_EQ(sentBox->text(), "599004");

  ASSERT_TRUE(app.doc.SaveFromView());
  const std::optional<QsoList> saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  std::vector<std::string> sent;
  for (const auto& q : *saved) sent.push_back(q.GetSent());
  EXPECT_EQ(sent, (std::vector<std::string>{"599001", "599002", "599003"}));

  // Ctrl+1 steps down from the received app.box and gives the focus back to it.
  view.FocusNumberBox();
  contest.StepSentNumber(0);
  EXPECT_EQ(view.BoxText(kCtlSentBox), "599003");
  EXPECT_EQ(view.State().currentBox, kBoxNumber);
}

}  // namespace
}  // namespace qbx
