// The column spacing of the list windows (CDlgUsertestxpitch without its window): by contest,
// the number edited, its key, default, range and label. Contest 14 edits the column width of
// the user-defined list, 16 that of the user-defined list with points, every other contest
// the offset added to the fixed widths of both list windows.
#pragma once

namespace qbx {

class IniStore;

struct ColumnSpacingRow {
  const char* key;    // in [Settings]
  int defaultValue;
  int min, max;
  const char* label;  // UTF-8
};

const ColumnSpacingRow& ColumnSpacingRowOf(int contest);
// The stored value (the default when the key is missing).
int ReadColumnSpacing(const IniStore& ini, int contest);
// Writes the value to the contest's key (the dialog's range keeps it in bounds).
void WriteColumnSpacing(IniStore& ini, int contest, int value);

// The pitch and offset keys the list windows read.
int ReadUserTestPitch(const IniStore& ini);        // [Settings] usertestxpitch, 8
int ReadUserTestPointPitch(const IniStore& ini);   // [Settings] usertestpointxpitch, 11
int ReadUserTestPitchOffset(const IniStore& ini);  // [Settings] usertestxpitchoffset, 0

}  // namespace qbx
