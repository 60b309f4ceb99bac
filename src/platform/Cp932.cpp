#include "platform/Cp932.h"

#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <string>
#include <string_view>

namespace qbx {
namespace {

// Both encodings hold ASCII as it is, so only the stretches of other bytes go through iconv.
// A stretch runs from a byte of 0x80 or more to the next ASCII byte that starts a character;
// in CP932 a trail byte may look like ASCII, so a lead byte takes the byte after it along.
// CP932 and UTF-8 are stateless, so converting stretch by stretch gives what one call over
// the whole text gives, with the same replacement for a bad byte.
std::size_t AsciiEnd(std::string_view in, std::size_t at) {
  while (at < in.size() && static_cast<unsigned char>(in[at]) < 0x80) ++at;
  return at;
}

std::size_t StretchEnd(std::string_view in, std::size_t at, bool cp932) {
  while (at < in.size() && static_cast<unsigned char>(in[at]) >= 0x80) {
    at += cp932 ? Cp932CharLength(in, at) : 1;
  }
  return at;
}

// One direction of conversion. iconv descriptors are not thread-safe; one per direction
// guarded by a mutex is plenty for our volume.
class Converter {
 public:
  // From CP932 a bad byte becomes U+FFFD; from UTF-8 a bad sequence becomes '?'.
  explicit Converter(bool fromCp932)
      : cd_(fromCp932 ? iconv_open("UTF-8", "CP932") : iconv_open("CP932", "UTF-8")),
        fromCp932_(fromCp932),
        replacement_(fromCp932 ? "\xEF\xBF\xBD" : "?") {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  std::string Run(std::string_view in) {
    std::size_t at = AsciiEnd(in, 0);
    if (at == in.size() || cd_ == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    out.append(in.substr(0, at));
    std::lock_guard<std::mutex> guard(lock_);
    while (at < in.size()) {
      const std::size_t stretch = StretchEnd(in, at, fromCp932_);
      Convert(in.substr(at, stretch - at), out);
      at = AsciiEnd(in, stretch);
      out.append(in.substr(stretch, at - stretch));
    }
    return out;
  }

 private:
  void Convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[1024];
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof(buffer);
      std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, dst - buffer);
      if (r == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: replace one input character and go on.
        out.append(replacement_);
        std::size_t skip = 1;
        if (errno == EILSEQ || errno == EINVAL) {
          unsigned char c = static_cast<unsigned char>(*src);
          // Skip a whole UTF-8 sequence when the input is UTF-8.
          if (!fromCp932_ && c >= 0xC0) {
            skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
          }
        }
        if (skip > srcLeft) skip = srcLeft;
        src += skip;
        srcLeft -= skip;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
      }
    }
    char* dst = buffer;
    std::size_t dstLeft = sizeof(buffer);
    iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, dst - buffer);
  }

  iconv_t cd_;
  bool fromCp932_;
  std::string_view replacement_;
  std::mutex lock_;
};

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  static Converter conv(false);
  return conv.Run(utf8);
}

std::string Cp932ToUtf8(std::string_view cp932) {
  static Converter conv(true);
  return conv.Run(cp932);
}

std::size_t Cp932CharBytes(std::string_view utf8Char) {
  if (utf8Char.empty()) return 0;
  if (utf8Char.size() == 1 && static_cast<unsigned char>(utf8Char[0]) < 0x80) return 1;
  const std::string converted = Utf8ToCp932(utf8Char);
  return converted == "?" ? 0 : converted.size();
}

std::size_t SjisSafeCutLength(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t step = IsSjisLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    if (i + step > maxBytes) break;
    i += step;
  }
  return i;
}

std::string UpperCp932(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (IsSjisLeadByte(c)) {
      ++i;  // keep the trail byte as it is
    } else if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

std::string CutCp932(std::string_view text, std::size_t maxBytes) {
  return std::string(text.substr(0, SjisSafeCutLength(text, maxBytes)));
}

}  // namespace qbx
