/*
 * Runs the RTTY terminal against recording windows, a recording engine and a manual clock, from
 * opening the windows to closing them. Received text goes in through ShowRttyRxText and comes out
 * in the panes, the call list and the daily log file. The fixture joins the terminal and the
 * digital component in both directions: scanned words and candidates go to the terminal through
 * DigitalLinks, and the terminal's hooks go back to the component. Calls to the rest of the
 * program are written to calls_, so tests can check their order as well.
 */
#include "digital/RttyTerminal.h"

#include <gtest/gtest.h>

#include <map>

#include "app/ContestIds.h"
#include "fakes/RecordingRttyEngine.h"
#include "fakes/RecordingRttyWindows.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/ProgramLauncher.h"
#include "platform/WindowServices.h"
#include "support/TempFolder.h"
#include "support/TestTime.h"

namespace qbx {
namespace {

// Keeps the paths it was asked to open; setting ok to false plays an editor that fails to start.
class RecordingLauncher : public IProgramLauncher {
 public:
  bool StartTextEditor(const std::string& path) override {
    started.push_back(path);
    return ok;
  }
  bool OpenWithAssociation(const std::string&) override { return false; }
  std::vector<std::string> started;
  bool ok = true;
};

// The links capture the fixture and read its members at the time of the call, so a test can change
// mode_, contest_ or settings_ after the setup and the terminal sees the new value.
class RttyTerminalTest : public ::testing::Test {
 protected:
  RttyTerminalTest()
      : ini_(folder_.File("quelbrix.ini")), clock_(test::LocalAt(2024, 3, 15, 9, 5) + 7), digital_(ini_, clock_),
        terminal_(ini_, clock_, box_, digital_, factory_, folder_.path()) {
    DigitalLinks d;
    d.boxText = [this](DigitalBox b) { return boxes_[b]; };
    d.setBoxText = [this](DigitalBox b, const std::string& t) { boxes_[b] = t; };
    d.ownCall = [] { return std::string("QQ1QQQ"); };
    // This path colours calls in the pane: the component scans the words and the terminal formats
    // them.
    d.wordScanned = [this](const RttyScannedWord& w) { terminal_.OnWordScanned(w); };
    d.candidateChanged = [this](const std::string& c) { terminal_.SetCandidateShown(c); };
    d.settings = [this] {
      DigitalSettings s;
      s.callListOn = settings_.callListOn;
      return s;
    };
    digital_.SetLinks(std::move(d));
    digital_.SetEngine(&engine_);

    RttyTerminalLinks l;
    l.boxText = [this](DigitalBox b) { return boxes_[b]; };
    l.setBoxText = [this](DigitalBox b, const std::string& t) { boxes_[b] = t; };
    l.currentBox = [] { return 0; };
    l.mode = [this] { return mode_; };
    l.setMode = [this](ModeCode m) { mode_ = m; };
    l.savedMode = [this] { return savedMode_; };
    l.contest = [this] { return contest_; };
    l.noReportContest = [] { return false; };
    l.serialMode = [] { return 0; };
    l.sentNumberText = [] { return std::string("001"); };
    l.serialKeying = [] { return true; };
    l.closeKeyingPorts = [this] { calls_.push_back("closePorts"); };
    l.reopenKeyingPorts = [this] { calls_.push_back("reopenPorts"); };
    l.startMmtty = [this] { calls_.push_back("startMmtty"); };
    l.stopMmtty = [this](bool wait) { calls_.push_back(wait ? "stopMmtty wait" : "stopMmtty"); };
    // Returning false plays an MMVARI that cannot start, which brings up the terminal's notice.
    l.startMmvari = [this] {
      calls_.push_back("startMmvari");
      return false;
    };
    l.windowsOpen = [this](bool open) { windowsOpen_ = open; };
    l.setClipboard = [this](const std::string& t) { clipboard_ = t; };
    l.callListAllowed = [this] { return callListFlag_; };
    l.cancelEntry = [this] { calls_.push_back("cancel"); };
    l.registerQso = [this](int forced) { calls_.push_back("register " + std::to_string(forced)); };
    l.settings = [this] { return settings_; };
    terminal_.SetLinks(std::move(l));
    terminal_.SetLauncher(&launcher_);
    // Connected last, once the terminal has its own links, since from here on the component can
    // call into it.
    digital_.SetWindowHooks(terminal_.TerminalHooks());
  }

  std::string LogFile() const {
    return ReadWholeFile(folder_.File("rtty20240315.txt")).value_or("<none>");
  }

  // Members are built in this order. The folder gives ini_ its path, and the store, clock, message
  // box and factory are passed to the constructors of digital_ and terminal_, so they must stay
  // above them.
  TempFolder folder_;
  IniStore ini_;
  ManualClock clock_;
  ScriptedMessageBox box_;
  RecordingRttyEngine engine_;
  DigitalComponent digital_;
  RecordingRttyWindowFactory factory_;
  RttyTerminal terminal_;
  RecordingLauncher launcher_;
  std::map<DigitalBox, std::string> boxes_;
  ModeCode mode_ = kModeCW;
  ModeCode savedMode_ = kModeSSB;
  int contest_ = 0;
  bool callListFlag_ = true;
  bool windowsOpen_ = false;
  RttyTerminalSettings settings_;
  std::vector<std::string> calls_;
  std::string clipboard_;
};

TEST_F(RttyTerminalTest, ReceivedTextColoursCallsFeedsTheListAndTheLog) {
  // Set before the windows open, because opening decides whether the call list window is made.
  settings_.callListOn = 1;
  terminal_.OpenRttyWindows(1);
  ASSERT_NE(factory_.terminal, nullptr);
  ASSERT_NE(factory_.callList, nullptr);
  // One character at a time, so a word is complete only when the blank after it arrives.
  for (const char c : std::string("CQ QQ9ZZ QQ9ZZ ")) terminal_.ShowRttyRxText(std::string(1, c));

  auto& w = *factory_.terminal;
  EXPECT_EQ(w.rx, "CQ QQ9ZZ QQ9ZZ ");
  // Both appearances of the call are coloured, but the list takes it once.
  ASSERT_EQ(w.formatted.size(), 2u);
  for (const auto& f : w.formatted) {
    EXPECT_EQ(f.word, "QQ9ZZ");
    EXPECT_EQ(f.format, (RttyWordFormat{RttyWordColour::kCall, false, true, false}));
  }
  EXPECT_EQ(digital_.CallList().At(0).call, "QQ9ZZ");
  EXPECT_EQ(digital_.CallList().Count(), 1);
  EXPECT_EQ(digital_.Candidate(), "QQ9ZZ");
  EXPECT_EQ(w.status, "QQ9ZZ");
  EXPECT_GT(factory_.callList->recolors, 0);
  EXPECT_EQ(LogFile(), "CQ QQ9ZZ QQ9ZZ ");
}

TEST_F(RttyTerminalTest, LineEndsInThePaneAndTheLogAndTrimming) {
  terminal_.OpenRttyWindows(1);
  for (const char c : std::string("AB\r\nCD\nE")) terminal_.ShowRttyRxText(std::string(1, c));
  EXPECT_EQ(factory_.terminal->rx, "AB\rCD\nE");  // the LF right after a CR is dropped
  EXPECT_EQ(LogFile(), "AB\r\nCD\r\nE");         // every line end stored as CR LF once

  // The added character takes the pane just past the limit less 512, which removes 512 characters
  // at once; the pane is not trimmed on every character.
  factory_.terminal->rx = std::string(kRttyPaneLimit - 512, 'x');
  terminal_.ShowRttyRxText("y");
  EXPECT_EQ(factory_.terminal->rx.size(), kRttyPaneLimit - 512 + 1 - 512);
}

TEST_F(RttyTerminalTest, TimeStampMarkers) {
  terminal_.OpenRttyWindows(1);
  terminal_.OnTxState(1);  // the echo pane is empty: no line break first
  EXPECT_EQ(factory_.terminal->echo, "[TX 2024/3/15 9:05:07] ");
  // After OnTxState(1) the same call writes to the echo pane instead of the receive pane.
  terminal_.ShowRttyRxText("RYRY");
  terminal_.OnTxState(1);
  // The echo pane is no longer empty, so the second marker starts on a new line.
  EXPECT_EQ(factory_.terminal->echo, "[TX 2024/3/15 9:05:07] RYRY\r\n[TX 2024/3/15 9:05:07] ");
  terminal_.OnTxState(0);
  EXPECT_EQ(factory_.terminal->rx, "[RX 2024/3/15 9:05:07] ");
  // The log takes both directions in order of time. The RX marker follows without a line break,
  // since the line break depends on the pane it is shown in, and the receive pane was empty.
  EXPECT_EQ(LogFile(), "[TX 2024/3/15 9:05:07] RYRY\r\n[TX 2024/3/15 9:05:07] [RX 2024/3/15 9:05:07] ");

  settings_.timeStamp = 0;
  settings_.rttyLog = 0;
  terminal_.OpenRttyWindows(1);
  terminal_.OnTxState(1);
  terminal_.ShowRttyRxText("Q");
  EXPECT_EQ(factory_.terminal->echo, "Q");
  // With the log switched off the file keeps its earlier content and the Q is missing from it.
  EXPECT_EQ(LogFile(), "[TX 2024/3/15 9:05:07] RYRY\r\n[TX 2024/3/15 9:05:07] [RX 2024/3/15 9:05:07] ");
}

TEST_F(RttyTerminalTest, OpenAndClosePerEngine) {
  terminal_.OnCommand(rtty_cmd::kOpenMmtty);
  // The keying ports are released before the engine starts.
  EXPECT_EQ(calls_, (std::vector<std::string>{"closePorts", "startMmtty"}));
  EXPECT_EQ(mode_, kModeRTTY);
  EXPECT_TRUE(windowsOpen_);
  EXPECT_EQ(digital_.RttyWindowInUse(), 1);
  EXPECT_EQ(boxes_[DigitalBox::kRcvd], "599");
  // The sent box joins the report for the new mode and the text of sentNumberText, 599 and 001.
  EXPECT_EQ(boxes_[DigitalBox::kSent], "599001");
  EXPECT_EQ(factory_.terminal->mirrors[2], "599001");
  EXPECT_EQ(factory_.buttonWindows, 0);  // 4bt_on 0

  // Closing in a phone mode restores the phone reports; the keying port comes back.
  calls_.clear();
  terminal_.OnCloseRttyWindows();
  EXPECT_EQ(factory_.terminal, nullptr);
  EXPECT_EQ(calls_, (std::vector<std::string>{"stopMmtty", "reopenPorts"}));
  // The mode comes from savedMode, not from the CW that was set before opening.
  EXPECT_EQ(mode_, kModeSSB);
  EXPECT_EQ(boxes_[DigitalBox::kRcvd], "59");
  EXPECT_EQ(boxes_[DigitalBox::kSent], "59001");
  EXPECT_FALSE(windowsOpen_);
  EXPECT_EQ(digital_.RttyWindowInUse(), 0);
  EXPECT_FALSE(terminal_.Log().IsOpen());
  calls_.clear();
  terminal_.OnCloseRttyWindows();  // nothing open: nothing happens
  EXPECT_TRUE(calls_.empty());

  // MMVARI without a host window: the notice, the windows still open.
  terminal_.OnCommand(rtty_cmd::kOpenMmvari);
  // MMTTY is stopped with waiting before MMVARI starts, so the two engines do not overlap.
  EXPECT_EQ(calls_, (std::vector<std::string>{"closePorts", "stopMmtty wait", "startMmvari"}));
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("MMVARI.OCXが登録されていません"));
  EXPECT_TRUE(terminal_.IsOpen());

  // The main window's close: the engine stopped with waiting, then everything closed.
  calls_.clear();
  terminal_.StopForClose();
  EXPECT_EQ(calls_.front(), "stopMmtty wait");
  EXPECT_FALSE(terminal_.IsOpen());
}

TEST_F(RttyTerminalTest, SmallWindowsFollowTheirSwitchesAndTheSharedFlag) {
  settings_.buttonsOn = 1;
  settings_.callListOn = 1;
  callListFlag_ = false;
  terminal_.OpenRttyWindows(1);
  EXPECT_NE(factory_.buttons, nullptr);
  EXPECT_EQ(factory_.callList, nullptr);  // the flag off keeps the list off
  callListFlag_ = true;
  terminal_.CreateRttyCallListWindow();
  ASSERT_NE(factory_.callList, nullptr);

  terminal_.OnResetRttyCallList();
  // A reset stores the default position and then builds the window again, which is why the factory
  // counts a second one.
  EXPECT_EQ(ini_.GetInt("Settings", "RYCallright", 0), 151);
  EXPECT_EQ(factory_.callLists, 2);
  terminal_.OnResetRttyButtonWindow();
  EXPECT_EQ(ini_.GetInt("Settings", "RYbtbottom", 0), 154);
  EXPECT_EQ(factory_.buttonWindows, 2);
  terminal_.SetButtonSpMode(0);
  EXPECT_EQ(factory_.buttons->sp, 0);

  // The list keeps the order of adding, so QQ3C stands at index 2; removing it moves QQ4D into its
  // place.
  for (const char* c : {"QQ1A", "QQ2B", "QQ3C", "QQ4D", "QQ5E"}) digital_.CallList().Add(c);
  const int before = factory_.callList->recolors;
  terminal_.RemoveNowCallListEntry(2);
  EXPECT_EQ(digital_.CallList().At(2).call, "QQ4D");
  EXPECT_EQ(factory_.callList->recolors, before + 1);
}

TEST_F(RttyTerminalTest, CopyToClipboardAndEditor) {
  terminal_.OpenRttyWindows(1);
  // The pane's bare LF goes to the clipboard unchanged, while the file for the editor gets CR LF.
  factory_.terminal->rx = "CQ QQ9ZZ\nK";
  terminal_.CopyRttyRxText();
  EXPECT_EQ(clipboard_, "CQ QQ9ZZ\nK");
  EXPECT_TRUE(launcher_.started.empty());
  EXPECT_FALSE(FileIdentityOf(folder_.File("rttytemp.txt")));

  settings_.copyNotepad = 1;
  terminal_.CopyRttyRxText();
  ASSERT_EQ(launcher_.started, (std::vector<std::string>{folder_.File("rttytemp.txt")}));
  EXPECT_EQ(ReadWholeFile(folder_.File("rttytemp.txt")).value_or(""), "CQ QQ9ZZ\r\nK");
  EXPECT_TRUE(box_.shown().empty());

  // When the editor does not start, the text goes to the clipboard instead, along with the notice,
  // so the copy is not lost.
  launcher_.ok = false;
  clipboard_.clear();
  terminal_.CopyRttyRxText();
  EXPECT_EQ(clipboard_, "CQ QQ9ZZ\nK");
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("notepadの起動に失敗しました"));

  box_.Clear();
  settings_.copyNotepad = 0;
  // Ten characters over the limit: the text is cut to kRttyCopyMax and still copied, and the user
  // is told.
  factory_.terminal->rx = std::string(kRttyCopyMax + 10, 'R');
  terminal_.CopyRttyRxText();
  EXPECT_EQ(clipboard_.size(), kRttyCopyMax);
  ASSERT_EQ(box_.shown().size(), 1u);
  EXPECT_EQ(box_.shown()[0].text, J("65536文字しかクリップボードに入りません"));
}

TEST_F(RttyTerminalTest, MirrorsQtcButtonsAndPaneMessages) {
  // The contest is set first, because opening the windows reads it to enable the QTC buttons.
  contest_ = kContestWaeDxRtty;
  terminal_.OpenRttyWindows(1);
  EXPECT_TRUE(factory_.terminal->qtcEnabled);
  terminal_.EnableRttyQtcButtons(0);
  EXPECT_FALSE(factory_.terminal->qtcEnabled);
  boxes_[DigitalBox::kCall] = "QQ9ZZ";
  digital_.SyncRttyCallBox();
  EXPECT_EQ(factory_.terminal->mirrors[0], "QQ9ZZ");
  // The status line now shows engine text rather than a candidate call, so clearing the call boxes
  // must leave it alone and empty only the call's mirror.
  factory_.terminal->status = "Ready MMTTY 1.68";
  digital_.ClearRttyCallBoxes();
  EXPECT_EQ(factory_.terminal->status, "Ready MMTTY 1.68");
  EXPECT_EQ(factory_.terminal->mirrors[0], "");

  terminal_.OnPaneMessage(kRttyPaneScrolled);
  EXPECT_TRUE(factory_.terminal->scrollPaused);
  calls_.clear();
  terminal_.OnPaneMessage(kRttyPaneMiddleClick);
  terminal_.OnPaneMessage(kRttyPaneXButton1);  // XBtn 0: nothing
  settings_.xBtn = 1;
  terminal_.OnPaneMessage(kRttyPaneXButton1);
  terminal_.OnPaneMessage(kRttyPaneXButton2);
  // One cancel and one registration in all: the first press of the extra button, with xBtn at 0,
  // added nothing.
  EXPECT_EQ(calls_, (std::vector<std::string>{"cancel", "register 0"}));
  EXPECT_EQ(engine_.stops, 1);
}

}  // namespace
}  // namespace qbx
