/*
 * Steps one QTC group through its header and lines, keying a text per press and recording each
 * line once it has been handed to the keyer. TakeGroup and the setters prepare the group; then
 * OnSendNext starts the pause, OnPauseOver ends it, and SendNextNow keys next_ and moves on. The
 * position current_ ties these together: 0 means the header is next, k means row k - 1 is next.
 * The display is only written to, never asked.
 */
#include "tools/QtcSendSession.h"

#include <algorithm>
#include <cstdio>

#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "ports/IKeyer.h"
#include "tools/QtcFileReader.h"
#include "tools/QtcTraffic.h"

namespace qbx {

namespace {

std::string Printf(const char* utf8Format, const std::string& a) {
  // The format is UTF-8 source text; the argument is already CP932.
  const std::string format = J(utf8Format);
  // The format must hold exactly one %s. The sum of both lengths then covers the result, and the
  // extra bytes leave room for the terminator.
  std::vector<char> buf(format.size() + a.size() + 16);
  std::snprintf(buf.data(), buf.size(), format.c_str(), a.c_str());
  return buf.data();
}

}  // namespace

QtcSendSession::QtcSendSession(QtcSessionLinks links, IQtcWindowDisplay& display)
    : links_(std::move(links)), display_(display) {}

void QtcSendSession::TakeGroup(const QtcLineTable& table, const std::string& partner) {
  rows_ = table.rows;
  count_ = std::min<int>(table.count, static_cast<int>(rows_.size()));
  partner_ = partner;
}

int QtcSendSession::Shown(int n) const {
  if (n < 0) return 0;
  // rows_ is counted as well, so the result can be used as a bound for indexing it.
  return std::min({n, count_, kQtcGroupMax, static_cast<int>(rows_.size())});
}

void QtcSendSession::FillQtcList(int n) {
  const int m = Shown(n);
  std::vector<std::string> texts;
  for (int i = 0; i < m; ++i) texts.push_back(rows_[static_cast<std::size_t>(i)].text);
  display_.ShowRows(texts);
  if (m > 0) display_.SelectRow(0);
}

void QtcSendSession::UpdateQtcCaption(int n) {
  const int m = Shown(n);
  // The header is an ordinary next text: the first send keys exactly this, for example "QTC 7/10".
  next_ = "QTC " + std::to_string(serial_) + "/" + std::to_string(m);
  display_.SetNextText(next_);
  display_.SetTitle("QTC to " + partner_ + " " + std::to_string(serial_) + "/" + std::to_string(m));
}

void QtcSendSession::SetPreparedCount(int count) {
  count_ = std::clamp(count, 0, static_cast<int>(rows_.size()));
  // The box's change refreshes list and caption, as the operator's change does.
  OnCountChange(count_);
}

void QtcSendSession::SetSendButtonText(const std::string& text) {
  // The flag follows the button's text, so SetSendButtonText is the one place where a group
  // becomes finished or is reopened.
  finished_ = text == J("終了");
  display_.SetSendButtonText(text);
}

void QtcSendSession::SetCountValue(int value) {
  spin_ = std::clamp(value, 0, kQtcGroupMax);
  display_.SetCount(spin_);
}

void QtcSendSession::ShowRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  next_ = rows_[static_cast<std::size_t>(row)].text;
  display_.SetNextText(next_);
  display_.SelectRow(row);
}

void QtcSendSession::OnSendNext() {
  if (pausing_) return;
  // A group size of 0 closes the window without sending anything, as does the press after the last
  // line.
  if (spin_ <= 0 || finished_) {
    display_.CloseWindow();
    return;
  }
  if (!links_.pause) return SendNextNow();
  pausing_ = true;
  links_.pause->SetTimer(kQtcPauseTimer, kQtcSendPauseMs);
}

void QtcSendSession::OnPauseOver() {
  if (links_.pause) links_.pause->KillTimer(kQtcPauseTimer);
  // A timer call that still arrives after Escape has dropped the send must not key anything.
  if (!pausing_) return;
  // Cleared before sending, so that when SendNextNow returns because the keyer is busy, the next
  // press can start a new pause.
  pausing_ = false;
  SendNextNow();
}

void QtcSendSession::Escape() {
  if (pausing_) {
    pausing_ = false;
    if (links_.pause) links_.pause->KillTimer(kQtcPauseTimer);
  }
  if (links_.stopAllSending) links_.stopAllSending();
  else links_.keyer->OnAbortSending();
}

void QtcSendSession::SendNextNow() {
  // A message still being keyed: the press does nothing; the operator presses again.
  if (links_.keyer->IsSending() != 0) return;
  const int count = std::min<int>(spin_, static_cast<int>(rows_.size()));
  countEnabled_ = false;
  display_.SetCountEnabled(false);

  const std::string text = next_.substr(0, 64);
  links_.keyer->SendCwWithCutZeros(text);
  // These words are kept for the resend commands. A text with fewer than three words leaves the
  // remaining ones empty.
  const std::vector<std::string_view> words = QtcLineWords(text, 3);
  lastTime_ = words.size() > 0 ? std::string(words[0]) : std::string();
  lastCall_ = words.size() > 1 ? std::string(words[1]) : std::string();
  lastNumber_ = words.size() > 2 ? std::string(words[2]) : std::string();
  display_.SetResendCaptions(Printf("\"%s\"を再送(N)", lastNumber_), Printf("%sを再送(C)", lastCall_),
                             Printf("\"%s\"を再送(T)", lastTime_));

  // With a count of 2, the first send keys the header and records nothing, the second records row
  // 0, and the third records row 1 and finishes the group. The fourth press closes the window.
  if (current_ > 0 && current_ <= static_cast<int>(rows_.size())) {
    display_.SelectRow(current_ - 1);
    // A refused or failed line has been shown by the traffic; the group goes on.
    links_.traffic->RecordSentQtc(rows_[static_cast<std::size_t>(current_ - 1)], current_ - 1, count, serial_, false);
  }
  if (current_ < count) {
    ++current_;
    ShowRow(current_ - 1);
  } else {
    SetSendButtonText(J("終了"));
    next_.clear();
    display_.SetNextText(next_);
  }
  if (links_.repaintScore) links_.repaintScore();
}

void QtcSendSession::OnBack() {
  // current_ was not advanced after the last line, so it still points to that line and only the
  // button and text are restored.
  if (finished_) {
    SetSendButtonText(J("送信"));
    ShowRow(current_ - 1);
    return;
  }
  current_ = std::max(0, current_ - 1);
  if (current_ > 0) {
    ShowRow(current_ - 1);
  } else {
    // Back at 0 the header is next again, rebuilt from the group size in the box.
    UpdateQtcCaption(spin_);
    if (!rows_.empty()) display_.SelectRow(0);
  }
}

void QtcSendSession::OnCountChange(int value) {
  // At most the lines that may be sent, and at least one while there are any.
  int v = std::clamp(value, 0, kQtcGroupMax);
  if (v > count_) v = count_;
  // With 6 lines prepared, a 12 becomes 10 and then 6, and a 0 becomes 1. Only an empty group may
  // keep 0.
  if (v == 0 && count_ > 0) v = 1;
  if (v != value || v != spin_) SetCountValue(v);
  // Once the header is sent, list and caption stay as they are, because next_ then holds a line
  // that a refresh would overwrite with the header.
  if (current_ == 0) {
    FillQtcList(v);
    UpdateQtcCaption(v);
  }
}

void QtcSendSession::IncrementQtcCount() {
  if (countEnabled_ && spin_ < kQtcGroupMax) OnCountChange(spin_ + 1);
}

void QtcSendSession::DecrementQtcCount() {
  // Going down from 1 asks for 0, which OnCountChange raises to 1 again while there are lines.
  if (countEnabled_ && spin_ > 0) OnCountChange(spin_ - 1);
}

// The resends key at once, without the pause, and neither record a line nor move current_.
void QtcSendSession::OnResendNumber() { links_.keyer->SendCwWithCutZeros(lastNumber_); }
void QtcSendSession::OnResendCall() { links_.keyer->SendCwWithCutZeros(lastCall_); }
void QtcSendSession::OnResendTime() { links_.keyer->SendCwWithCutZeros(lastTime_); }

}  // namespace qbx
