// The WSJT-X input: the manual import's choices, the last record read from the end of the
// file, the change test, the automatic input's timer, socket and button, and a timer import
// that comes while a file command holds the log.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "app/QuelbrixDoc.h"
#include "fakes/FakeLogHost.h"
#include "fakes/ScriptedFileDialog.h"
#include "logio/LogIO.h"
#include "logio/ReplacingImport.h"
#include "logio/WsjtxImport.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"
#include "view/EntryView.h"
#include "view/ViewTimers.h"
#include "view/WsjtxViewLinks.h"

namespace qbx {
namespace {

// 2024-01-02 12:00:00 UTC.
constexpr std::int64_t kNow = 1704196800;

// One record as WSJT-X writes it (one line); date and time UTC.
std::string Record(const std::string& call, const char* date, const char* time, const char* grid = "FN31") {
  auto f = [](const char* name, const std::string& v) {
    return "<" + std::string(name) + ":" + std::to_string(v.size()) + ">" + v + " ";
  };
  return f("call", call) + f("gridsquare", grid) + f("mode", "FT8") + f("rst_sent", "-10") + f("rst_rcvd", "-05") +
         f("qso_date", date) + f("time_on", time) + f("qso_date_off", date) + f("time_off", time) + f("band", "20m") +
         f("freq", "14.075500") + f("station_callsign", "JA1XYZ") + f("my_gridsquare", "PM95EQ") + "<eor>\n";
}

const std::string kHeader = "WSJT-X ADIF Export<eoh>\n";

class FakeTarget : public IWsjtxLogTarget {
 public:
  QsoList log;
  int afterOne = 0;
  int afterMany = 0;
  std::string distance = "10866km";
  std::vector<std::string> distanceAsked;
  const QsoList& Log() const override { return log; }
  bool AppendImportedQso(const CQsoData& qso) override {
    log.push_back(qso);
    return true;
  }
  void AfterOneQsoImported(const CQsoData&) override { ++afterOne; }
  void AfterQsosImported() override { ++afterMany; }
  std::string DistanceText(int contest, ModeCode, const std::string& rcvd, const std::string& sent) override {
    distanceAsked.push_back(std::to_string(contest) + " " + rcvd + " " + sent);
    return distance;
  }
};

class ScriptedWsjtxDialog : public IWsjtxLogDialog {
 public:
  std::optional<WsjtxSettings> answer;  // the values after OK; none: Cancel
  std::vector<WsjtxSettings> opened;
  bool Run(WsjtxSettings& values) override {
    opened.push_back(values);
    if (!answer) return false;
    values = *answer;
    return true;
  }
};

class NoTimerTarget : public IViewTimerTarget {
 public:
  TimerReply Run(const TimerCommand&) override { return {}; }
};

struct WsjtxFixture : ::testing::Test {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  ScriptedMessageBox box;
  ManualClock clock{kNow};
  ManualTimerService timers{clock};
  FakeTarget target;
  int contest = 0;
  int beeps = 0;
  std::vector<std::string> links;
  ScriptedWsjtxDialog dialog;
  std::string path = dir.File("wsjtx_log.adi");
  WsjtxInput input{WsjtxInputContext{ini, box, clock, target, [this] { ++beeps; }, [this] { return contest; }, {}, {}}};
  // The view's timers as the program runs them.
  TestMessageQueue queue;
  EntryState entry;
  TenMinuteTimerState ten;
  ViewTimerState state;
  NoTimerTarget next;
  WsjtxTimerTarget timerTarget{next, input};
  ViewTimers viewTimers{timers, clock, queue, box, entry, ten, state, timerTarget};

  void SetUp() override {
    WriteTextSetting(ini, "CurrentData", "WSJTXpath", path);
    input.SetDialog(&dialog);
    WsjtxAutoLinks l;
    l.storeSettings = [this](const WsjtxSettings& s) {
      state.settings.wsjtxAuto = s.autoOn;
      state.settings.wsjtxAutoSel = s.autoSel;
      state.settings.wsjtxTime = s.periodSec;
      state.settings.wsjtxRstSel = s.rstSel;
    };
    l.startPoll = [this] { viewTimers.StartWsjtxPoll(); };
    l.openSocket = [this] { links.push_back("open"); };
    l.closeSocket = [this] { links.push_back("close"); };
    l.setButtonOn = [this](bool on) { links.push_back(on ? "green" : "face"); };
    input.SetAutoLinks(l);
  }
  void WriteLog(const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  void AppendLog(const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text;
  }
  // Chooses the manual import in the dialog and runs the command.
  void RunManual(int choice, int hours = 24, int rstSel = 0) {
    WsjtxSettings s = WsjtxSettings::Load(ini);
    s.datainSel = choice;
    s.hours = hours;
    s.rstSel = rstSel;
    dialog.answer = s;
    input.OnCommand(kCmdWsjtxLogImport);
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const CQsoData& q : target.log) out.push_back(q.GetCall());
    return out;
  }
};

TEST_F(WsjtxFixture, ManualChoicesTakeNewRecordsOfTheirWindow) {
  // 26 h, 4 h and 1 h before now.
  WriteLog(kHeader + Record("K1OLD", "20240101", "100000") + Record("K2MID", "20240102", "080000") +
           Record("K3NEW", "20240102", "110000"));
  // Choice 1, N = 24: only the records newer than 24 hours.
  RunManual(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"K2MID", "K3NEW"}));
  EXPECT_EQ(target.afterMany, 1);
  EXPECT_EQ(ini.GetInt("ADIFin", "WSJTX_datain_sel", -1), 1);
  // Choice 0 adds what is missing; twice adds nothing more.
  RunManual(0);
  RunManual(0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"K2MID", "K3NEW", "K1OLD"}));
  EXPECT_EQ(target.afterMany, 2);
  // The record's time to the second, its report source 0 and the frequency remark.
  const CQsoData& q = target.log.front();
  EXPECT_EQ(q.GetTime(), kNow - 4 * 3600);
  EXPECT_STREQ(q.GetSent(), "-10");
  EXPECT_STREQ(q.GetRcvd(), "-05");
  EXPECT_EQ(q.GetMode(), kModeFT8);
  EXPECT_EQ(q.GetBand(), kBand14);
  // Choice 3 reads nothing; Cancel changes nothing and saves nothing.
  target.log.clear();
  RunManual(3);
  dialog.answer.reset();
  input.OnCommand(kCmdWsjtxLogImport);
  EXPECT_TRUE(target.log.empty());
  EXPECT_EQ(ini.GetInt("ADIFin", "WSJTX_datain_sel", -1), 3);
}

TEST_F(WsjtxFixture, LatestRecordOnlyWithinTheWindowAndGridSquaresAsExchanges) {
  WriteLog(kHeader + Record("K1OLD", "20240101", "100000"));
  RunManual(2);
  EXPECT_TRUE(target.log.empty());  // older than N hours
  AppendLog(Record("W1AW", "20240102", "113000"));
  RunManual(2, 24, 1);  // 4-character squares without report
  ASSERT_EQ(target.log.size(), 1u);
  EXPECT_STREQ(target.log.back().GetSent(), "PM95");
  EXPECT_STREQ(target.log.back().GetRcvd(), "FN31");
  EXPECT_EQ(target.afterOne, 1);
  RunManual(2, 24, 2);  // the same QSO again: nothing
  EXPECT_EQ(target.log.size(), 1u);
}

TEST_F(WsjtxFixture, MissingFileIsReportedAndNothingIsImported) {
  RunManual(0);
  RunManual(2);
  ASSERT_EQ(box.shown().size(), 2u);
  EXPECT_EQ(box.shown()[0].text, J("WSJT-XのADIF fileが開けません"));
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(input.HasWsjtxLogChanged(), 0);
  EXPECT_TRUE(target.log.empty());
}

// A junk or cut file is not passed over in silence: the manual import says what it took and
// what it skipped; the timer's import notes a cut last record on the status line.
TEST_F(WsjtxFixture, JunkAndCutFilesAreReported) {
  const auto shownText = [this] { return box.shown().empty() ? std::string() : Cp932ToUtf8(box.shown().back().text); };
  WriteLog("\x01\xFF<garbage>no fields here");
  RunManual(0);
  EXPECT_EQ(shownText(), "WSJT-Xのログに読み込めるQSOがありません。");
  EXPECT_TRUE(target.log.empty());

  box.Clear();
  const std::string good = Record("K2MID", "20240102", "080000");
  WriteLog(kHeader + good + "<call:4>K1XX<qso_date:8>20241399<time_on:6>080000<eor>\n" +
           Record("K3NEW", "20240102", "110000") + "<call:4>K4CUT<qso_date:8>2024");
  RunManual(0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"K2MID", "K3NEW"}));
  const std::string said = shownText();
  EXPECT_NE(said.find("2QSOを取り込みました"), std::string::npos) << said;
  EXPECT_NE(said.find("読めないレコード1件"), std::string::npos) << said;
  EXPECT_NE(said.find("4件目のレコード"), std::string::npos) << said;

  // A whole file says nothing.
  box.Clear();
  WriteLog(kHeader + good);
  RunManual(0);
  EXPECT_TRUE(box.shown().empty());

  // The timer: a cut last record is noted, the record before it is not taken twice.
  class NotedTarget : public FakeTarget {
   public:
    std::vector<std::string> notes;
    void ShowInputNote(const std::string& text) override { notes.push_back(Cp932ToUtf8(text)); }
  } noted;
  WsjtxInput timerInput{WsjtxInputContext{ini, box, clock, noted, {}, [this] { return contest; }, {}, {}}};
  WriteLog(kHeader + Record("K3NEW", "20240102", "110000") + "<call:4>K4CUT<qso_da");
  box.Clear();
  EXPECT_EQ(timerInput.ImportLastWsjtxQso(3), 1);
  ASSERT_EQ(noted.notes.size(), 1u);
  EXPECT_NE(noted.notes[0].find("途切れています"), std::string::npos);
  EXPECT_TRUE(box.shown().empty()) << "no box from the timer";
}

// WSJT-X writes Q65 (and FT4, FST4) as MFSK with a submode: one the program lacks takes MFSK,
// and a mode that maps to nothing is a record that cannot be read, never a CW QSO.
TEST_F(WsjtxFixture, AModeTheProgramLacksIsNeverCw) {
  const auto withMode = [](std::string record, const std::string& modeFields) {
    return record.replace(record.find("<mode:3>FT8"), 11, modeFields);
  };
  WriteLog(kHeader + withMode(Record("K1Q65", "20240102", "080000"), "<mode:4>MFSK <submode:3>Q65") +
           withMode(Record("K2OLV", "20240102", "081000"), "<mode:6>OLIVIA") +
           withMode(Record("K3FT4", "20240102", "082000"), "<mode:4>MFSK <submode:3>FT4"));
  RunManual(0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"K1Q65", "K3FT4"}));
  ASSERT_EQ(target.log.size(), 2u);
  EXPECT_EQ(target.log.front().GetMode(), kModeMFSK);
  EXPECT_EQ(target.log.back().GetMode(), kModeFT4);
  ASSERT_FALSE(box.shown().empty());
  EXPECT_NE(Cp932ToUtf8(box.shown().back().text).find("読めないレコード1件"), std::string::npos);

  // The timer's last record in such a mode is noted, not logged.
  class NotedTarget : public FakeTarget {
   public:
    std::vector<std::string> notes;
    void ShowInputNote(const std::string& text) override { notes.push_back(Cp932ToUtf8(text)); }
  } noted;
  WsjtxInput timerInput{WsjtxInputContext{ini, box, clock, noted, {}, [this] { return contest; }, {}, {}}};
  WriteLog(kHeader + withMode(Record("K2OLV", "20240102", "110000"), "<mode:6>OLIVIA"));
  EXPECT_EQ(timerInput.ImportLastWsjtxQso(3), 0);
  EXPECT_TRUE(noted.log.empty());
  ASSERT_EQ(noted.notes.size(), 1u);
  EXPECT_NE(noted.notes[0].find("読めません"), std::string::npos);
}

TEST_F(WsjtxFixture, DistanceRemarkOfTheGridContests) {
  WriteLog(kHeader + Record("W1AW", "20240102", "113000"));
  contest = 242;
  // The dialog opens at the report source in contest 242 whatever was saved.
  WriteIntSetting(ini, "ADIFin", "WSJTX_RST_sel", 1);
  dialog.answer.reset();
  WsjtxInput fresh{WsjtxInputContext{ini, box, clock, target, {}, [this] { return contest; }, {}, {}}};
  fresh.SetDialog(&dialog);
  fresh.OnCommand(kCmdWsjtxLogImport);
  ASSERT_EQ(dialog.opened.size(), 1u);
  EXPECT_EQ(dialog.opened[0].rstSel, 0);
  // The received exchange ends with the grid square; the remark gets the distance.
  RunManual(2, 24, 0);
  ASSERT_EQ(target.log.size(), 1u);
  EXPECT_STREQ(target.log.back().GetRcvd(), "-05FN31");
  EXPECT_EQ(std::string(target.log.back().GetRemarks()).substr(std::string(target.log.back().GetRemarks()).size() - 8),
            " 10866km");
  EXPECT_EQ(target.distanceAsked.size(), 1u);
  // Other contests ask for none.
  contest = 0;
  AppendLog(Record("W2AW", "20240102", "113100"));
  RunManual(2, 24, 0);
  EXPECT_EQ(target.distanceAsked.size(), 1u);
}

TEST_F(WsjtxFixture, FileReadingTimerFollowsTheToggleAndImportsEachNewRecord) {
  WriteLog(kHeader + Record("K1ABC", "20240102", "110000"));
  WsjtxSettings s = WsjtxSettings::Load(ini);
  s.autoOn = 1;
  s.autoSel = 1;
  s.periodSec = 30;
  dialog.answer = s;
  input.OnCommand(kCmdWsjtxLogImport);
  ASSERT_TRUE(timers.IsRunning(kTimerWsjtxPoll));
  EXPECT_EQ(timers.NextDue(), clock.NowMs() + 30000);
  EXPECT_EQ(links, (std::vector<std::string>{"green"}));
  EXPECT_EQ(ini.GetInt("ADIFin", "WSJTX_datain_auto", 0), 1);

  // The first tick reads the file; a tick without a change reads nothing.
  timers.Advance(30000);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"K1ABC"}));
  timers.Advance(30000);
  EXPECT_EQ(target.log.size(), 1u);
  // A record appended (also one spread over lines): exactly that QSO, once.
  std::string spread = Record("K2DEF", "20240102", "113000");
  for (std::size_t i = spread.find(" <"); i != std::string::npos; i = spread.find(" <", i + 2)) spread[i] = '\n';
  AppendLog(spread);
  timers.Advance(30000);
  timers.Advance(30000);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"K1ABC", "K2DEF"}));
  EXPECT_EQ(target.afterOne, 2);

  // Off: the timer stops, the button gets its face.
  input.OnCommand(kCmdWsjtxAutoToggle);
  EXPECT_FALSE(timers.IsRunning(kTimerWsjtxPoll));
  EXPECT_EQ(links.back(), "face");
  EXPECT_EQ(ini.GetInt("ADIFin", "WSJTX_datain_auto", 1), 0);
  input.OnCommand(kCmdWsjtxAutoToggle);
  EXPECT_TRUE(timers.IsRunning(kTimerWsjtxPoll));
  EXPECT_EQ(links.back(), "green");
  EXPECT_EQ(std::count(links.begin(), links.end(), "open"), 0);
}

TEST_F(WsjtxFixture, UdpStoresTheAddressAndOpensAndClosesTheSocket) {
  WsjtxSettings s = WsjtxSettings::Load(ini);
  s.autoOn = 1;
  s.autoSel = 0;
  s.address = "192.168.1.20";
  s.port = 2237;
  dialog.answer = s;
  input.OnCommand(kCmdWsjtxLogImport);
  EXPECT_EQ(ini.GetString("ADIFin", "WSJTX_datain_ip", ""), "192.168.1.20");
  EXPECT_EQ(ini.GetInt("ADIFin", "WSJTX_datain_port", 0), 2237);
  EXPECT_EQ(links, (std::vector<std::string>{"open", "green"}));
  EXPECT_FALSE(timers.IsRunning(kTimerWsjtxPoll));
  // OK again with UDP: the socket is opened anew on the stored values.
  input.OnCommand(kCmdWsjtxLogImport);
  EXPECT_EQ(links, (std::vector<std::string>{"open", "green", "close", "open", "green"}));
  links.clear();
  input.OnCommand(kCmdWsjtxAutoToggle);
  EXPECT_EQ(links, (std::vector<std::string>{"face", "close"}));
  // Switching to file reading with the input on closes the socket and starts the timer.
  input.OnCommand(kCmdWsjtxAutoToggle);
  links.clear();
  s.autoSel = 1;
  dialog.answer = s;
  input.OnCommand(kCmdWsjtxLogImport);
  EXPECT_EQ(links, (std::vector<std::string>{"close", "green"}));
  EXPECT_TRUE(timers.IsRunning(kTimerWsjtxPoll));
}

// The last record is found from the end of the file, whatever its lines and length.
TEST(ReadLastAdifRecord, FindsTheLastWholeRecordFromTheEnd) {
  TempFolder dir;
  const std::string path = dir.File("log.adi");
  struct Case {
    const char* name;
    std::string text;
    std::string last;  // "" none
  };
  const std::string longValue(40000, 'x');
  const std::string longRecord = "<call:4>W1AW<comment:40000>" + longValue + "<eor>";
  std::string many = kHeader;
  for (int i = 0; i < 3000; ++i) many += "<call:5>K" + std::to_string(1000 + i) + "<qso_date:8>20240101<eor>\r\n";
  const Case cases[] = {
      {"empty", "", ""},
      {"header only", kHeader, ""},
      {"one record", kHeader + "<call:4>W1AW<EOR>\n", "<call:4>W1AW<EOR>"},
      {"no header", "<call:4>W1AW<eor><call:4>K1AB<eor>", "<call:4>K1AB<eor>"},
      {"cut short at the end", "<call:4>W1AW<eor>\n<call:4>K1A", "<call:4>W1AW<eor>"},
      {"a value holding <eor>", "<call:4>W1AW<eor><comment:5><eor><call:4>K1AB<eor>",
       "<comment:5><eor><call:4>K1AB<eor>"},
      {"longer than the first tail", kHeader + "<call:4>K1AB<eor>\n" + longRecord + "\n", longRecord},
      {"many records", many, "<call:5>K3999<qso_date:8>20240101<eor>"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomic(path, c.text));
    EXPECT_EQ(ReadLastAdifRecord(path).value_or("<none>"), c.last) << c.name;
  }
  EXPECT_FALSE(ReadLastAdifRecord(dir.File("missing.adi")).has_value());
}

// A timer import that comes while the ADIF import's bad-record box is open waits for the
// import and goes to the log it made.
TEST(WsjtxDuringFileCommand, TimerImportWaitsForTheAdifImport) {
  TempFolder dir;
  IniStore ini{dir.File("quelbrix.ini")};
  FakeLogHost host;
  ScriptedMessageBox box;
  ScriptedFileDialog files;
  ManualClock clock{kNow};
  CQuelbrixDoc doc{host, ini, box, files, clock, dir.path()};
  LogIO logio{LogIOContext{doc, ini, files, box, [] {}, [] { return false; }, [](const std::string&) {}}};

  class DocTarget : public IWsjtxLogTarget {
   public:
    explicit DocTarget(CQuelbrixDoc& d) : doc(d) {}
    CQuelbrixDoc& doc;
    const QsoList& Log() const override { return doc.GetQsoList(); }
    bool AppendImportedQso(const CQsoData& q) override {
      doc.AppendQso(q);
      return true;
    }
    void AfterOneQsoImported(const CQsoData&) override {}
    void AfterQsosImported() override {}
    std::string DistanceText(int, ModeCode, const std::string&, const std::string&) override { return {}; }
  } target(doc);
  WsjtxInput input{WsjtxInputContext{ini, box, clock, target, {}, [] { return 0; },
                                     [&](std::function<void()> change) { logio.Gate().RunOrHold(std::move(change)); },
                                     {}}};
  const std::string wsjtx = dir.File("wsjtx_log.adi");
  WriteTextSetting(ini, "CurrentData", "WSJTXpath", wsjtx);
  ASSERT_TRUE(WriteFileAtomic(wsjtx, kHeader + Record("W1AW", "20240102", "113000")));

  class AcceptingImportDialog : public IAdifImportDialog {
   public:
    bool Run(const std::string&, AdifImportOptions&) override { return true; }
    bool AskTakeOperator() override { return false; }
  } adifDialog;
  // The bad-record box: while it is open, the timer's import comes.
  class TickingBox : public ITxtFileErrorBox {
   public:
    std::function<void()> tick;
    bool AskContinue(const std::string&) override {
      tick();
      return true;
    }
  } badRecords;
  badRecords.tick = [&] {
    ASSERT_EQ(input.HasWsjtxLogChanged(), 1);
    input.ImportLastWsjtxQsoWhenFree(0);
  };
  logio.SetAdifImportDialog(&adifDialog);
  logio.SetTextLogLinks({nullptr, &badRecords, [] { return 0; }, {}, {}, {}});

  doc.CurrentQso().SetCall("JA1OLD");
  doc.AddCurrentQso();
  doc.SetModifiedFlag(false);
  const std::string adif = dir.File("x.adi");
  ASSERT_TRUE(WriteFileAtomic(adif, "<call:6>JA1ABC<qso_date:8>20240101<time_on:4>0930<eor>\n"
                                    "<call:6>JA1BAD<qso_date:8>20241301<time_on:4>0930<eor>\n"
                                    "<call:6>JA1DEF<qso_date:8>20240101<time_on:4>0931<eor>\n"));
  files.Answer(adif);
  logio.OnCommand(logio_cmd::kImportAdif);
  std::vector<std::string> calls;
  for (const CQsoData& q : doc.GetQsoList()) calls.push_back(q.GetCall());
  EXPECT_EQ(calls, (std::vector<std::string>{"JA1ABC", "JA1DEF", "W1AW"}));
  EXPECT_FALSE(logio.Gate().Running());
}

}  // namespace
}  // namespace qbx
