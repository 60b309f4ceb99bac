// Every link the program's components offer is set by the program as main() builds it, except
// the few of the one table of links left unset on purpose, each with its reason. A hook that
// nobody wires fails here by name; a row of the table whose link is set by now fails too, so
// the table never outlives its reason.
#include <gtest/gtest.h>

#include <QApplication>

#include <set>
#include <string>
#include <vector>

#include "app/ContestIds.h"
#include "app/LogFile.h"
#include "digital/DigitalComponent.h"
#include "digital/MmvariHost.h"
#include "digital/RttyWindowActions.h"
#include "digital/ui/QtRttyWindows.h"
#include "platform/Files.h"
#include "tools/QtcTraffic.h"
#include "view/EntryView.h"
#include "view/EntryViewHosts.h"
#include "view/MainFrameLogic.h"
#include "program/wiring/DigitalWiring.h"
#include "program/wiring/MmvariWiring.h"
#include "program/wiring/QtcWiring.h"
#include "station/So2rConsole.h"
#include "program/ProgramFixture.h"
#include "program/wiring/LinkAudit.h"
#include "program/wiring/ProgramLinkAudit.h"
#include "program/wiring/RigWiring.h"
#include "windows/ChildWindows.h"

namespace qbx {

// A small link set of the audit's own tests: callbacks, a pointer, a value and a nested set.
struct AuditedInner {
  std::function<void()> told;
};
struct AuditedSet {
  std::function<int(const std::string&)> ask;
  int* counter = nullptr;
  double scale = 1.0;
  AuditedInner inner;
};
QBX_LINK_FIELDS(AuditedInner, told);
QBX_LINK_FIELDS(AuditedSet, ask, counter, scale, inner);

namespace {

std::vector<std::string> Names(const std::vector<LinkState>& states) {
  std::vector<std::string> names;
  for (const LinkState& s : states) names.push_back(s.Name());
  return names;
}

TEST(LinkAudit, NamesEachCallbackAndPointerLeftEmptyAndSkipsValues) {
  AuditedSet set;
  LinkAudit audit;
  audit.Watch<AuditedSet>("Set", [&set] { return &set; });
  audit.Check("Other", "transport", [] { return true; });
  EXPECT_EQ(Names(audit.States()), (std::vector<std::string>{"Set.ask", "Set.counter", "Set.inner.told",
                                                             "Other.transport"}));
  EXPECT_EQ(Names(audit.Unwired()), (std::vector<std::string>{"Set.ask", "Set.counter", "Set.inner.told"}));
  int n = 0;
  set.ask = [](const std::string&) { return 1; };
  set.counter = &n;
  set.inner.told = [] {};
  EXPECT_TRUE(audit.Unwired().empty());
  // The set is read when asked, as its holder keeps it now.
  set.inner.told = nullptr;
  EXPECT_EQ(Names(audit.Unwired()), std::vector<std::string>{"Set.inner.told"});
}

class ProgramLinksWired : public ProgramFixture {
 protected:
  // The program on an empty WAE RTTY log, with the windows whose links are made as they open,
  // opened as the operator opens them: the QTC windows, the modem's window and its
  // multi-channel window.
  void StartWithItsWindowsOpen() {
    LogHeader header;
    header.entry.contest = kContestWaeDxRtty;
    header.entry.band = kBand14;
    header.entry.mode = kModeRTTY;
    const std::string path = folder.File("wae.lg8");
    ASSERT_TRUE(WriteFileAtomic(path, *BuildLogFile(QsoList{}, header, '8')));
    WriteSettings("[RIGCTL]\r\nONOFF=1\r\n[RTTY]\r\nRttyLog=0\r\n");
    StartProgram(path);
    ASSERT_EQ(program->View().State().contest, kContestWaeDxRtty);
    program->Qtc().Traffic().OpenQtcWindow();  // as Ctrl+Q does
    ASSERT_NE(program->Qtc().Window(), nullptr);
    RttyWindowActions& rtty = program->DigitalModes().Windows().Actions();
    rtty.openQtcSend();
    rtty.openQtcReceive();
    program->FrameView().OnCommand(frame_cmd::kMmvari);
    MmvariHost* modem = program->Mmvari().Host();
    ASSERT_NE(modem, nullptr);
    modem->OnMultiChannel();
    OpenStationWindows();
  }
  // The program's links left unset that the table does not name.
  std::vector<std::string> UnlistedUnwired() {
    std::set<std::string> listed;
    for (const UnwiredLink& row : UnwiredOnPurpose()) listed.insert(row.name);
    std::vector<std::string> unwired;
    for (const LinkState& s : program->AuditLinks().Unwired())
      if (!listed.count(s.Name())) unwired.push_back(s.Name());
    return unwired;
  }
  // The windows whose links the program hands them as they open, opened as the program opens
  // them; with rig control on, for the windows that need it.
  void StartWithWindowsOpen() {
    WriteSettings("[RIGCTL]\r\nONOFF=1\r\n");
    StartProgram();
    OpenStationWindows();
  }
  void OpenStationWindows() {
    ChildWindows& windows = program->Windows();
    for (ChildWindowId id : {ChildWindowId::kAntSw, ChildWindowId::kBandMap, ChildWindowId::kBandmapCall,
                             ChildWindowId::kEndTimer, ChildWindowId::kTimer, ChildWindowId::kGraph,
                             ChildWindowId::kPart, ChildWindowId::kSubDupe, ChildWindowId::kSubOpServer,
                             ChildWindowId::kSubOpClient, ChildWindowId::kFreqList, ChildWindowId::kRigBandSel,
                             ChildWindowId::kAnalysisBand, ChildWindowId::kTelnet, ChildWindowId::kSo2r})
      windows.Open(id);
    QApplication::processEvents();
  }
  std::set<std::string> AuditedSets() {
    std::set<std::string> sets;
    for (const LinkState& s : program->AuditLinks().States()) sets.insert(s.set);
    return sets;
  }
};

TEST_F(ProgramLinksWired, EveryLinkIsSetOrListedWithItsReason) {
  StartWithItsWindowsOpen();
  // Every window's links are there to be read.
  const std::set<std::string> sets = AuditedSets();
  for (const char* set : {"AntennaWindowLinks", "BandMapWindowLinks", "CopyBarWindowLinks", "EndTimerWindowLinks",
                          "TenMinuteWindowLinks", "GraphWindowLinks", "PartialWindowLinks", "SubDupeWindowLinks",
                          "SubOpServerWindowLinks", "SubOpClientWindowLinks", "QsoWindowServices", "TelnetWindowServices",
                          "BandSelectServices", "AnalysisWindowServices", "So2rWindowLinks"})
    EXPECT_TRUE(sets.count(set)) << set << " not open";
  EXPECT_EQ(UnlistedUnwired(), std::vector<std::string>{});
  // The open windows' sets are among those read.
  std::set<std::string> audited;
  for (const LinkState& s : program->AuditLinks().States()) audited.insert(s.set);
  for (const char* set : {"QtcWindowLinks", "QtcSessionLinks", "RttyQtcSendWindowLinks", "RttyQtcReceiveWindowLinks",
                          "MmvariHostLinks", "MmvariMultiChannelLinks"})
    EXPECT_TRUE(audited.count(set)) << set;

  // Each row of the table names a link of the program that is still unset, and says why.
  std::set<std::string> unwired;
  for (const LinkState& s : program->AuditLinks().Unwired()) unwired.insert(s.Name());
  for (const UnwiredLink& row : UnwiredOnPurpose()) {
    EXPECT_TRUE(unwired.count(row.name)) << row.name << " is set now: its row goes";
    EXPECT_GT(std::string(row.reason).size(), 10u) << row.name;
  }
}

// The first update run again (a new log, the sort by time) puts the run button back to CQ:
// the start-up's links reach the view.
TEST_F(ProgramLinksWired, TheFirstUpdateAgainPutsTheRunButtonBackToCq) {
  WriteSettings("");
  StartProgram();
  program->View().SetCqState(2);
  program->OnInitialUpdate();
  QApplication::processEvents();
  EXPECT_EQ(program->View().State().runButtonState, 0);
}

// One of today's wirings dropped: the check names it.
TEST_F(ProgramLinksWired, ADroppedWiringIsNamed) {
  WriteSettings("");
  StartProgram();
  DigitalLinks links = program->Digital().Links();
  links.candidateChanged = nullptr;
  links.takeSequenceCall = nullptr;
  program->Digital().SetLinks(links);
  EXPECT_EQ(UnlistedUnwired(),
            (std::vector<std::string>{"DigitalLinks.takeSequenceCall", "DigitalLinks.candidateChanged"}));
}

// A station link dropped: the check names it too.
TEST_F(ProgramLinksWired, ADroppedStationWiringIsNamed) {
  StartWithWindowsOpen();
  So2rConsole& so2r = program->Rig().So2r();
  So2rConsole::Links links = so2r.CurrentLinks();
  links.focusOnCq = nullptr;
  so2r.SetLinks(links);
  EXPECT_EQ(UnlistedUnwired(), std::vector<std::string>{"So2rConsole::Links.focusOnCq"});
}

}  // namespace
}  // namespace qbx
