// The RTTY QTC send window: the status, the group header and ten line boxes the operator may
// correct, the phrase buttons, "Send Grp", "Send All", the per-line sends, "QTC登録" and
// "閉じる". Its steps are those of RttyQtcOperations; the group is RttyQtcSendGroup.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "tools/RttyQtcOperations.h"
#include "windows/ui/ChildWindowQt.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qbx {

class ChildWindows;

// Both RTTY QTC windows are made with these.
struct RttyQtcWindowLinks {
  ChildWindows* windows = nullptr;  // told of close and destroy
  RttyQtcLinks qtc;
  double scaleX = 1.0;
  double scaleY = 1.0;
  std::function<void()> closed;  // the window is going (its capture ends)
};

// The buttons of the send window by their control numbers.
enum RttyQtcSendControl : int {
  kQtcsPhraseQrv = 1284, kQtcsPhraseQsl = 1308, kQtcsPhraseTnx = 1309, kQtcsPhraseYes = 1310,
  kQtcsSendGroup = 33284, kQtcsSendAll = 1295, kQtcsSendLine1 = 1296, kQtcsRegister = 1306, kQtcsClose = 2,
};

class CDlgQTCSend : public ReportingChildWindow {
 public:
  explicit CDlgQTCSend(RttyQtcWindowLinks links);
  const RttyQtcWindowLinks& Links() const { return links_; }
  ~CDlgQTCSend() override;

  void ReportDestroyed() override;
  void Detach() override { links_.windows = nullptr; }

  // A new group for the last QSO's station (the window shows it; the focus goes back to the
  // entry form).
  void OpenGroup();
  // Captions and tips from the settings again.
  void ReloadTexts();

  void OnSendGroup();
  void OnSendLine(int box);  // 1-10
  void OnSendAll();
  void OnPhrase(int control);
  void OnRegister();

  // The controls, for the program's tests.
  QPlainTextEdit* StatusBox() const { return status_; }
  QLineEdit* HeaderBox() const { return header_; }
  QLineEdit* LineBox(int box) const;  // 1-10
  QPushButton* Button(int control) const;
  const RttyQtcSendGroup& Group() const { return group_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  bool HandleKey(int key);
  void ShowGroup();
  void Finish();

  RttyQtcWindowLinks links_;
  RttyQtcSendGroup group_;
  bool doubleSend_ = true;
  QPlainTextEdit* status_ = nullptr;
  QLineEdit* header_ = nullptr;
  std::array<QLineEdit*, kQtcGroupMax> lines_{};
  std::map<int, QPushButton*> buttons_;
  bool reported_ = false;
};

// An edit box that forces letters to upper case as they are typed.
void ForceUpperCase(QLineEdit* box);

}  // namespace qbx
