/*
 * Turns an analysis table into clipboard text or CSV. Both writers walk the rows up to copyRows,
 * put the block titles of a row before it, and cut each cell to cellMax before padding or quoting
 * it.
 */
#include "tools/AnalysisGrid.h"

#include "platform/Cp932.h"

namespace qbx {

std::string PadLeft(const std::string& text, std::size_t width) {
  // This test must come first, because the unsigned subtraction below would wrap for a longer
  // text.
  if (text.size() >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

namespace {

void AppendTitles(const AnalysisGrid& grid, std::size_t row, std::string& out, bool quoted) {
  for (const auto& [at, text] : grid.blockTitles) {
    // Several titles may share one row index; they are written in list order.
    if (at != row) continue;
    out += quoted ? "\"" + text + "\"" : text;
    out += "\r\n";
  }
}

std::size_t CopiedColumns(const AnalysisGrid& grid, const std::vector<std::string>& row) {
  return grid.copyColumns < row.size() ? grid.copyColumns : row.size();
}

}  // namespace

std::string GridText(const AnalysisGrid& grid, const GridTextForm& form) {
  std::string out = grid.title.empty() ? std::string() : grid.title + "\r\n";
  for (std::size_t r = 0; r < grid.copyRows && r < grid.rows.size(); ++r) {
    AppendTitles(grid, r, out, false);
    const auto& row = grid.rows[r];
    const std::size_t n = CopiedColumns(grid, row);
    for (std::size_t c = 0; c < n; ++c) {
      const std::string cell = CutCp932(row[c], form.cellMax);
      if (c == 0) {
        out += PadLeft(cell, form.headWidth);
        if (form.headBlank) out += ' ';
      } else {
        // The last column has its own width, but in a row of one cell the label rule above applies
        // instead. With cellWidth 4, "12" gets two blanks in front.
        out += PadLeft(cell, c + 1 == n ? form.lastWidth : form.cellWidth);
      }
    }
    out += "\r\n";
  }
  return out;
}

std::string GridCsv(const AnalysisGrid& grid, std::size_t cellMax, bool trailingComma) {
  std::string out = grid.title.empty() ? std::string() : "\"" + grid.title + "\"\r\n";
  for (std::size_t r = 0; r < grid.copyRows && r < grid.rows.size(); ++r) {
    AppendTitles(grid, r, out, true);
    const auto& row = grid.rows[r];
    const std::size_t n = CopiedColumns(grid, row);
    for (std::size_t c = 0; c < n; ++c) {
      out += "\"" + CutCp932(row[c], cellMax) + "\"";
      // For three cells this writes two commas, or three with trailingComma.
      if (trailingComma || c + 1 < n) out += ',';
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace qbx
