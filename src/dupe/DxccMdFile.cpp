/*
 * Finds dxcc.md in a folder whatever the case of its name, reads it whole, and hands out the bytes
 * or the table built from them.
 */
#include "dupe/DxccMdFile.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

std::optional<std::string> ReadDxccMdText(const std::string& folder, std::string& message) {
  // Cleared first, so that a warning from an earlier call does not outlive a good read.
  message.clear();
  const std::optional<std::string> path = FindFileNoCase(folder, "dxcc.md");
  std::optional<std::string> text;
  if (path) text = ReadWholeFile(*path);
  if (!text) message = J("Entity検出用ファイルDXCC.mdが開けません");
  return text;
}

std::shared_ptr<const DxccMdTable> LoadDxccMd(const std::string& folder, std::string& message) {
  std::optional<std::string> text = ReadDxccMdText(folder, message);
  if (!text) return nullptr;
  return std::make_shared<const DxccMdTable>(DxccMdTable::FromText(*text));
}

}  // namespace qbx
