/*
 * Turns clicked RTTY receive lines into a checked QTC group and records it. RttyQtcReceiveRows
 * holds one header and ten rows; its row pointer decides whether the next capture is read as the
 * header or as a row, and captures and edits refresh the error flags. The flags do not decide
 * registration: CheckReceivedQtc reads the header and rows anew and, when its checks pass, copies
 * out the lines that RecordReceivedGroup writes through QtcTraffic. The reply steps give the
 * pointer value that sends the next capture to the right box.
 */
#include "tools/RttyQtcReceive.h"

#include <climits>
#include <cstdio>

#include "platform/Cp932.h"
#include "tools/QtcTraffic.h"

namespace qbx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Empty text is not a number here, so the flag checks, which accept an empty box, test for
// emptiness themselves.
bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}

// Reads the digit run at `i`, moving `i` past it; saturates at INT_MAX.
int ReadRun(std::string_view s, std::size_t& i) {
  long long value = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    value = value * 10 + (s[i] - '0');
    // Clamping at each digit keeps the next multiplication within long long, while the loop still
    // consumes the whole run, so the search for the next number starts behind it.
    if (value > INT_MAX) value = INT_MAX;
  }
  return static_cast<int>(value);
}

std::string RowMessage(const char* utf8Format, int row) {
  const std::string format = J(utf8Format);
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format.c_str(), row);
  return buffer;
}

}  // namespace

std::optional<std::string> FindQtcHeaderInCapture(std::string_view line) {
  if (line.size() > kQtcCaptureMax) line = line.substr(0, kQtcCaptureMax);
  if (line.size() < 6) return std::nullopt;
  const std::size_t at = line.find("QTC");
  if (at == std::string_view::npos) return std::nullopt;
  std::string text(line.substr(at));
  // A line ending in "QTC:12-10" becomes "QTC 12 10", from which the serial 12 and the count 10
  // can still be read.
  for (char& c : text)
    if (c == ':' || c == '-') c = ' ';
  return text;
}

// Whatever stands between the runs is ignored, and reading stops after the second: "QTC 5/10  QTC
// 5/10", a doubled header, gives 5 and 10 just as a single one does.
QtcHeaderNumbers ParseQtcHeaderNumbers(std::string_view text) {
  if (text.size() > kQtcHeaderNumbersMax) text = text.substr(0, kQtcHeaderNumbersMax);
  std::size_t i = 0;
  while (i < text.size() && !IsDigit(text[i])) ++i;
  if (i == text.size()) return {};
  const int serial = ReadRun(text, i);
  while (i < text.size() && !IsDigit(text[i])) ++i;
  if (i == text.size()) return {};
  const int count = ReadRun(text, i);
  return {true, serial, count};
}

std::optional<std::string> NormalizeQtcHeader(std::string_view text) {
  const QtcHeaderNumbers n = ParseQtcHeaderNumbers(text);
  // A count of 0 passes here and is turned away only by CheckReceivedQtc, which wants 1 to 10.
  if (!n.ok || n.count > kQtcReceiveRows) return std::nullopt;
  return "QTC " + std::to_string(n.serial) + "/" + std::to_string(n.count);
}

// "1234/X1Y/045" becomes "1234 X1Y 045". In "1234 X1Y/7 045" the closing digits follow a blank, so
// the slash inside the call stays.
std::string UnslashQtcLine(std::string text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return text;
  if (text.size() - start >= 5 && IsDigit(text[start]) && IsDigit(text[start + 1]) && IsDigit(text[start + 2]) &&
      IsDigit(text[start + 3]) && text[start + 4] == '/')
    text[start + 4] = ' ';
  // The '/' directly before the digits that end the text (trailing blanks left aside).
  std::size_t end = text.find_last_not_of(' ');
  // Starts one past the last non-blank and walks back over digits. Afterwards i <= end means at
  // least one digit was passed, and i > start keeps the look at text[i - 1] inside the text.
  std::size_t i = end + 1;
  while (i > start && IsDigit(text[i - 1])) --i;
  if (i <= end && i > start && text[i - 1] == '/') text[i - 1] = ' ';
  return text;
}

QtcLineFields SplitCapturedQtcLine(std::string_view line) {
  std::string text(line.substr(0, std::min(line.size(), kQtcCaptureMax)));
  // Only a row number at the very first byte is recognised. It is blanked rather than erased, as
  // the word search skips leading blanks anyway.
  if (text.size() >= 2 && IsDigit(text[0]) && (text[1] == ':' || text[1] == ')')) {
    text[0] = text[1] = ' ';
  } else if (text.size() >= 3 && text[0] == '1' && static_cast<unsigned char>(text[1]) <= '0' &&
             (text[2] == ':' || text[2] == ')')) {
    // The middle byte may be anything up to '0', so "10:" and "1 :" both count as a row number.
    // The unsigned comparison keeps bytes above 0x7F from passing as small values.
    text[0] = text[1] = text[2] = ' ';
  }
  // Has to run before UnslashQtcLine and the word search, which know only the blank as separator:
  // "1234-X1Y-045" splits into three words because of this step.
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '-' || u < 0x20 || u == 0x7F || u > 0x7F) c = ' ';
  }
  text = UnslashQtcLine(std::move(text));
  QtcLineFields out;
  std::string* words[] = {&out.time, &out.call, &out.number};
  std::size_t i = 0;
  // Fills the fields in order, so a lost word shifts the later ones to the left; words after the
  // third are dropped.
  for (std::string* word : words) {
    i = text.find_first_not_of(' ', i);
    if (i == std::string::npos) break;
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    *word = text.substr(i, end - i);
    i = end;
  }
  return out;
}

bool IsQtcTimeFlagged(std::string_view time) {
  if (time.empty()) return false;
  // The length and digit test comes first because the lines below index four characters. "2359"
  // passes; "2400" and "1260" are flagged.
  if (time.size() != 4 || !AllDigits(time)) return true;
  const int hour = (time[0] - '0') * 10 + (time[1] - '0');
  const int minute = (time[2] - '0') * 10 + (time[3] - '0');
  return hour >= 24 || minute >= 60;
}

bool IsQtcNumberFlagged(std::string_view number) { return !number.empty() && !AllDigits(number); }

RttyQtcReceiveRows::RttyQtcReceiveRows(std::function<bool(std::string_view)> isInvalidCall)
    : isInvalidCall_(std::move(isInvalidCall)) {}

// The pointer is the whole state of the capture. A header line without "QTC" leaves the header box
// as it was but still moves on to row 1.
void RttyQtcReceiveRows::OnCapture(std::string_view line) {
  if (pointer_ == 0) {
    if (auto found = FindQtcHeaderInCapture(line)) {
      if (auto normal = NormalizeQtcHeader(*found)) {
        header_ = *normal;
        headerFlag_ = false;
      } else {
        // Keeps the captured text for correction by hand: "QTC 5/12" stays as it is, flagged,
        // because 12 exceeds the ten rows.
        header_ = *found;
        headerFlag_ = true;
      }
    }
    pointer_ = 1;
    return;
  }
  if (!Valid(pointer_)) {
    pointer_ = 0;
    return;
  }
  // Replaces the whole row, so words missing from this capture empty their boxes too.
  rows_[pointer_ - 1] = SplitCapturedQtcLine(line);
  Check(pointer_);
  if (pointer_ < kQtcReceiveRows) ++pointer_;
}

void RttyQtcReceiveRows::Clear() {
  header_.clear();
  headerFlag_ = false;
  rows_ = {};
  flags_ = {};
  pointer_ = 0;
}

void RttyQtcReceiveRows::SetHeader(std::string text) {
  header_ = std::move(text);
  // Typed text is only checked, not rewritten to the normal form as a captured header is.
  headerFlag_ = !header_.empty() && !NormalizeQtcHeader(header_);
}

void RttyQtcReceiveRows::SetTime(int row, std::string text) {
  if (!Valid(row)) return;
  rows_[row - 1].time = std::move(text);
  Check(row);
}
void RttyQtcReceiveRows::SetCall(int row, std::string text) {
  if (!Valid(row)) return;
  rows_[row - 1].call = std::move(text);
  Check(row);
}
void RttyQtcReceiveRows::SetNumber(int row, std::string text) {
  if (!Valid(row)) return;
  rows_[row - 1].number = std::move(text);
  Check(row);
}

// Indexes without a range check, so callers must pass a row from 1 to 10. An edit of one box
// refreshes all three flags of the row.
void RttyQtcReceiveRows::Check(int row) {
  const QtcLineFields& r = rows_[row - 1];
  Flags& f = flags_[row - 1];
  f.time = IsQtcTimeFlagged(r.time);
  f.call = isInvalidCall_ ? isInvalidCall_(r.call) : false;
  f.number = IsQtcNumberFlagged(r.number);
}

const QtcLineFields& RttyQtcReceiveRows::Row(int row) const {
  // Static because a reference is returned, which must outlive the call for a row out of range.
  static const QtcLineFields kEmpty;
  return Valid(row) ? rows_[row - 1] : kEmpty;
}
bool RttyQtcReceiveRows::TimeFlagged(int row) const { return Valid(row) && flags_[row - 1].time; }
bool RttyQtcReceiveRows::CallFlagged(int row) const { return Valid(row) && flags_[row - 1].call; }
bool RttyQtcReceiveRows::NumberFlagged(int row) const { return Valid(row) && flags_[row - 1].number; }

std::string ValidateReceivedQtc(const RttyQtcReceiveRows& rows, int count) {
  if (count > kQtcReceiveRows) count = kQtcReceiveRows;
  for (int row = 1; row <= count; ++row) {
    const QtcLineFields& r = rows.Row(row);
    // An empty time fails here already. "12a" gets this warning, while "123" passes it and gets
    // the length warning next.
    if (!AllDigits(r.time)) return RowMessage("%d番目のQTCデータの時刻が正しくない", row);
    if (r.time.size() != 4) return RowMessage("%d番目のQTCデータの時刻が4文字でない", row);
    if (r.call.size() < 3) return RowMessage("%d番目のQTCデータのCallが正しくない", row);
    if (r.number.empty()) return RowMessage("%d番目のQTCデータのQTCナンバーがない", row);
    if (!AllDigits(r.number)) return RowMessage("%d番目のQTCデータのQTCナンバーが正しくない", row);
  }
  return {};
}

QtcReceiveCheck CheckReceivedQtc(const RttyQtcReceiveRows& rows) {
  QtcReceiveCheck out;
  const QtcHeaderNumbers n = ParseQtcHeaderNumbers(rows.Header());
  if (!n.ok || n.count < 1 || n.count > kQtcReceiveRows) {
    out.error = J("QTCの番号が正しくない");
    return out;
  }
  out.error = ValidateReceivedQtc(rows, n.count);
  if (!out.error.empty()) return out;
  out.serial = n.serial;
  out.count = n.count;
  // Reached only when both checks passed, so the number of lines equals the count and a refused
  // group carries none.
  for (int row = 1; row <= n.count; ++row) out.lines.push_back(rows.Row(row));
  return out;
}

std::string RttyQtcReceiveTitle(std::string_view partner) { return std::string(partner) + J("からQTC受信"); }

std::string RttyQtcReceiveStatus(std::int64_t sent, std::int64_t received) {
  const std::string s = std::to_string(sent), r = std::to_string(received);
  // With 4 sent, 5 received still shows the counts; 6 received makes ten and gives the warning.
  if (sent + received < kQtcReceiveRows) return s + J(" QTC送信 ") + r + J(" 受信済み");
  return "QTC " + s + J(" 送信,") + r + J(" 受信済。10を\r\n超えたので、QTC受信不可!");
}

int RecordReceivedGroup(const QtcReceiveCheck& group, QtcTraffic& traffic) {
  if (!group.error.empty()) return 0;
  int written = 0;
  for (const QtcLineFields& line : group.lines) {
    // The lines written so far serve as the zero-based position of this one, which holds because
    // the first failure ends the loop.
    if (!traffic.RecordReceivedQtc(written, group.count, group.serial, line.time, line.call, line.number)) break;
    ++written;
  }
  return written;
}

RttyQtcReplyStep RttyQtcReplyFor(RttyQtcReply reply, int row) {
  switch (reply) {
    case RttyQtcReply::kQrv: return {"RQTC_QRV", false, 0, 0};
    case RttyQtcReply::kAllAgain: return {"RQTC_SENDA", false, 0, 0};
    case RttyQtcReply::kRowAgain: {
      // The clamped row is both the number sent and the next pointer, so the repeated line
      // overwrites the row that was asked for.
      const int n = row < 1 ? 1 : (row > kQtcReceiveRows ? kQtcReceiveRows : row);
      return {"RQTC_SEND", true, n, n};
    }
    // Pointer 0 makes OnCapture read the repeated header first.
    case RttyQtcReply::kGroupAgain: return {"RQTC_SENDGRP", true, 1, 0};
    case RttyQtcReply::kReady: return {"RQTC_RDY", false, 0, -1};
    case RttyQtcReply::k73: return {"RQTC_73", false, 0, -1};
  }
  return {};
}

}  // namespace qbx
