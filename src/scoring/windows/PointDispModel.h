// What the score window draws and copies, without Qt: the sheet's rows at their pixel rows,
// the score line and the lines after it a third of a row lower, the target line, the contest
// notes (drawn, not copied), the output-limit warning, the plain-text copy and the caption.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/windows/ScoreSheet.h"

namespace qbx {

struct EntrySettings;

enum class PointColour {
  kNormal,   // [TextColor] PointNor
  kPoint,    // [TextColor] PointPoint
  kWarning,  // pure red
};

struct PointDispLine {
  std::string text;  // CP932
  int y = 0;
  PointColour colour = PointColour::kNormal;
  bool small = false;  // drawn with a font of 7/10 of the height
  bool operator==(const PointDispLine&) const = default;
};

struct PointDispInput {
  int contest = 0;
  int lineHeight = 13;
  std::int64_t targetPoint = 0;   // 0 or less: no target
  std::string excluded;           // ListExcludedModesAndBands ("" when nothing is switched off)
  std::string officialName;       // CP932; "" until one is chosen
  std::string firstQsoYear;       // the year of the log's first QSO (the current year for none)
};

struct PointDispPaint {
  std::vector<PointDispLine> lines;
  std::string text;     // the plain-text copy, lines ended by CR LF (CP932)
  std::string caption;  // CP932
};

PointDispPaint PaintPointDisp(const ScoreSheet& sheet, const PointDispInput& in);

// The modes and then the bands the output limit switches off, each name followed by a blank
// (modes in the window's order, 136 kHz first among the bands). 1 when any, else 0.
int ListExcludedModesAndBands(const EntrySettings& entry, bool show18, std::string& out);

// The heading of "文字コピー(Call,Contest名付)" before the copied text; year 0: a log without
// QSOs (no year in the heading).
std::string PointCopyHeading(const std::string& ownCall, int year, const std::string& contestName);

}  // namespace qbx
