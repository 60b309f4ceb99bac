// The CW monitor: a caption-less, sizable one-line window showing what is being sent. The
// line itself is the keyer's CwMonitorLine; the window measures it with its font and shows it.
// Dragging works from the "X" column and the top 10 pixels.
#pragma once

#include <QLineEdit>
#include <QPushButton>

#include "keying/CwMonitorLine.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

class IniStore;

class CDlgCwMon : public ReportingChildWindow {
 public:
  CDlgCwMon(ChildWindows* windows, const ChildWindowRequest& request, CwMonitorLine& line, IniStore& ini,
            std::uint32_t background);
  ~CDlgCwMon() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }
  QLineEdit* TextBox() const { return text_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Layout();

  ChildWindows* windows_;
  CwMonitorLine& line_;
  IniStore& ini_;
  QPushButton* close_ = nullptr;
  QLineEdit* text_ = nullptr;
  QPoint dragFrom_;
  bool dragging_ = false;
  bool reported_ = false;
};

}  // namespace qbx
