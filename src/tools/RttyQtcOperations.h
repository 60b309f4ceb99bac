// What the RTTY QTC send and receive windows do beyond their boxes: opening a send group for
// the last QSO's station (the QTC-only entry, the lines, the counts, the status), the sends
// through the RTTY engine, the reply phrases, and the two registrations with what follows
// them (backups, the score window). The windows hold the boxes; this holds the steps, so
// that they run the same with or without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tools/RttyQtcReceive.h"
#include "tools/RttyQtcSend.h"

namespace qbx {

class IMessageBox;
class IniStore;
class QtcTraffic;

struct RttyQtcLinks {
  QtcTraffic* traffic = nullptr;  // required
  IniStore* ini = nullptr;        // required
  IMessageBox* box = nullptr;     // required: warnings and refusals
  // A text to the RTTY engine as it stands, and a message text through the "$" macros
  // ("$q" stands for the number when withNumber is 1).
  std::function<bool(const std::string& text)> sendText;
  std::function<bool(const std::string& text, int withNumber, int number)> expandMacros;
  std::function<void()> stopTx;  // Esc
  // A send group begins: an empty Call box takes the pending worked-before call, the call is
  // logged as a QTC-only entry, the status line is emptied and the pending QSO forgotten.
  std::function<void()> beginQtcOnlyEntry;
  // The station is on the own continent ([MYLOC] CONTINENT).
  std::function<bool(const std::string& call)> sameContinent;
  std::function<bool(std::string_view call)> isInvalidCall;  // the receive rows' call check
  std::function<void()> focusEntry;         // the entry form's Call box
  std::function<void()> repaintScore;       // the score window, when open
  std::function<bool()> backupEveryLine;    // [CurrentData] FSMode
  std::function<void()> startBackupWorker;  // the QTC is in the log: a copy when the keeper's settings ask
};

// ---- the send window ----
struct RttyQtcSendOpening {
  std::string partner;
  std::int64_t sent = 0;
  std::int64_t received = 0;
  std::string title;   // "%sへQTC送信 %d/%d"
  std::string status;  // the status box
  bool doubleSend = true;
};
// A new group for the last QSO's station: the QTC-only entry, the lines collected with the
// separator of [RTTY] SEPA_CHAR, the same-continent warning (the window stays usable), the
// counts, the serial and the lines offered (none once ten are exchanged).
RttyQtcSendOpening OpenRttyQtcSendGroup(const RttyQtcLinks& links, RttyQtcSendGroup& group);
// A send button's text to the engine; nothing when it is empty. True when something was sent.
bool SendRttyQtcText(const RttyQtcLinks& links, const std::string& text);
// The phrase buttons: a [RTTY] text through the macros, without number.
void SendRttyQtcPhrase(const RttyQtcLinks& links, std::string_view key);
// "QTC登録": refused with its warning before "Send All" (false); otherwise the lines sent are
// recorded, the QTC file backed up when FSMode is set, the keeper told (it copies the log when
// its settings ask), the score window repainted; true: the window closes.
bool RegisterRttyQtcSendGroup(const RttyQtcLinks& links, const RttyQtcSendGroup& group);

// ---- the receive window ----
struct RttyQtcReceiveOpening {
  std::string partner;
  std::string title;   // "%sからQTC受信"
  std::string status;  // the counts, or the warning that ten are passed
};
RttyQtcReceiveOpening OpenRttyQtcReceive(const RttyQtcLinks& links);
// A reply button: its text through the macros with its number; the row pointer afterwards
// (-1: unchanged, the focus goes to "QTC登録").
int SendRttyQtcReply(const RttyQtcLinks& links, RttyQtcReply reply, int row = 0);
// "QTC登録": the header's and the rows' checks (the first failure shown, nothing recorded,
// false); then the lines are written to the QTC file (sender: the log's last QSO now), the
// keeper told (it copies the log when its settings ask), the QTC file backed up when FSMode is
// set, the score window repainted. True: the window closes (not when no line could be written).
bool RegisterRttyQtcReceived(const RttyQtcLinks& links, const RttyQtcReceiveRows& rows);

}  // namespace qbx
