// The CW/phone QTC window: the prepared lines of one group, the group-size box with its spin,
// the next text, the send and back buttons, the resends of the last number, call and time,
// the status, and the QTC font with its button. Its steps are the session's; the window
// shows what the session tells it and hands it the keys and buttons.
#pragma once

#include <QFont>
#include <functional>
#include <memory>

#include "platform/ui/QtTimerService.h"
#include "tools/QtcSendSession.h"
#include "windows/ui/ChildWindowQt.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace qbx {

class IFontChooser;
class IKeyer;
class ITimerService;
class IniStore;
class QtcTraffic;

struct QtcWindowLinks {
  ChildWindows* windows = nullptr;
  IniStore* ini = nullptr;              // required
  QtcTraffic* traffic = nullptr;        // required
  IKeyer* keyer = nullptr;              // required
  IFontChooser* fontChooser = nullptr;  // the Font button (nothing without)
  std::function<void()> focusEntry;     // the finished group: the entry form's box again
  std::function<void()> repaintScore;   // the score window after each line
  std::function<void()> stopAllSending; // Esc: keyer, voice and digital sending stop
  ITimerService* pause = nullptr;       // the pause before each send (null: the window's own)
  double scaleY = 1.0;
};

class CDlgQTC : public ReportingChildWindow, private IQtcWindowDisplay {
 public:
  explicit CDlgQTC(QtcWindowLinks links);
  const QtcWindowLinks& Links() const { return links_; }
  ~CDlgQTC() override;

  void ReportDestroyed() override;
  void Detach() override { links_.windows = nullptr; }

  QtcSendSession& Session() { return *session_; }
  const QtcSendSession& Session() const { return *session_; }
  // The controls, for the program's tests.
  QListWidget* List() const { return list_; }
  QLineEdit* NextBox() const { return next_; }
  QLineEdit* StatusBox() const { return status_; }
  QPushButton* SendButton() const { return send_; }
  QSpinBox* CountBox() const { return count_; }
  QPushButton* ResendNumberButton() const { return resendNumber_; }
  // A key as the window takes it before its controls: true when it was used.
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
  void OnFontButton();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // IQtcWindowDisplay
  void ShowRows(const std::vector<std::string>& texts) override;
  void SelectRow(int row) override;
  void SetNextText(const std::string& text) override;
  void SetTitle(const std::string& text) override;
  void SetSendButtonText(const std::string& text) override;
  void SetCount(int value) override;
  void SetCountEnabled(bool enabled) override;
  void SetResendCaptions(const std::string& number, const std::string& call, const std::string& time) override;
  void SetStatus(const std::string& text) override;
  void FocusSendButton() override;
  void CloseWindow() override;

  void ApplyQtcFonts();
  void LayoutControls();

  QtcWindowLinks links_;
  // The pause before each send (a one-shot of the session's): the links' timers, else its own.
  QtTimerService ownPause_;
  ITimerService& pause_;
  std::unique_ptr<QtcSendSession> session_;
  QLabel* countLabel_;
  QSpinBox* count_;
  QPushButton* resendNumber_;
  QPushButton* resendTime_;
  QPushButton* resendCall_;
  QLineEdit* status_;
  QLabel* nextLabel_;
  QLineEdit* next_;
  QListWidget* list_;
  QPushButton* send_;
  QPushButton* back_;
  QPushButton* font_;
  bool laidOut_ = false;
  bool settingCount_ = false;
  bool reported_ = false;
};

}  // namespace qbx
