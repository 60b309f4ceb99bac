// The RTTY windows on Qt: the terminal (DlgMMTTY: buttons, mirrors, receive and echo panes,
// typing box), the 4-button window (CDlgRTTYbtn) and the Now-Call list (CDlgRTTYCallList),
// made by the factory the view's side drives, and the two settings dialogs.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "digital/RttyButtonPad.h"
#include "digital/RttySettingsForm.h"
#include "digital/RttyWindowActions.h"
#include "digital/RttyWindows.h"

namespace qbx {

class DigitalComponent;
struct FileCommandEnv;
class IniStore;
class RttyTerminal;

// A push button that also answers the right button.
class RttyPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  std::function<void()> onRight;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// The receive pane: left click picks a word, right click swaps letters and figures, the
// middle and extra buttons and the operator's scrolling go to the view.
class RttyReceivePane : public QTextEdit {
 public:
  explicit RttyReceivePane(RttyWindowActions& actions, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  RttyWindowActions& actions_;
};

// A splitter bar: the vertical place of the button's release is added to its offset.
class RttySplitterBar : public QFrame {
 public:
  explicit RttySplitterBar(QWidget* parent);
  std::function<void(int dy)> released;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

class DlgMMTTY : public QWidget, public IRttyTerminalWindow {
 public:
  DlgMMTTY(IniStore& ini, RttyWindowActions& actions);
  ~DlgMMTTY() override;

  // ---- IRttyTerminalWindow ----
  std::size_t PaneLength(RttyPane pane) const override;
  std::string PaneText(RttyPane pane) const override;
  void AppendToPane(RttyPane pane, const std::string& text) override;
  void ClearPane(RttyPane pane) override;
  void RemovePaneFront(RttyPane pane, std::size_t count) override;
  void FormatWordBeforeEnd(std::size_t length, const RttyWordFormat& format) override;
  void SetMirror(int box, const std::string& text) override;
  void SetCurrentMirror(int box) override;
  void SetStatus(const std::string& text) override;
  std::string Status() const override;
  void SetCqRepeatCaption(const std::string& text) override;
  void EnableQtcButtons(bool enable) override;
  void ApplyColours(const RttyWindowColours& colours) override;
  void SetScrollPaused(bool paused) override;
  void ReloadSettings() override;

  QPushButton* Button(int id) const;
  RttyReceivePane* ReceivePane() const { return rx_; }
  QPlainTextEdit* EchoPane() const { return echo_; }
  QPlainTextEdit* TypingBox() const { return typing_; }
  QLineEdit* Mirror(int box) const { return mirrors_[static_cast<std::size_t>(box)]; }
  QSpinBox* FontSpin() const { return fontSpin_; }
  int Offset(int bar) const { return bar == 1 ? offset1_ : offset2_; }
  // Lays the controls out for the client size now.
  void Relayout();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool HandleKey(QKeyEvent* e, bool inTypingBox);
  void ApplyFonts();
  void SetCaptions();
  void SavePlace();

  IniStore& ini_;
  RttyWindowActions& actions_;
  std::map<int, QWidget*> controls_;
  RttyReceivePane* rx_ = nullptr;
  QPlainTextEdit* echo_ = nullptr;
  QPlainTextEdit* typing_ = nullptr;
  QLineEdit* status_ = nullptr;
  std::array<QLineEdit*, 3> mirrors_{};
  QSpinBox* fontSpin_ = nullptr;
  int offset1_ = 0, offset2_ = 0;
  bool laidOut_ = false;
  bool paused_ = false;
  bool rxLastCr_ = false, echoLastCr_ = false;
  RttyWindowColours colours_;
};

class DlgRTTYbtn : public QWidget, public IRttyButtonWindow {
 public:
  DlgRTTYbtn(IniStore& ini, RttyWindowActions& actions, QWidget* parent);
  ~DlgRTTYbtn() override;
  void SetSpMode(int sp) override;
  int SpMode() const override { return sp_; }
  void Click(int button, bool right);
  RttyPushButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
  QCheckBox* SpBox() const { return spBox_; }
  bool TopGreen() const { return topGreen_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Relayout();
  void OnSettings();

  IniStore& ini_;
  RttyWindowActions& actions_;
  std::array<RttyPushButton*, 4> buttons_{};
  QCheckBox* spBox_ = nullptr;
  QPushButton* settings_ = nullptr;
  int sp_ = 1;
  bool topGreen_ = false;
  bool ready_ = false;
};

class DlgRTTYCallList : public QWidget, public IRttyCallListWindow {
 public:
  DlgRTTYCallList(IniStore& ini, DigitalComponent& digital, RttyWindowActions& actions, QWidget* parent);
  ~DlgRTTYCallList() override;
  void Recolor() override;
  RttyPushButton* Place(int i) const { return places_[static_cast<std::size_t>(i)]; }
  QColor PlaceColour(int i) const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Relayout();

  IniStore& ini_;
  DigitalComponent& digital_;
  RttyWindowActions& actions_;
  std::array<RttyPushButton*, 5> places_{};
  QColor normal_;
  bool ready_ = false;
};

// The button settings dialog over the settings; true on OK.
// "Font" runs `chooseFont` (the buttons' font is written at once, not on OK).
bool RunRttyButtonSettingsDialog(RttyButtonSettings& settings, QWidget* parent,
                                 std::function<void(QDialog&)> beforeExec = nullptr,
                                 std::function<void()> chooseFont = nullptr);
// The RTTY settings dialog over the settings; true on OK. The .ry buttons run the message-file
// commands over `files` (RyMessageFileCommands.h: a file that can't be written or read is
// reported); "Font" runs `chooseFont` (the window's font is written at once, not on OK).
bool RunRttySettingsDialog(RttySettingsForm& form, const FileCommandEnv& files, QWidget* parent,
                           std::function<void(QDialog&)> beforeExec = nullptr,
                           std::function<void()> chooseFont = nullptr);

class QtRttyWindowFactory : public IRttyWindowFactory {
 public:
  QtRttyWindowFactory(IniStore& ini, DigitalComponent& digital, RttyWindowActions actions);
  void SetTerminal(RttyTerminal* terminal) { terminal_ = terminal; }
  RttyWindowActions& Actions() { return actions_; }

  std::unique_ptr<IRttyTerminalWindow> CreateTerminal() override;
  std::unique_ptr<IRttyButtonWindow> CreateButtonWindow(IRttyTerminalWindow& terminal) override;
  std::unique_ptr<IRttyCallListWindow> CreateCallList(IRttyTerminalWindow& terminal) override;
  // The RTTY settings dialog with the terminal as parent.
  bool RunSettingsDialog(RttySettingsForm& form, const FileCommandEnv& files);

 private:
  IniStore& ini_;
  DigitalComponent& digital_;
  RttyWindowActions actions_;
  RttyTerminal* terminal_ = nullptr;
  QPointer<DlgMMTTY> current_;
};

}  // namespace qbx
