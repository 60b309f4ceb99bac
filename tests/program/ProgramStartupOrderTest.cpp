// The start-up's order in the whole program: what the first window does not need (the entity
// table) is built after the window is up, yet a call typed at once, before that step ran,
// gets the same answer as one typed later: the table is built when the check first asks.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/BandCode.h"
#include "app/LogFile.h"
#include "app/QsoList.h"
#include "app/QuelbrixDoc.h"
#include "dupe/EntityLookup.h"
#include "platform/Files.h"
#include "view/EntryControls.h"
#include "view/EntryView.h"
#include "view/ui/EntryForm.h"
#include "program/ProgramFixture.h"

namespace qbx {
namespace {

class ProgramStartupOrder : public ProgramFixture {
 protected:
  // A domestic log with one DX QSO, the shipped entity table.
  std::string WriteFixture() {
    WriteSettings("[CurrentData]\r\nMulti=0\r\nSpaceKeyMode=1\r\nQSOdata24h=0\r\n");
    const std::optional<std::string> dxcc = ReadWholeFile(std::string(QBX_RES_DIR) + "/DXCC.md");
    EXPECT_TRUE(dxcc.has_value());
    EXPECT_TRUE(WriteFileAtomic(folder.File("dxcc.md"), dxcc.value_or("")));
    QsoList qsos;
    for (const char* call : {"JA1AAA", "JA2BBB", "DL1ABC"}) {
      CQsoData q;
      q.SetCall(call);
      q.SetBand(kBand7);
      q.SetTime(1764417600 + static_cast<std::int64_t>(qsos.size()) * 60);
      qsos.push_back(q);
    }
    const std::string log = folder.File("field.lg8");
    EXPECT_TRUE(WriteFileAtomic(log, *BuildLogFile(qsos, LogHeader{}, '8')));
    return log;
  }
  // The program built and shown as main() does it, with no event handled yet.
  void StartWithoutEvents(const std::string& log) {
    ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
    program = std::make_unique<QuelbrixProgram>(
        ProgramPlace{folder.path(), log, nullptr, ports, keyPath, keyerTimers, omniRig, nullptr, audio, voice, &fonts,
                     &colours, companions, sockets, interfaces},
        *ini, box, dialog, clock);
    program->Show();
  }
  // Keys straight to the call box, handling no queued event in between.
  void TypeAtOnce(const QString& text) {
    QWidget* w = program->Form().Control(kCtlCallBox);
    for (QChar c : text) {
      const int key = c == ' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode());
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &release);
    }
  }
  QString Status() { return static_cast<QLineEdit*>(program->Form().Control(kCtlStatus))->text(); }
};

TEST_F(ProgramStartupOrder, CallTypedBeforeTheDeferredTablesAreBuiltGetsTheRightStatus) {
  const std::string log = WriteFixture();
  StartWithoutEvents(log);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 3u);
  // The domestic log's start-up looked up no entity: the table waits for the event loop.
  EXPECT_TRUE(program->Entities().TablePending());

  TypeAtOnce("K1ABC ");
  const QString fresh = Status();
  EXPECT_TRUE(fresh.startsWith("OK! No QSO before.  K Zone:")) << fresh.toStdString();
  EXPECT_FALSE(program->Entities().TablePending());  // built for the check that asked
}

// With no event handled the step left for after the window is still to come; once the loop
// has run, the table is there without any lookup asking for it.
TEST_F(ProgramStartupOrder, TheEventLoopBuildsTheDeferredTableAfterTheWindowIsShown) {
  const std::string log = WriteFixture();
  StartWithoutEvents(log);
  EXPECT_TRUE(program->Entities().TablePending());
  QApplication::processEvents();
  EXPECT_FALSE(program->Entities().TablePending());
  EXPECT_NE(program->Entities().CurrentTable(), nullptr);
}

}  // namespace
}  // namespace qbx
