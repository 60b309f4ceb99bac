// The frequency list under rig control's component, with a radio on an in-memory port: the
// rig's reports move row 0, the named entries land at its frequency, the presets are listed once.
#include <gtest/gtest.h>

#include "cluster/FreqListComponent.h"
#include "rig/RigComponentHarness.h"
#include "rig/RigKeys.h"

namespace qbx {
namespace {

using namespace rig_test;

// The two queries the rig component sends when it reads the rig. The test ties each one to its
// reply on the in-memory port.
const std::string kIcomFreq = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD});
const std::string kIcomMode = Bytes({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD});
// 7.012000 MHz, CW.
const std::string kIcomFreqReply = Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x03, 0x00, 0x20, 0x01, 0x07, 0x00, 0xFD});
const std::string kIcomModeReply = Bytes({0xFE, 0xFE, 0xE0, 0x94, 0x04, 0x03, 0x01, 0xFD});

// Rig control's component and the reply parsers on the real list.
struct OnTheList {
  // The dispatcher is configured from the settings before it becomes the link's sink, so no reply
  // reaches it half set up.
  explicit OnTheList(Harness& harness) : h(harness) {
    replies.ConfigureFrom(h.ini);
    h.link->SetReplySink(&replies);
    rig.Bind(&replies.Readout(), &view);
    rig.SetSettingsFile(&h.ini);
    rig.SetRigKeyReader(RigKeyReader(h.ini));
  }
  // The link belongs to the harness and outlives this object, so it gets the harness's own sink
  // back before `replies` is destroyed.
  ~OnTheList() { h.link->SetReplySink(h.replies.get()); }
  Harness& h;
  // The order of these members matters: the view takes the list, the dispatcher takes the view,
  // and the rig component takes the list. Each must exist before its user and go after it.
  FreqListComponent list{[this] { return h.clock.NowUtc(); }, FreqListSettings{}};
  FakeView view{list, h.active};
  RigReplyDispatcher replies{h.models, view};
  RigComponent rig{*h.link, h.active, h.settings, list, h.box};
};

TEST(FreqListRig, ReportsMoveRowZeroAndNamedEntriesLandThere) {
  Harness h("ReadWait=100\r\n[RIG1]\r\nTX=65\r\nCOM=3\r\n[MYLOC]\r\nCALL=QQ1OWN\r\n");
  // Both replies are in place before the read starts, because the read is complete only once
  // `done` is set from its callback.
  Harness::Reply(h.com3, kIcomFreq, kIcomFreqReply);
  Harness::Reply(h.com3, kIcomMode, kIcomModeReply);
  OnTheList on(h);
  bool done = false;
  on.rig.ReadRigFrequency([&] { done = true; });
  ASSERT_TRUE(h.Finish(done));
  const FreqListEntry& row = on.list.Table().Entry(0);
  EXPECT_EQ(row.call, "******");
  EXPECT_DOUBLE_EQ(row.frequency, 7.012);
  // Buckets are 10 kHz wide: 7.012 MHz is 701.2 of them, cut to 701.
  EXPECT_EQ(row.bucket, 701);
  EXPECT_EQ(row.rig, 1);
  EXPECT_EQ(row.mode, kModeCW);

  on.rig.AddRigFreqToFreqList("My Freq", 0, "");
  // The entry does not appear at once, so the harness has to run until the table counts it beside
  // the VFO row.
  ASSERT_TRUE(h.RunUntil([&] { return on.list.Table().Count() == 2; }));
  const FreqListEntry& mine = on.list.Table().Entry(1);
  EXPECT_EQ(mine.call, "My Freq");
  EXPECT_DOUBLE_EQ(mine.frequency, 7.012);
  EXPECT_EQ(mine.rig, 1);
  EXPECT_EQ(mine.worked, 0);
}

TEST(FreqListRig, PresetsAreListedOnceAndEmptyRowsPurged) {
  // Keys with the same ending belong together, so the first preset gets rig 2 and antenna 3. The
  // one marked DEL must not be listed.
  Harness h("FREQF04M00=14.0100\r\nRIGF04M00=2\r\nANTF04M00=3\r\nFREQF04M02=DEL\r\nFREQF06M00=21.0100\r\n");
  OnTheList on(h);
  FreqListAdd spot;
  spot.call = "QQ9ZZ";
  spot.freqText = "7.010";
  spot.modeText = "CW";
  on.list.AddToFreqList(spot);
  spot.call.clear();
  spot.freqText = "3.510";  // an empty row that is no preset
  on.list.AddToFreqList(spot);
  on.rig.AddPresetsToFreqList();
  on.rig.AddPresetsToFreqList();
  const FreqListTable& t = on.list.Table();
  // The VFO row, QQ9ZZ and two presets. The second call adds no copies, and the empty row at 3.510
  // is gone although the presets have empty calls as well.
  ASSERT_EQ(t.Count(), 4);
  EXPECT_EQ(t.Entry(1).call, "QQ9ZZ");
  EXPECT_EQ(t.Entry(2).call, "");
  EXPECT_DOUBLE_EQ(t.Entry(2).frequency, 14.01);
  EXPECT_EQ(t.Entry(2).rig, 2);
  EXPECT_EQ(t.Entry(2).antenna, 3);
  EXPECT_EQ(t.Entry(2).mode, kModeCW);
  EXPECT_DOUBLE_EQ(t.Entry(3).frequency, 21.01);
}

}  // namespace
}  // namespace qbx
