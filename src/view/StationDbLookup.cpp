/*
 * Starts the companion program on request and turns its text replies into rows of the
 * partial-check window. The id kept by a start is what the running test and the close request go
 * by, so a copy started by other means does not count as running. A reply has to pass the window,
 * prefix and duplicate tests before its row is built and appended.
 */
#include "view/StationDbLookup.h"

#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

bool CompanionProgram::Start() {
  const auto path = FindFileNoCase(folder_, "Tessmark.exe");
  if (!path) return false;
  // A failed start leaves id_ empty, so IsRunning() then answers false and Close() does nothing.
  id_ = starter_.Start(*path, {});
  return id_.has_value();
}

void CompanionProgram::Close() {
  if (id_) starter_.RequestEnd(*id_);
}

void StationDbLookup::StartStationDbLookup() {
  if (c_.program.IsRunning()) return;
  if (!c_.program.Start()) {
    c_.box.Show(J("Tessmarkの起動に失敗しました"), "", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (c_.soumuMin && c_.soumuMin() == 1) c_.timers.SetTimer(kTimerLookupMinimiseId, 200);
}

void StationDbLookup::OnLookupProgramButton() {
  if (c_.program.IsRunning()) {
    c_.box.Show(J("既にTessmarkは起動しています"), "", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  StartStationDbLookup();
}

namespace {

// The first word: bytes 33-122 (a blank, a control character, "{" to "~", 127 and every byte
// from 128 end it).
std::size_t FirstWordLength(std::string_view r) {
  std::size_t n = 0;
  while (n < r.size()) {
    const unsigned char c = static_cast<unsigned char>(r[n]);
    if (c < 33 || c > 122) break;
    ++n;
  }
  return n;
}

}  // namespace

std::string StationDbLookup::MakeStationDbRemark(std::string_view result) {
  std::string rem = "Tessmark ";
  // The offset is at most the length of the text, so substr cannot throw. The separator is kept:
  // "A1 Tokyo" gives "Tessmark" followed by two blanks and "Tokyo".
  rem += result.substr(FirstWordLength(result));
  return CutCp932(rem, 50);
}

void StationDbLookup::OnLookupReply(const std::string& text) {
  if (!c_.dupe.IsPartialWindowOpen() || text.compare(0, 2, "S:") != 0) return;
  const std::string r = text.substr(2);
  const std::string call = CutCp932(c_.callBox ? c_.callBox() : std::string(), 18);
  if (c_.dupe.IsInPartialList(lastCall_, r)) return;
  // The number is the text up to the first white space.
  const std::size_t end = r.find_first_of(" \t\r\n");
  PartialRow row;
  row.call = lastCall_;
  // Without white space end is npos and the whole reply becomes the number.
  row.number = r.substr(0, end);
  row.remark = MakeStationDbRemark(r);
  c_.dupe.AppendPartialRow(row);
  if (c_.enableFindPartial && c_.enableFindPartial() == 1 && call == lastCall_) c_.dupe.SetPartialExactMatch();
  if (c_.dupeWidth && c_.dupeWidth() == 1) c_.dupe.FitPartialColumnWidths();
}

}  // namespace qbx
