// CControlSplitter: a bar (a button) between two panes. A press takes the mouse; the release
// sends WM_SPLITTER_MOVED to the owner with the bar and the release point in the bar's own
// coordinates (x in the low, y in the high 16 bits, both signed). The bar never moves itself:
// the owner resizes its panes.
#pragma once

#include <cstdint>
#include <functional>

#include <QPushButton>

namespace qbx {

class CControlSplitter : public QPushButton {
  Q_OBJECT
 public:
  // moved(bar, lParam): what the owner receives as WM_SPLITTER_MOVED.
  using MovedHandler = std::function<void(CControlSplitter* bar, std::int64_t lParam)>;
  explicit CControlSplitter(QWidget* parent = nullptr);
  // 1 vertical bar, 2 horizontal bar (0 after construction).
  void SetOrientation(int orientation) { orientation_ = orientation; }
  int Orientation() const { return orientation_; }
  void SetMovedHandler(MovedHandler handler) { moved_ = std::move(handler); }

  // The release point packed as the message's second parameter.
  static std::int64_t PackPoint(int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int orientation_ = 0;
  MovedHandler moved_;
};

}  // namespace qbx
