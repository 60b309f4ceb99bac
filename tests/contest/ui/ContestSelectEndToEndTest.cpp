// The contest button end to end on the offscreen platform: the contest chosen in the Qt
// dialog changes the entry view's contest, the contest caption of the entry form and the
// settings file, and the next QSO typed into the form is logged on the band the contest
// forced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "contest/ContestCatalogue.h"
#include "contest/ContestSelectFlow.h"
#include "contest/ui/QtContestDialogs.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "support/DocumentViewServices.h"
#include "support/TempFolder.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/EntryViewSelectionHost.h"
#include "view/ui/EntryForm.h"

namespace qbx {
namespace {

using test_keys::PostKeys;

TEST(ContestSelectEndToEnd, ChosenContestReachesTheViewTheFormTheSettingsAndTheNextQso) {
  TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder.File("quelbrix.ini"),
                              "[CurrentData]\r\nSpaceKeyMode=1\r\nFrequency=10\r\n"));
  DocumentViewServices app(folder.path());
  ASSERT_TRUE(app.doc.OnNewDocument());
  CEntryView view(app.Services(), LoadEntrySettings(app.ini));
  view.State().band = kBand144;
  CEntryForm form(view);
  form.show();
  form.activateWindow();
  QApplication::processEvents();

  EntryViewSelectionHost host(view, nullptr);
  ContestSetupEnv env{app.ini, app.box, {}};
  ContestDialogServices services{app.clock, app.ini, app.box, [] { return std::string("JA"); }, 13114910, 1, {}};
  QtContestDialogs dialogs(services, &form, {});
  ContestSelectFlow flow(dialogs, host, env, folder.path() + "/");

  ContestSetupState state;
  state.contestNo = view.State().contest;
  state.band = view.State().band;
  state.mode = view.State().mode;
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      w->findChild<QRadioButton*>("c562")->click();  // CQ WW DX
      w->findChild<QPushButton*>("c1")->click();
    }
  });
  timer->start();
  flow.OnContestButton(state);
  // The view takes the selection's working state.
  view.State().contest = state.contestNo;
  view.State().serialMode = state.serialMode;
  view.State().dupeMode = state.dupeMode;

  EXPECT_EQ(view.State().contest, 7);
  EXPECT_EQ(view.State().band, kBand21);
  EXPECT_EQ(app.ini.GetInt("CurrentData", "Multi", -1), 7);
  EXPECT_EQ(app.ini.GetInt("CurrentData", "Frequency", -1), kBand21);
  const std::string caption = Utf8ToCp932(form.findChild<QWidget*>("ctl556")->property("text").toString().toStdString());
  EXPECT_EQ(caption, GetContestName(7));

  form.activateWindow();
  QApplication::processEvents();
  view.FocusCallBox();
  QApplication::processEvents();
  PostKeys("K1ABC ");
  PostKeys("59905", Qt::Key_Return);
  ASSERT_EQ(app.doc.GetQsoList().size(), 1u);
  EXPECT_EQ(app.doc.GetQsoList().front().GetBand(), kBand21);
}

}  // namespace
}  // namespace qbx
