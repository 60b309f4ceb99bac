// Byte streams of the log file: little-endian integers and raw byte blocks. Reading past the
// end throws LogArchiveEof, so a short or damaged file never reads stray memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qbx {

// Thrown before the failing step touches the data. A wider integer is read in bytes, so the
// position may already have moved: U32 with three bytes left consumes them and then throws.
class LogArchiveEof : public std::runtime_error {
 public:
  LogArchiveEof() : std::runtime_error("log file ends early") {}
};

// Integers are split by shifts, so the result does not depend on the machine's byte order:
// U32(0x12345678) appends 78 56 34 12.
class LogArchiveWriter {
 public:
  void Bytes(const void* data, std::size_t n) { out_.append(static_cast<const char*>(data), n); }
  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U16(std::uint16_t v) { U8(v & 0xFF); U8(v >> 8); }
  void U32(std::uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void I64(std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    U32(static_cast<std::uint32_t>(u & 0xFFFFFFFFu));
    U32(static_cast<std::uint32_t>(u >> 32));
  }
  // Writes neither length nor terminator; the reader has to know the size.
  void Text(std::string_view s) { out_.append(s); }

  const std::string& data() const { return out_; }
  std::string& data() { return out_; }
  std::size_t size() const { return out_.size(); }
  void Reserve(std::size_t n) { out_.reserve(n); }

 private:
  std::string out_;
};

// Holds a view, not a copy: the buffer must outlive the reader and the views that Take returns.
class LogArchiveReader {
 public:
  explicit LogArchiveReader(std::string_view data) : data_(data) {}

  void Bytes(void* dst, std::size_t n) {
    Need(n);
    std::memcpy(dst, data_.data() + pos_, n);
    pos_ += n;
  }
  std::uint8_t U8() { Need(1); return static_cast<std::uint8_t>(data_[pos_++]); }
  // The low byte is read in a statement of its own, because the operands of | have no fixed order
  // of evaluation.
  std::uint16_t U16() { std::uint16_t lo = U8(); return static_cast<std::uint16_t>(lo | (U8() << 8)); }
  std::uint32_t U32() { std::uint32_t lo = U16(); return lo | (static_cast<std::uint32_t>(U16()) << 16); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int64_t I64() {
    std::uint64_t lo = U32();
    return static_cast<std::int64_t>(lo | (static_cast<std::uint64_t>(U32()) << 32));
  }
  std::string_view Take(std::size_t n) { Need(n); auto s = data_.substr(pos_, n); pos_ += n; return s; }

  std::size_t pos() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ >= data_.size(); }

 private:
  // Compares with what is left rather than adding n to the position, which could wrap for a huge
  // n. The position moves only after this check, so the subtraction can't wrap.
  void Need(std::size_t n) const { if (n > data_.size() - pos_) throw LogArchiveEof(); }
  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace qbx
