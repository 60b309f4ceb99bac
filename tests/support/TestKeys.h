// Keys for tests of the Qt windows and the whole program. Key and Type send each key to the
// focused widget as the keyboard would (press and release), then run the event loop; Press and
// PressOnly send a key to a given widget; PostKeys posts key presses to whichever widget has the
// focus when each arrives. Only for the tests that link the Qt windows.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace qbx::test_keys {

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

// Call, Enter (on to the number box), the number, Enter: a QSO logged with the Enter key alone.
inline void LogQsoWithEnter(const QString& call, const QString& number) {
  Type(call);
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
  Type(number);
  Key(Qt::Key_Return, Qt::NoModifier, "\r");
}

// The key pressed and released on the widget itself; the event loop is not run.
inline void Press(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Only the key's press (no release) on the widget itself; the event loop is not run.
inline void PressOnly(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// Each character of the text as a posted key press (a space as Key_Space), then the key given.
inline void PostKeys(const QString& text, int key = 0) {
  auto post = [](int k, const QString& t) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier, t));
    QApplication::processEvents();
  };
  for (QChar c : text) post(c == ' ' ? Qt::Key_Space : 0, QString(c));
  if (key) post(key, {});
}

}  // namespace qbx::test_keys
