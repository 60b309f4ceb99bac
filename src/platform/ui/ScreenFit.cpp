#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace qbx {
namespace {

class ContentSizedScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const QSize content = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QSize(0, 0);
    const int frame = 2 * frameWidth();
    // Room for the vertical scroll bar, so that a body capped in height never needs a
    // horizontal one as well.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return content + QSize(frame + bar, frame);
  }
};

}  // namespace

QScrollArea* ScrollingBody(QWidget* content, QWidget* parent) {
  auto* area = new ContentSizedScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setWidget(content);
  return area;
}

void FitToScreen(QWidget* window) {
  QScreen* screen = window->parentWidget() ? window->parentWidget()->screen() : window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  const QSize room(free.width() - 2 * kFitFrameSide, free.height() - kFitFrameTop - kFitFrameSide);
  const QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
  window->resize(wanted.boundedTo(room).expandedTo(window->minimumSize()));
}

}  // namespace qbx
