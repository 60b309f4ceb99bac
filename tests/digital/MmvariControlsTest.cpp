/*
 * Checks the functions that start, key and stop the MMVARI modem by comparing, in order, the
 * property writes (p) and method calls (m) that the recording fakes log.
 */
#include "digital/MmvariControls.h"

#include <gtest/gtest.h>

#include "fakes/RecordingMmvariControl.h"
#include "platform/Cp932.h"

namespace qbx {
namespace {

using Ops = std::vector<std::string>;

TEST(MmvariControlsTest, StartNeedsTheEngine) {
  RecordingMmvariModem modem;
  RecordingMmvariView view;
  // A zero handle counts as no engine, so the start returns false before it writes anything to the
  // view.
  modem.props[{mmvari::kHandle, kMmvariNotIndexed}] = std::int32_t{0};
  EXPECT_FALSE(StartMmvari(modem, view));
  EXPECT_TRUE(view.ops.empty());
  EXPECT_EQ(MmvariMissingText(), J("MMVARI.OCXが見つかりません"));
  MissingMmvariModem missing;
  EXPECT_FALSE(StartMmvari(missing, view));

  modem.props[{mmvari::kHandle, kMmvariNotIndexed}] = std::int32_t{77};
  EXPECT_TRUE(StartMmvari(modem, view));
  EXPECT_EQ(view.ops, Ops{"p4:=3000"});
  EXPECT_EQ(modem.ops, (Ops{"p88[0]:=1", "p4:=true"}));
}

TEST(MmvariControlsTest, TransmitStopAndCw) {
  RecordingMmvariModem modem;
  modem.props[{mmvari::kTransmitting, kMmvariNotIndexed}] = false;
  MmvariTransmitText(modem, "TEST", 1);
  EXPECT_EQ(modem.ops, (Ops{"p20:=1", "m61(1)", "m62(TEST)"}));

  modem.ops.clear();
  modem.props[{mmvari::kTransmitting, kMmvariNotIndexed}] = true;
  MmvariTransmitText(modem, "MORE", 0);  // already transmitting: no switch
  EXPECT_EQ(modem.ops, (Ops{"p20:=0", "m62(MORE)"}));

  modem.ops.clear();
  // The stop overwrites the transmit state set to true above, so the query that follows reads
  // false.
  MmvariStopTransmit(modem);
  EXPECT_EQ(modem.ops, (Ops{"p14:=false", "p35:=0"}));
  EXPECT_FALSE(MmvariTransmitting(modem));

  modem.ops.clear();
  // Carrier 1500, p41 and the text must all be in place before the two m61 calls, in the order 2,
  // 3.
  MmvariSendCwCall(modem, 1500, "QQ1QQQ");
  EXPECT_EQ(modem.ops, (Ops{"p2:=1500", "p41:=20", "m63(QQ1QQQ)", "m61(2)", "m61(3)"}));
}

}  // namespace
}  // namespace qbx
