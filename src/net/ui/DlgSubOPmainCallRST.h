// The main operator's call bar: a small frameless window above all others with
// the sub operator's last call (left) and last report (right), each taken into the entry form
// with one click, and an up-down for its opacity. It is dragged by its top and left margins;
// Enter is swallowed, Esc stops all sending. The main-operator window creates and destroys it.
#pragma once

#include <QFont>
#include <QWidget>
#include <functional>
#include <string>

#include "windows/ui/ChildWindowQt.h"

class QPushButton;
class QToolButton;

namespace qbx {

class IniStore;

struct SubOpCallBarLinks {
  IniStore* ini = nullptr;  // position, size, opacity and font keys
  std::function<double()> screenScaleX, screenScaleY;
  // The buttons' texts as the link keeps them (CP932).
  std::function<std::string()> barCall, barMyRst;
  std::function<void(const std::string&)> setBarCall, setBarMyRst;
  std::function<bool()> phoneMode;  // the entry form's mode is a phone mode
  // The entry form's Call and received-exchange boxes.
  std::function<void(const std::string&)> setCallBox, setRcvdBox;
  std::function<void()> focusCallBox, focusNumberBox, stopAllSending, refocus;
};

class CDlgSubOPmainCallRST : public QWidget {
 public:
  explicit CDlgSubOPmainCallRST(SubOpCallBarLinks links);
  ~CDlgSubOPmainCallRST() override;

  // The link's texts changed.
  void ShowTexts();
  // The program lets go: no more calls into it.
  void Detach();

  QPushButton* CallButton() const { return call_; }
  QPushButton* MyRstButton() const { return myRst_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }
  int Opacity() const { return opacity_; }
  int ButtonFontPixels() const { return font_.pixelSize(); }
  bool HandleKey(int key);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOut();
  void StorePlace();
  void Step(bool up);
  void OnCall();
  void OnMyRst();

  SubOpCallBarLinks links_;
  QPushButton* call_ = nullptr;
  QPushButton* myRst_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
  QFont font_;
  int opacity_ = 200;
  bool ready_ = false;
  WindowDrag drag_;
};

}  // namespace qbx
