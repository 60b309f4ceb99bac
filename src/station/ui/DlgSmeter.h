// The two S-meter windows. The analog meter ("S meter") draws a needle over the
// picture of a meter face; the vertical meter (no caption, an "X" button at its top
// left) draws a bar over its picture. Both show the power in watts and the raw value, follow
// the meters' rig (the active rig, or the settings dialog's page while it is open) and are
// fed by SmeterMeters on the GUI thread; they read its faces through SmeterFaces.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <array>
#include <string>

#include "station/SmeterPaint.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

class SmeterFaces;

class CDlgSmeterA : public ReportingChildWindow {
 public:
  CDlgSmeterA(ChildWindows* windows, SmeterFaces& meters, const ChildWindowRequest& request);
  ~CDlgSmeterA() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  bool Ready() const { return ready_; }
  void SetValue(int value);
  void SetPower(int watts);
  void BuildNeedleTable();
  // The picture names of both rigs taken from the view anew.
  void TakePictureNames();
  AnalogMeterState& State() { return state_; }
  const NeedleTable& Table() const { return table_; }
  // The plan of the next repaint (what paintEvent draws).
  AnalogPaintPlan Plan();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  ChildWindows* windows_;
  SmeterFaces& meters_;
  std::array<std::string, 2> pictures_;
  AnalogMeterState state_;
  NeedleTable table_;
  int tableWidth_ = -1;  // the client width the table was built for
  bool ready_ = false;
  bool reported_ = false;
};

class CDlgSmeterV : public ReportingChildWindow {
 public:
  CDlgSmeterV(ChildWindows* windows, SmeterFaces& meters, const ChildWindowRequest& request);
  ~CDlgSmeterV() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  bool Ready() const { return ready_; }
  void SetValue(int value);
  void SetPower(int watts);
  void TakePictureNames();
  BarMeterState& State() { return state_; }
  BarPaintPlan Plan();
  QPushButton* CloseButton() const { return close_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ChildWindows* windows_;
  SmeterFaces& meters_;
  std::array<std::string, 2> pictures_;
  BarMeterState state_;
  QPushButton* close_ = nullptr;
  QPoint dragFrom_;
  bool dragging_ = false;
  bool ready_ = false;
  bool reported_ = false;
};

}  // namespace qbx
