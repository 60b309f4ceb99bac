// The 163-byte QSO record of a QS frame: call 20, sent 30, received 30 (texts NUL-terminated),
// mode and band as two digits each, the UTC time as eight hexadecimal digits (its low 32 bits),
// operator 20, the dupe flag as one digit and remarks 50.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/QsoData.h"

namespace qbx {

struct SubOpRecordLayout {
  static constexpr std::size_t kCall = 0;
  static constexpr std::size_t kSent = 20;
  static constexpr std::size_t kRcvd = 50;
  static constexpr std::size_t kMode = 80;
  static constexpr std::size_t kBand = 82;
  static constexpr std::size_t kTime = 84;
  static constexpr std::size_t kOperator = 92;
  static constexpr std::size_t kDupe = 112;
  static constexpr std::size_t kRemarks = 113;
};

// The record of one logged QSO (163 bytes).
std::string EncodeSubOpQsoRecord(const CQsoData& qso);

// The QSO a received record holds; nullopt with a reason when the record is not whole or a
// field does not hold what it must (mode 00-25, band 00-22, eight hexadecimal digits). Text
// fields are read up to their NUL or their width less one, never splitting a double-byte
// character. The time comes back as the 32-bit value the wire carries.
std::optional<CQsoData> DecodeSubOpQsoRecord(std::string_view record, std::string* reason = nullptr);

}  // namespace qbx
