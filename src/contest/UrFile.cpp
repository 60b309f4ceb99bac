/*
 * Converts the per-band texts to and from fixed-size records, where a band's position alone
 * identifies it, and moves those bytes to and from disk.
 */
#include "contest/UrFile.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

std::string EncodeUrFile(const UrTexts& texts) {
  // Starting from all NUL bytes supplies the padding, and the 29-byte cut leaves each record at
  // least one NUL.
  std::string bytes(kUrFileBytes, '\0');
  for (int band = 0; band < kBandCount; ++band) {
    const std::string text = CutCp932(texts[band], kUrRecordBytes - 1);
    bytes.replace(band * kUrRecordBytes, text.size(), text);
  }
  return bytes;
}

UrTexts DecodeUrFile(std::string_view bytes) {
  UrTexts texts;
  for (int band = 0; band < kBandCount; ++band) {
    const std::size_t start = band * kUrRecordBytes;
    if (start >= bytes.size()) break;
    // substr shortens the last record of a short file: with 70 bytes, band 2 gets the 10 bytes
    // from 60 on.
    std::string_view record = bytes.substr(start, kUrRecordBytes);
    const std::size_t nul = record.find('\0');
    if (nul != std::string_view::npos) record = record.substr(0, nul);
    texts[band] = std::string(record);
  }
  return texts;
}

bool SaveUrFile(const std::string& path, const UrTexts& texts) {
  return WriteFileAtomic(path, EncodeUrFile(texts));
}

std::optional<UrTexts> LoadUrFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return DecodeUrFile(*bytes);
}

}  // namespace qbx
