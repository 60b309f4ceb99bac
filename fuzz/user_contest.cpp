// The user-defined contest file: its directives keep the dupe rules at 0 or 1, and the points
// check answers without a crash whatever the file holds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "contest/UserContestFile.h"
#include "platform/WindowServices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int dupeMode = 0, pointTwice = 0, sameDay = 0;
  qbx::PointValues other{}, phone{};
  qbx::ApplyUserContestPointDirectives(text, dupeMode, pointTwice, other, phone, sameDay);
  if (dupeMode != 0 && dupeMode != 1) std::abort();
  if (sameDay != 0 && sameDay != 1) std::abort();
  qbx::ApplyUserContestSettingDirectives(text, dupeMode, pointTwice, sameDay);
  (void)qbx::LooksLikeUserContestPointsFile(text);
  qbx::ScriptedMessageBox box;
  (void)qbx::CheckUserContestPoints(text, box);
  return 0;
}
