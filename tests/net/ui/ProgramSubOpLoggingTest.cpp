// The whole program as the sub operator's station: QSOs from the main station are logged
// once, dupes with their flag, nothing sent on; one that arrives while the dupe question is
// open waits for the answer and follows the typed QSO.
#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/QuelbrixDoc.h"
#include "net/NetworkComponent.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "support/QsoCalls.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/SubOpViewLinks.h"
#include "program/ProgramFixture.h"
#include "program/wiring/NetWiring.h"

namespace qbx {
namespace {

using namespace test_keys;

// Answers in place of the operator. A test sets whileOpen to run code at the moment a question is
// on the screen; its result is the answer. Without it, a yes/no question gets No and other boxes
// get OK. The low four bits of the flags hold the button set, so icon flags don't disturb the
// comparison.
class OpenQuestionBox : public IMessageBox {
 public:
  std::function<int(const std::string& text)> whileOpen;
  int Show(const std::string& text, const std::string&, unsigned flags) override {
    if (whileOpen) return whileOpen(Cp932ToUtf8(text));
    return (flags & 0xF) == MB_YESNO ? IDNO : IDOK;
  }
};

class ProgramSubOpLogging : public ProgramFixture {
 protected:
  void Start() {
    WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nDupeRecDlg=0\r\n");
    // A fatal failure inside a helper ends only that helper. Start therefore checks before
    // building on the settings file, and each test checks again after Start.
    if (HasFatalFailure()) return;
    ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
    program = std::make_unique<QuelbrixProgram>(
        ProgramPlace{folder.path(), {}, nullptr, ports, keyPath, keyerTimers, omniRig, nullptr, audio, voice}, *ini,
        questions, dialog, clock);
    program->Show();
    QApplication::processEvents();
    // Replaces the contact output with a counter, so a QSO that is wrongly sent on shows up as a
    // number.
    program->Net().Component().SetContactOutput([this](const CQsoData&) { ++datagrams; });
  }
  // A QSO of the main station on the view's band and mode.
  CQsoData MainQso(const char* call, std::int64_t time) {
    CQsoData q;
    q.SetCall(call);
    q.SetSent("59913");
    q.SetRcvd("59925");
    q.SetBand(program->View().State().band);
    q.SetMode(program->View().State().mode);
    q.SetTime(time);
    return q;
  }
  // Hands the QSOs to the link of the network wiring directly, so no connection to a main station
  // is needed.
  void Arrive(std::vector<CQsoData> qsos) { program->Net().Links()->LogQsos(std::move(qsos)); }
  const QsoList& Log() { return program->Doc().GetQsoList(); }

  OpenQuestionBox questions;
  int datagrams = 0;
};

TEST_F(ProgramSubOpLogging, QsosOfTheMainStationAreLoggedOnceAndDupesFlagged) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  // The repeat comes once within a batch and once in a later batch; both must be caught. K2ABC has
  // the same time but another call, so it is logged.
  Arrive({MainQso("K1ABC", 1700000000), MainQso("K1ABC", 1700000000)});
  Arrive({MainQso("K1ABC", 1700000000), MainQso("K2ABC", 1700000000)});
  ASSERT_EQ(test::CallsOf(Log()), (std::vector<std::string>{"K1ABC", "K2ABC"}));
  EXPECT_EQ(program->View().StatusShowsDupe(), 0);
  // The same call 100 seconds later is a different QSO, not a repeat: it is logged, but as a dupe
  // on the same band and mode.
  Arrive({MainQso("K1ABC", 1700000100)});
  ASSERT_EQ(Log().size(), 3u);
  EXPECT_EQ(Log().back().GetDupeFlag(), 1);
  EXPECT_EQ(program->View().StatusShowsDupe(), 1);
  EXPECT_EQ(datagrams, 0) << "QSOs from the main station are not sent on";
}

TEST_F(ProgramSubOpLogging, AQsoArrivingDuringTheDupeQuestionFollowsTheTypedQso) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  Type("JA1ABC ");
  Type("59913");
  Key(Qt::Key_Return);
  ASSERT_EQ(Log().size(), 1u);

  bool asked = false;
  std::size_t loggedWhileOpen = 0;
  questions.whileOpen = [&](const std::string& text) {
    if (text != "Dupeですが記録しますか?") return IDNO;
    asked = true;
    Arrive({MainQso("K1XYZ", 1700000000)});
    // Gives the arrived QSO every chance to be logged too early, while the question is still open.
    QApplication::processEvents();
    loggedWhileOpen = Log().size();
    return IDYES;
  };
  Type("JA1ABC ");
  Type("59913");
  Key(Qt::Key_Return);
  questions.whileOpen = nullptr;
  // Lets the QSO that waited for the answer reach the log before the order is checked.
  QApplication::processEvents();

  ASSERT_TRUE(asked);
  EXPECT_EQ(loggedWhileOpen, 1u);
  // K1XYZ arrived before the second JA1ABC was confirmed, yet it must stand behind it.
  EXPECT_EQ(test::CallsOf(Log()), (std::vector<std::string>{"JA1ABC", "JA1ABC", "K1XYZ"}));
}

}  // namespace
}  // namespace qbx
