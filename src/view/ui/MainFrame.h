// The program's main window: position, toolbar with the message buttons, title, tooltips,
// the close guard, Open and dropped files, and the entry for companion programs' texts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QMainWindow>

#include "app/FileDialog.h"
#include "app/QuelbrixDoc.h"
#include "platform/IniStore.h"
#include "view/MainFrameLogic.h"

class QAction;
class QMenu;
class QPushButton;
class QToolBar;

namespace qbx {

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  CMainFrame(IniStore& ini, CQuelbrixDoc& doc, IFrameView& view, ITelnetStatus& telnet,
             IMessageBox& box, IFileDialog& fileDialog, QWidget* central);

  MainFrameLogic& Logic() { return logic_; }

  // Rebuilds the message buttons' font and captions.
  void RefreshCwButtons();
  // Composes the title from the log and the view's run state.
  void OnUpdateFrameTitle();
  void ApplyTopMost();
  // The WSJT-X button (automatic input on/off): green while the automatic input is on, else the
  // button face.
  void SetWsjtxButtonOn(bool on);
  // The Open command (Ctrl+O): file dialog, then the open.
  void OnFileOpen();
  // Files dropped on the window (local paths).
  void OnDropFiles(const std::vector<std::string>& paths);

  QToolBar* ToolBar() const { return toolBar_; }
  // The toolbar's action or embedded button of a command id (null when there is none).
  QAction* Action(int command) const;
  QPushButton* EmbeddedButton(int command) const;
  // A menu command's item (null when there is none).
  QAction* MenuAction(int command) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  QAction* AddAction(int command, const QString& text);
  // A menu item that hands its command to the view.
  QAction* AddMenuCommand(QMenu* menu, int command, const QString& text);
  QPushButton* AddEmbeddedButton(int command, int width);
  void RestorePosition();
  void SavePosition();
  void RefreshToolTips();
  void AfterLogChange();

  IniStore& ini_;
  CQuelbrixDoc& doc_;
  IFrameView& view_;
  IMessageBox& box_;
  IFileDialog& fileDialog_;
  MainFrameLogic logic_;
  QToolBar* toolBar_ = nullptr;
  std::map<int, QAction*> actions_;
  std::map<int, QPushButton*> buttons_;
};

}  // namespace qbx
