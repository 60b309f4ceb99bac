/*
 * Keeps the sub operator's call list in step with the ids SubOpClient hands out, and writes the
 * memo file. A row's id is its only link to the main station's slot, so edits and deletions send
 * that id while entering and resending draw a new one. Open must clear the rows and the counter
 * together, or old rows would share ids with new calls.
 */
#include "net/SubOpClientCalls.h"

#include <algorithm>
#include <cstdio>

#include "net/SubOpClient.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "windows/CommonDialogs.h"

namespace qbx {

std::string SubOpCallRow::Counter() const {
  char buf[16];
  // Pads with zeros: id 42 shows as "000042".
  std::snprintf(buf, sizeof buf, "%06d", id);
  return buf;
}

void SubOpClientCalls::Open() {
  rows_.clear();
  client_.ResetCallCounter();
  client_.SetChatHighlight(false);
}

std::optional<std::size_t> SubOpClientCalls::EnterCall(const std::string& text,
                                                       const std::optional<std::string>& partialPick) {
  const std::string call = CutCp932(partialPick ? *partialPick : text, 254);
  std::optional<std::size_t> row;
  if (!call.empty()) {
    // The row reads the counter before SendSubOpCallInfo advances it, so both carry the same id;
    // sending first would put the row one ahead.
    rows_.push_back({call, client_.CallCounter()});
    row = rows_.size() - 1;
  }
  client_.SendSubOpCallInfo(call);
  return row;
}

void SubOpClientCalls::DeleteRows(std::vector<std::size_t> selected) {
  std::sort(selected.begin(), selected.end());
  // A repeated index would otherwise send its DC twice and, in the erase loop, remove a
  // neighbouring row as well.
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  std::vector<int> ids;
  for (std::size_t i : selected)
    if (i < rows_.size()) ids.push_back(rows_[i].id);
  // The ids were gathered before any row goes, because erasing shifts the indexes.
  client_.DeleteSelectedCalls(ids);
  // Erases from the highest index down so the remaining ones stay valid: for 1 and 3, removing 3
  // first leaves row 1 in place.
  for (auto it = selected.rbegin(); it != selected.rend(); ++it)
    if (*it < rows_.size()) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*it));
}

bool SubOpClientCalls::EditRow(std::size_t row, ICommonDialogs& dialogs) {
  if (row >= rows_.size()) return false;
  std::string text = CutCp932(rows_[row].call, 18);
  // Only a result of 1 counts as OK; any other leaves the row as it was and sends nothing.
  if (dialogs.EditBoxGeneral(J("コールサインを訂正してください"), text) != 1) return false;
  // The dialog may have let the list change under it.
  if (row >= rows_.size()) return false;
  rows_[row].call = CutCp932(text, 19);
  client_.SendSubOpCallInfoWithId(rows_[row].id, rows_[row].call);
  return true;
}

void SubOpClientCalls::ResendRow(std::size_t row) {
  // The row keeps its own id; the resend uses up the next one from the client's counter.
  if (row < rows_.size()) client_.SendSubOpCallInfo(CutCp932(rows_[row].call, 18));
}

void SubOpClientCalls::EnterMyRst(const std::string& text) { client_.SendSubOpMyRst(CutCp932(text, 29)); }

std::string SubOpMemoFileName(std::int64_t utc) {
  const TimeFields t = LocalFields(utc);
  char buf[40];
  std::snprintf(buf, sizeof buf, "memo%02d%02d%02d%02d%02d%02d.txt", t.year % 100, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

std::string SaveSubOpMemo(const std::string& folder, const std::string& memo, const IClock& clock, IMessageBox& box) {
  if (memo.empty()) return {};
  const std::string path = JoinPath(folder, SubOpMemoFileName(clock.NowUtc()));
  // Files are written with CRLF line ends, whatever the box gave.
  std::string text;
  for (std::size_t i = 0; i < memo.size(); ++i) {
    // Adds a CR only where one is missing: "a\nb" becomes "a\r\nb", while an existing "\r\n" stays
    // as it is.
    if (memo[i] == '\n' && (i == 0 || memo[i - 1] != '\r')) text += '\r';
    text += memo[i];
  }
  // The cut comes after the conversion, so the added CRs count towards the 32,766 bytes.
  if (!WriteFileAtomic(path, CutCp932(text, 32766))) {
    box.Show(J("memo fileが開けませんでした"), "QUELBRIX", MB_OK | MB_ICONEXCLAMATION);
    return {};
  }
  return path;
}

}  // namespace qbx
