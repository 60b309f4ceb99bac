// Page counts, layout units and the print fonts of a job.
#pragma once

#include <cstdint>

#include "print/PrintCanvas.h"
#include "print/PrintJob.h"

namespace qbx {

class IniStore;

inline constexpr int kListRowsPerPage = 50;

// Pages of the log list and the dupe check list: (count - 1) / 50 + 1, at least 1.
int ListPageCount(std::int64_t qsoCount);

// Units from the print scale (percent) and the device resolution: one layout unit is
// scale/2500 inch, one point scale/7200 inch; the divisions truncate. The offsets, held in
// layout units, become device pixels.
void ApplyPrintUnits(PrintJobState& job, int scale, int dpiX, int dpiY);

// [Print] PrintScale as an integer (the stored text's leading number; 93 by default).
int ReadPrintScale(const IniStore& ini);

// The data font ([Font] FontPrint ...) or the form font ([Font] FontPrePrint ...) with its
// point size times the point unit as cell height.
PrintFont ReadPrintFont(const IniStore& ini, bool data, int pointUnit);

}  // namespace qbx
