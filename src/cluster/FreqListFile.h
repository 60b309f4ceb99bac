// The saved frequency list, qsolist.dat in the program folder: an int32 count (the table's,
// row 0 included) and count - 1 packed records of 167 bytes, little-endian. Row 0 is not
// stored; "CQ Freq" does not come back; the alternate-CQ sides come from their markers.
#pragma once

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

struct FreqListFileResult {
  bool ok = true;
  std::string message;  // CP932; empty when nothing is to be said
};

// Reads the file of the folder into a table that holds only row 0: the records after the
// drops; a bad file leaves row 0 alone. Both alternate-CQ sides are set from the markers.
FreqListFileResult ReadFrequencyList(const std::string& folder, FreqListTable& table);
// Writes the table (more than row 0) through a temporary file; a table of row 0 alone
// deletes the file.
FreqListFileResult WriteFrequencyList(const std::string& folder, const FreqListTable& table);

}  // namespace qbx
