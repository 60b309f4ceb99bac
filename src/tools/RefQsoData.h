// The past model's file refqsodata.dat in the program folder. All numbers little-endian:
// N (u16, at most 256), the largest count (u16), the QSOs counted (u16), N counts (u16), a
// 128-byte title padded with NUL bytes (no NUL when it has 128 bytes), 128 reserved zero
// bytes: 262 + 2N bytes in all.
#pragma once

#include <string>
#include <string_view>

#include "tools/RateCounts.h"

namespace qbx {

inline constexpr char kRefQsoDataFileName[] = "refqsodata.dat";
inline constexpr std::size_t kRefQsoDataFixedBytes = 262;
// The longest file a reader needs to look at (N = 256).
inline constexpr std::size_t kRefQsoDataMaxBytes = kRefQsoDataFixedBytes + 2 * kRateBuckets;

// The file's bytes for a model (N above 256 is written as 256; the title cut at 128 bytes
// without splitting a double-byte character).
std::string EncodeRateModel(const RateModel& model);

// Reads the file's bytes into the model. A stored N above 256 refuses the whole file (false,
// the model untouched). Otherwise the counts are emptied and read; fields the bytes do not
// reach keep their earlier values (the counts they do not reach stay 0); the reserved bytes
// are not read.
bool DecodeRateModel(std::string_view bytes, RateModel& model);

enum class RateModelFileResult { kOk, kCannotOpen, kRefused };

// The model file in the folder (its name matched case-insensitively): read at most the
// longest valid length. A missing file, one that is not a regular file or cannot be read gives
// kCannotOpen, an N above 256 kRefused; the model is untouched in both cases.
RateModelFileResult ReadRateModelFile(const std::string& folder, RateModel& model);
// Creates or replaces the file through a temporary; false (the old file untouched) on failure.
bool WriteRateModelFile(const std::string& folder, const RateModel& model);

}  // namespace qbx
