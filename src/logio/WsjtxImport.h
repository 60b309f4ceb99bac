// QSOs made with WSJT-X come into the current log from its ADIF log file: by hand through
// the command "WSJT-Xのログを取り込む" (the settings dialog CDlgWSJTXlog and its import
// choice), or automatically, by UDP datagrams (the receiver's socket, opened and closed here)
// or by reading the file again whenever it changed (the view's WSJT-X timer). Its on/off command
// switches the automatic input on and off. Records are read by the ADIF field stream, so a
// record spread over lines, or one of many on a line, counts as one record.
//
// Threads: GUI thread only. A change the timer brings goes through the caller's log-change
// gate, so it waits while a command holds the log (a file command, a QSO edit).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/MenuCommandIds.h"
#include "app/ModeCode.h"
#include "app/QsoData.h"
#include "app/QsoList.h"
#include "platform/Files.h"

namespace qbx {

class IClock;
class IMessageBox;
class IniStore;
class ITxtFileErrorBox;

inline constexpr int kCmdWsjtxAutoToggle = 33357;   // the main frame's WSJT-X button
// The commands WsjtxInput::OnCommand carries out.
inline constexpr int kWsjtxInputCommands[] = {kCmdWsjtxLogImport, kCmdWsjtxAutoToggle};

// The [ADIFin] keys of the WSJT-X input.
struct WsjtxSettings {
  int datainSel = 3;    // WSJTX_datain_sel: 0 all, 1 all of the last N hours, 2 the latest within N hours, 3 none
  int rstSel = 1;       // WSJTX_RST_sel: 0 report and numbers, 1 4-character squares, 2 nothing
  int hours = 24;       // WSJTX_datain_hour (N)
  int autoOn = 0;       // WSJTX_datain_auto
  int autoSel = 0;      // WSJTX_datain_autosel: 0 UDP, else file reading
  int periodSec = 30;   // WSJTX_datain_time
  int port = 2333;      // WSJTX_datain_port
  std::string address = "127.0.0.1";  // WSJTX_datain_ip, at most 128 characters
  int freqDigits = 0;   // WSJTX_fdigit
  int takeOperator = 0; // WSJTX_OPin

  static WsjtxSettings Load(const IniStore& ini);
  void Save(IniStore& ini) const;
  bool FileReading() const { return autoOn == 1 && autoSel != 0; }
  bool Udp() const { return autoOn == 1 && autoSel == 0; }
};

// The parser's exchange source of a WSJTX_RST_sel value: 0 -> 0 (report and number), 1 -> 3
// (grid squares), 2 -> 6 (empty); any other value takes the default choice 1.
int WsjtxExchangeSource(int rstSel);
// The exchange source of a received datagram: the contests with an exchange of their own
// fix it (the grid-square contests 3, 242 and 252 the reports 0, 249 nothing 6), the others
// take WsjtxExchangeSource.
int WsjtxDatagramExchangeSource(int rstSel, int contest);

// The receiver reads a datagram of at most this many bytes; a longer one is dropped unparsed.
inline constexpr std::size_t kWsjtxDatagramMax = 4095;

// The text of the last ADIF record of a file, found from the end of the file (only the tail
// is read): empty when the file holds no whole record; nullopt when it cannot be opened.
// cutTail (when given): whether a field follows the last whole record (a record cut short).
std::optional<std::string> ReadLastAdifRecord(const std::string& path, bool* cutTail = nullptr);

// What the entry form's notice box says of a received datagram whose record cannot be logged
// (CP932): the QSO's call, and the mode when the program has no code for it; empty when the
// datagram holds no whole record (a status datagram, a heartbeat, noise), which is dropped unsaid.
std::string WsjtxUnreadableDatagramNote(std::string_view bytes);

// What the manual import says when the file was not read whole (CP932): the QSOs taken, the
// records that could not be read and skipped, and where a cut record stopped the reading;
// empty when every record could be read.
struct WsjtxReadCount {
  int taken = 0;
  int unreadable = 0;
  bool stopped = false;
  std::size_t record = 0;
  std::size_t offset = 0;
  bool noRecord = false;  // not one whole record in the file
};
std::string WsjtxReadNote(const WsjtxReadCount& count);

// The dialog of "WSJT-Xのログを取り込む". Its path button stores [CurrentData] WSJTXpath
// at once; the other values come back on OK.
class IWsjtxLogDialog {
 public:
  virtual ~IWsjtxLogDialog() = default;
  // values: the stored settings, the exchange source at 0 in contest 242. True on OK.
  virtual bool Run(WsjtxSettings& values) = 0;
};

// What an import changes in the program (the entry view and its list).
class IWsjtxLogTarget {
 public:
  virtual ~IWsjtxLogTarget() = default;
  virtual const QsoList& Log() const = 0;
  // Appends the record to the log (QSO cache and dupe index fed); false when the log is
  // full and nothing was appended.
  virtual bool AppendImportedQso(const CQsoData& qso) = 0;
  // After one QSO of the automatic input: its list row, its multipliers, the list's sort and
  // widths, the count, the last row, the multiplier caption, the backup.
  virtual void AfterOneQsoImported(const CQsoData& qso) = 0;
  // After a manual import that took at least one QSO: the view's first update again, the
  // Call and number boxes, the count, the last row, the caption, the backup.
  virtual void AfterQsosImported() = 0;
  // The distance text the contest's evaluator gives (contests 212, 227, 242 and 251), else empty.
  virtual std::string DistanceText(int contest, ModeCode mode, const std::string& rcvd, const std::string& sent) = 0;
  // One QSO of the receiver, logged like a typed one: the dupe search (a dupe is logged with
  // its flag), the form follows the QSO's mode and band, then the append and what follows it.
  // False when the log is full and nothing was appended.
  virtual bool LogReceivedQso(CQsoData& qso) {
    if (!AppendImportedQso(qso)) return false;
    AfterOneQsoImported(qso);
    return true;
  }
  // A note of the automatic input (CP932): the file's last record could not be read.
  virtual void ShowInputNote(const std::string& text) { (void)text; }
};

// Where the automatic input's state goes: the view's and the timers' copy of the settings,
// the timer (ViewTimers::StartWsjtxPoll), the receiver's socket and the main frame's button.
struct WsjtxAutoLinks {
  std::function<void(const WsjtxSettings&)> storeSettings;
  std::function<void()> startPoll;
  std::function<void()> openSocket;
  std::function<void()> closeSocket;
  std::function<void(bool on)> setButtonOn;
};

struct WsjtxInputContext {
  IniStore& ini;
  IMessageBox& box;
  const IClock& clock;
  IWsjtxLogTarget& target;
  std::function<void()> beep;
  std::function<int()> contest;
  // Runs a change of the log now, or after the command that holds the log (default: now).
  std::function<void(std::function<void()>)> runLogChange;
  // Holds the log for a manual import (the token's life): changes from outside wait for it.
  std::function<std::shared_ptr<void>()> holdLog;
};

class WsjtxInput {
 public:
  // The links as the program has set them.
  const WsjtxAutoLinks& AutoLinks() const { return auto_; }
  explicit WsjtxInput(WsjtxInputContext context);

  void SetDialog(IWsjtxLogDialog* dialog) { dialog_ = dialog; }
  void SetBadRecordBox(ITxtFileErrorBox* box) { badRecords_ = box; }
  void SetAutoLinks(WsjtxAutoLinks links) { auto_ = std::move(links); }

  // The import and the on/off commands; false for any other command.
  bool OnCommand(int command);
  // 33352: the dialog, the ten keys saved, the automatic input set, the manual import.
  void OnWsjtxLogImport();
  // 33357: the automatic input switched over.
  void ToggleWsjtxAutoInput();

  // Every record (all 1) or those of the last N hours (all 0) that the log does not hold;
  // the number of QSOs taken. The bad-record box may end it with "終了". A file with records
  // that could not be read, or cut short, is reported in a message (WsjtxReadNote).
  int ImportWsjtxLog(int source, int all);
  // The file's last record when it is valid, new and within N hours; 1 when taken. A last
  // record that cannot be read, or one cut short, is noted: in a message when asked (the
  // manual import), else on the target's status line.
  int ImportLastWsjtxQso(int source, bool tellInBox = false);
  // 1 when the file exists and its modification time or size differs from the remembered one
  // (the new one is then remembered), else 0.
  int HasWsjtxLogChanged();
  // Timer 22's import, through the log-change gate.
  void ImportLastWsjtxQsoWhenFree(int source);

  // One datagram of the receiver, as received (any length): an ADIF record that parses is
  // logged through the log-change gate, after the changes before it, unless the log then
  // holds the same call at the same time. False when the datagram is dropped at once: empty,
  // longer than kWsjtxDatagramMax, or no whole record (the text ends at a NUL; a header before
  // the record is skipped, and only the first record counts); a whole record that cannot be
  // logged (a bad date, a mode the program lacks) is also told on the target's status line.
  bool OnWsjtxDatagram(std::string_view bytes);
  // The datagram's QSO as it would be logged, without logging it; nullopt when dropped.
  std::optional<CQsoData> ParseWsjtxDatagram(std::string_view bytes) const;

 private:
  std::string LogPath() const;
  bool Parse(std::string_view record, int source, bool utf8, CQsoData& q, ITxtFileErrorBox& box, bool& stop) const;
  // The distance remark of the file's contests (227, 242), or of the datagram's (212 and 251 too).
  void AddContestRemark(CQsoData& q, bool datagram = false) const;
  void LogDatagramQso(CQsoData q);
  bool IsNew(const CQsoData& q) const;
  bool WithinWindow(const CQsoData& q, std::int64_t now) const;
  void CannotOpen();
  void ApplyAutoState(bool wasUdp);

  WsjtxInputContext c_;
  WsjtxSettings s_;
  IWsjtxLogDialog* dialog_ = nullptr;
  ITxtFileErrorBox* badRecords_ = nullptr;
  WsjtxAutoLinks auto_;
  std::optional<FileIdentity> seen_;
};

}  // namespace qbx
