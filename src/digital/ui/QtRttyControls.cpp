/*
 * Handles the mouse for the RTTY windows' own controls and passes the results on through
 * callbacks, each of which may be empty. In the receive pane a left click picks a word for the
 * owner, while a right click changes the pane's text in place by swapping letters and figures.
 * Presses the pane handles itself never reach QTextEdit, and neither do their releases.
 */
#include "digital/ui/QtRttyWindows.h"

#include <algorithm>

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "digital/RttyTerminal.h"
#include "digital/RttyWords.h"
#include "platform/ui/QtConvert.h"
#include "digital/ui/QtRttyShortHands.h"

namespace qbx {

using rtty_ui::Q;

void RttyPushButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton && onRight) {
    onRight();
    return;
  }
  QPushButton::mousePressEvent(e);
}

RttyReceivePane::RttyReceivePane(RttyWindowActions& actions, QWidget* parent) : QTextEdit(parent), actions_(actions) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  // actionTriggered reports user actions, not setValue, so scrolling done by the program sends no
  // message. Dragging counts in both directions, steps and pages only upwards.
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
    if (action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderMove ||
        action == QAbstractSlider::SliderPageStepSub) {
      if (actions_.paneMessage) actions_.paneMessage(kRttyPaneScrolled);
    }
  });
}

void RttyReceivePane::mousePressEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  switch (e->button()) {
    case Qt::LeftButton: {
      if (pt.x() <= 0 || pt.y() <= 0) return;
      const QTextCursor c = cursorForPosition(pt);
      const QString line = c.block().text();
      const std::string lineBytes = ToCp932(line.left(511));
      // The character just left of the click point.
      const long pos = c.positionInBlock() - 1;
      const QRect end = cursorRect(QTextCursor(document()->lastBlock()));
      // cursorForPosition snaps to the nearest text, so a click below the last line would pick a
      // word there. Such a click reports an empty word, still with the line.
      const bool pastText = pt.y() > end.bottom() + 1;
      const std::string word = pastText ? std::string() : PickRttyWord(lineBytes, pos);
      if (actions_.picked) actions_.picked(word, lineBytes);
      return;  // the click does not move the caret
    }
    case Qt::RightButton: {
      if (pt.x() <= 0 || pt.y() <= 0) return;
      QTextCursor c = cursorForPosition(pt);
      const QString line = c.block().text();
      std::string bytes = ToCp932(line);
      const std::size_t index = static_cast<std::size_t>(std::max(0, c.positionInBlock()));
      const std::string before = bytes;
      if (!SwapLettersFiguresAt(bytes, index) || bytes == before) return;
      // Narrows the edit to the bytes that differ: if "CQ TOO" became "CQ 599", first is 3 and
      // last is 6. This relies on the swap keeping the length.
      std::size_t first = 0;
      while (first < bytes.size() && bytes[first] == before[first]) ++first;
      std::size_t last = bytes.size();
      while (last > first && bytes[last - 1] == before[last - 1]) --last;
      QTextCursor r(document());
      r.setPosition(c.block().position() + static_cast<int>(first));
      r.setPosition(c.block().position() + static_cast<int>(last), QTextCursor::KeepAnchor);
      // Inserting replaces the selection; read-only mode stops typing, not edits through a cursor.
      r.insertText(Q(std::string_view(bytes).substr(first, last - first)));
      return;
    }
    case Qt::MiddleButton:
      if (actions_.paneMessage) actions_.paneMessage(kRttyPaneMiddleClick);
      break;
    case Qt::BackButton:
      if (actions_.paneMessage) actions_.paneMessage(kRttyPaneXButton1);
      break;
    case Qt::ForwardButton:
      if (actions_.paneMessage) actions_.paneMessage(kRttyPaneXButton2);
      break;
    default: break;
  }
  QTextEdit::mousePressEvent(e);
}

void RttyReceivePane::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) return;
  QTextEdit::mouseReleaseEvent(e);
}

RttySplitterBar::RttySplitterBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::HLine);
  setCursor(Qt::SizeVerCursor);
}

void RttySplitterBar::mouseReleaseEvent(QMouseEvent* e) {
  // The offset is relative to the bar, so -30 means released 30 pixels above its top.
  if (released) released(static_cast<int>(e->position().y()));
}

}  // namespace qbx
