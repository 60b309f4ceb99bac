// Items of the main window's menus found by their texts, for the tests that drive the whole
// program from its menus. Only for the tests that link the Qt windows.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

namespace qbx::test {

// The item with the text in the menu or any of its submenus; nullptr when there is none.
inline QAction* FindMenuItem(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
    if (QMenu* sub = action->menu())
      if (QAction* found = FindMenuItem(sub, text)) return found;
  }
  return nullptr;
}

// The item anywhere under the main menu's "ﾌｧｲﾙ出力(&I)".
inline QAction* OutputMenuItem(QMainWindow& frame, const char* text) {
  for (QAction* top : frame.menuBar()->actions())
    if (top->text() == QString::fromUtf8("ﾌｧｲﾙ出力(&I)") && top->menu())
      return FindMenuItem(top->menu(), QString::fromUtf8(text));
  return nullptr;
}

// The item directly in the main menu's "ファイル(&F)" (its submenus are not searched).
inline QAction* FileMenuItem(QMainWindow& frame, const char* text) {
  for (QAction* top : frame.menuBar()->actions())
    if (top->text() == QString::fromUtf8("ファイル(&F)") && top->menu())
      for (QAction* action : top->menu()->actions())
        if (action->text() == QString::fromUtf8(text)) return action;
  return nullptr;
}

}  // namespace qbx::test
