// The RTTY QTC receive side: the clicked lines of the RTTY receive pane (radio decoder output,
// any length, any bytes) read as a group header or a QTC line, the checks while the operator
// edits a row, the checks before a received group is recorded, and the reply buttons' texts.
// Texts are CP932 bytes; every reading is bounded and never fails on odd input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

// A clicked line is read up to this many bytes; the rest is cut.
inline constexpr std::size_t kQtcCaptureMax = 1023;
// A header is read for its numbers up to this many bytes.
inline constexpr std::size_t kQtcHeaderNumbersMax = 127;
inline constexpr int kQtcReceiveRows = 10;

// From the first "QTC" of a line of 6 bytes or more, up to kQtcCaptureMax bytes, with every
// ':' and '-' made a blank; nullopt when the line is shorter or holds no "QTC".
std::optional<std::string> FindQtcHeaderInCapture(std::string_view line);

// The first run of digits is the serial, the next run after it the count; both must exist.
// A run too long for a number reads as 2^31-1 (so a count can never pass as 1-10 by overflow).
struct QtcHeaderNumbers {
  bool ok = false;
  int serial = 0;
  int count = 0;
};
QtcHeaderNumbers ParseQtcHeaderNumbers(std::string_view text);

// "QTC %d/%d" when the numbers parse and the count is at most 10; nullopt otherwise.
std::optional<std::string> NormalizeQtcHeader(std::string_view text);

// A clicked QTC line split into time, call and number (missing words are empty): a leading
// row number "3:" / "10)" is dropped, '-', control bytes and bytes above 0x7F are blanks, and
// the '/' after a four-digit time and the '/' before the closing digits are blanks.
struct QtcLineFields {
  std::string time;
  std::string call;
  std::string number;
  bool operator==(const QtcLineFields&) const = default;
};
std::string UnslashQtcLine(std::string text);
QtcLineFields SplitCapturedQtcLine(std::string_view line);

// Checks while a box is edited (true: drawn in the error colour). Empty boxes are no error.
bool IsQtcTimeFlagged(std::string_view time);      // four digits, hour < 24, minute < 60
bool IsQtcNumberFlagged(std::string_view number);  // digits only

// The window's rows and header as the receive window holds them, with the capture step.
class RttyQtcReceiveRows {
 public:
  // The call check of the entry form (true: not a valid call); without one no call is flagged.
  explicit RttyQtcReceiveRows(std::function<bool(std::string_view)> isInvalidCall = {});

  // A clicked line: row pointer 0 reads the header (found or not, the pointer goes to 1);
  // 1-10 fill that row and move on, staying at 10 so further captures overwrite row 10.
  void OnCapture(std::string_view line);
  // "消去": every box empty, every flag clear, row pointer 0.
  void Clear();

  // Edits by hand, with the check of that box.
  void SetHeader(std::string text);
  void SetTime(int row, std::string text);    // rows 1-10; others ignored
  void SetCall(int row, std::string text);
  void SetNumber(int row, std::string text);

  int RowPointer() const { return pointer_; }
  // Focus moves: the header box sets 0, row n's time box sets n.
  void SetRowPointer(int row) { pointer_ = (row >= 0 && row <= kQtcReceiveRows) ? row : 0; }

  const std::string& Header() const { return header_; }
  bool HeaderFlagged() const { return headerFlag_; }
  const QtcLineFields& Row(int row) const;  // rows 1-10
  bool TimeFlagged(int row) const;
  bool CallFlagged(int row) const;
  bool NumberFlagged(int row) const;
  // The row's "AGN n" button is drawn in the error colour.
  bool RowFlagged(int row) const { return TimeFlagged(row) || CallFlagged(row) || NumberFlagged(row); }

 private:
  struct Flags {
    bool time = false, call = false, number = false;
  };
  static bool Valid(int row) { return row >= 1 && row <= kQtcReceiveRows; }
  void Check(int row);

  std::function<bool(std::string_view)> isInvalidCall_;
  int pointer_ = 0;
  std::string header_;
  bool headerFlag_ = false;
  std::array<QtcLineFields, kQtcReceiveRows> rows_{};
  std::array<Flags, kQtcReceiveRows> flags_{};
};

// The checks of "QTC登録". On success the group to record: its serial and count and rows 1..count.
struct QtcReceiveCheck {
  std::string error;  // CP932 warning; empty when the group may be recorded
  int serial = 0;
  int count = 0;
  std::vector<QtcLineFields> lines;
};
// The header must give two numbers with a count of 1-10 ("QTCの番号が正しくない"); then rows
// 1..count in order, the first failing check giving its row-numbered warning.
QtcReceiveCheck CheckReceivedQtc(const RttyQtcReceiveRows& rows);
// Writes the checked group to the QTC file line by line (sender: the log's last QSO now).
// Returns the lines written; a failed write is shown there and ends the recording.
class QtcTraffic;
int RecordReceivedGroup(const QtcReceiveCheck& group, QtcTraffic& traffic);
// The row checks alone: the warning of the first failing row among 1..count, empty when none.
std::string ValidateReceivedQtc(const RttyQtcReceiveRows& rows, int count);

// "%sからQTC受信", and the opening counts: "%d QTC送信 %d 受信済み" below ten exchanged, else
// the warning that ten are passed (capture and registration stay possible).
std::string RttyQtcReceiveTitle(std::string_view partner);
std::string RttyQtcReceiveStatus(std::int64_t sent, std::int64_t received);

// The reply buttons: the [RTTY] key of the text, the number "$q" stands for (0: none) and the
// row pointer afterwards (-1: unchanged, the focus goes to "QTC登録").
enum class RttyQtcReply { kQrv, kAllAgain, kRowAgain, kGroupAgain, kReady, k73 };
struct RttyQtcReplyStep {
  std::string_view key;
  bool withNumber = false;
  int number = 0;
  int rowPointerAfter = -1;
};
// row: 1-10 for kRowAgain (clamped), ignored otherwise.
RttyQtcReplyStep RttyQtcReplyFor(RttyQtcReply reply, int row = 0);

}  // namespace qbx
