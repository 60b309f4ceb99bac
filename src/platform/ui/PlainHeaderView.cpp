/*
 * Measures a header section from the model's size hint, or else from its font, text and icon
 * through the style, without switching to bold. The constructor turns highlighting off, which this
 * measurement depends on.
 */
#include "platform/ui/PlainHeaderView.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionHeader>

namespace qbx {

PlainHeaderView::PlainHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
  setHighlightSections(false);
}

QSize PlainHeaderView::sectionSizeFromContents(int logicalIndex) const {
  const QAbstractItemModel* m = model();
  // If highlighting is turned on again, Qt's own bold measurement is used, so a highlighted
  // section still fits.
  if (m == nullptr || highlightSections()) return QHeaderView::sectionSizeFromContents(logicalIndex);
  ensurePolished();
  const QVariant hint = m->headerData(logicalIndex, orientation(), Qt::SizeHintRole);
  if (hint.isValid()) return hint.value<QSize>();
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.section = logicalIndex;
  const QVariant font = m->headerData(logicalIndex, orientation(), Qt::FontRole);
  // A font the model gives for the section takes precedence over the header's own.
  opt.fontMetrics = QFontMetrics(font.isValid() && font.canConvert<QFont>() ? font.value<QFont>() : this->font());
  opt.text = m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
  const QVariant decoration = m->headerData(logicalIndex, orientation(), Qt::DecorationRole);
  opt.icon = decoration.value<QIcon>();
  if (opt.icon.isNull()) opt.icon = decoration.value<QPixmap>();
  // Set for every section while the indicator is shown, whichever one is sorted, so the style can
  // allow for the arrow.
  if (isSortIndicatorShown()) opt.sortIndicator = QStyleOptionHeader::SortDown;
  return style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
}

}  // namespace qbx
