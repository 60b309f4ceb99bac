// Keys for tests of the whole program: each key goes to the focused widget as the keyboard
// would send it, then the event loop runs; and the QSOs of a log file on disk.
#pragma once

#include <optional>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/LogFile.h"
#include "platform/Files.h"

namespace qbx::program_test {

inline void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QWidget* w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
  QApplication::processEvents();
}

inline void Type(const QString& text) {
  for (QChar c : text) Key(c == ' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

// Call, Space (to the received box), the exchange, Enter (with [CurrentData] SpaceKeyMode 1).
inline void LogQso(const QString& call, const QString& exchange = "59913") {
  Type(call + " " + exchange);
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
}

// The QSOs of the log file on disk; nullopt when it can't be read as a whole log.
inline std::optional<QsoList> SavedQsos(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  ParsedLog parsed;
  if (ParseLogFile(*bytes, '8', parsed) != LogParseResult::kOk) return std::nullopt;
  return parsed.qsos;
}

inline int QsosIn(const std::string& path) {
  const auto qsos = SavedQsos(path);
  return qsos ? static_cast<int>(qsos->size()) : -1;
}

}  // namespace qbx::program_test
