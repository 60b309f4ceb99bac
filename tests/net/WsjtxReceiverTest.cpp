// The WSJT-X receiver: the socket's bind, its errors in the notice box, and the datagrams it hands
// to the WSJT-X input: a record logged once, in order behind the log-change gate; hostile datagrams
// dropped with the socket kept open; the exchange source and distance remark of the contests.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "app/ContestIds.h"
#include "fakes/ScriptedUdpSocket.h"
#include "logio/WsjtxImport.h"
#include "net/WsjtxReceiver.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {
namespace {

using namespace std::string_literals;

// Builds one ADIF record. The call's length tag is computed from the text, so a call of any length
// stays readable: "JA1HDR" becomes "<call:6>JA1HDR". The tag for the start time is fixed at 6, so
// a time passed in must have exactly six digits.
std::string Datagram(const std::string& call = "K1ABC", const std::string& time = "010203") {
  return "<call:" + std::to_string(call.size()) + ">" + call +
         " <gridsquare:4>FN42 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 <qso_date:8>20240305 <time_on:6>" + time +
         " <qso_date_off:8>20240305 <time_off:6>010300 <band:3>20m <freq:9>14.075000 "
         "<station_callsign:6>JA1ZZZ <my_gridsquare:4>PM95 <eor>";
}

// Accepts and appends whatever it is handed and looks for no duplicates itself. A record missing
// from the log was therefore held back before it got here.
class LogTarget : public IWsjtxLogTarget {
 public:
  QsoList log;
  std::string distance = "1234km";
  const QsoList& Log() const override { return log; }
  bool AppendImportedQso(const CQsoData& qso) override {
    log.push_back(qso);
    return true;
  }
  void AfterOneQsoImported(const CQsoData&) override {}
  void AfterQsosImported() override {}
  // The arguments are ignored, so the tests can tell whether a distance was added to the remarks
  // but not whether it was worked out correctly.
  std::string DistanceText(int, ModeCode, const std::string&, const std::string&) override { return distance; }
  std::vector<std::string> notes;  // UTF-8
  // Converted to UTF-8 so that a note compares directly with the Japanese literals in this source.
  void ShowInputNote(const std::string& text) override { notes.push_back(Cp932ToUtf8(text)); }
};

// The receiver is declared last and so destroyed first, while the input, the socket factory and
// the status list it was built with still exist.
struct ReceiverTest : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  // 02:00 UTC on the day of the records, so that their start times, all between 01:00 and 01:21,
  // lie in the past.
  ManualClock clock{UtcFieldsToInstant(TimeFields{2024, 3, 5, 2, 0, 0})};
  LogTarget target;
  int contest = 0;
  // The log-change gate as the program has it: changes wait while it is held.
  bool held = false;
  std::deque<std::function<void()>> waiting;
  std::unique_ptr<WsjtxInput> input;
  ScriptedUdpSocketFactory sockets;
  std::vector<std::pair<std::string, int>> status;
  std::unique_ptr<WsjtxReceiver> receiver;

  void SetUp() override { Make(); }
  // Builds a new input and a new receiver on the same settings, log and socket factory. The
  // contest tests call it again for each case, because they send the same datagram every time and
  // need an input that has not seen it.
  void Make() {
    input = std::make_unique<WsjtxInput>(WsjtxInputContext{ini, box, clock, target, {}, [this] { return contest; },
                                                           [this](std::function<void()> change) {
                                                             // A change goes through the queue even when the gate
                                                             // is open, so there is a single path and a single
                                                             // order. With the gate open it is run before this
                                                             // call returns.
                                                             waiting.push_back(std::move(change));
                                                             if (!held) Release();
                                                           },
                                                           {}});
    receiver = std::make_unique<WsjtxReceiver>(ini, sockets, *input, [this](const std::string& text, int error) {
      status.emplace_back(text, error);
    });
  }
  // Opens the gate and runs the waiting changes, oldest first. Each is taken off the queue before
  // it runs: a change that queues another one re-enters here through the gate, and must not find
  // itself still at the front.
  void Release() {
    held = false;
    while (!waiting.empty()) {
      std::function<void()> c = std::move(waiting.front());
      waiting.pop_front();
      c();
    }
  }
  // Opens the socket and reports its bind as done, which adds one "connected" entry to the status
  // list. Tests that count status entries have to allow for one from each call.
  ScriptedUdpEndpoint& Open() {
    receiver->OpenWsjtxSocket();
    ScriptedUdpEndpoint& s = sockets.last();
    s.Bound();
    return s;
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const CQsoData& q : target.log) out.push_back(q.GetCall());
    return out;
  }
};

TEST_F(ReceiverTest, BindsTheStoredAddressAndLogsARecordOnce) {
  WriteTextSetting(ini, "ADIFin", "WSJTX_datain_ip", "localhost");
  WriteIntSetting(ini, "ADIFin", "WSJTX_datain_port", 2237);
  ScriptedUdpEndpoint& s = Open();
  EXPECT_EQ(s.host, "localhost");
  EXPECT_EQ(s.port, 2237);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0], std::make_pair(std::string(kWsjtxConnectedText), 0));

  s.Receive(Datagram());
  // The same call and start time again: the target would take it, so the single log entry shows
  // that the input recognised the repeat.
  s.Receive(Datagram());
  ASSERT_EQ(target.log.size(), 1u);
  const CQsoData& q = target.log.front();
  EXPECT_STREQ(q.GetCall(), "K1ABC");
  EXPECT_EQ(q.GetBand(), kBand14);
  EXPECT_EQ(q.GetMode(), kModeFT8);
  // The start comes from qso_date and time_on, 01:02:03; the record's time_off of 01:03:00 must
  // not end up here.
  EXPECT_EQ(q.GetTime(), UtcFieldsToInstant(TimeFields{2024, 3, 5, 1, 2, 3}));
  EXPECT_STREQ(q.GetSent(), "PM95");  // WSJTX_RST_sel 1: the grid squares
  EXPECT_STREQ(q.GetRcvd(), "FN42");

  // WSJT-X's own header before the record.
  s.Receive("<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n" + Datagram("JA1HDR"));
  // JA1HDR has the same start time as K1ABC, yet counts as a QSO of its own because the call
  // differs. It is removed again below so that the next check can expect one entry.
  ASSERT_EQ(target.log.size(), 2u);
  EXPECT_STREQ(target.log.back().GetCall(), "JA1HDR");
  target.log.pop_back();

  // Without its end of record it is no record.
  s.Receive(Datagram("W1AW").substr(0, Datagram("W1AW").size() - 5));
  // The five characters cut off are exactly "<eor>", so the rest of the record is complete and
  // only the missing end keeps it out. It is skipped without a message box.
  EXPECT_EQ(target.log.size(), 1u);
  EXPECT_TRUE(box.shown().empty());
}

TEST_F(ReceiverTest, DatagramsWaitBehindTheGateAndComeInOrder) {
  ScriptedUdpEndpoint& s = Open();
  held = true;
  s.Receive(Datagram("W1AW", "010000"));
  s.Receive(Datagram("K1ABC", "010100"));
  s.Receive(Datagram("W1AW", "010000"));  // the same QSO again, while the first still waits
  // The log is still empty when the repeated W1AW arrives, so comparing it with the log on arrival
  // would not reveal the repeat. It has to be caught although its twin is only waiting.
  EXPECT_TRUE(target.log.empty());
  Release();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"W1AW", "K1ABC"}));
}

TEST_F(ReceiverTest, HostileDatagramsAreDroppedAndTheSocketStaysOpen) {
  const std::string valid = Datagram("PAD1");
  std::string longRecord = Datagram("PAD2");
  // The padding goes in front, leaving a complete record at the end of exactly 4,096 bytes.
  // Nothing but the size can be the reason for dropping it.
  longRecord.insert(0, 4096 - longRecord.size(), ' ');
  // The names are part of the test: "parsed" demands one new log entry and "dropped" demands none.
  // For the other cases only the state afterwards is checked. Texts with a NUL are built with an
  // explicit length or the s suffix, since a plain literal would end at the NUL.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"4,095 bytes, parsed", valid + std::string(kWsjtxDatagramMax - valid.size(), ' ')},
      {"4,096 bytes, dropped", longRecord},
      {"5,000 bytes, dropped", std::string(5000 - valid.size(), ' ') + valid},
      {"garbage", "\xff\xfe garbage <<<>>> :: <eor>"},
      {"huge length", "<call:99999>K1ABC <eor>"},
      {"negative length", "<call:-1> <qso_date:8>20240305 <time_on:6>010203 <eor>"},
      {"tag without its end", "<call:5 K1ABC <qso_date:8>20240305 <eor"},
      {"field longer than the record's", "<call:40>" + std::string(40, 'W') + " <qso_date:8>20240305 <time_on:6>010203 "
                                             "<band:3>20m <mode:3>FT8 <eor>"},
      {"NUL inside", "<call:4>NUL1\0 <qso_date:8>20240305 <time_on:6>010203 <eor>"s},
      {"NUL before the record", std::string("\0", 1) + Datagram("NUL2")},
  };
  ScriptedUdpEndpoint& s = Open();
  int minute = 10;
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    const std::size_t before = target.log.size();
    s.Receive(bytes);
    const std::size_t after = target.log.size();
    // Every case is followed by a valid record with its own call and time, so it can't pass for a
    // repeat: minute 10 gives JA1AXX at 01:10:00, minute 11 gives JA1BXX at 01:11:00. Starting at
    // 10 keeps the time at six digits.
    const std::string call = "JA1" + std::string(1, static_cast<char>('A' + minute - 10)) + "XX";
    s.Receive(Datagram(call, "01" + std::to_string(minute++) + "00"));
    ASSERT_FALSE(target.log.empty());
    // The valid record must be the newest entry, which shows that nothing of the bad datagram is
    // left over to spoil the one after it.
    EXPECT_EQ(target.log.back().GetCall(), call);
    EXPECT_FALSE(s.closed);
    EXPECT_TRUE(receiver->IsOpen());
    if (std::string(what).find("parsed") != std::string::npos) EXPECT_EQ(after, before + 1);
    if (std::string(what).find("dropped") != std::string::npos) EXPECT_EQ(after, before);
  }
  EXPECT_EQ(status.size(), 1u);  // "connected" only
}

// WSJT-X sends Q65 as MFSK with a submode the program lacks: it is logged as MFSK. A record
// whose mode maps to nothing, or that cannot be read, is told in the notice box and not logged; a
// datagram that holds no record (a heartbeat) says nothing.
TEST_F(ReceiverTest, AModeTheProgramLacksIsNeverCw) {
  const auto withMode = [](const std::string& call, const std::string& time, const std::string& modeFields) {
    // The eleven characters replaced are "<mode:3>FT8", so the new mode fields take the place of
    // the old one and the rest of the record is unchanged.
    std::string d = Datagram(call, time);
    return d.replace(d.find("<mode:3>FT8"), 11, modeFields);
  };
  // WSJT-X's binary heartbeat: magic, schema 3, type 0, its id, its top schema, its version.
  const char kHeartbeat[] = "\xad\xbc\xcb\xda\0\0\0\x03\0\0\0\0\0\0\0\x06WSJT-X\0\0\0\x03\0\0\0\x05" "2.6.1";
  // The heartbeat contains NUL bytes, so its length is given explicitly; the 1 taken off is the
  // literal's own terminator.
  const std::string heartbeat(kHeartbeat, sizeof kHeartbeat - 1);
  struct Case {
    const char* name;
    std::string bytes;
    ModeCode logged;      // kModeUnknown: nothing logged
    const char* note;     // what the notice box says; null: nothing
  } cases[] = {
      {"Q65", withMode("K1Q65", "010000", "<mode:4>MFSK <submode:3>Q65"), kModeMFSK, nullptr},
      {"JS8", withMode("K2JS8", "010100", "<mode:4>MFSK <submode:3>JS8"), kModeMFSK, nullptr},
      {"FT4", withMode("K3FT4", "010200", "<mode:4>MFSK <submode:3>FT4"), kModeFT4, nullptr},
      {"a mode that maps to nothing", withMode("K4OLV", "010300", "<mode:6>OLIVIA <submode:12>OLIVIA 8/250"),
       kModeUnknown, "WSJT-XのQSO K4OLV はモードOLIVIA/OLIVIA 8/250が分からないため取り込みません。"},
      {"a submode alone that maps to nothing", withMode("K5SUB", "010400", "<submode:3>Q65"), kModeUnknown,
       "WSJT-XのQSO K5SUB はモードQ65が分からないため取り込みません。"},
      {"a bad date", "<call:5>K6BAD <mode:3>FT8 <qso_date:8>20241399 <time_on:6>010500 <eor>", kModeUnknown,
       "WSJT-XのQSO K6BAD のレコードが読めません。取り込みません。"},
      {"a heartbeat", heartbeat, kModeUnknown, nullptr},
  };
  ScriptedUdpEndpoint& s = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Log and notes start empty for each case, so front() is this case's record and a note left by
    // an earlier case can't satisfy the check.
    target.log.clear();
    target.notes.clear();
    s.Receive(c.bytes);
    if (c.logged == kModeUnknown) {
      EXPECT_TRUE(target.log.empty());
    } else {
      ASSERT_EQ(target.log.size(), 1u);
      EXPECT_EQ(target.log.front().GetMode(), c.logged);
    }
    // The whole list is compared: an expected note must come exactly once, and a null note means
    // that the box stayed silent.
    EXPECT_EQ(target.notes, c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
  }
  EXPECT_FALSE(s.closed);
}

TEST_F(ReceiverTest, ASocketErrorShowsAndClosesUntilOpenedAgain) {
  ScriptedUdpEndpoint& s = Open();
  s.Fail("Address already in use");
  ASSERT_EQ(status.size(), 2u);
  // The second value tells the two kinds of status apart: 0 with the connected text, 1 with an
  // error.
  EXPECT_EQ(status[1], std::make_pair(std::string("Error:Address already in use"), 1));
  EXPECT_TRUE(s.closed);
  EXPECT_FALSE(receiver->IsOpen());

  // The text is cut to 64 bytes.
  ScriptedUdpEndpoint& again = Open();
  again.Fail(std::string(100, 'x'));
  // The limit applies to the reason alone; with the six characters of "Error:" the text is 70
  // bytes long.
  EXPECT_EQ(status.back().first, "Error:" + std::string(64, 'x'));

  // Switching the input on again opens a new socket.
  Open().Receive(Datagram());
  EXPECT_EQ(target.log.size(), 1u);
}

TEST_F(ReceiverTest, ContestsFixTheExchangeSource) {
  struct Case {
    int contest;
    int rstSel;
    const char* sent;
    const char* rcvd;
  };
  // With contest 0 the setting decides: 0 gives the reports, 1 the grid squares, 2 nothing. The
  // remaining rows pair a contest with a setting that would give something else, so the contest
  // must win: kContestWwDigi yields squares although the setting says reports.
  const Case cases[] = {
      {0, 0, "-10", "-12"},
      {0, 1, "PM95", "FN42"},
      {0, 2, "", ""},
      {kContestFtChallenge, 1, "-10PM95", "-12FN42"},  // the reports, then its squares
      {kContestRsgbFt4, 1, "-10", "-12"},
      {kContestWwDigi, 0, "PM95", "FN42"},
      {kContestFt4Ft8Dx, 2, "PM95", "FN42"},
      {kContestJagDigital, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contest * 10 + c.rstSel);
    target.log.clear();
    contest = c.contest;
    WriteIntSetting(ini, "ADIFin", "WSJTX_RST_sel", c.rstSel);
    Make();
    Open().Receive(Datagram());
    ASSERT_EQ(target.log.size(), 1u);
    EXPECT_STREQ(target.log.front().GetSent(), c.sent);
    EXPECT_STREQ(target.log.front().GetRcvd(), c.rcvd);
  }
  // The setting comes first and the contest second. Settings 1 and 0 both end at source 3 here
  // because the contest decides, while setting 2 with contest 0 gives 6.
  EXPECT_EQ(WsjtxDatagramExchangeSource(1, kContestAllOkayamaFt8Ft4), 3);
  EXPECT_EQ(WsjtxDatagramExchangeSource(0, kContestCqWwVhf), 3);
  EXPECT_EQ(WsjtxDatagramExchangeSource(2, 0), 6);
}

TEST_F(ReceiverTest, GridContestsAddTheDistanceToShortRemarks) {
  for (const int c : {kContestWwDigi, kContestFt4Ft8Dx, kContestArrlIntlDigital, kContestFtChallenge, 0}) {
    SCOPED_TRACE(c);
    target.log.clear();
    contest = c;
    Make();
    Open().Receive(Datagram());
    ASSERT_EQ(target.log.size(), 1u);
    const std::string remarks = target.log.front().GetRemarks();
    // " 1234km" is the target's fixed distance behind a space, seven characters. The size is
    // tested first because the subtraction is unsigned and would wrap around on a shorter remark.
    const bool withDistance = remarks.size() >= 7 && remarks.compare(remarks.size() - 7, 7, " 1234km") == 0;
    EXPECT_EQ(withDistance, c != 0) << remarks;
  }
}

}  // namespace
}  // namespace qbx
