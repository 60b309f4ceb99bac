// A push button whose caption may be long (a user-contest file's name): it asks the layout for
// no more room than a short caption needs and shows its caption elided to the width it gets,
// with the whole caption as its tool tip. text() stays the whole caption.
#pragma once

#include <QPushButton>

namespace qbx {

class ElidingButton : public QPushButton {
 public:
  explicit ElidingButton(const QString& caption, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The caption as painted now.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* e) override;

 private:
  int CaptionWidth() const;
};

}  // namespace qbx
