// Loading DXCC.md from the program folder (found as "dxcc.md", any case).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "dupe/DxccMdTable.h"

namespace qbx {

// The table of folder/dxcc.md, or null when the file cannot be read (then `message` holds
// the warning to show, CP932).
std::shared_ptr<const DxccMdTable> LoadDxccMd(const std::string& folder, std::string& message);
// The bytes of folder/dxcc.md, or nothing when the file cannot be read (then `message` holds
// the warning to show, CP932).
std::optional<std::string> ReadDxccMdText(const std::string& folder, std::string& message);

}  // namespace qbx
