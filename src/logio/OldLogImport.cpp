/*
 * Reads the old binary log, which stores each field of all QSOs as one array. ParseOldLog works
 * out where every array starts, checks the size once, then sorts the times and gathers each QSO
 * from the same position in all the arrays.
 */
#include "logio/OldLogImport.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "app/BandCode.h"
#include "dupe/CtyDatShellSort.h"

namespace qbx {

bool IsLg1Path(std::string_view path) {
  if (path.size() < 4 || path[path.size() - 4] != '.') return false;
  const std::string_view ext = path.substr(path.size() - 3);
  return ext == "lg1" || ext == "LG1";
}

std::string OldLogImportedPath(const std::string& path) {
  std::string renamed = path;
  // Only the last character counts: "A.lg2" becomes "A.lg8", and any other ending is left as it
  // is.
  if (!renamed.empty() && (renamed.back() == '1' || renamed.back() == '2')) renamed.back() = '8';
  return renamed;
}

namespace {

// A zero-terminated text of at most size bytes.
std::string_view FieldText(std::string_view field) {
  // A field filled to its full width has no zero byte and is taken whole.
  const std::size_t end = field.find('\0');
  return end == std::string_view::npos ? field : field.substr(0, end);
}

}  // namespace

std::size_t OldLogClaimedQsos(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  return static_cast<unsigned char>(bytes[0]) | (std::size_t{static_cast<unsigned char>(bytes[1])} << 8);
}

bool ParseOldLog(std::string_view bytes, bool lg1, QsoList& out) {
  if (bytes.size() < 2) return false;
  const auto u8 = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const std::size_t n = u8(0) | (std::size_t{u8(1)} << 8);
  const std::size_t exchange = lg1 ? 15 : 30;
  // Each array starts where the one before ends. With n = 2 and 15-byte exchanges the starts are
  // 2, 10, 50, 80, 110 and 112, so the file needs at least 114 bytes.
  const std::size_t timesAt = 2;
  const std::size_t callsAt = timesAt + n * 4;
  const std::size_t sentAt = callsAt + n * 20;
  const std::size_t rcvdAt = sentAt + n * exchange;
  const std::size_t modesAt = rcvdAt + n * exchange;
  const std::size_t bandsAt = modesAt + n;
  // This one check covers every read below, so it must stay ahead of them. Extra bytes at the end
  // are accepted, and a count of 0 succeeds with nothing appended.
  if (bytes.size() < bandsAt + n) return false;

  std::vector<std::int64_t> times(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t at = timesAt + i * 4;
    const std::uint32_t raw = u8(at) | (std::uint32_t{u8(at + 1)} << 8) | (std::uint32_t{u8(at + 2)} << 16) |
                              (std::uint32_t{u8(at + 3)} << 24);
    // The cast to 32 signed bits keeps times before 1970 negative: four FF bytes give -1, not
    // 4294967295.
    times[i] = static_cast<std::int32_t>(raw);
  }
  std::vector<std::int64_t> sorted;
  std::vector<int> index;
  ShellSortTimes(times, sorted, index);
  // The index is read from 1 to n, but its entries are positions counted from 0.
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t i = static_cast<std::size_t>(index[k]);
    CQsoData q;
    q.SetTime(times[i]);
    q.SetCall(FieldText(bytes.substr(callsAt + i * 20, 20)));
    q.SetSent(FieldText(bytes.substr(sentAt + i * exchange, exchange)));
    q.SetRcvd(FieldText(bytes.substr(rcvdAt + i * exchange, exchange)));
    // Signed bytes; a code no band or mode has (a damaged file) files the QSO on code 0.
    const int mode = static_cast<signed char>(bytes[modesAt + i]);
    const int band = static_cast<signed char>(bytes[bandsAt + i]);
    q.SetMode(mode < 0 ? 0u : static_cast<unsigned>(mode));
    q.SetBand(band < 0 || band >= kBandCount ? 0u : static_cast<unsigned>(band));
    out.push_back(std::move(q));
  }
  return true;
}

}  // namespace qbx
