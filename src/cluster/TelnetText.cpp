/*
 * Turns raw telnet bytes into CP932 text, and that text into shown output and complete lines. The
 * filter comes first, since the breaker counts on whole characters. Filter, breaker and assembler
 * each carry state from one chunk to the next, so they need the chunks in the order received and a
 * Reset before an unrelated stream.
 */
#include "cluster/TelnetText.h"

#include <algorithm>

#include "platform/Cp932.h"

namespace qbx {

namespace {

constexpr unsigned char kIac = 0xFF;
constexpr unsigned char kSb = 0xFA;
constexpr unsigned char kSe = 0xF0;

bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }
bool IsHalfWidthKana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }

// The bytes of the character at `at` of whole-character CP932 text.
std::size_t CharBytes(std::string_view text, std::size_t at) {
  return IsSjisLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

}  // namespace

std::string TelnetTextFilter::Filter(std::string_view chunk, int& bells) {
  std::string out;
  // One byte gives two at most: a form feed, or the trail of a lead held from the last chunk.
  out.reserve(chunk.size() * 2 + 1);
  std::vector<std::size_t> starts;  // where each character of this chunk's text begins
  const auto put = [&](std::string_view bytes) {
    starts.push_back(out.size());
    out += bytes;
  };
  for (unsigned char c : chunk) {
    switch (command_) {
      case Command::kVerb:
        command_ = Command::kNone;
        if (c >= 0xFB && c <= 0xFE) command_ = Command::kOption;  // WILL WONT DO DONT and an option
        if (c == kSb) command_ = Command::kSub;
        // A command byte ends here, whether or not an option follows. FF FB 01 goes through kVerb
        // and kOption and leaves no text; a doubled FF is dropped whole.
        if (c >= kSe) continue;
        break;  // no command: the byte is text
      case Command::kOption:
        command_ = Command::kNone;
        continue;
      case Command::kSub:
        if (c == kIac) command_ = Command::kSubIac;
        continue;
      case Command::kSubIac:
        command_ = c == kSe ? Command::kNone : Command::kSub;
        continue;
      case Command::kNone:
        break;
    }
    if (lead_ != 0) {
      const char pair[2] = {static_cast<char>(lead_), static_cast<char>(c)};
      lead_ = 0;
      // A byte that cannot be a trail drops the held lead and is then handled by itself, so a line
      // end or IAC after a broken character still counts.
      if (IsTrailByte(c)) {
        put(std::string_view(pair, 2));
        continue;
      }
    }
    if (c == kIac) {
      command_ = Command::kVerb;
      continue;
    }
    if (IsSjisLeadByte(c)) {
      lead_ = c;
      continue;
    }
    switch (c) {
      case 7:
        ++bells;
        break;
      case 8:
        // Resizing to the last start takes away both bytes of a double-byte character. "AB" and a
        // BS leave "A"; a second BS changes nothing.
        if (starts.size() > 1) {
          out.resize(starts.back());
          starts.pop_back();
        }
        break;
      case 9:
        put(" ");
        break;
      case 10:
      case 13:
        put(std::string(1, static_cast<char>(c)));
        break;
      case 12:
        put("\r");
        put("\n");
        break;
      default:
        if ((c >= 32 && c <= 127) || IsHalfWidthKana(c)) put(std::string(1, static_cast<char>(c)));
        break;
    }
  }
  return out;
}

void TelnetTextFilter::Reset() {
  lead_ = 0;
  command_ = Command::kNone;
}

std::string FilterTelnetText(std::string_view chunk, int& bells) {
  TelnetTextFilter filter;
  return filter.Filter(chunk, bells);
}

std::string TelnetLineBreaker::Break(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n = CharBytes(text, at);
    const char c = text[at];
    if (c == '\r' || c == '\n') {
      column_ = 0;
    } else {
      // At column 1023 a single byte still fits (1024), while a double-byte character would reach
      // 1025 and goes to a new line.
      if (column_ + n > kTelnetShownLineMax) {
        out += "\r\n";
        column_ = 0;
      }
      column_ += n;
    }
    out.append(text.substr(at, n));
    at += n;
  }
  return out;
}

void TelnetLineAssembler::Feed(std::string_view text, std::vector<std::string>& lines) {
  for (char c : text) {
    if (c == '\n') {
      // The CR has already ended the line, so its LF must not end an empty one. CR LF LF ends two
      // lines.
      if (!afterCr_) EndLine(lines);
      afterCr_ = false;
    } else if (c == '\r') {
      EndLine(lines);
      afterCr_ = true;
    } else {
      afterCr_ = false;
      if (line_.size() <= kTelnetMaxSpotLine) line_ += c;
      ++length_;
    }
  }
}

void TelnetLineAssembler::EndLine(std::vector<std::string>& lines) {
  if (length_ >= kTelnetMinSpotLine) lines.push_back(CutCp932(line_, kTelnetMaxSpotLine));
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
  // The empty append runs just the trimming, so a long replacement is cut as well.
  Append({});
}

std::size_t TelnetOutput::Append(std::string_view text) {
  text_ += text;
  std::size_t trimmed = 0;
  while (text_.size() + kTelnetOutputTrim > kTelnetOutputLimit) {
    // 32255 bytes may stay; one more cuts 512 and leaves 31744. The minimum of 1 keeps the loop
    // moving if the cut length comes back as 0.
    const std::size_t cut = std::max<std::size_t>(1, SjisSafeCutLength(text_, kTelnetOutputTrim));
    text_.erase(0, cut);
    trimmed += cut;
  }
  return trimmed;
}

}  // namespace qbx
