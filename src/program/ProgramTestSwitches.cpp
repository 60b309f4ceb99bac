#include "program/ProgramTestSwitches.h"

#if QBX_TEST_SWITCHES

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QDateTime>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/QuelbrixDoc.h"
#include "keeper/LogBackup.h"
#include "program/ProgramWiring.h"
#include "view/ui/MainFrame.h"

namespace qbx {

namespace {

// For tests of the whole program: types the text into the focused control as the keyboard
// would, one key every QUELBRIX_TEST_KEY_MS ms, 30 unless given ("\n" is Enter; "{^x}" is Ctrl+x, "{F3}" a function key, "{Esc}"),
// then prints that the keys are typed (with no keys: once the start-up is over and no message
// waits).
// For tests of a kill: "<step>:<rotation>" (journaled, staged, shifted, published, cleared)
// ends the program with SIGKILL, as a crash or a power cut would, when that rotation of the
// temporary copies reaches that step.
void KillAtCopyStep(LogBackup& backup, const std::string& where) {
  static const std::pair<const char*, LogBackup::Step> kSteps[] = {
      {"journaled", LogBackup::Step::kJournaled}, {"staged", LogBackup::Step::kStaged},
      {"shifted", LogBackup::Step::kShifted},     {"published", LogBackup::Step::kPublished},
      {"cleared", LogBackup::Step::kJournalCleared}};
  const std::size_t colon = where.find(':');
  if (colon == std::string::npos) return;
  const std::string name = where.substr(0, colon);
  const int rotation = std::atoi(where.c_str() + colon + 1);
  for (const auto& entry : kSteps) {
    if (name != entry.first) continue;
    const LogBackup::Step step = entry.second;
    backup.SetStepHook([step, rotation](LogBackup::Step reached, int n) {
      if (reached == step && n == rotation) ::raise(SIGKILL);
    });
  }
}

// For tests of the whole program: answers every message box with its default button (OK), or
// with No where it has one ("no"), as soon as it is shown, printing its text first (from before the program is built: the
// start-up's messages come up while it is). "wait" prints each box's text once and leaves it
// waiting for the operator; "slow:<ms>" prints it and answers it with OK that long after.
void AnswerTestMessages(QObject* owner, std::string_view how) {
  const bool answerNo = how == "no", wait = how == "wait";
  const int slowMs = how.rfind("slow:", 0) == 0 ? std::atoi(std::string(how.substr(5)).c_str()) : 0;
  auto* answerer = new QTimer(owner);
  answerer->setInterval(20);
  QObject::connect(answerer, &QTimer::timeout, owner, [answerNo, wait, slowMs] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if ((wait || slowMs > 0) && box->property("quelbrixTestPrinted").toBool()) {
      if (wait || QDateTime::currentMSecsSinceEpoch() < box->property("quelbrixTestAnswerAt").toLongLong()) return;
    } else {
      box->setProperty("quelbrixTestPrinted", true);
      box->setProperty("quelbrixTestAnswerAt", QDateTime::currentMSecsSinceEpoch() + slowMs);
      std::printf("quelbrix: message: %s\n", box->text().toUtf8().replace('\n', ' ').replace('\r', ' ').constData());
      std::fflush(stdout);
      if (wait || slowMs > 0) return;
    }
    if (QAbstractButton* no = box->button(QMessageBox::No); answerNo && no) no->click();
    else if (QAbstractButton* button = box->defaultButton()) button->click();
    else box->accept();
  });
  answerer->start();
}

// For tests of a full disk: the first journal appends and the first copies fail as they would
// on a full disk (QUELBRIX_TEST_FULL_JOURNAL, QUELBRIX_TEST_FULL_COPIES: how many of each), and
// every copy from the rotation QUELBRIX_TEST_FULL_COPIES_FROM on (0: none).
void FailWrites(LogBackup& backup, int journals, int copies, int copiesFrom) {
  auto left = std::make_shared<std::array<std::atomic<int>, 2>>();
  (*left)[0] = journals;
  (*left)[1] = copies;
  backup.SetWriteFault([left, copiesFrom](bool journal, int rotation) {
    if (!journal && copiesFrom > 0 && rotation >= copiesFrom) return ENOSPC;
    return (*left)[journal ? 0 : 1].fetch_sub(1) > 0 ? ENOSPC : 0;
  });
}

// One key of the test text at at: its key code, modifiers and text; at moves past it.
struct TestKey {
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  int command = 0;  // a menu command ("{cmd:<id>}") instead of a key
};
TestKey NextTestKey(const QString& keys, qsizetype& at) {
  const QChar c = keys[at++];
  if (c == '{') {
    const qsizetype close = keys.indexOf('}', at);
    if (close > at) {
      const QString name = keys.mid(at, close - at);
      at = close + 1;
      if (name.startsWith("cmd:")) return {0, Qt::NoModifier, QString(), name.mid(4).toInt()};
      if (name.startsWith('^') && name.size() == 2) {
        const QChar k = name[1].toUpper();
        return {k == '/' ? int(Qt::Key_Slash) : int(k.unicode()), Qt::ControlModifier, QString()};
      }
      if (name == "Esc") return {Qt::Key_Escape, Qt::NoModifier, QString()};
      if (name.startsWith('F')) return {Qt::Key_F1 + name.mid(1).toInt() - 1, Qt::NoModifier, QString()};
    }
  }
  if (c == '\n') return {Qt::Key_Return, Qt::NoModifier, "\r"};
  if (c == ' ') return {Qt::Key_Space, Qt::NoModifier, " "};
  return {c.toUpper().unicode(), Qt::NoModifier, QString(c)};
}

// Each Enter posted is printed with the monotonic clock's time ("quelbrix: enter <ns>"): a
// test that kills the program knows which QSOs were logged how long before. "{cmd:<id>}" runs
// the main menu's command of that id.
void TypeTestKeys(CMainFrame* owner, const QString& keys) {
  auto* typer = new QTimer(owner);
  auto at = std::make_shared<qsizetype>(0);
  const char* pace = std::getenv("QUELBRIX_TEST_KEY_MS");
  typer->setInterval(pace && std::atoi(pace) > 0 ? std::atoi(pace) : 30);
  QObject::connect(typer, &QTimer::timeout, owner, [owner, typer, keys, at] {
    if (QApplication::activeModalWidget()) return;
    // Without a window manager the frame is not made active again when a message box closes:
    // the keys go on to the box that had the focus in it.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = owner->focusWidget();
    if (!target) return;
    if (*at >= keys.size()) {
      typer->stop();
      std::printf("quelbrix: keys typed\n");
      std::fflush(stdout);
      return;
    }
    const TestKey k = NextTestKey(keys, *at);
    if (k.command) {
      if (QAction* action = owner->MenuAction(k.command)) action->trigger();
      return;
    }
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, k.key, k.modifiers, k.text));
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, k.key, k.modifiers, k.text));
    if (k.key == Qt::Key_Return) {
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("quelbrix: enter %lld\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
      std::fflush(stdout);
    }
  });
  typer->start();
}

// For tests of a kill: the log the start-up left open, with its QSOs' calls (up to a thousand)
// ("quelbrix: opened <n> <path>: <call> ..."), and each QSO as its row shows in the list, with
// the monotonic clock's time ("quelbrix: shown <call> <ns>").
void PrintOpenedLog(QuelbrixProgram& program) {
  const QsoList& log = program.Doc().GetQsoList();
  std::string line = "quelbrix: opened " + std::to_string(log.size()) + " " + program.Doc().GetPathName() + ":";
  if (log.size() <= 1000)
    for (const CQsoData& q : log) line += " " + std::string(q.GetCall());
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}
void PrintShownQsos(CMainFrame& frame) {
  auto* list = frame.findChild<QAbstractItemView*>("ctl495");
  if (!list || !list->model()) return;
  QAbstractItemModel* rows = list->model();
  QObject::connect(rows, &QAbstractItemModel::rowsInserted, list, [rows](const QModelIndex&, int first, int last) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    for (int r = first; r <= last; ++r)
      std::printf("quelbrix: shown %s %lld\n", rows->index(r, 3).data().toString().toUtf8().constData(),
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
  });
}

}  // namespace

void AnswerTestMessagesAsAsked(QObject* owner) {
  if (const char* answer = std::getenv("QUELBRIX_TEST_ANSWER_MESSAGES")) AnswerTestMessages(owner, answer);
}

void PrepareKeeperForTests(LogBackup& backup) {
  if (const char* where = std::getenv("QUELBRIX_TEST_KILL_AT")) KillAtCopyStep(backup, where);
  const char* fullJournal = std::getenv("QUELBRIX_TEST_FULL_JOURNAL");
  const char* fullCopies = std::getenv("QUELBRIX_TEST_FULL_COPIES");
  const char* copiesFrom = std::getenv("QUELBRIX_TEST_FULL_COPIES_FROM");
  if (fullJournal || fullCopies || copiesFrom)
    FailWrites(backup, fullJournal ? std::atoi(fullJournal) : 0, fullCopies ? std::atoi(fullCopies) : 0,
               copiesFrom ? std::atoi(copiesFrom) : 0);
}

void TypeTestKeysAsAsked(QuelbrixProgram& program) {
  const char* keys = std::getenv("QUELBRIX_TEST_KEYS");
  if (!keys) return;
  PrintOpenedLog(program);
  PrintShownQsos(program.Frame());
  TypeTestKeys(&program.Frame(), QString::fromUtf8(keys));
}

}  // namespace qbx

#endif
