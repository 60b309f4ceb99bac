// The whole program with the WSJT-X log read on its timer: a QSO that WSJT-X logs while the
// dupe question is open waits for the answer, and the saved log keeps the typed QSO first.
#include <QApplication>
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "support/SavedLog.h"
#include "support/TestKeys.h"
#include "view/EntryView.h"
#include "view/ViewTimers.h"
#include "program/ProgramFixture.h"
#include "app/QuelbrixDoc.h"

namespace qbx {
namespace {

using namespace test_keys;

// The program's message box: what happens while a question is open is the test's.
class OpenQuestionBox : public IMessageBox {
 public:
  std::function<int(const std::string& text)> whileOpen;
  std::vector<std::string> shown;
  int Show(const std::string& text, const std::string&, unsigned flags) override {
    shown.push_back(Cp932ToUtf8(text));
    if (whileOpen) return whileOpen(shown.back());
    return (flags & 0xF) == MB_YESNO ? IDNO : IDOK;
  }
};

class ProgramWsjtxDuringQuestion : public ProgramFixture {
 protected:
  void Start() {
    WriteSettings("[CurrentData]\r\nSpaceKeyMode=1\r\nDupeRecDlg=0\r\nWSJTXpath=" + wsjtxLog +
                  "\r\n[ADIFin]\r\nWSJTX_datain_auto=1\r\nWSJTX_datain_autosel=1\r\nWSJTX_datain_time=30\r\n"
                  "WSJTX_RST_sel=1\r\n");
    if (HasFatalFailure()) return;
    std::ofstream(wsjtxLog, std::ios::binary) << "WSJT-X ADIF Export<eoh>\n";
    ini = std::make_unique<IniStore>(folder.File("quelbrix.ini"));
    program = std::make_unique<QuelbrixProgram>(
        ProgramPlace{folder.path(), {}, nullptr, ports, keyPath, keyerTimers, omniRig, nullptr, audio, voice}, *ini,
        questions, dialog, clock);
    program->Show();
    QApplication::processEvents();
  }
  // WSJT-X logs a QSO a minute ago.
  void WsjtxLogs(const std::string& call) {
    const std::time_t t = std::time(nullptr) - 60;
    std::tm utc{};
    gmtime_r(&t, &utc);
    char date[9], time[7];
    std::strftime(date, sizeof date, "%Y%m%d", &utc);
    std::strftime(time, sizeof time, "%H%M%S", &utc);
    std::ofstream(wsjtxLog, std::ios::binary | std::ios::app)
        << "<call:" << call.size() << ">" << call << " <gridsquare:4>FN31 <mode:3>FT8 <qso_date:8>" << date
        << " <time_on:6>" << time << " <band:3>20m <freq:9>14.075500 <my_gridsquare:6>PM95EQ <eor>\n";
  }

  std::string wsjtxLog = folder.File("wsjtx_log.adi");
  OpenQuestionBox questions;
};

TEST_F(ProgramWsjtxDuringQuestion, AQsoFromWsjtxWaitsForTheDupeQuestionAndIsLoggedAfterTheDupe) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  Type("JA1ABC ");
  Type("59913");
  Key(Qt::Key_Return);
  ASSERT_EQ(program->Doc().GetQsoList().size(), 1u);

  bool asked = false;
  std::size_t loggedWhileOpen = 0;
  questions.whileOpen = [&](const std::string& text) {
    if (text != "Dupeですが記録しますか?") return IDNO;
    asked = true;
    // The timer reads the WSJT-X log while the question waits for the operator.
    WsjtxLogs("K1XYZ");
    program->ViewTimer().OnTimer(kTimerWsjtxPoll);
    QApplication::processEvents();
    loggedWhileOpen = program->Doc().GetQsoList().size();
    return IDYES;
  };
  Type("JA1ABC ");
  ASSERT_EQ(program->View().StatusShowsDupe(), 1);
  Type("59913");
  Key(Qt::Key_Return);
  questions.whileOpen = nullptr;

  ASSERT_TRUE(asked);
  EXPECT_EQ(loggedWhileOpen, 1u) << "nothing is logged behind the question";
  QApplication::processEvents();
  ASSERT_EQ(program->Doc().GetQsoList().size(), 3u);

  Key(Qt::Key_S, Qt::ControlModifier);
  const auto saved = SavedQsos(folder.File("quelbr.lg8"));
  ASSERT_TRUE(saved.has_value());
  std::vector<std::string> calls;
  for (const CQsoData& q : *saved) calls.emplace_back(q.GetCall());
  EXPECT_EQ(calls, (std::vector<std::string>{"JA1ABC", "JA1ABC", "K1XYZ"}));
  EXPECT_EQ(std::next(saved->begin())->GetDupeFlag(), 1) << "the second JA1ABC is the dupe";
}

}  // namespace
}  // namespace qbx
