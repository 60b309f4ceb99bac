// Message boxes on Qt: CP932 texts, the button sets, default button and icons of the flags.
#pragma once

#include "platform/WindowServices.h"

class QWidget;

namespace qbx {

class QtMessageBox : public IMessageBox {
 public:
  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  int Show(const std::string& text, const std::string& caption, unsigned flags) override;

 private:
  QWidget* parent_;
};

}  // namespace qbx
