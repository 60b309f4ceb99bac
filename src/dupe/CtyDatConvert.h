// Conversion of cty.dat into DXCC.md (the entity lookup's file, or its CSV form) and into a
// partial-check list of the exact calls. The sort is done here: a key ending in "*" comes
// after every key that continues its prefix, which the seek table and the lookup rely on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// Content choices of the DXCC.md conversion.
enum CtyDatChoice : int {
  kCtyAllEntries = 0,         // every entry
  kCtyPartialCheckCalls = 1,  // exact calls only when in the partial-check list (or "VER...")
  kCtyOldFormNoItu = 2,       // every entry, old form without the ITU zone
};
// Content choices of the partial-check conversion.
enum CtyPckChoice : int { kPckCallOnly = 0, kPckWithCqZone = 1, kPckWithItuZone = 2 };

struct CtyDatResult {
  std::string output;                 // the file's bytes (CRLF lines)
  std::vector<std::string> messages;  // warnings in the order they are shown (CP932)
  std::size_t lines = 0;              // lines written, the closing catch-all line included
};

using CallPredicate = std::function<bool(std::string_view call)>;

// The DXCC.md text (or its CSV form) from a cty.dat text. What was read before an error in
// the file is still converted, sorted and written.
CtyDatResult ConvertCtyDatText(std::string_view ctyDat, int choice, bool csv,
                               const CallPredicate& inPartialCheck = {});

// The partial-check list of the exact calls of cty.dat, in file order: "call", "call\tCQ"
// or "call\tITU" by choice (the entry's zone, else its record's).
CtyDatResult BuildPckTextFromCtyDat(std::string_view ctyDat, int choice);

// Sort order of the DXCC.md keys: byte order, with a final "*" after every continuation.
bool DxccMdKeyLess(std::string_view a, std::string_view b);

// The commands: read cty.dat from ctyPath, write the result to outPath through a temporary
// file. A file that cannot be read or written adds its warning and leaves outPath untouched.
// True when the output was written.
bool ConvertCtyDat(const std::string& ctyPath, const std::string& outPath, int choice, bool csv,
                   const CallPredicate& inPartialCheck, CtyDatResult& result);
bool BuildPckFromCtyDat(const std::string& ctyPath, const std::string& outPath, int choice,
                        CtyDatResult& result);

}  // namespace qbx
