// The whole-program tests' switches, compiled into test builds only (QBX_TEST_SWITCHES): read
// from the environment, they have the real program answer its message boxes, fail the keeper's
// writes or kill itself at a step of its copies, type keys, and print the log it opened and
// each QSO as it shows.
#pragma once

class QObject;

namespace qbx {

class LogBackup;
class QuelbrixProgram;

// QUELBRIX_TEST_ANSWER_MESSAGES ("ok", "no", "wait"): set on the application before the
// program is built, so that the start-up's own boxes are answered too.
void AnswerTestMessagesAsAsked(QObject* owner);
// QUELBRIX_TEST_KILL_AT, QUELBRIX_TEST_FULL_JOURNAL, QUELBRIX_TEST_FULL_COPIES,
// QUELBRIX_TEST_FULL_COPIES_FROM: the keeper's kill step and write faults, set before it
// recovers anything.
void PrepareKeeperForTests(LogBackup& backup);
// QUELBRIX_TEST_KEYS: the log the start-up left open, then each QSO as it shows, and the keys
// typed into the shown program.
void TypeTestKeysAsAsked(QuelbrixProgram& program);

}  // namespace qbx
