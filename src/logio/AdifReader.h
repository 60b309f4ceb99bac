// Reading ADIF as one stream of fields: each value is taken by its declared length whatever
// bytes it holds (CR and LF included), and a record ends at EOR wherever the line breaks
// fall, so a record spread over many lines, several records on one line and long records
// all come through. Field names are upper-cased.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

struct AdifField {
  std::string name;   // upper case
  std::string value;  // exactly the declared bytes
};
using AdifRecordFields = std::vector<AdifField>;

// The next field from pos: 1 with its name and value ("<EOR>" and "<EOH>" come back with an
// empty value), pos then after the value; 0 when no whole field is left (the text ends, or
// a value is cut short by the end of the text).
int NextAdifField(std::string_view text, std::size_t& pos, std::string& name, std::string& value);

// The same step without copies: the name as written (not upper-cased) and the value as
// views into the text.
int NextAdifFieldView(std::string_view text, std::size_t& pos, std::string_view& name, std::string_view& value);

// The name upper-cased (ASCII letters only) into `out`.
void UpperAdifName(std::string_view name, std::string& out);

// 1 when the text holds "<eoh>" or "<eor>" (either case), else 0.
int HasAdifRecordEnd(std::string_view text);

// The text up to its first CR or LF.
std::string_view CutAtLineEnd(std::string_view text);

// The records of a whole file: the fields before EOH are the header and are dropped; every
// EOR closes a record; fields after the last EOR (a record cut short) are not returned.
std::vector<AdifRecordFields> AdifRecordsOf(std::string_view text);

// Where the records of a file end. complete: the whole records (each closed by EOR). stopped:
// reading ends at a broken record before the end of the file: one cut short by the end (its
// EOR, a field's ">" or a value's bytes missing), one whose length has more than 9 digits, or
// one whose value runs over the end of its record (it holds an "<EOR>" or "<EOH>" tag).
// record: that record's number (from 1); offset: where it begins (its first field's "<").
struct AdifStreamEnd {
  std::size_t complete = 0;
  bool stopped = false;
  std::size_t record = 0;
  std::size_t offset = 0;
};
AdifStreamEnd ScanAdifStream(std::string_view text);

// The value of a field of the record, or empty.
std::string_view AdifValue(const AdifRecordFields& record, std::string_view name);

}  // namespace qbx
