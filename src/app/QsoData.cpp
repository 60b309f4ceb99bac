#include "app/QsoData.h"

#include <cstdio>
#include <utility>

#include "app/RecordPool.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

constexpr std::uint32_t kTimeMarker = 0x8000000Au;

// With the two links of a list node a record takes a 48-byte heap chunk (its texts one more).
static_assert(sizeof(CQsoData) <= 24);

// The text up to its first NUL.
std::string_view UpToNul(std::string_view text) {
  const auto nul = text.find('\0');
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// The text a setter keeps: up to the NUL, at most size-1 bytes, never half a double-byte
// character.
std::string_view FieldText(std::string_view text, int size) {
  text = UpToNul(text);
  return text.substr(0, SjisSafeCutLength(text, static_cast<std::size_t>(size - 1)));
}

// The text of a field read from a file: up to its NUL, and the last byte is always taken for
// a NUL. Bytes after the NUL (some writers leave stray bytes there) are not kept: the writer
// pads with zero bytes.
std::string_view FileFieldText(std::string_view field) { return UpToNul(field.substr(0, field.size() - 1)); }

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

CQsoData::CQsoData(const CQsoData& o)
    : time_(o.time_), mode_(o.mode_), band_(o.band_), dupe_(o.dupe_), rcvdAt_(o.rcvdAt_), remarksAt_(o.remarksAt_) {
  if (o.texts_ != kNoTexts) {
    const std::size_t size = o.BlockSize();
    char* block = record_texts::Allocate(size);
    std::memcpy(block, o.texts_, size);
    texts_ = block;
  }
}

CQsoData::CQsoData(CQsoData&& o) noexcept
    : time_(o.time_),
      texts_(std::exchange(o.texts_, kNoTexts)),
      mode_(o.mode_),
      band_(o.band_),
      dupe_(o.dupe_),
      rcvdAt_(o.rcvdAt_),
      remarksAt_(o.remarksAt_) {
  o.time_ = 0;
  o.mode_ = 0;
  o.band_ = 0;
  o.dupe_ = 0;
  o.rcvdAt_ = kNoTextsRcvdAt;
  o.remarksAt_ = kNoTextsRemarksAt;
}

CQsoData& CQsoData::operator=(const CQsoData& o) {
  if (this != &o) *this = CQsoData(o);
  return *this;
}

CQsoData& CQsoData::operator=(CQsoData&& o) noexcept {
  if (this == &o) return *this;
  FreeTexts();
  time_ = std::exchange(o.time_, 0);
  texts_ = std::exchange(o.texts_, kNoTexts);
  mode_ = std::exchange(o.mode_, 0);
  band_ = std::exchange(o.band_, 0);
  dupe_ = std::exchange(o.dupe_, 0);
  rcvdAt_ = std::exchange(o.rcvdAt_, kNoTextsRcvdAt);
  remarksAt_ = std::exchange(o.remarksAt_, kNoTextsRemarksAt);
  return *this;
}

CQsoData::~CQsoData() { FreeTexts(); }

void CQsoData::FreeTexts() {
  if (texts_ != kNoTexts) record_texts::Free(const_cast<char*>(texts_), BlockSize());
  texts_ = kNoTexts;
}

std::size_t CQsoData::BlockSize() const { return remarksAt_ + std::strlen(GetRemarks()) + 1; }

void CQsoData::StoreTexts(std::string_view call, std::string_view sent, std::string_view rcvd, std::string_view op,
                          std::string_view remarks) {
  // A text ends at its first NUL: the block's size is found again from its texts when it goes.
  call = UpToNul(call);
  sent = UpToNul(sent);
  rcvd = UpToNul(rcvd);
  op = UpToNul(op);
  remarks = UpToNul(remarks);
  const std::size_t size = call.size() + sent.size() + rcvd.size() + op.size() + remarks.size() + 5;
  const char* block = kNoTexts;
  std::uint8_t rcvdAt = kNoTextsRcvdAt;
  std::uint8_t remarksAt = kNoTextsRemarksAt;
  if (size > 5) {
    char* out = record_texts::Allocate(size);
    char* p = out;
    for (const std::string_view text : {call, sent, rcvd, op, remarks}) {
      // An empty view's data may be null: nothing to copy then.
      if (!text.empty()) std::memcpy(p, text.data(), text.size());
      p += text.size();
      *p++ = '\0';
    }
    rcvdAt = static_cast<std::uint8_t>(call.size() + sent.size() + 2);
    remarksAt = static_cast<std::uint8_t>(rcvdAt + rcvd.size() + op.size() + 2);
    block = out;
  }
  // The new block is whole before the old one goes: the texts may have come from it.
  FreeTexts();
  texts_ = block;
  rcvdAt_ = rcvdAt;
  remarksAt_ = remarksAt;
}

int CQsoData::SetCall(std::string_view text) {
  char call[kCallSize];
  int stored = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == 0 || c == ' ' || stored >= kCallSize - 1) break;
    if (c < 0x21 || c > 0x7F) continue;
    call[stored++] = ch;
  }
  StoreTexts({call, static_cast<std::size_t>(stored)}, GetSent(), GetRcvd(), GetOperator(), GetRemarks());
  return stored;
}

int CQsoData::SetSent(std::string_view text) {
  text = UpToNul(text);
  const std::size_t take = SjisSafeCutLength(text, kSentSize - 1);
  char sent[kSentSize];
  std::size_t out = 0;
  for (std::size_t i = 0; i < take; ++i) {
    if (i < 2 && text[i] == ' ') continue;
    sent[out++] = text[i];
  }
  StoreTexts(GetCall(), {sent, out}, GetRcvd(), GetOperator(), GetRemarks());
  return static_cast<int>(take);
}

int CQsoData::SetRcvd(std::string_view text) {
  const std::string_view rcvd = FieldText(text, kRcvdSize);
  StoreTexts(GetCall(), GetSent(), rcvd, GetOperator(), GetRemarks());
  return static_cast<int>(rcvd.size());
}

int CQsoData::SetOperator(std::string_view text) {
  const std::string_view op = FieldText(text, kOperatorSize);
  StoreTexts(GetCall(), GetSent(), GetRcvd(), op, GetRemarks());
  return static_cast<int>(op.size());
}

int CQsoData::SetRemarks(std::string_view text) {
  const std::string_view remarks = FieldText(text, kRemarksSize);
  StoreTexts(GetCall(), GetSent(), GetRcvd(), GetOperator(), remarks);
  return static_cast<int>(remarks.size());
}

std::string CQsoData::FormatLocalDate(int kind) const { return FormatDate(LocalFields(time_), kind); }
std::string CQsoData::FormatUtcDate(int kind) const { return FormatDate(UtcFields(time_), kind); }
std::string CQsoData::FormatLocalHhmm() const { return FormatHhmm(LocalFields(time_)); }
std::string CQsoData::FormatUtcHhmm() const { return FormatHhmm(UtcFields(time_)); }

std::string CQsoData::FormatQsoLine(bool utc, bool sentFirst, bool show18) const {
  const TimeFields f = utc ? UtcFields(time_) : LocalFields(time_);
  char head[32];
  std::snprintf(head, sizeof head, "%2d/%2d %02d%02d ", f.month, f.day, f.hour, f.minute);
  const char* first = sentFirst ? GetSent() : GetRcvd();
  const char* second = sentFirst ? GetRcvd() : GetSent();
  std::string line = head;
  line += Column(GetCall(), 11) + ' ';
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
  line += std::string(GetCall()) + ' ' + GetBandText(show18) + ' ' + GetModeText() + ' ';
  line += std::string(sentFirst ? GetSent() : GetRcvd()) + ' ' + (sentFirst ? GetRcvd() : GetSent());
  return line;
}

void CQsoData::Serialize(LogArchiveWriter& ar, char version) const {
  // The texts go into zero-filled fields laid out as in the file, one walk over the block.
  char fields[kCallSize + kSentSize + kRcvdSize + kOperatorSize + kRemarksSize] = {};
  const int sizes[] = {kCallSize, kSentSize, kRcvdSize, kOperatorSize, kRemarksSize};
  const char* text = texts_;
  std::size_t at = 0;
  for (const int size : sizes) {
    const std::size_t n = std::strlen(text);
    std::memcpy(fields + at, text, n);
    text += n + 1;
    at += static_cast<std::size_t>(size);
  }
  ar.Bytes(fields, kCallSize + kSentSize + kRcvdSize);
  ar.U16(mode_);
  ar.U16(band_);
  ar.U32(kTimeMarker);
  ar.I64(time_);
  ar.Bytes(fields + kCallSize + kSentSize + kRcvdSize, kOperatorSize);
  if (version > '5') {
    ar.U16(dupe_);
    ar.Bytes(fields + kCallSize + kSentSize + kRcvdSize + kOperatorSize, kRemarksSize);
  }
}

void CQsoData::Serialize(LogArchiveReader& ar, char version) {
  // Everything is read before anything is stored, so a record cut short changes nothing.
  const std::string_view call = FileFieldText(ar.Take(kCallSize));
  const std::string_view sent = FileFieldText(ar.Take(kSentSize));
  const std::string_view rcvd = FileFieldText(ar.Take(kRcvdSize));
  const ModeCode mode = ar.U16();
  const BandCode band = ar.U16();
  const std::uint32_t first = ar.U32();
  const std::int64_t time = first == kTimeMarker ? ar.I64() : static_cast<std::int32_t>(first);
  std::string_view op, remarks;
  std::uint16_t dupe = 0;
  if (IsVersionWithOperator(version)) op = FileFieldText(ar.Take(kOperatorSize));
  if (IsVersionWithRemarks(version)) {
    dupe = ar.U16();
    remarks = FileFieldText(ar.Take(kRemarksSize));
  }
  StoreTexts(call, sent, rcvd, op, remarks);
  mode_ = mode;
  band_ = band;
  time_ = time;
  dupe_ = dupe;
}

bool CQsoData::operator==(const CQsoData& o) const {
  // Equal texts make equal blocks: the NULs fall at the same places.
  const std::size_t size = BlockSize();
  return time_ == o.time_ && mode_ == o.mode_ && band_ == o.band_ && dupe_ == o.dupe_ && size == o.BlockSize() &&
         std::memcmp(texts_, o.texts_, size) == 0;
}

}  // namespace qbx
