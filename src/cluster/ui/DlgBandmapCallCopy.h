// The call copy bar (no caption): a thin floating window with the call and the
// frequency of the spot the rig sits on, as CopyBar holds them, and an "X" that closes it. It
// is dragged by its left margin and top strip; Esc stops all sending, Ctrl with the left
// Windows key takes the call into the entry form.
#pragma once

#include <QFont>
#include <functional>
#include <memory>
#include <string>

#include "settings/catalogue/ColorRef.h"
#include "windows/ui/ChildWindowQt.h"

class QLineEdit;
class QPushButton;

namespace qbx {

class ChildWindows;
class CopyBar;
class IniStore;

inline constexpr int kCopyBarDesignWidth = 470;
inline constexpr int kCopyBarDesignHeight = 40;

struct CopyBarWindowLinks {
  IniStore* ini = nullptr;  // the size keys and the FontCWmon font
  std::function<double()> screenScaleX, screenScaleY;
  // The call box's background: [QSOWinColor] NewMulti while the bar has a spot; else the
  // system window colour when [QSOWinColor] System is 1, else [QSOWinColor] Dialog.
  std::function<ColorRef()> newMultiColour;
  std::function<bool()> systemColours;
  std::function<ColorRef()> dialogColour;
  std::function<void()> stopAllSending;  // Esc
  std::function<void()> refocus;         // the entry form's current box, after a drag
  std::function<void()> focusCallBox;    // the entry form's Call box, at opening
};

// The three boxes' rectangles for a client size (design 470 x 40).
struct CopyBarLayout {
  QRect call, frequency, close;
};
CopyBarLayout LayOutCopyBar(int width, int height);
// A client point that drags the window: less than max(10, 10x) + 10 pixels from the left
// edge, or less than 10 pixels below the top.
bool IsCopyBarDragPoint(int x, int y, int width);

class CDlgBandmapCallCopy : public ReportingChildWindow {
 public:
  // The bar's logic is shared: the window may be deleted after the program let it go.
  CDlgBandmapCallCopy(ChildWindows* windows, std::shared_ptr<CopyBar> bar, CopyBarWindowLinks links);
  // The links the program handed the window.
  const CopyBarWindowLinks& Links() const { return links_; }
  ~CDlgBandmapCallCopy() override;

  void ReportDestroyed() override;
  void Detach() override { windows_ = nullptr; }

  QLineEdit* CallBox() const { return call_; }
  QLineEdit* FrequencyBox() const { return frequency_; }
  QPushButton* CloseButton() const { return close_; }
  // The call box's background now.
  QColor CallBoxColour() const;
  // The bar's key handling (true when taken).
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowContents();
  void LayOut();

  ChildWindows* windows_;
  std::shared_ptr<CopyBar> bar_;
  CopyBarWindowLinks links_;
  QLineEdit* call_ = nullptr;
  QLineEdit* frequency_ = nullptr;
  QPushButton* close_ = nullptr;
  QFont font_;
  bool sizing_ = false;
  bool reported_ = false;
  WindowDrag drag_;
};

}  // namespace qbx
