// A band-map window ("Band Map Main", "Band Map Sub%d"): the frequency scale with the calls of
// the frequency list, painted from the layout the band maps work out (BandMapWindows::Paint),
// the buttons down its right edge and the "AT" box of Sub15. Closing it hides it and tells
// the view; it paints only when a refresh or a repaint reaches it.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "cluster/BandMapWindows.h"
#include "windows/ui/ChildWindowQt.h"

class QCheckBox;
class QPushButton;
class QToolButton;

namespace qbx {

class ChildWindows;
class IniStore;

struct BandMapWindowLinks {
  IniStore* ini = nullptr;
  ChildWindows* windows = nullptr;  // told of the close and the destruction
  std::function<double()> screenScaleX, screenScaleY;
  // [QSOWinColor] System and Dialog: the erase colour.
  std::function<bool()> systemColours;
  std::function<ColorRef()> dialogColour;
  // The entry form's current box gets the focus back (after a move or size).
  std::function<void()> refocus;
};

class CDlgBandMap : public ReportingChildWindow {
 public:
  CDlgBandMap(std::shared_ptr<BandMapWindows> maps, int index, BandMapWindowLinks links);
  ~CDlgBandMap() override;

  void ReportDestroyed() override;
  void Detach() override { links_.windows = nullptr; }

  int Index() const { return index_; }
  // The window's state while it is the current creation of its index (else null).
  BandMapWindow* State() const { return maps_->Window(index_, serial_); }
  int CharHeight() const { return charHeight_; }
  QPushButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
  QCheckBox* AutoBox() const { return auto_; }
  // The layout of the last paint.
  const BandMapLayoutResult* Layout() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LayOutButtons();

  std::shared_ptr<BandMapWindows> maps_;
  int index_;
  int serial_ = 0;
  BandMapWindowLinks links_;
  QFont font_;
  QFont headerFont_;
  int charHeight_ = 15;
  std::array<QPushButton*, 8> buttons_{};
  QCheckBox* auto_ = nullptr;
  QToolButton* spinUp_ = nullptr;
  QToolButton* spinDown_ = nullptr;
  bool reported_ = false;
  QSize lastSize_;
};

}  // namespace qbx
