// The .ur file: the per-band fixed parts of the sent exchange, 23 records of 30 bytes (band
// code order, 1.9 MHz first, 136 kHz last), each a text of at most 29 bytes padded with NUL
// bytes. No header, no line ends.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/BandCode.h"

namespace qbx {

constexpr std::size_t kUrRecordBytes = 30;
constexpr std::size_t kUrFileBytes = kUrRecordBytes * kBandCount;  // 690

using UrTexts = std::array<std::string, kBandCount>;

// The file's bytes; each text is cut to 29 bytes (never half a double-byte character).
std::string EncodeUrFile(const UrTexts& texts);
// Each record is read up to its first NUL but never past its own 30 bytes. A short file
// gives its full records, the bytes of a partial one, and empty texts for the rest.
UrTexts DecodeUrFile(std::string_view bytes);

// Write through a temporary file and rename; false when the file could not be written (an
// existing file is then untouched).
bool SaveUrFile(const std::string& path, const UrTexts& texts);
// nullopt when the file cannot be read.
std::optional<UrTexts> LoadUrFile(const std::string& path);

}  // namespace qbx
