#include "cluster/TelnetText.h"

#include <algorithm>

namespace qbx {

std::string FilterTelnetText(std::string_view chunk, int& bells) {
  std::string out;
  out.reserve(chunk.size() * 2);
  for (unsigned char c : chunk) {
    switch (c) {
      case 7:
        ++bells;
        break;
      case 8:
        if (out.size() > 1) out.pop_back();
        break;
      case 9:
        out += ' ';
        break;
      case 10:
      case 13:
        out += static_cast<char>(c);
        break;
      case 12:
        out += "\r\n";
        break;
      default:
        if (c >= 32 && c <= 127) out += static_cast<char>(c);
        break;
    }
  }
  return out;
}

void TelnetLineAssembler::Feed(std::string_view text, std::vector<std::string>& lines) {
  for (char c : text) {
    if (c == '\n') {
      if (!afterCr_) EndLine(lines);
      afterCr_ = false;
    } else if (c == '\r') {
      EndLine(lines);
      afterCr_ = true;
    } else {
      afterCr_ = false;
      if (line_.size() < kTelnetMaxSpotLine) line_ += c;
      ++length_;
    }
  }
}

void TelnetLineAssembler::EndLine(std::vector<std::string>& lines) {
  if (length_ >= kTelnetMinSpotLine) lines.push_back(line_);
  line_.clear();
  length_ = 0;
}

void TelnetLineAssembler::Reset() {
  line_.clear();
  length_ = 0;
  afterCr_ = false;
}

void TelnetOutput::Replace(std::string_view text) {
  text_.assign(text);
  Append({});
}

std::size_t TelnetOutput::Append(std::string_view text) {
  text_ += text;
  std::size_t trimmed = 0;
  while (text_.size() + kTelnetOutputTrim > kTelnetOutputLimit) {
    const std::size_t cut = std::min(kTelnetOutputTrim, text_.size());
    text_.erase(0, cut);
    trimmed += cut;
  }
  return trimmed;
}

}  // namespace qbx
