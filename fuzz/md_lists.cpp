// The .md readers: multiplier lists in their four forms, the user-defined contest file's
// directives and check, and DXCC.md (the fast search must equal the scan).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "contest/UserContestFile.h"
#include "dupe/DxccMdTable.h"
#include "platform/WindowServices.h"
#include "scoring/ListFileReaders.h"

// Passes one text to each reader in turn, since any of them may meet any file. List readers are
// held to their size limits, the contest directives and check only have to return, and the DXCC
// table's two searches are compared on calls cut from the text itself, so that matches are likely.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& w : qbx::ListWords(text))
    if (w.empty() || w.size() > qbx::kListWordMax) std::abort();
  (void)qbx::ListWordPairs(text);
  (void)qbx::ListWordTriples(text);
  for (const auto& line : qbx::ListLines(text, qbx::kShortListLineMax)) {
    if (line.size() > qbx::kShortListLineMax) std::abort();
    (void)qbx::SplitFirstWord(line);
    (void)qbx::ParseKeyNumberLine(line);
  }
  if (qbx::ListNumbers(text, 40).size() > 40) std::abort();
  int dupeMode = 0, pointTwice = 0, sameDay = 0;
  qbx::PointValues other{}, phone{};
  qbx::ApplyUserContestPointDirectives(text, dupeMode, pointTwice, other, phone, sameDay);
  qbx::ApplyUserContestSettingDirectives(text, dupeMode, pointTwice, sameDay);
  (void)qbx::LooksLikeUserContestPointsFile(text);
  // Takes the check's messages in place of a real dialog, which would wait for an answer.
  qbx::ScriptedMessageBox box;
  (void)qbx::CheckUserContestPoints(text, box);

  const qbx::DxccMdTable table = qbx::DxccMdTable::FromText(text);
  (void)table.VersionWord();
  // Starts at 0, 5, ... 45, so at most ten calls are searched however long the text.
  for (std::size_t at = 0; at < text.size() && at < 48; at += 5) {
    // The byte at the start also sets the length, 1 to 10: 'A' is 65, giving 6. substr shortens it
    // at the text's end.
    const std::string_view call = text.substr(at, 1 + static_cast<unsigned char>(text[at]) % 10);
    for (bool exact : {false, true})
      if (table.FindFirstMatch(call, 0, exact) != table.FindFirstMatchByScan(call, 0, exact)) std::abort();
  }
  return 0;
}
