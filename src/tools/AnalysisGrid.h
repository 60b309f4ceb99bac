// The table an analysis window shows, as cells of CP932 text (the list's visible columns, the
// row label first), and its two written forms: the clipboard text and the CSV file.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qbx {

// How the columns of a table are laid out on screen.
enum class CellAlign { kLeft, kCentre, kRight };

struct AnalysisGrid {
  std::string title;  // the copies' first line (CP932); none when empty
  std::vector<std::vector<std::string>> rows;  // every row has the same number of cells
  std::vector<CellAlign> align;                // one per column
  // Columns [equalFrom, equalTo) are shown equally wide (the hour or multiplier columns).
  std::size_t equalFrom = 0, equalTo = 0;
  // The rows and the columns the copies take (the continent window's error rows and column
  // are shown only).
  std::size_t copyRows = 0, copyColumns = 0;
  // Lines of their own written before a row (band-cross block titles): row index, text.
  std::vector<std::pair<std::size_t, std::string>> blockTitles;

  std::size_t Columns() const { return rows.empty() ? 0 : rows.front().size(); }
};

// How the clipboard text pads its cells (printf "%Ns" with a literal tail).
struct GridTextForm {
  std::size_t headWidth = 8;     // the row label
  bool headBlank = false;        // a blank after the label
  std::size_t cellWidth = 4;     // the columns between label and last
  std::size_t lastWidth = 6;     // the last column
  std::size_t cellMax = 9;       // cells are read from the list with at most this many bytes
};

// Title + CR LF, then every copied row: label, cells and last column padded on the left as the
// form says, CR LF. Block titles come on lines of their own before their rows.
std::string GridText(const AnalysisGrid& grid, const GridTextForm& form);

// The CSV file's text: the title quoted on its own line, then each copied row with every cell
// quoted; trailingComma puts a comma after every cell (the last one too), otherwise the cells
// are only separated by commas. Lines end in CR LF; block titles are quoted lines of their own.
std::string GridCsv(const AnalysisGrid& grid, std::size_t cellMax, bool trailingComma);

// "%Ns": the text padded on the left with blanks to width bytes (never cut).
std::string PadLeft(const std::string& text, std::size_t width);

}  // namespace qbx
