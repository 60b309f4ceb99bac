/*
 * Stores a rate model in a small binary file and reads it back. The layout is three 16-bit numbers
 * (used, maximum, total), the counts in use, a zero-padded title field and 128 zero bytes.
 * Encoding writes it in full, while decoding also accepts a file that stops early.
 */
#include "tools/RefQsoData.h"

#include <algorithm>
#include <fstream>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

void PutU16(std::string& out, int value) {
  // Values are held to 16 bits rather than wrapped, 70000 becoming 65535, and written low byte
  // first: 300 gives 2C 01.
  const int v = std::clamp(value, 0, 0xFFFF);
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

int U16At(std::string_view bytes, std::size_t at) {
  // The caller must make sure that at + 1 is inside the bytes. The casts stop a signed char from
  // turning bytes above 7F negative.
  return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::string ModelPath(const std::string& folder) {
  // An existing file is used under whatever letter case it has, so writing replaces it instead of
  // adding a second one.
  if (std::optional<std::string> found = FindFileNoCase(folder, kRefQsoDataFileName)) return *found;
  return JoinPath(folder, kRefQsoDataFileName);
}

}  // namespace

std::string EncodeRateModel(const RateModel& model) {
  const int n = std::clamp(model.used, 0, kRateBuckets);
  std::string out;
  out.reserve(kRefQsoDataFixedBytes + 2 * static_cast<std::size_t>(n));
  PutU16(out, n);
  PutU16(out, model.maximum);
  PutU16(out, model.total);
  for (int i = 0; i < n; ++i) PutU16(out, model.counts[i]);
  std::string title = CutCp932(model.title, kRateTitleBytes);
  title.resize(kRateTitleBytes, '\0');
  out += title;
  out.append(128, '\0');
  return out;
}

bool DecodeRateModel(std::string_view bytes, RateModel& model) {
  if (bytes.size() < 2) return true;  // nothing reached: every field keeps its value
  const int n = U16At(bytes, 0);
  // Refused before any field changes; the limit also keeps the loop below inside the counts array.
  if (n > kRateBuckets) return false;
  model.used = n;
  model.counts.fill(0);
  if (bytes.size() >= 4) model.maximum = U16At(bytes, 2);
  if (bytes.size() >= 6) model.total = U16At(bytes, 4);
  for (int i = 0; i < n; ++i) {
    const std::size_t at = 6 + 2 * static_cast<std::size_t>(i);
    // A short file leaves the remaining counts 0: 10 bytes with n = 5 supply two counts, and the
    // title stays as it was.
    if (at + 2 > bytes.size()) break;
    model.counts[i] = static_cast<std::uint16_t>(U16At(bytes, at));
  }
  const std::size_t titleAt = 6 + 2 * static_cast<std::size_t>(n);
  if (titleAt < bytes.size()) {
    std::string_view title = bytes.substr(titleAt, kRateTitleBytes);
    // Without a zero byte find gives npos, and min then keeps the full field.
    title = title.substr(0, std::min(title.size(), title.find('\0')));
    model.title = CutCp932(title, title.size());
  }
  return true;
}

RateModelFileResult ReadRateModelFile(const std::string& folder, RateModel& model) {
  const std::string path = ModelPath(folder);
  // Only a regular file is opened (a folder or a pipe is not a model).
  if (!FileIdentityOf(path)) return RateModelFileResult::kCannotOpen;
  std::ifstream in(path, std::ios::binary);
  if (!in) return RateModelFileResult::kCannotOpen;
  std::string bytes(kRefQsoDataMaxBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Reaching the end before the buffer is full is normal and sets no bad bit; gcount then gives
  // the true length.
  if (in.bad()) return RateModelFileResult::kCannotOpen;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return DecodeRateModel(bytes, model) ? RateModelFileResult::kOk : RateModelFileResult::kRefused;
}

bool WriteRateModelFile(const std::string& folder, const RateModel& model) {
  return WriteFileAtomic(ModelPath(folder), EncodeRateModel(model));
}

}  // namespace qbx
