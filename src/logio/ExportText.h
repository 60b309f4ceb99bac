// The text writer of the exports: the text a writer builds with "\n" line ends goes to disk
// as the classic text mode writes it (every LF as CR LF, all other bytes unchanged, CP932
// as it is), replacing the file through a temporary file and rename.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qbx {

// Writes a whole file; true when it is on disk. The document's writer is one. A writer that
// fails leaves the reason in errno (0 when it has none).
using ExportFileWriter = std::function<bool(const std::string& path, std::string_view data)>;

// Every "\n" as "\r\n".
std::string TextModeBytes(std::string_view text);
// False when the file could not be written: an existing file is then unchanged, and errno
// holds the writer's reason (0 when it gave none).
bool WriteExportText(const ExportFileWriter& writer, const std::string& path, std::string_view text);

}  // namespace qbx
