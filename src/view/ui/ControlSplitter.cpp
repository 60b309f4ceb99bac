/*
 * Turns a press and release on the bar into one call of the owner's handler, with the release
 * point packed into an integer.
 */
#include "view/ui/ControlSplitter.h"

#include <QMouseEvent>

#include "view/ViewMessages.h"

namespace qbx {

CControlSplitter::CControlSplitter(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::NoFocus);
}

// Each coordinate is narrowed to 16 unsigned bits before the merge, so a negative x can't spill
// into the y half: (-3, 5) gives 0x0005FFFD.
std::int64_t CControlSplitter::PackPoint(int x, int y) {
  const auto low = static_cast<std::uint16_t>(static_cast<std::int16_t>(x));
  const auto high = static_cast<std::uint16_t>(static_cast<std::int16_t>(y));
  return static_cast<std::int64_t>((static_cast<std::uint32_t>(high) << 16) | low);
}

void CControlSplitter::mousePressEvent(QMouseEvent* event) {
  if (QWidget* holder = mouseGrabber(); holder == this) releaseMouse();
  grabMouse();
  QPushButton::mousePressEvent(event);
}

void CControlSplitter::mouseReleaseEvent(QMouseEvent* event) {
  releaseMouse();
  if (parentWidget()) parentWidget()->update();
  const QPoint at = event->position().toPoint();
  if (moved_) moved_(this, PackPoint(at.x(), at.y()));
  QPushButton::mouseReleaseEvent(event);
}

}  // namespace qbx
