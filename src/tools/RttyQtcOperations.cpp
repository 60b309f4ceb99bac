/*
 * Carries out the steps behind the RTTY QTC send and receive windows by joining QtcTraffic, the
 * ini store and the hooks of RttyQtcLinks. Opening reads the partner and the counts from the
 * traffic and turns them into titles, status texts and offered lines; sending passes texts to the
 * hooks; registering checks a group, records it through the traffic, then runs the backups and the
 * score repaint. No state is kept here: the caller holds the send group or the receive rows
 * between calls.
 */
#include "tools/RttyQtcOperations.h"

#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "tools/QtcTraffic.h"
#include "tools/RttyQtcSettingsForm.h"

namespace qbx {

namespace {

void Warn(const RttyQtcLinks& l, const std::string& text) {
  if (l.box) l.box->Show(text, "", MB_OK | MB_ICONEXCLAMATION);
}

// An unset hook reads as FSMode off, so registration then skips the QTC file backup.
bool FsMode(const RttyQtcLinks& l) { return l.backupEveryLine && l.backupEveryLine(); }

void Call(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

RttyQtcSendOpening OpenRttyQtcSendGroup(const RttyQtcLinks& l, RttyQtcSendGroup& group) {
  QtcTraffic& traffic = *l.traffic;
  RttyQtcSendOpening o;
  o.doubleSend = ReadRttyQtcOption(*l.ini, "QTC_DSEND") == 1;
  const bool doubleGroup = ReadRttyQtcOption(*l.ini, "QTC_DSEND_GRP") == 1;
  // Must come before the lines are collected and the partner is read: the hook may log the pending
  // call, which then is the last QSO.
  Call(l.beginQtcOnlyEntry);
  traffic.CollectQtcLines(RttyQtcSeparator(ReadRttyQtcOption(*l.ini, "SEPA_CHAR")));
  o.partner = traffic.GetLastQsoCall();
  if (!o.partner.empty() && l.sameContinent && l.sameContinent(o.partner))
    Warn(l, J("自局と同じ大陸にはQTCできません。\r\n自局の大陸は、「設定」-「自局Call/海外運用設定」\r\nにて設定できます。"));
  o.sent = traffic.CountQtcSentTo(o.partner);
  o.received = traffic.CountQtcReceivedFrom(o.partner);
  const int serial = traffic.NextQtcSerial();
  // Both directions use up the same ten: 3 sent and 4 received leave 3 lines to offer. The title
  // and status take their count from the group, as fewer lines may have been collected.
  group.Open(traffic.Table(), RttyQtcOfferCount(o.sent + o.received), serial, doubleGroup);
  o.title = RttyQtcSendTitle(o.partner, serial, group.LineCount());
  o.status = RttyQtcSendStatus(o.partner, !traffic.Table().rows.empty(), o.sent, o.received, group.LineCount());
  return o;
}

bool SendRttyQtcText(const RttyQtcLinks& l, const std::string& text) {
  if (text.empty() || !l.sendText) return false;
  return l.sendText(text);
}

void SendRttyQtcPhrase(const RttyQtcLinks& l, std::string_view key) {
  if (l.expandMacros) l.expandMacros(ReadRttyQtcText(*l.ini, key), 0, 0);
}

bool RegisterRttyQtcSendGroup(const RttyQtcLinks& l, const RttyQtcSendGroup& group) {
  if (const std::string refusal = group.RegisterRefusal(); !refusal.empty()) {
    Warn(l, refusal);
    return false;
  }
  group.Register(*l.traffic);
  if (FsMode(l)) l.traffic->BackupQtcFile();
  Call(l.repaintScore);
  Call(l.startBackupWorker);
  return true;
}

RttyQtcReceiveOpening OpenRttyQtcReceive(const RttyQtcLinks& l) {
  RttyQtcReceiveOpening o;
  o.partner = l.traffic->GetLastQsoCall();
  o.title = RttyQtcReceiveTitle(o.partner);
  o.status = RttyQtcReceiveStatus(l.traffic->CountQtcSentTo(o.partner), l.traffic->CountQtcReceivedFrom(o.partner));
  return o;
}

int SendRttyQtcReply(const RttyQtcLinks& l, RttyQtcReply reply, int row) {
  const RttyQtcReplyStep step = RttyQtcReplyFor(reply, row);
  // The pointer step below is returned whether or not the macro hook is set or succeeds.
  if (l.expandMacros) l.expandMacros(ReadRttyQtcText(*l.ini, step.key), step.withNumber ? 1 : 0, step.number);
  return step.rowPointerAfter;
}

bool RegisterRttyQtcReceived(const RttyQtcLinks& l, const RttyQtcReceiveRows& rows) {
  const QtcReceiveCheck group = CheckReceivedQtc(rows);
  if (!group.error.empty()) {
    Warn(l, group.error);
    return false;
  }
  if (RecordReceivedGroup(group, *l.traffic) == 0) {
    // Nothing written (no QSO to receive from, or the file refused it): the rows stay.
    if (l.traffic->GetLastQsoCall().empty()) Warn(l, J("ログにQSOがないため、受信QTCを登録できません"));
    return false;
  }
  Call(l.startBackupWorker);
  if (FsMode(l)) l.traffic->BackupQtcFile();
  Call(l.repaintScore);
  return true;
}

}  // namespace qbx
