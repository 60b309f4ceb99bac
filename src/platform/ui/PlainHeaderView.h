// A table header whose sections are measured in the header's own font. Qt measures every
// header section in bold, so that a highlighted section (drawn bold) still fits; a header that
// never highlights its sections has no use for that, and measuring in bold loads the bold face
// of the font (its file mapped, its glyphs cached) for nothing.
#pragma once

#include <QHeaderView>

namespace qbx {

class PlainHeaderView : public QHeaderView {
 public:
  // Sections are not highlighted.
  explicit PlainHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace qbx
