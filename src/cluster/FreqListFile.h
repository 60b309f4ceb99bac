// The saved frequency list, qsolist.dat in the program folder: an int32 count (the table's,
// row 0 included) and count - 1 packed records of 167 bytes, little-endian. Row 0 is not
// stored; "CQ Freq" does not come back; the alternate-CQ sides come from their markers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cluster/FreqListTable.h"

namespace qbx {

inline constexpr std::size_t kFreqListRecordSize = 167;
inline constexpr char kFreqListFileName[] = "qsolist.dat";

// The file's bytes for entries 1..count-1 of the table.
std::string EncodeFreqList(const FreqListTable& table);
// The entries of a file's bytes, or false when the file is bad (count outside 1..2047, a
// field out of range, fewer bytes than the count announces); then entries is empty.
bool DecodeFreqList(std::string_view bytes, std::vector<FreqListEntry>& entries);

// The largest file a table can come from: the count and 2046 records.
inline constexpr std::uintmax_t kFreqListMaxFileBytes = 4 + (kFreqListMaxCount - 1) * kFreqListRecordSize;

struct FreqListFileResult {
  bool ok = true;       // reading: false when a file is there and was refused
  std::string message;  // CP932; empty when nothing is to be said
};

// Reads the file of the folder into a table that holds only row 0: the records after the
// drops; a bad file leaves row 0 alone. Both alternate-CQ sides are set from the markers.
// Only a regular file (or a link to one) is opened, and only when its size fits the table:
// a folder, a FIFO or a device of that name, and a file larger than kFreqListMaxFileBytes, are
// refused unread.
FreqListFileResult ReadFrequencyList(const std::string& folder, FreqListTable& table);
// Writes the table (more than row 0) through a temporary file; a table of row 0 alone
// deletes the file, when it is a regular file (a folder, FIFO or link of that name stays).
FreqListFileResult WriteFrequencyList(const std::string& folder, const FreqListTable& table);
// Writes the table to that path (through a temporary file), whatever its row count.
FreqListFileResult WriteFrequencyListTo(const std::string& path, const FreqListTable& table);
// True when the list may replace what the folder holds under the file's name: nothing, or a
// regular file (also through a link); never a folder, FIFO or device.
bool FrequencyListReplaceable(const std::string& folder);
// The first name "qsolist-N.dat" (N from 1) that nothing in the folder has yet.
std::string FreshFrequencyListPath(const std::string& folder);

}  // namespace qbx
