// The JCC/JCG grid file ("GL_JCCJCG.txt" in the program folder): one city or district a
// line, three blank-separated words (code, name, grid locator). A code may carry a trailing
// letter after its digits, which takes no part in the match. Lines CRLF or LF; a last line
// without a line end counts; a line of fewer than three words is skipped. Texts CP932.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

inline constexpr const char* kJccGridFileName = "GL_JCCJCG.txt";

struct JccGridEntry {
  std::string code;  // as written, a trailing letter included
  std::string name;
  std::string grid;
};

// Every usable line of the file's bytes, in file order.
std::vector<JccGridEntry> ParseJccGridFile(std::string_view bytes);

// A code or an entered number without a trailing letter above '9' (a power letter H, M, L,
// P, or the letter of a code).
std::string WithoutTrailingLetter(std::string text);

// The grid of the first line whose code (its trailing letter dropped) equals the number.
std::optional<std::string> FindJccGrid(std::string_view bytes, const std::string& number);

}  // namespace qbx
