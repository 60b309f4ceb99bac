/*
 * Saves the frequency list to disk and loads it back. Saving packs the table's entries after row 0
 * into one byte string and passes it to an atomic file write. Loading checks the file's type and
 * size, decodes every record into a separate vector, and appends to the table only if the whole
 * file is valid, so a bad file never leaves a half-loaded list. Encoder and decoder share one
 * fixed byte layout and must change together.
 */
#include "cluster/FreqListFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

template <typename T>
void Put(std::string& out, T value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  // The file is little-endian, as the machines that run the program.
  out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

// Writes exactly size bytes. The text is cut to size - 1 first, so at least one zero byte ends the
// field, and the cut goes through the CP932 helper because a plain cut could split a two-byte
// character.
void PutText(std::string& out, const std::string& text, std::size_t size) {
  std::string cut = CutCp932(text, size - 1);
  cut.resize(size, '\0');
  out += cut;
}

template <typename T>
T Get(std::string_view bytes, std::size_t at) {
  T value;
  // Copied rather than cast: fields are packed, so a double at record offset 15 is not aligned for
  // direct access.
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

// Stops at the first zero byte, or after size - 1 bytes when there is none. The caller must have
// checked that the field lies inside bytes.
std::string GetText(std::string_view bytes, std::size_t at, std::size_t size) {
  std::string_view field = bytes.substr(at, size - 1);
  const std::size_t nul = field.find('\0');
  if (nul != std::string_view::npos) field = field.substr(0, nul);
  return CutCp932(field, size - 1);
}

const char kBadFile[] =
    "周波数リストファイル[qsolist.dat]が異常かもしくはバージョンが変わったので読込みを中止しました";
const char kCannotOpen[] = "file qsolist.datが開けません";

}  // namespace

std::string EncodeFreqList(const FreqListTable& table) {
  std::string out;
  const int count = table.Count();
  out.reserve(4 + kFreqListRecordSize * static_cast<std::size_t>(count > 1 ? count - 1 : 0));
  Put<std::int32_t>(out, count);
  for (int i = 1; i < count; ++i) {
    const FreqListEntry& e = table.Entry(i);
    // The order and widths from here on are the file format: 15+8+2+4+8+4+4+30+4+30+4+50+4 = 167
    // bytes. The decoder reads the same fields at fixed offsets.
    PutText(out, e.call, 15);
    Put<double>(out, e.frequency);
    Put<std::uint16_t>(out, e.mode);
    Put<std::int32_t>(out, e.rig);
    Put<std::int64_t>(out, e.time);
    Put<std::int32_t>(out, e.worked);
    Put<std::int32_t>(out, e.antenna);
    PutText(out, e.exchange, 30);
    Put<std::int32_t>(out, e.reserved);
    PutText(out, e.multiplier, 30);
    Put<std::int32_t>(out, e.session);
    PutText(out, e.remark, 50);
    Put<std::int32_t>(out, e.fresh);
  }
  return out;
}

bool DecodeFreqList(std::string_view bytes, std::vector<FreqListEntry>& entries) {
  entries.clear();
  if (bytes.size() < 4) return false;
  const auto count = Get<std::int32_t>(bytes, 0);
  // Checked before the subtraction below: a count of 0 would turn into a huge record number once
  // cast to size_t.
  if (count < 1 || count > kFreqListMaxCount) return false;
  const std::size_t records = static_cast<std::size_t>(count - 1);
  // A count of 3 means 2 records, so at least 4 + 2 * 167 = 338 bytes. Extra bytes at the end are
  // ignored.
  if (bytes.size() < 4 + records * kFreqListRecordSize) return false;
  // Filled apart from the caller's vector, so a bad value in a late record still leaves entries
  // empty.
  std::vector<FreqListEntry> out;
  out.reserve(records);
  for (std::size_t r = 0; r < records; ++r) {
    const std::size_t at = 4 + r * kFreqListRecordSize;
    FreqListEntry e;
    e.call = GetText(bytes, at, 15);
    e.frequency = Get<double>(bytes, at + 15);
    // Not a number is as bad as a negative frequency or one above every band.
    if (!(e.frequency >= 0 && e.frequency < kFreqListTopMhz)) return false;
    // The bucket is not stored; it is worked out again from the frequency.
    e.bucket = FreqBucket(e.frequency);
    e.mode = Get<std::uint16_t>(bytes, at + 23);
    if (e.mode != kFreqListNoMode && e.mode > 25) return false;
    e.rig = Get<std::int32_t>(bytes, at + 25);
    if (e.rig < 0 || e.rig > 4) return false;
    e.time = Get<std::int64_t>(bytes, at + 29);
    e.worked = Get<std::int32_t>(bytes, at + 37);
    if (e.worked != 0 && e.worked != 1) return false;
    e.antenna = Get<std::int32_t>(bytes, at + 41);
    e.exchange = GetText(bytes, at + 45, 30);
    e.reserved = Get<std::int32_t>(bytes, at + 75);
    e.multiplier = GetText(bytes, at + 79, 30);
    e.session = Get<std::int32_t>(bytes, at + 109);
    if (e.session < -1 || e.session > 9) return false;
    e.remark = GetText(bytes, at + 113, 50);
    e.fresh = Get<std::int32_t>(bytes, at + 163);
    if (e.fresh != 0 && e.fresh != 1) return false;
    out.push_back(std::move(e));
  }
  entries = std::move(out);
  return true;
}

FreqListFileResult ReadFrequencyList(const std::string& folder, FreqListTable& table) {
  FreqListFileResult result;
  // Done before the file is looked for, so a missing or refused file also ends with row 0 alone.
  table.TruncateTo(1);
  const std::optional<std::string> path = FindFileNoCase(folder, kFreqListFileName);
  if (path) {
    std::vector<FreqListEntry> entries;
    // Only a regular file the table can hold is read: a FIFO would never end, a device never
    // stop giving, and a larger file cannot be a list.
    const std::optional<std::string> bytes =
        ReadRegularFile(*path, static_cast<std::int64_t>(kFreqListMaxFileBytes));
    // errno is kept at once, before later calls can change it. EFBIG means the file is over the
    // size limit and is reported as a bad list, not as a failed open.
    const int why = bytes ? 0 : errno;
    if (why == EFBIG) {
      result.ok = false;
      result.message = J(kBadFile);
    } else if (!bytes) {
      result.ok = false;
      result.message = WithSystemReason(J(kCannotOpen), why);
    } else if (!DecodeFreqList(*bytes, entries)) {
      result.ok = false;
      result.message = J(kBadFile);
    } else {
      for (const FreqListEntry& e : entries) {
        // With noDupeOnly set to 1, stations already worked are left out of the table, though the
        // file still holds them.
        if (table.Settings().noDupeOnly == 1 && e.worked == 1) continue;
        if (e.call == "CQ Freq") continue;
        table.AppendLoaded(e);
      }
    }
  }
  // Runs whatever happened above, so a side without a marker gets -1 for rig and frequency and
  // keeps nothing from an earlier list.
  for (int side = 1; side <= 2; ++side) {
    AltCqSlot& slot = table.altCq[side - 1];
    if (!table.FindCqMarker(side, slot)) {
      slot.rig = -1;
      slot.frequency = -1.0;
    }
  }
  return result;
}

FreqListFileResult WriteFrequencyList(const std::string& folder, const FreqListTable& table) {
  FreqListFileResult result;
  const std::optional<std::string> found = FindFileNoCase(folder, kFreqListFileName);
  // A file found under another letter case is written under its own name, so no second list
  // appears beside it.
  const std::string path = found ? *found : JoinPath(folder, kFreqListFileName);
  if (table.Count() <= 1) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link is not taken for a regular file and
    // stays.
    if (found && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
      std::filesystem::remove(path, ec);
    return result;
  }
  return WriteFrequencyListTo(path, table);
}

FreqListFileResult WriteFrequencyListTo(const std::string& path, const FreqListTable& table) {
  FreqListFileResult result;
  if (!WriteFileAtomic(path, EncodeFreqList(table))) {
    result.ok = false;
    result.message = WithSystemReason(J(kCannotOpen), errno);
  }
  return result;
}

bool FrequencyListReplaceable(const std::string& folder) {
  const std::optional<std::string> found = FindFileNoCase(folder, kFreqListFileName);
  std::error_code ec;
  // status follows links, unlike the check before the deletion above, so a link to a regular file
  // counts as replaceable.
  return !found || std::filesystem::is_regular_file(std::filesystem::status(*found, ec));
}

std::string FreshFrequencyListPath(const std::string& folder) {
  for (int n = 1;; ++n) {
    const std::string name = "qsolist-" + std::to_string(n) + ".dat";
    std::error_code ec;
    // The second check also sees a symbolic link whose target is gone, so its name is not handed
    // out.
    if (!FindFileNoCase(folder, name) && !std::filesystem::exists(std::filesystem::symlink_status(JoinPath(folder, name), ec)))
      return JoinPath(folder, name);
  }
}

}  // namespace qbx
