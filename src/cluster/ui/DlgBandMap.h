// A band-map window ("Band Map Main", "Band Map Sub%d"): the frequency scale with the calls of
// the frequency list, painted from the layout the band maps work out (BandMapWindows::Paint),
// the buttons down its right edge and the "AT" box of Sub15. Closing it hides it and tells
// the view; it paints only when a refresh or a repaint reaches it.
//
// However many refreshes arrive, the window lays itself out at most once a frame
// (kBandMapSpotFrameMs for spots, kBandMapFrameMs for the rig's frequency; the first change
// after a quiet frame at once) and repaints only the places whose drawing changed; each
// label's text is laid out once per font and kept.
#pragma once

#include <QElapsedTimer>
#include <QGlyphRun>
#include <QRawFont>
#include <QRect>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cluster/BandMapClick.h"
#include "cluster/BandMapHit.h"
#include "cluster/BandMapScroll.h"
#include "cluster/BandMapWindows.h"
#include "windows/ui/ChildWindowQt.h"

class QCheckBox;
class QMenu;
class QPainter;
class QPushButton;
class QRegion;
class QTimer;
class QToolButton;

namespace qbx {

// The shortest time between two layouts of one band-map window: when only the rig's frequency
// moved, and when spots changed.
inline constexpr int kBandMapFrameMs = 40;
inline constexpr int kBandMapSpotFrameMs = 100;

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
  // The mouse: the left click's operations and options, the middle button's Cancel.
  IBandMapClickHost* clickHost = nullptr;
  std::function<BandMapClickOptions()> clickOptions;
  std::function<void()> cancel;
  std::function<BandMapTipOptions()> tipOptions;
  // The popup: its marks' inputs (the window fills its own), the station a row names, and
  // a chosen command run for the window.
  std::function<BandMapPopupInput()> popupInput;
  std::function<RightClickSpot(int row)> rememberSpot;
  std::function<void(BandMapWindow&, const RightClickSpot&, int command)> popupCommand;
  // "B" and "M": the pickers (-1: cancelled).
  std::function<int(QWidget* parent, int band)> pickBand;
  std::function<int(QWidget* parent, int mode)> pickMode;
  // Ctrl+W.
  std::function<void()> focusCallBox;
  // False once the program behind these links is gone (the window may still be waiting for its
  // deletion, with input queued): the window then takes no input.
  std::shared_ptr<const bool> linksAlive;
};

class CDlgBandMap : public ReportingChildWindow {
 public:
  CDlgBandMap(std::shared_ptr<BandMapWindows> maps, int index, BandMapWindowLinks links);
  // The links the program handed the window.
  const BandMapWindowLinks& Links() const { return links_; }
  ~CDlgBandMap() override;

  void ReportDestroyed() override;
  void Detach() override { links_.windows = nullptr; }

  int Index() const { return index_; }
  // The window's state while it is the current creation of its index (else null).
  BandMapWindow* State() const { return maps_->Window(index_, serial_); }
  int CharHeight() const { return charHeight_; }
  // The font of the calls and scale.
  const QFont& DisplayFont() const { return font_; }
  QPushButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
  QCheckBox* AutoBox() const { return auto_; }
  QToolButton* SpinUp() const { return spinUp_; }
  QToolButton* SpinDown() const { return spinDown_; }
  // The popup's station and the pointer's state (0 none, 1 scale, 2 label).
  const RightClickSpot& RightClick() const { return rightClick_; }
  int CursorState() const { return cursorState_; }
  double PointerMhz() const { return pointerMhz_; }
  // The popup as it would open at a client point (for tests: shown by the right button).
  QMenu* BuildPopup(const QPoint& at);
  // Runs a popup command as the menu would.
  void RunPopupCommand(int command);
  // False once the program behind the window is gone.
  bool LinksAlive() const { return !links_.linksAlive || *links_.linksAlive; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void LayOutButtons();
  void WireButtons();
  // A refresh or repaint request: the change is shown at the next frame.
  void ScheduleFrame();
  void OnFrame();
  // A new layout for the window's size; the places whose drawing differs from what is shown.
  QRegion Relayout(BandMapWindow& w);
  // A label's text laid out once for its font, with its advance and height. A plain ASCII
  // text the font holds (a call, a frequency) is kept as its glyphs and their places, which
  // takes no text shaping; any other text as a prepared static text.
  struct Label {
    QStaticText text;
    QGlyphRun glyphs;  // baseline at y 0; empty when the static text is used
    int width = 0;
    int height = 0;
  };
  bool LayOutGlyphs(const std::string& text, int font, Label& label);
  void DrawLabel(QPainter& painter, QPoint at, const Label& label) const;
  const Label& LabelOf(const BandMapPrimitive& p);
  QRect PlaceOf(const BandMapPrimitive& p);
  BandMapHit HitAt(const QPoint& p, BandMapHitUse use) const;
  void ShowPopup(const QPoint& at);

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
  RightClickSpot rightClick_;
  int cursorState_ = 0;
  double pointerMhz_ = 0;
  // The frame: a change waits for it; the time since the last layout.
  QTimer* frame_ = nullptr;
  QElapsedTimer sinceLayout_;
  bool dirty_ = true;
  QSize laidOut_;  // the client size of the last layout
  // What the screen shows: each primitive's fingerprint and place, in drawing order.
  struct Shown {
    std::size_t key;
    QRect place;
  };
  std::vector<Shown> shown_;
  // The labels per font (display, header), by their CP932 text.
  std::array<std::unordered_map<std::string, Label>, 2> labels_;
  std::array<QRawFont, 2> rawFonts_;  // the display and header fonts' own glyphs
};

}  // namespace qbx
