// Keeps a line edit's text to what a CP932 record field holds, so that what the operator sees
// is what is stored: characters CP932 cannot hold are refused (typed or pasted, they are left
// out), and the text never passes the field's bytes (a double-byte character counts two).
// When typing or pasting would pass it, the characters just before the cursor (the new ones)
// are cut, as a maximum length cuts an insertion.
#pragma once

#include <cstddef>

#include <QValidator>

namespace qbx {

class Cp932BoxValidator : public QValidator {
 public:
  Cp932BoxValidator(std::size_t maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}

  State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  std::size_t maxBytes_;
};

}  // namespace qbx
