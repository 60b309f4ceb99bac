#include "app/QsoData.h"

#include <cstdio>
#include <cstring>

#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

constexpr std::uint32_t kTimeMarker = 0x8000000Au;

// The text up to its first NUL.
std::string_view UpToNul(std::string_view text) {
  const auto nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// Copies up to size-1 bytes (never half a double-byte character) into a zero-filled field.
template <std::size_t N>
int CopyField(char (&field)[N], std::string_view text) {
  text = UpToNul(text);
  const std::size_t n = SjisSafeCutLength(text, N - 1);
  std::memset(field, 0, N);
  // An absent field is an empty view whose data may be null: nothing to copy then.
  if (n > 0) std::memcpy(field, text.data(), n);
  return static_cast<int>(n);
}

// Pads or cuts CP932 text to a column width, never splitting a double-byte character.
std::string Column(std::string_view text, std::size_t width) {
  std::string s = CutCp932(text, width);
  s.append(width - s.size(), ' ');
  return s;
}

bool IsVersionWithOperator(char v) { return v >= '5' && v <= '8'; }
bool IsVersionWithRemarks(char v) { return v >= '6' && v <= '8'; }

std::string FormatDate(const TimeFields& f, int kind) {
  char buf[48];
  if (kind == 1) {
    const std::string year = std::to_string(f.year);
    std::snprintf(buf, sizeof buf, "%s/%d/%d", year.size() > 2 ? year.c_str() + 2 : "", f.month, f.day);
  } else if (kind == 2) {
    std::snprintf(buf, sizeof buf, "%d/%d/%d", f.year, f.month, f.day);
  } else {
    std::snprintf(buf, sizeof buf, "%d/%d", f.month, f.day);
  }
  return buf;
}

std::string FormatHhmm(const TimeFields& f) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d", f.hour % 100, f.minute % 100);
  return buf;
}

}  // namespace

int CQsoData::SerializedSize(char version) {
  int size = kCallSize + kSentSize + kRcvdSize + 2 + 2 + 12 + kOperatorSize;
  if (version > '5') size += 2 + kRemarksSize;
  return size;
}

CQsoData::CQsoData() = default;

int CQsoData::SetCall(std::string_view text) {
  std::memset(call_, 0, sizeof call_);
  int stored = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == 0 || c == ' ' || stored >= kCallSize - 1) break;
    if (c < 0x21 || c > 0x7F) continue;
    call_[stored++] = ch;
  }
  return stored;
}

int CQsoData::SetSent(std::string_view text) {
  text = UpToNul(text);
  const std::size_t take = SjisSafeCutLength(text, kSentSize - 1);
  std::memset(sent_, 0, sizeof sent_);
  std::size_t out = 0;
  for (std::size_t i = 0; i < take; ++i) {
    if (i < 2 && text[i] == ' ') continue;
    sent_[out++] = text[i];
  }
  return static_cast<int>(take);
}

int CQsoData::SetRcvd(std::string_view text) { return CopyField(rcvd_, text); }
int CQsoData::SetOperator(std::string_view text) { return CopyField(operator_, text); }
int CQsoData::SetRemarks(std::string_view text) { return CopyField(remarks_, text); }

std::string CQsoData::FormatLocalDate(int kind) const { return FormatDate(LocalFields(time_), kind); }
std::string CQsoData::FormatUtcDate(int kind) const { return FormatDate(UtcFields(time_), kind); }
std::string CQsoData::FormatLocalHhmm() const { return FormatHhmm(LocalFields(time_)); }
std::string CQsoData::FormatUtcHhmm() const { return FormatHhmm(UtcFields(time_)); }

std::string CQsoData::FormatQsoLine(bool utc, bool sentFirst, bool show18) const {
  const TimeFields f = utc ? UtcFields(time_) : LocalFields(time_);
  char head[32];
  std::snprintf(head, sizeof head, "%2d/%2d %02d%02d ", f.month, f.day, f.hour, f.minute);
  const char* first = sentFirst ? sent_ : rcvd_;
  const char* second = sentFirst ? rcvd_ : sent_;
  std::string line = head;
  line += Column(call_, 11) + ' ';
  line += Column(GetBandText(show18), 7) + ' ';
  line += Column(GetModeText(), 4) + ' ';
  line += Column(first, 12) + ' ';
  line += Column(second, 12);
  return line;
}

std::string CQsoData::FormatQsoLinePlain(bool utc, bool sentFirst, bool show18) const {
  const TimeFields f = utc ? UtcFields(time_) : LocalFields(time_);
  char head[32];
  std::snprintf(head, sizeof head, "%2d/%2d %02d%02d ", f.month, f.day, f.hour, f.minute);
  std::string line = head;
  line += std::string(call_) + ' ' + GetBandText(show18) + ' ' + GetModeText() + ' ';
  line += std::string(sentFirst ? sent_ : rcvd_) + ' ' + (sentFirst ? rcvd_ : sent_);
  return line;
}

void CQsoData::Serialize(LogArchiveWriter& ar, char version) const {
  ar.Bytes(call_, sizeof call_);
  ar.Bytes(sent_, sizeof sent_);
  ar.Bytes(rcvd_, sizeof rcvd_);
  ar.U16(mode_);
  ar.U16(band_);
  ar.U32(kTimeMarker);
  ar.I64(time_);
  ar.Bytes(operator_, sizeof operator_);
  if (version > '5') {
    ar.U16(static_cast<std::uint16_t>(dupe_ & 0xFFFF));
    ar.Bytes(remarks_, sizeof remarks_);
  }
}

void CQsoData::Serialize(LogArchiveReader& ar, char version) {
  ar.Bytes(call_, sizeof call_);
  ar.Bytes(sent_, sizeof sent_);
  ar.Bytes(rcvd_, sizeof rcvd_);
  mode_ = ar.U16();
  band_ = ar.U16();
  const std::uint32_t first = ar.U32();
  time_ = first == kTimeMarker ? ar.I64() : static_cast<std::int32_t>(first);
  if (IsVersionWithOperator(version))
    ar.Bytes(operator_, sizeof operator_);
  else
    std::memset(operator_, 0, sizeof operator_);
  if (IsVersionWithRemarks(version)) {
    dupe_ = ar.U16();
    ar.Bytes(remarks_, sizeof remarks_);
  } else {
    dupe_ = 0;
    std::memset(remarks_, 0, sizeof remarks_);
  }
  call_[kCallSize - 1] = 0;
  sent_[kSentSize - 1] = 0;
  rcvd_[kRcvdSize - 1] = 0;
  operator_[kOperatorSize - 1] = 0;
  remarks_[kRemarksSize - 1] = 0;
}

bool CQsoData::operator==(const CQsoData& o) const {
  return time_ == o.time_ && std::strcmp(call_, o.call_) == 0 && std::strcmp(sent_, o.sent_) == 0 &&
         std::strcmp(rcvd_, o.rcvd_) == 0 && mode_ == o.mode_ && band_ == o.band_ &&
         std::strcmp(operator_, o.operator_) == 0 && dupe_ == o.dupe_ &&
         std::strcmp(remarks_, o.remarks_) == 0;
}

}  // namespace qbx
