// Ctrl+T's order of rigs with the switches that shape it, the run-mode rule, the virtual rig,
// and the captions the windows name the rigs by.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RigComponentHarness.h"

namespace qbx {
namespace {

using namespace rig_test;

TEST(RigComponentCycle, OrderOfRigs) {
  struct Case {
    const char* what;
    std::string lines;
    int start;
    std::vector<int> after;  // ActiveRig after each Ctrl+T
  };
  // Without switches the order is 1, 2, 0 and round again; rigs 3 and 4 join between 2 and 0 when
  // enabled. SkipNONTX leaves out 0, so with rig 3 on the round is 1, 2, 3, 1.
  const Case cases[] = {
      {"rigs 3 and 4 off", "", 1, {2, 0, 1, 2}},
      {"rig 3 on, SkipNONTX", "TX3enable=1\r\nSkipNONTX=1\r\n", 1, {2, 3, 1}},
      {"rigs 3 and 4 on", "TX3enable=1\r\nTX4enable=1\r\n", 2, {3, 4, 0, 1}},
      {"rig 4 alone", "TX4enable=1\r\n", 2, {4, 0}},
  };
  for (const Case& c : cases) {
    Harness h(c.lines, c.start);
    std::vector<int> got;
    // One harness serves the whole row, so each press starts from the rig the last one reached.
    // The flag is new for each press, or the wait would end at once.
    for (std::size_t i = 0; i < c.after.size(); ++i) {
      bool done = false;
      h.rig->CycleActiveRig([&] { done = true; });
      ASSERT_TRUE(h.Finish(done)) << c.what;
      got.push_back(h.active.Get());
      // The VFO row must name the new rig too, also for 0, where no radio answers.
      EXPECT_EQ(h.list.GetVfoRow().rig, h.active.Get()) << c.what;
    }
    EXPECT_EQ(got, c.after) << c.what;
  }
}

TEST(RigComponentCycle, VirtualRigAndRunMode) {
  {
    Harness h("ChkVirRigNo=1\r\nFreqVirRigNo=9\r\n", 2);
    h.view.band = kBand7;
    h.rig->CycleActiveRig();
    // No callback is passed here, so the test waits for the band itself. Rigs 3 and 4 are off, so
    // the press on rig 2 leads to 0.
    h.RunUntil([&] { return h.view.band == 9; });
    EXPECT_EQ(h.active.Get(), 0);
    EXPECT_EQ(h.view.band, 9);
  }
  struct Case {
    const char* what;
    std::string lines;
    bool so2rMode2;
    bool runAfter;
  };
  const Case cases[] = {
      {"RunModeOffRigChg 1", "[CW]\r\nRunModeOffRigChg=1\r\n", false, false},
      {"SO2R mode 2", "[CW]\r\nRunModeOffRigChg=1\r\n", true, true},
      {"RunModeOffRigChg 0", "[CW]\r\nRunModeOffRigChg=0\r\n", false, true},
  };
  for (const Case& c : cases) {
    Harness h(c.lines, 1);
    h.view.runMode = true;
    h.view.so2rMode2 = c.so2rMode2;
    h.rig->CycleActiveRig();
    // Read straight after the call without pumping, so the run mode has to end inside
    // CycleActiveRig and not with the later read.
    EXPECT_EQ(h.view.runMode, c.runAfter) << c.what;
  }
}

TEST(RigComponentCycle, Captions) {
  struct Case {
    const char* what;
    std::string lines;
    int rig;
    std::string caption;
  };
  // "reading" is added for an ICOM rig with IcomGet on, also behind a display name. A display name
  // counts only with its switch and is cut to 16 characters: the 20 letters A to T end at P. A rig
  // without a model keeps an empty caption even when it has a name.
  const Case cases[] = {
      {"IC-7300 polled", "IcomGet=1\r\n[RIG1]\r\nTX=65\r\n", 1, "IC-7300 reading"},
      {"IC-7300", "IcomGet=0\r\n[RIG1]\r\nTX=65\r\n", 1, "IC-7300"},
      {"display name", "IcomGet=1\r\nEnableNameRig1=1\r\nNameRig1=MAIN\r\n[RIG1]\r\nTX=65\r\n", 1, "MAIN reading"},
      {"display name off", "EnableNameRig2=0\r\nNameRig2=SUB\r\n[RIG2]\r\nTX=57\r\n", 2, "Kenwood(new)"},
      {"long display name", "EnableNameRig1=1\r\nNameRig1=ABCDEFGHIJKLMNOPQRST\r\n[RIG1]\r\nTX=65\r\n", 1,
       "ABCDEFGHIJKLMNOP"},
      {"Yaesu ASCII is never 'reading'", "YaesuGet=1\r\n[RIG1]\r\nTX=62\r\n", 1, "FT-991"},
      {"OmniRig model", "[RIG1]\r\nTX=70\r\n", 1, "OmniRig1(IC-7610)"},
      {"None", "EnableNameRig1=1\r\nNameRig1=MAIN\r\n[RIG1]\r\nTX=0\r\n", 1, ""},
      {"rig 4", "", 4, "OmniRig2()"},
      {"rig 5", "", 5, ""},
  };
  for (const Case& c : cases) {
    Harness h(c.lines);
    // Stands in for the OmniRig link, which this harness does not have. It knows only OmniRig rig
    // 1, so rig 4 shows empty brackets.
    h.rig->SetOmniRigTypeSource([](int omni) { return omni == 1 ? std::string("IC-7610") : std::string(); });
    EXPECT_EQ(h.rig->GetRigCaption(c.rig), c.caption) << c.what;
  }
}

}  // namespace
}  // namespace qbx

namespace qbx {
namespace {

using namespace rig_test;

TEST(RigComponentCycle, RigMenuSelectsForgetsTheReadingsAndReadsBackLikeCtrlT) {
  struct Case {
    const char* what;
    std::string lines;
    int start, menu;
    int notices;      // band/mode pushes to the second-radio windows
    double icom, kenwood;  // rig 1's last readings after the command
  };
  // Choosing rig 1 forgets its ICOM reading, and its Kenwood reading only while KenwoodGet is 0.
  // Choosing no rig forgets both even with KenwoodGet 1, and choosing rig 2 leaves rig 1's
  // readings alone. The other windows are told only on a move to a different radio, so neither
  // RIG1 on rig 1 nor "RIG無" counts.
  const Case cases[] = {
      {"RIG1 while rig 1 is active", "KenwoodGet=1\r\n", 1, 1, 0, 0, 7.0},
      {"RIG1 from rig 2", "KenwoodGet=0\r\n", 2, 1, 1, 0, 0},
      {"RIG2 from rig 1", "", 1, 2, 1, 7.0, 7.0},
      {"RIG無", "KenwoodGet=1\r\n", 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Harness h(c.lines, c.start);
    // Index 0 is rig 1. Both start at 7.0, because 0 is what a forgotten reading looks like.
    h.replies->Readout().lastIcom[0] = 7.0;
    h.replies->Readout().lastKenwood[0] = 7.0;
    bool done = false;
    h.rig->OnRigMenu(c.menu, [&] { done = true; });
    ASSERT_TRUE(h.Finish(done)) << c.what;
    EXPECT_EQ(h.active.Get(), c.menu) << c.what;
    EXPECT_EQ(h.list.GetVfoRow().rig, c.menu) << c.what;
    EXPECT_EQ(h.view.bandModeNotices, c.notices) << c.what;
    EXPECT_EQ(h.replies->Readout().lastIcom[0], c.icom) << c.what;
    EXPECT_EQ(h.replies->Readout().lastKenwood[0], c.kenwood) << c.what;
  }
  // "RIG無" with ChkVirRigNo: the virtual rig's band, as Ctrl+T gives it.
  Harness h("ChkVirRigNo=1\r\nFreqVirRigNo=9\r\n", 2);
  // Another band is set first, so that 9 can only come from FreqVirRigNo.
  h.view.band = kBand7;
  bool done = false;
  h.rig->OnRigMenu(0, [&] { done = true; });
  ASSERT_TRUE(h.Finish(done));
  EXPECT_EQ(h.active.Get(), 0);
  EXPECT_EQ(h.view.band, 9);
}

}  // namespace
}  // namespace qbx
