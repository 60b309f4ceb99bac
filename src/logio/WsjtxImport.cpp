/*
 * Brings QSOs from WSJT-X into the log by three routes: the whole ADIF file, its last record
 * alone, or a received datagram. The routes share Parse and AddContestRemark, and each drops a QSO
 * whose time and call the log already holds. The settings are loaded once into s_; the dialog and
 * the toggle change them, write them to the ini store and pass them on before ApplyAutoState
 * brings socket, poll and button into line. Datagrams and ImportLastWsjtxQsoWhenFree hand their
 * work to runLogChange when it is set, and otherwise do it at once.
 */
#include "logio/WsjtxImport.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <utility>

#include "app/ContestIds.h"
#include "logio/AdifEnumerations.h"
#include "logio/AdifImport.h"
#include "logio/AdifReader.h"
#include "logio/ReplacingImport.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

constexpr const char* kSection = "ADIFin";

// The automatic input's records are not shown in a box: a bad one is skipped.
class SilentBox : public ITxtFileErrorBox {
 public:
  bool AskContinue(const std::string&) override { return true; }
};

// True when the name stands at i between angle brackets, in upper or lower case. The length is
// tested first, so no index runs past the text: "eor" needs five characters from i on.
bool MarkerAt(std::string_view text, std::size_t i, std::string_view lowerName) {
  if (i + lowerName.size() + 2 > text.size() || text[i] != '<' || text[i + lowerName.size() + 1] != '>') return false;
  for (std::size_t k = 0; k < lowerName.size(); ++k) {
    char c = text[i + 1 + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerName[k]) return false;
  }
  return true;
}

// The place of the last "<eor>" (or "<eoh>" too when withHeader) that begins before end;
// npos when none.
std::size_t LastMarkerBefore(std::string_view text, std::size_t end, bool withHeader) {
  // The test comes before the decrement, so the search starts at end - 1, still looks at place 0,
  // and does nothing for an end of 0.
  for (std::size_t i = end; i-- > 0;) {
    if (text[i] != '<') continue;
    if (MarkerAt(text, i, "eor") || (withHeader && MarkerAt(text, i, "eoh"))) return i;
  }
  return std::string_view::npos;
}

// A value of a received record as the notice box may show it: printable ASCII, at most 20 bytes.
std::string ShownValue(std::string_view value) {
  std::string out;
  // A character of several bytes becomes one "?" for each byte.
  for (char ch : value.substr(0, 20)) out += ch >= 0x20 && ch < 0x7F ? ch : '?';
  return out;
}

}  // namespace

WsjtxSettings WsjtxSettings::Load(const IniStore& ini) {
  WsjtxSettings s;
  s.datainSel = ReadIntSetting(ini, kSection, "WSJTX_datain_sel");
  s.rstSel = ReadIntSetting(ini, kSection, "WSJTX_RST_sel");
  s.hours = ReadIntSetting(ini, kSection, "WSJTX_datain_hour");
  s.autoOn = ReadIntSetting(ini, kSection, "WSJTX_datain_auto");
  s.autoSel = ReadIntSetting(ini, kSection, "WSJTX_datain_autosel");
  s.periodSec = ReadIntSetting(ini, kSection, "WSJTX_datain_time");
  s.port = ReadIntSetting(ini, kSection, "WSJTX_datain_port");
  s.address = ReadTextSetting(ini, kSection, "WSJTX_datain_ip");
  s.freqDigits = ReadIntSetting(ini, kSection, "WSJTX_fdigit");
  s.takeOperator = ReadIntSetting(ini, kSection, "WSJTX_OPin");
  return s;
}

// Uses the same keys as Load; a setting added to one must be added to the other, or it does not
// survive a restart.
void WsjtxSettings::Save(IniStore& ini) const {
  WriteIntSetting(ini, kSection, "WSJTX_datain_sel", datainSel);
  WriteIntSetting(ini, kSection, "WSJTX_RST_sel", rstSel);
  WriteIntSetting(ini, kSection, "WSJTX_datain_hour", hours);
  WriteIntSetting(ini, kSection, "WSJTX_datain_auto", autoOn);
  WriteIntSetting(ini, kSection, "WSJTX_datain_autosel", autoSel);
  WriteIntSetting(ini, kSection, "WSJTX_datain_time", periodSec);
  WriteIntSetting(ini, kSection, "WSJTX_datain_port", port);
  WriteTextSetting(ini, kSection, "WSJTX_datain_ip", address);
  WriteIntSetting(ini, kSection, "WSJTX_fdigit", freqDigits);
  WriteIntSetting(ini, kSection, "WSJTX_OPin", takeOperator);
}

// The result is the source number that Parse sets for both the sent and the received exchange.
int WsjtxExchangeSource(int rstSel) { return rstSel == 0 ? 0 : rstSel == 2 ? 6 : 3; }

// For the contests listed here the source is fixed and the operator's choice is ignored. Only
// datagrams come this way; the file imports take WsjtxExchangeSource whatever the contest.
int WsjtxDatagramExchangeSource(int rstSel, int contest) {
  switch (contest) {
    case kContestCqWwVhf:
    case kContestWwDigi:
    case kContestBataviaFt8:
    case kContestYbdxpiFt8:
    case kContestArrlIntlDigital:
    case kContestJagDigital2023To2025:
    case kContestQrpSprintDigital2025:
    case kContestCqWwVhfDigital:
    case kContestAllOkayamaFt8Ft4:
    case kContestFt4Ft8Dx:
      return 3;
    case kContestFtChallenge:
    case kContestRsgbFt4:
      return 0;
    case kContestJagDigital:
      return 6;
    default:
      return WsjtxExchangeSource(rstSel);
  }
}

// nullopt means the file could not be opened, an empty string that no whole record was found;
// ImportLastWsjtxQso answers the two differently. cutTail may be null, and is set when a broken
// record follows the last whole one.
std::optional<std::string> ReadLastAdifRecord(const std::string& path, bool* cutTail) {
  if (cutTail) *cutTail = false;
  // On some systems a directory opens as a stream, so it is turned away by name first.
  if (IsDirectory(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size <= 0) return std::string();
  // The tail grows until it holds the last EOR and the two record ends before it (or the
  // file's start): parsing forward from a real record end keeps the fields aligned even
  // when the last record is long.
  std::streamoff chunk = 16384;
  std::string tail;
  for (;;) {
    const std::streamoff start = std::max<std::streamoff>(0, size - chunk);
    tail.resize(static_cast<std::size_t>(size - start));
    // A read that fell short leaves the stream in a failed state, in which seekg would do nothing.
    in.clear();
    in.seekg(start);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    // The file may have shrunk since its size was taken; only the bytes really read are searched.
    tail.resize(static_cast<std::size_t>(in.gcount()));
    std::size_t from = std::string_view::npos;
    const std::size_t last = LastMarkerBefore(tail, tail.size(), false);
    if (last != std::string_view::npos) {
      const std::size_t prev = LastMarkerBefore(tail, last, true);
      // prev ends the record (or header) before the last one, and from is the marker before that,
      // so parsing begins one record early and the last record is taken from the back of the list.
      if (prev != std::string_view::npos) from = LastMarkerBefore(tail, prev, true);
      // A header and a single record have just two markers. With the whole file in hand there is
      // no third to look for, and the header's end serves as the start.
      if (from == std::string_view::npos && prev != std::string_view::npos && start == 0) from = prev;
    }
    if (from != std::string_view::npos || start == 0) {
      if (from == std::string_view::npos) from = 0;
      if (cutTail) {
        // The 5 is the length of "<eor>": only what follows the last whole record is scanned.
        // Without any marker the scan covers everything from the file's start.
        const std::size_t after = last == std::string_view::npos ? from : last + 5;
        *cutTail = ScanAdifStream(std::string_view(tail).substr(after)).stopped;
      }
      const std::vector<std::string_view> texts = AdifRecordTexts(std::string_view(tail).substr(from));
      return texts.empty() ? std::string() : std::string(texts.back());
    }
    // The tail grows from 16384 to 65536 bytes and so on, and is read afresh each time; the loop
    // ends at the latest when it reaches the file's start.
    chunk *= 4;
  }
}

// s_ is loaded through c_.ini, so c_ must be declared before s_ in the class: members are
// initialized in the order of their declaration.
WsjtxInput::WsjtxInput(WsjtxInputContext context) : c_(std::move(context)), s_(WsjtxSettings::Load(c_.ini)) {}

bool WsjtxInput::OnCommand(int command) {
  if (command == kCmdWsjtxLogImport) {
    OnWsjtxLogImport();
    return true;
  }
  if (command == kCmdWsjtxAutoToggle) {
    ToggleWsjtxAutoInput();
    return true;
  }
  return false;
}

// Read from the ini store at each use, so a changed path counts from the next import on.
std::string WsjtxInput::LogPath() const { return ReadTextSetting(c_.ini, "CurrentData", "WSJTXpath"); }

void WsjtxInput::OnWsjtxLogImport() {
  if (!dialog_) return;
  WsjtxSettings values = s_;
  values.datainSel = ReadIntSetting(c_.ini, kSection, "WSJTX_datain_sel");
  if (c_.contest && c_.contest() == kContestFtChallenge) values.rstSel = 0;
  // The dialog works on a copy: when Run answers false, s_ and the ini store stay as they were.
  if (!dialog_->Run(values)) return;
  const bool wasUdp = s_.Udp();
  const bool wasOn = s_.autoOn == 1;
  values.address = CutCp932(values.address, 128);
  // Values out of range are moved to the nearest limit before they are kept: 0 hours become 1, a
  // period of 5 seconds becomes 10.
  values.hours = std::clamp(values.hours, 1, 2400);
  values.periodSec = std::clamp(values.periodSec, 10, 240);
  s_ = values;
  s_.Save(c_.ini);
  if (auto_.storeSettings) auto_.storeSettings(s_);
  // The receiver reads the stored address and port: a socket open before is opened anew.
  if (wasUdp && auto_.closeSocket && (!s_.Udp() || wasOn)) auto_.closeSocket();
  // Passes false because a socket that had to go has just been closed; a new one is opened here
  // when the automatic input is on in UDP mode.
  ApplyAutoState(false);
  const int source = WsjtxExchangeSource(s_.rstSel);
  // 0 takes every new QSO of the file, 1 only those within the set hours, 2 the last record alone;
  // with another value the settings are stored and nothing is imported.
  switch (s_.datainSel) {
    case 0: ImportWsjtxLog(source, 1); break;
    case 1: ImportWsjtxLog(source, 0); break;
    case 2: ImportLastWsjtxQso(source, true); break;
    default: break;
  }
}

void WsjtxInput::ToggleWsjtxAutoInput() {
  const bool wasUdp = s_.Udp();
  s_.autoOn = s_.autoOn == 1 ? 0 : 1;
  WriteIntSetting(c_.ini, kSection, "WSJTX_datain_auto", s_.autoOn);
  // Must come before ApplyAutoState, which may open the socket from the stored address and port.
  if (auto_.storeSettings) auto_.storeSettings(s_);
  ApplyAutoState(wasUdp);
}

void WsjtxInput::ApplyAutoState(bool wasUdp) {
  if (s_.autoOn == 1) {
    if (s_.Udp() && auto_.openSocket) auto_.openSocket();
    if (auto_.startPoll) auto_.startPoll();  // timer 22 set in file mode, killed otherwise
    if (auto_.setButtonOn) auto_.setButtonOn(true);
  } else {
    if (auto_.setButtonOn) auto_.setButtonOn(false);
    if (auto_.startPoll) auto_.startPoll();
    if (wasUdp && auto_.closeSocket) auto_.closeSocket();
  }
}

// An empty text means there is nothing to tell: records were found, all were readable and none was
// cut short.
std::string WsjtxReadNote(const WsjtxReadCount& n) {
  if (n.noRecord) return J("WSJT-Xのログに読み込めるQSOがありません。");
  if (n.unreadable == 0 && !n.stopped) return {};
  std::string text = "WSJT-Xのログから" + std::to_string(n.taken) + "QSOを取り込みました。";
  if (n.unreadable > 0) text += "\r\n読めないレコード" + std::to_string(n.unreadable) + "件を飛ばしました。";
  // The offset counts from 0 and the message from 1, so a record that begins at offset 0 is shown
  // at byte 1.
  if (n.stopped)
    text += "\r\n" + std::to_string(n.record) + "件目のレコード(先頭から" + std::to_string(n.offset + 1) +
            "バイト目)が途切れているため、そこで読み込みを止めました。";
  return J(text);
}

bool WsjtxInput::Parse(std::string_view record, int source, bool utf8, CQsoData& q, ITxtFileErrorBox& box,
                       bool& stop) const {
  AdifImportOptions o;
  o.rstSwap = 0;
  o.sentSource = source;
  o.rcvdSource = source;
  o.dropLetter = 0;
  o.dropComment = 1;
  o.contest = c_.contest ? c_.contest() : 0;
  o.freqDigits = s_.freqDigits;
  o.utf8 = utf8;
  AdifOperatorChoice op;
  // The operator question is answered beforehand from the setting, so it does not come up for each
  // record.
  op.asked = 1;
  op.take = s_.takeOperator == 1 ? 1 : 0;
  return ParseAdifRecord(record, q, o, op, box, stop) == 1;
}

void WsjtxInput::AddContestRemark(CQsoData& q, bool datagram) const {
  const int contest = c_.contest ? c_.contest() : 0;
  const bool fileContest = contest == kContestArrlIntlDigital || contest == kContestFtChallenge;
  const bool datagramContest = contest == kContestWwDigi || contest == kContestFt4Ft8Dx;
  // Two contests get the distance on every route, two more only for datagrams; elsewhere the
  // remarks stay untouched.
  if (!fileContest && !(datagram && datagramContest)) return;
  const std::string distance = c_.target.DistanceText(contest, q.GetMode(), q.GetRcvd(), q.GetSent());
  std::string remarks = CutCp932(q.GetRemarks(), 49);
  // The distance is added only to remarks under 42 bytes. Remarks of 42 to 49 bytes stay as they
  // are, longer ones are just cut to 49.
  if (remarks.size() < 42) remarks += " " + distance;
  q.SetRemarks(remarks);
}

// Time and call must both be equal: the same call one second later counts as new. This walks the
// whole log, which is why ImportWsjtxLog uses a set instead.
bool WsjtxInput::IsNew(const CQsoData& q) const {
  const std::string_view call = q.GetCall();
  for (const CQsoData& logged : c_.target.Log())
    if (logged.GetTime() == q.GetTime() && call == logged.GetCall()) return false;
  return true;
}

bool WsjtxInput::WithinWindow(const CQsoData& q, std::int64_t now) const {
  // With 1 hour and now at 10000, a QSO at 6401 is inside and one at 6400 is not. A time later
  // than now passes too.
  return q.GetTime() + static_cast<std::int64_t>(s_.hours) * 3600 > now;
}

void WsjtxInput::CannotOpen() {
  c_.box.Show(J("WSJT-XのADIF fileが開けません"), "", MB_OK | MB_ICONEXCLAMATION);
  if (c_.beep) c_.beep();
}

int WsjtxInput::ImportWsjtxLog(int source, int all) {
  const std::int64_t now = c_.clock.NowUtc();
  const std::string path = LogPath();
  const std::optional<std::string> bytes = IsDirectory(path) ? std::nullopt : ReadWholeFile(path);
  if (!bytes) {
    CannotOpen();
    return 0;
  }
  // Not used again below: the hold lasts as long as this variable, that is until the function
  // returns by whatever way.
  const std::shared_ptr<void> hold = c_.holdLog ? c_.holdLog() : nullptr;
  // The calls and times the log holds, looked up once per record.
  std::set<std::pair<std::int64_t, std::string>> logged;
  for (const CQsoData& q : c_.target.Log()) logged.emplace(q.GetTime(), q.GetCall());
  SilentBox silent;
  ITxtFileErrorBox& box = badRecords_ ? *badRecords_ : silent;
  // Only the whole records: a record cut short (WSJT-X was writing, the file was damaged)
  // ends the reading.
  const AdifStreamEnd end = ScanAdifStream(*bytes);
  // Everything from the broken record on is left out, so the loop below meets whole records only.
  const std::string_view whole = end.stopped ? std::string_view(*bytes).substr(0, end.offset) : std::string_view(*bytes);
  // Decided once over all whole records, so that each of them is read in the same encoding.
  const bool utf8 = AdifTextIsUtf8(whole);
  WsjtxReadCount count;
  count.stopped = end.stopped;
  count.record = end.record;
  count.offset = end.offset;
  count.noRecord = end.complete == 0;
  for (std::string_view text : AdifRecordTexts(whole)) {
    CQsoData q;
    bool stop = false;
    const bool valid = Parse(text, source, utf8, q, box, stop);
    if (!valid) ++count.unreadable;
    // emplace tells whether the pair was new and notes it at once, so a QSO that stands twice in
    // the file is also logged once. It comes last in the condition so that a QSO outside the
    // window is not noted.
    if (valid && (all == 1 || WithinWindow(q, now)) && logged.emplace(q.GetTime(), q.GetCall()).second) {
      AddContestRemark(q);
      if (!c_.target.AppendImportedQso(q)) break;  // the log is full
      ++count.taken;
    }
    // Tested after the append: the answer to stop ends the reading behind this record, not before
    // it.
    if (stop) break;
  }
  // Called once for the whole import, and not at all when no QSO was added.
  if (count.taken > 0) c_.target.AfterQsosImported();
  const std::string note = WsjtxReadNote(count);
  if (!note.empty()) c_.box.Show(note, "", MB_OK | MB_ICONEXCLAMATION);
  return count.taken;
}

// Returns 1 only when a QSO was added to the log. tellInBox chooses where messages go: a box after
// the operator's command, else the input note, which keeps a timed run from opening boxes.
int WsjtxInput::ImportLastWsjtxQso(int source, bool tellInBox) {
  const std::int64_t now = c_.clock.NowUtc();
  bool cut = false;
  const std::optional<std::string> record = ReadLastAdifRecord(LogPath(), &cut);
  if (!record) {
    CannotOpen();
    return 0;
  }
  const auto note = [&](const char* utf8Text) {
    if (tellInBox) c_.box.Show(J(utf8Text), "", MB_OK | MB_ICONEXCLAMATION);
    else c_.target.ShowInputNote(J(utf8Text));
  };
  // A cut tail does not end the import: the last whole record before it is still tried.
  if (cut) note("WSJT-Xのログの最後のレコードが途切れています。そのレコードは取り込みません。");
  if (record->empty()) {
    // A log of WSJT-X's header alone is no news on the timer.
    if (!cut && tellInBox) note("WSJT-Xのログに読み込めるQSOがありません。");
    return 0;
  }
  CQsoData q;
  SilentBox silent;
  bool stop = false;
  if (!Parse(*record, source, AdifTextIsUtf8(*record), q, silent, stop)) {
    // After a cut tail the operator has already been told, so no second note follows.
    if (!cut) note("WSJT-Xのログの最後のレコードが読めません。そのレコードは取り込みません。");
    return 0;
  }
  // No message here: the last record may well be one that an earlier run has logged.
  if (!IsNew(q) || !WithinWindow(q, now)) return 0;
  AddContestRemark(q);
  if (!c_.target.AppendImportedQso(q)) return 0;
  c_.target.AfterOneQsoImported(q);
  return 1;
}

int WsjtxInput::HasWsjtxLogChanged() {
  const std::string path = LogPath();
  const std::optional<FileIdentity> now = FileIdentityOf(path);
  // A file that can't be looked up counts as unchanged, and the state seen before is kept.
  if (!now) return 0;
  if (seen_ && seen_->mtimeNs == now->mtimeNs && seen_->size == now->size) return 0;
  // The new state is noted at once, so each change is reported a single time and the caller must
  // act on the 1. The first look at an existing file counts as a change.
  seen_ = now;
  return 1;
}

std::optional<CQsoData> WsjtxInput::ParseWsjtxDatagram(std::string_view bytes) const {
  // An empty datagram is no record (anyone on the bound address can send one); a longer one
  // than the receiver reads is dropped whole rather than parsed cut short.
  if (bytes.empty() || bytes.size() > kWsjtxDatagramMax) return std::nullopt;
  // The text ends at the first NUL; without one, find gives npos and substr takes all the bytes.
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  // WSJT-X sends its header before the record: the first whole record counts.
  const std::vector<std::string_view> records = AdifRecordTexts(text);
  if (records.empty()) return std::nullopt;
  const int contest = c_.contest ? c_.contest() : 0;
  CQsoData q;
  SilentBox silent;
  bool stop = false;
  if (!Parse(records.front(), WsjtxDatagramExchangeSource(s_.rstSel, contest), AdifTextIsUtf8(text), q, silent,
             stop))
    return std::nullopt;
  return q;
}

// Uses the same size limits and the same cut at NUL as ParseWsjtxDatagram, so both judge the same
// text. An empty result means the bytes held no record worth telling.
std::string WsjtxUnreadableDatagramNote(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kWsjtxDatagramMax) return {};
  const std::vector<AdifRecordFields> records = AdifRecordsOf(bytes.substr(0, bytes.find('\0')));
  if (records.empty() || records.front().empty()) return {};
  const AdifRecordFields& r = records.front();
  const std::string call = ShownValue(AdifValue(r, "CALL"));
  const std::string_view mode = AdifValue(r, "MODE");
  const std::string_view submode = AdifValue(r, "SUBMODE");
  const std::string who = call.empty() ? std::string() : call + " ";
  if ((!mode.empty() || !submode.empty()) && AdifModeToCode(mode, submode, nullptr) == kModeUnknown) {
    // Names whichever of the two is there, or both: a mode "MFSK" with the submode "XYZ" is shown
    // as "MFSK/XYZ".
    const std::string named = mode.empty()      ? ShownValue(submode)
                              : submode.empty() ? ShownValue(mode)
                                                : ShownValue(mode) + "/" + ShownValue(submode);
    return J("WSJT-XのQSO " + who + "はモード" + named + "が分からないため取り込みません。");
  }
  return J("WSJT-XのQSO " + who + "のレコードが読めません。取り込みません。");
}

// True means a QSO was read, not that it is in the log: the change may still be waiting, and
// LogDatagramQso drops a duplicate.
bool WsjtxInput::OnWsjtxDatagram(std::string_view bytes) {
  std::optional<CQsoData> q = ParseWsjtxDatagram(bytes);
  if (!q) {
    // A record that came whole but cannot be logged is told; anything else is no QSO.
    const std::string note = WsjtxUnreadableDatagramNote(bytes);
    if (!note.empty()) c_.target.ShowInputNote(note);
    return false;
  }
  if (!c_.runLogChange) {
    LogDatagramQso(*q);
    return true;
  }
  // The QSO is copied into the change because q ends with this call, while the change may run
  // later; this object must still exist then.
  c_.runLogChange([this, qso = *q] { LogDatagramQso(qso); });
  return true;
}

void WsjtxInput::LogDatagramQso(CQsoData q) {
  // Checked when the change runs: the same datagram twice, both waiting, logs once.
  if (!IsNew(q)) return;
  AddContestRemark(q, true);
  c_.target.LogReceivedQso(q);
}

void WsjtxInput::ImportLastWsjtxQsoWhenFree(int source) {
  if (!c_.runLogChange) {
    ImportLastWsjtxQso(source);
    return;
  }
  // Only the source is carried along: the file is read when the change runs, so its last record at
  // that moment counts.
  c_.runLogChange([this, source] { ImportLastWsjtxQso(source); });
}

}  // namespace qbx
