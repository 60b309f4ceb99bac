/*
 * Limits the width a button requests and cuts its caption to the space it is given. CaptionWidth
 * measures that space through the style and ShownText elides to it. Painting and the tool tip both
 * use ShownText, so they agree on whether the caption is cut.
 */
#include "view/ui/ElidingButton.h"

#include <algorithm>

#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

namespace qbx {
namespace {
// The widest caption the button asks room for, in average characters.
constexpr int kHintChars = 24;
}  // namespace

ElidingButton::ElidingButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

// The style adds its frame to 24 average characters: at 6 pixels each, the content is 144 pixels
// wide. A shorter caption keeps its own width.
QSize ElidingButton::sizeHint() const {
  const QSize full = QPushButton::sizeHint();
  QStyleOptionButton option;
  initStyleOption(&option);
  const QSize content(fontMetrics().averageCharWidth() * kHintChars, fontMetrics().height());
  const QSize capped = style()->sizeFromContents(QStyle::CT_PushButton, &option, content, this);
  return {std::min(full.width(), capped.width()), full.height()};
}

// Capped by sizeHint too, otherwise a long caption's minimum would still widen the layout.
QSize ElidingButton::minimumSizeHint() const {
  return {std::min(QPushButton::minimumSizeHint().width(), sizeHint().width()), QPushButton::minimumSizeHint().height()};
}

int ElidingButton::CaptionWidth() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  return std::max(0, contents.width());
}

QString ElidingButton::ShownText() const { return fontMetrics().elidedText(text(), Qt::ElideRight, CaptionWidth()); }

void ElidingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Only the local option gets the cut text.
  option.text = ShownText();
  painter.drawControl(QStyle::CE_PushButton, option);
}

bool ElidingButton::event(QEvent* e) {
  // The whole caption shows as the tool tip while it is cut; a tool tip set by others wins.
  if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    if (ShownText() != text()) QToolTip::showText(mapToGlobal(rect().bottomLeft()), text(), this);
    // Handled even when the caption fits and no tip is shown.
    return true;
  }
  return QPushButton::event(e);
}

}  // namespace qbx
