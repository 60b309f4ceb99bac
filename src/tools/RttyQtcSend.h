// One group of the RTTY QTC send window: the header and ten line boxes (editable), the texts
// each send button hands to the RTTY engine, the status and title texts, and the recording of
// the group after "Send All". The lines keep their QSOs, so what is recorded is what was
// shown; only lines actually transmitted by "Send All" are recorded. Texts are CP932.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/QtcLog.h"

namespace qbx {

class QtcTraffic;

inline constexpr std::size_t kRttyQtcBoxMax = 256;  // bytes read from a header or line box
inline constexpr char kRttyTxEnd = '\\';             // end-of-transmission mark

// [RTTY] SEPA_CHAR: 0 joins time, call and number with '-', anything else with a blank.
char RttyQtcSeparator(int sepaChar);
// Lines offered to a partner with `done` QTCs exchanged: 10 when none, else 10 - done (may be <= 0).
int RttyQtcOfferCount(std::int64_t done);
// "QTC %d/%d", or twice with two blanks between ("QTC 5/10  QTC 5/10") when doubleGroup.
std::string RttyQtcHeaderText(int serial, int lines, bool doubleGroup);
// "%sへQTC送信 %d/%d".
std::string RttyQtcSendTitle(std::string_view partner, int serial, int lines);
// The status box after opening.
std::string RttyQtcSendStatus(std::string_view partner, bool anyCollected, std::int64_t sent,
                              std::int64_t received, int lineCount);
// "Send Grp" / "Send n": the box text (cut to 256 bytes, never inside a double-byte
// character), with doubleSend CR LF and the text again, then CR LF and "\"; empty when the box
// is empty (nothing is sent).
std::string RttyQtcSingleSendText(std::string_view boxText, bool doubleSend);

class RttyQtcSendGroup {
 public:
  // The prepared lines as collected when the window opened; m = min(n, rows, 10) of them are
  // shown (0 when n is negative) and the header names m.
  void Open(const QtcLineTable& table, int n, int serial, bool doubleGroup);

  int Serial() const { return serial_; }
  int LineCount() const { return count_; }
  const std::string& Header() const { return header_; }
  const std::string& Line(int box) const;  // boxes 1-10
  void SetHeader(std::string text) { header_ = std::move(text); }
  void SetLine(int box, std::string text);  // boxes 1-10; others ignored

  std::string SendGroupText(bool doubleSend) const { return RttyQtcSingleSendText(header_, doubleSend); }
  std::string SendLineText(int box, bool doubleSend) const { return RttyQtcSingleSendText(Line(box), doubleSend); }
  // "Send All": empty (and nothing changes) when no line is offered; else the header CR LF,
  // each non-empty line box CR LF, then "\". Remembers which offered lines went out.
  std::string SendAllText();
  bool SentAll() const { return sentAll_; }

  // "QTC登録": the refusal "QTC未送信のため登録できません" before "Send All" (empty when allowed),
  // and the lines to record: the offered lines whose boxes were sent by the last "Send All".
  std::string RegisterRefusal() const;
  const std::vector<QtcRow>& LinesToRecord() const { return sentRows_; }
  // Records them through the traffic (group size = their number, seconds 0..k-1). A line whose
  // QSO is gone is refused there with its message; the others are recorded. Returns the
  // number recorded; 0 with nothing done when refused.
  int Register(QtcTraffic& traffic) const;

 private:
  std::vector<QtcRow> rows_;
  std::vector<QtcRow> sentRows_;
  std::string header_;
  std::array<std::string, kQtcGroupMax> lines_{};
  int serial_ = 1;
  int count_ = 0;
  bool sentAll_ = false;
};

}  // namespace qbx
