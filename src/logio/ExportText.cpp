/*
 * Turns line ends into CR LF in memory and hands the finished bytes to the caller's writer in one
 * call.
 */
#include "logio/ExportText.h"

#include <algorithm>
#include <cerrno>

namespace qbx {

std::string TextModeBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  std::size_t start = 0;
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
    out.append(text.substr(start, lf - start)).append("\r\n");
    start = lf + 1;
  }
  out.append(text.substr(start));
  return out;
}

bool WriteExportText(const ExportFileWriter& writer, const std::string& path, std::string_view text) {
  errno = 0;  // a writer that fails without a reason leaves none
  if (!writer || path.empty()) return false;
  const std::string bytes = TextModeBytes(text);
  // Cleared again because building the bytes may itself set errno, and the caller reports whatever
  // value is left after a failed write.
  errno = 0;
  return writer(path, bytes);
}

}  // namespace qbx
