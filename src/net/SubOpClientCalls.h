// The sub operator's window as logic: the list of calls sent to the main station (each row
// with the id that links it to the main station's call slot), the Enter handling of the Call
// and MyRST boxes, the list's delete, edit and resend, and the memo file. Texts are CP932.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qbx {

class ICommonDialogs;
class IClock;
class IMessageBox;
class SubOpClient;

struct SubOpCallRow {
  std::string call;
  int id = 0;
  // The "Counter" column: the id as six digits.
  std::string Counter() const;
};

class SubOpClientCalls {
 public:
  explicit SubOpClientCalls(SubOpClient& client) : client_(client) {}

  // The window opened: the list empty, the ids start again at 0, chat highlight off.
  void Open();
  const std::vector<SubOpCallRow>& Rows() const { return rows_; }

  // Enter in the Call box (the partial-check list's selected call, when there is one, replaces
  // the text first): a text that is not empty becomes the last row under the next id; the
  // call goes to the main station under that id also when empty. The row's index, or nullopt.
  std::optional<std::size_t> EnterCall(const std::string& text, const std::optional<std::string>& partialPick);
  // "削除": a DC for every selected row, from the top, each row removed.
  void DeleteRows(std::vector<std::size_t> selected);
  // "編集" and the double click: the row's call in the edit box; on OK the new text replaces
  // it and goes out under the row's own id. False when nothing changed.
  bool EditRow(std::size_t row, ICommonDialogs& dialogs);
  // "mainOPへ送信": the row's call again under the next id.
  void ResendRow(std::size_t row);
  // Enter in the MyRST box: the text (at most 29 bytes) goes out.
  void EnterMyRst(const std::string& text);

 private:
  SubOpClient& client_;
  std::vector<SubOpCallRow> rows_;
};

// memo<yymmddHHMMSS>.txt for this instant, local time.
std::string SubOpMemoFileName(std::int64_t utc);
// Writes a memo that is not empty (at most 32,766 bytes) into the program folder under the
// name of this instant, replacing a file of the same second; a failure shows "memo fileが
// 開けませんでした". The path written, or empty.
std::string SaveSubOpMemo(const std::string& folder, const std::string& memo, const IClock& clock, IMessageBox& box);

}  // namespace qbx
