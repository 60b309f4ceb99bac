// The RTTY QTC receive window: the counts, the group header and ten rows of time, call and
// number that the clicked lines of the RTTY receive pane fill (the row pointer's row in the
// highlight colour, boxes that do not read right in the error colour), the reply buttons,
// "QTC登録", "消去" and "閉じる". Its rows are RttyQtcReceiveRows; its steps RttyQtcOperations.
#pragma once

#include <QColor>
#include <array>
#include <map>
#include <memory>

#include "tools/ui/DlgQtcSend.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qbx {

enum RttyQtcReceiveControl : int {
  kQtcrQrv = 1320, kQtcrReady = 1335, kQtcrAllAgain = 1321, kQtcrGroupAgain = 1337, kQtcrRowAgain1 = 1322,
  kQtcr73 = 1336, kQtcrRegister = 1332, kQtcrClear = 1333, kQtcrClose = 2,
};

class CDlgQTCReceive : public ReportingChildWindow {
 public:
  explicit CDlgQTCReceive(RttyQtcWindowLinks links);
  const RttyQtcWindowLinks& Links() const { return links_; }
  ~CDlgQTCReceive() override;

  void ReportDestroyed() override;
  void Detach() override { links_.windows = nullptr; }

  // The opening: title and counts for the last QSO's station, the header expected next.
  void Start();
  // Captions, tips and the highlight colour from the settings again.
  void ReloadTexts();
  // A clicked line of the RTTY receive pane.
  void OnQtcCapture(const std::string& line);

  void OnReply(int control);
  void OnRegister();
  void OnClear();

  // The controls and their colours, for the program's tests.
  QPlainTextEdit* StatusBox() const { return status_; }
  QLineEdit* HeaderBox() const { return header_; }
  QLineEdit* TimeBox(int row) const { return Box(0, row); }
  QLineEdit* CallBox(int row) const { return Box(1, row); }
  QLineEdit* NumberBox(int row) const { return Box(2, row); }
  QPushButton* Button(int control) const;
  QColor BoxColour(const QLineEdit* box) const;
  QColor ButtonColour(int control) const;
  const RttyQtcReceiveRows& Rows() const { return *rows_; }
  QColor HighlightColour() const { return highlight_; }
  QColor ErrorColour() const { return error_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  QLineEdit* Box(int kind, int row) const;
  bool HandleKey(int key);
  void ShowRows();
  void Recolour();
  void FocusPointer();
  void SetFace(QPushButton* button, bool error);

  RttyQtcWindowLinks links_;
  std::unique_ptr<RttyQtcReceiveRows> rows_;
  QPlainTextEdit* status_ = nullptr;
  QLineEdit* header_ = nullptr;
  std::array<std::array<QLineEdit*, kQtcReceiveRows>, 3> boxes_{};  // time, call, number
  std::map<int, QPushButton*> buttons_;
  QColor highlight_;
  QColor error_;
  bool reported_ = false;
};

}  // namespace qbx
