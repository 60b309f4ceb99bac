#include "net/SubOpTextBox.h"

#include "platform/Cp932.h"

namespace qbx {

namespace {

// Bytes of the first n characters (a lead byte at the end counts alone).
std::size_t BytesOfCharacters(const std::string& text, std::size_t n, std::size_t& counted) {
  std::size_t i = 0;
  counted = 0;
  while (i < text.size() && counted < n) {
    i += (IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    ++counted;
  }
  return i;
}

}  // namespace

std::size_t Cp932Characters(const std::string& text) {
  std::size_t counted = 0;
  BytesOfCharacters(text, text.size(), counted);
  return counted;
}

void SubOpTextBox::Append(const std::string& text, bool highlight) {
  if (text.empty()) return;
  ++version_;
  if (!runs_.empty() && runs_.back().highlight == highlight) runs_.back().text += text;
  else runs_.push_back({text, highlight});
  characters_ += Cp932Characters(text);
  // A long text may pass the limit by more than one cut: cut as often as it takes.
  while (characters_ + kTrim > kLimit) DropFront(kTrim);
}

void SubOpTextBox::DropFront(std::size_t n) {
  while (n > 0 && !runs_.empty()) {
    Run& first = runs_.front();
    std::size_t counted = 0;
    const std::size_t bytes = BytesOfCharacters(first.text, n, counted);
    first.text.erase(0, bytes);
    characters_ -= counted;
    n -= counted;
    if (first.text.empty()) runs_.pop_front();
  }
}

void SubOpTextBox::Clear() {
  runs_.clear();
  characters_ = 0;
  ++version_;
}

std::string SubOpTextBox::Text() const {
  std::string all;
  for (const Run& r : runs_) all += r.text;
  return all;
}

}  // namespace qbx
