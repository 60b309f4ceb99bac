// One logged contact. Texts are CP932 bytes, NUL-terminated, no longer than their fields in
// the log file (call 20, sent 30, rcvd 30, operator 20, remarks 50, each with its NUL).
//
// Storage: a log holds tens of thousands of these, so a record keeps its five texts in one
// heap block, back to back with their NULs (call, sent, rcvd, operator, remarks), and finds
// them by one-byte offsets. A record whose texts are all empty holds no block. A setter
// builds a new block and frees the old one: a text pointer taken from a record is good only
// until that record's next text setter, assignment or read.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/LogArchive.h"
#include "app/ModeCode.h"

namespace qbx {

class CQsoData {
 public:
  static constexpr int kCallSize = 20;
  static constexpr int kSentSize = 30;
  static constexpr int kRcvdSize = 30;
  static constexpr int kOperatorSize = 20;
  static constexpr int kRemarksSize = 50;
  // Bytes the writer produces for one record under a version character (116 or 168).
  static int SerializedSize(char version);

  CQsoData();
  CQsoData(const CQsoData& o);
  // The moved-from record is left empty (as a new one).
  CQsoData(CQsoData&& o) noexcept;
  CQsoData& operator=(const CQsoData& o);
  CQsoData& operator=(CQsoData&& o) noexcept;
  ~CQsoData();

  // Copies the call sign: stops at NUL, a blank or after 19 characters; bytes outside
  // 0x21-0x7F are skipped. Returns the number of characters stored.
  int SetCall(std::string_view text);
  // Takes at most 29 source bytes (never half a double-byte character); a blank in the first
  // or second source position is dropped. Returns the source bytes consumed.
  int SetSent(std::string_view text);
  // Copy at most 29 / 19 / 49 bytes up to the NUL (never half a double-byte character).
  // Return the bytes copied.
  int SetRcvd(std::string_view text);
  int SetOperator(std::string_view text);
  int SetRemarks(std::string_view text);
  void SetMode(unsigned code) { mode_ = static_cast<ModeCode>(code & 0xFFFF); }
  void SetBand(unsigned code) { band_ = static_cast<BandCode>(code & 0xFFFF); }
  // Stores 1 when the value is 1, else 0; returns the stored value.
  int SetDupeFlag(int value) { dupe_ = value == 1 ? 1 : 0; return dupe_; }
  void SetTime(std::int64_t utcSeconds) { time_ = utcSeconds; }

  const char* GetCall() const { return texts_; }
  const char* GetSent() const { return After(texts_); }
  const char* GetRcvd() const { return texts_ + rcvdAt_; }
  const char* GetOperator() const { return After(GetRcvd()); }
  const char* GetRemarks() const { return texts_ + remarksAt_; }
  ModeCode GetMode() const { return mode_; }
  BandCode GetBand() const { return band_; }
  int GetDupeFlag() const { return dupe_; }
  std::int64_t GetTime() const { return time_; }

  // "*" for a zero-point QSO, else "".
  const char* GetDupeMark() const { return dupe_ == 1 ? "*" : ""; }
  const char* GetBandText(bool show18) const { return BandText(band_, show18); }
  const char* GetModeText() const { return ModeText(mode_); }
  // Kind 1 "yy/m/d", kind 2 "yyyy/m/d", other kinds "m/d".
  std::string FormatLocalDate(int kind) const;
  std::string FormatUtcDate(int kind) const;
  // "hhmm".
  std::string FormatLocalHhmm() const;
  std::string FormatUtcHhmm() const;
  // Fixed-width list line: date, time, call, band, mode, then the exchanges (sent first when
  // sentFirst is set).
  std::string FormatQsoLine(bool utc, bool sentFirst, bool show18) const;
  // The same values separated by single blanks, no column widths.
  std::string FormatQsoLinePlain(bool utc, bool sentFirst, bool show18) const;

  // Writes the record in the layout of a log file of the given version character: each text
  // at its field's full width, padded with zero bytes.
  void Serialize(LogArchiveWriter& ar, char version) const;
  // Reads one record; throws LogArchiveEof when the data ends inside it (the record is then
  // left as it was).
  void Serialize(LogArchiveReader& ar, char version);

  bool operator==(const CQsoData& o) const;

 private:
  // The texts of a record without texts: five NULs, never freed.
  static constexpr char kNoTexts[5] = {};
  static constexpr std::uint8_t kNoTextsRcvdAt = 2;
  static constexpr std::uint8_t kNoTextsRemarksAt = 4;

  // The text that follows a text in the block.
  static const char* After(const char* text) { return text + std::strlen(text) + 1; }
  // Bytes of the block: the five texts and their NULs.
  std::size_t BlockSize() const;
  // Makes a new block of the five texts (none holds a NUL; each fits its field) and frees
  // the old one. The texts may lie in the old block.
  void StoreTexts(std::string_view call, std::string_view sent, std::string_view rcvd, std::string_view op,
                  std::string_view remarks);
  void FreeTexts();

  std::int64_t time_ = 0;
  const char* texts_ = kNoTexts;
  ModeCode mode_ = 0;
  BandCode band_ = 0;
  std::uint16_t dupe_ = 0;
  std::uint8_t rcvdAt_ = kNoTextsRcvdAt;
  std::uint8_t remarksAt_ = kNoTextsRemarksAt;
};

}  // namespace qbx
