/*
 * Builds the texts of one outgoing RTTY QTC group and records the group after it was sent. Open
 * copies the collected rows and fills the boxes, SendAllText joins the boxes into one transmission
 * and notes which offered rows went out, and Register passes just those rows to QtcTraffic. Calls
 * must come in that order, as Open clears the sent mark that Register depends on. The free
 * functions supply the header, title, status and single-send texts.
 */
#include "tools/RttyQtcSend.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "tools/QtcTraffic.h"

namespace qbx {

namespace {

std::string Num(std::int64_t v) { return std::to_string(v); }

}  // namespace

char RttyQtcSeparator(int sepaChar) { return sepaChar == 0 ? '-' : ' '; }

int RttyQtcOfferCount(std::int64_t done) {
  if (done <= 0) return kQtcGroupMax;
  // 7 done leaves 3 and 10 leaves 0. Anything beyond gives -1, and this floor also keeps a huge
  // count within int. Open shows no lines for either.
  return static_cast<int>(std::max<std::int64_t>(kQtcGroupMax - done, -1));
}

std::string RttyQtcHeaderText(int serial, int lines, bool doubleGroup) {
  const std::string one = "QTC " + Num(serial) + "/" + Num(lines);
  return doubleGroup ? one + "  " + one : one;
}

std::string RttyQtcSendTitle(std::string_view partner, int serial, int lines) {
  return std::string(partner) + J("へQTC送信 ") + Num(serial) + "/" + Num(lines);
}

std::string RttyQtcSendStatus(std::string_view partner, bool anyCollected, std::int64_t sent,
                              std::int64_t received, int lineCount) {
  const std::string p(partner);
  const std::int64_t done = sent + received;
  // The order of the cases matters: without a partner the counts mean nothing, and reaching ten
  // must win over having no lines, since no lines are offered then either.
  if (partner.empty()) return J("QTC先がありません");
  if (done == 0) return anyCollected ? p + J("へ初めてのQTC") : J("QTCデータがありません");
  if (done >= kQtcGroupMax) return p + J("と") + Num(done) + J(" QTC済のため、\r\nQTC送信できません");
  if (lineCount == 0) return J("QTCデータ無し\r\n (") + Num(sent) + J("QTC送信,") + Num(received) + J("受信済)");
  return p + J("へ") + Num(sent) + J(" QTC送信\r\n ") + Num(received) + J(" QTC受信済");
}

std::string RttyQtcSingleSendText(std::string_view boxText, bool doubleSend) {
  const std::string text = CutCp932(boxText, kRttyQtcBoxMax);
  if (text.empty()) return {};
  std::string out = text;
  if (doubleSend) out += "\r\n" + text;
  out += "\r\n";
  out += kRttyTxEnd;
  return out;
}

void RttyQtcSendGroup::Open(const QtcLineTable& table, int n, int serial, bool doubleGroup) {
  const int m = n < 0 ? 0 : std::min({n, static_cast<int>(table.rows.size()), kQtcGroupMax});
  // rows_ and lines_ run in parallel: rows_[i] is the QSO row behind box i + 1 for i below count_.
  // Boxes beyond that stay empty until typed into.
  rows_.assign(table.rows.begin(), table.rows.begin() + m);
  sentRows_.clear();
  lines_ = {};
  for (int i = 0; i < m; ++i) lines_[static_cast<std::size_t>(i)] = rows_[static_cast<std::size_t>(i)].text;
  serial_ = serial;
  count_ = m;
  header_ = RttyQtcHeaderText(serial, m, doubleGroup);
  sentAll_ = false;
}

const std::string& RttyQtcSendGroup::Line(int box) const {
  static const std::string kEmpty;
  return box >= 1 && box <= kQtcGroupMax ? lines_[static_cast<std::size_t>(box - 1)] : kEmpty;
}

void RttyQtcSendGroup::SetLine(int box, std::string text) {
  if (box >= 1 && box <= kQtcGroupMax) lines_[static_cast<std::size_t>(box - 1)] = std::move(text);
}

std::string RttyQtcSendGroup::SendAllText() {
  if (count_ <= 0) return {};
  std::string out = CutCp932(header_, kRttyQtcBoxMax) + "\r\n";
  // Rebuilt on each call, so a repeated "Send All" replaces the earlier selection. With four lines
  // offered and box 2 emptied, three rows remain to be recorded.
  sentRows_.clear();
  for (int i = 0; i < kQtcGroupMax; ++i) {
    const std::string line = CutCp932(lines_[static_cast<std::size_t>(i)], kRttyQtcBoxMax);
    if (line.empty()) continue;
    out += line + "\r\n";
    // Only offered lines have a QSO behind them; a line typed into a spare box is sent only.
    if (i < count_) sentRows_.push_back(rows_[static_cast<std::size_t>(i)]);
  }
  out += kRttyTxEnd;
  sentAll_ = true;
  return out;
}

std::string RttyQtcSendGroup::RegisterRefusal() const {
  return sentAll_ ? std::string() : J("QTC未送信のため登録できません");
}

int RttyQtcSendGroup::Register(QtcTraffic& traffic) const {
  if (!sentAll_) return 0;
  // The group size is the number of rows sent, not the number offered, and stays the same for each
  // line even when one is refused.
  const int size = static_cast<int>(sentRows_.size());
  int recorded = 0;
  for (int i = 0; i < size; ++i)
    if (traffic.RecordSentQtc(sentRows_[static_cast<std::size_t>(i)], i, size, serial_, true) ==
        QtcRecordResult::kRecorded)
      ++recorded;
  return recorded;
}

}  // namespace qbx
