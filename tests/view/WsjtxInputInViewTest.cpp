// The WSJT-X input on the entry view: a timer import logs the QSO with its row, its
// multipliers and the count, and waits while a QSO edit holds the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>

#include "EntryViewFixture.h"

#include "settings/catalogue/SettingsLoad.h"
#include "view/WsjtxViewLinks.h"

namespace qbx {
namespace {

class WsjtxInViewTest : public EntryViewTest {
 protected:
  void SetUp() override {
    Make();
    WriteTextSetting(ini, "CurrentData", "WSJTXpath", path);
    target = std::make_unique<WsjtxViewTarget>(*view, rec.scoring);
    // As the program wires it: the view's gate first, in arrival order.
    change = view->Registration().LogChanges().Guard([this](const PostedMessage&) {
      std::function<void()> c = std::move(changes.front());
      changes.pop_front();
      c();
    });
    input = std::make_unique<WsjtxInput>(WsjtxInputContext{
        ini, box, clock, *target, {}, [this] { return view->State().contest; },
        [this](std::function<void()> c) {
          changes.push_back(std::move(c));
          change(PostedMessage{});
        },
        {}});
  }
  void Append(const char* call, const char* time) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << "<call:" << std::string(call).size() << ">" << call
        << " <gridsquare:4>FN31 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-05 <qso_date:8>20231114 <time_on:6>" << time
        << " <band:3>20m <freq:9>14.075500 <my_gridsquare:6>PM95EQ <eor>\n";
  }

  std::string path = folder.File("wsjtx_log.adi");
  std::unique_ptr<WsjtxViewTarget> target;
  std::deque<std::function<void()>> changes;
  MessageHandler change;
  std::unique_ptr<WsjtxInput> input;
};

// The clock is 2023-11-14 22:13:20 UTC.
TEST_F(WsjtxInViewTest, TimerImportLogsTheQsoWithItsRowAndMultipliers) {
  Append("W1AW", "220000");
  ASSERT_EQ(input->HasWsjtxLogChanged(), 1);
  input->ImportLastWsjtxQsoWhenFree(3);
  ASSERT_EQ(doc.Log().size(), 1u);
  EXPECT_STREQ(doc.Log().back().GetSent(), "PM95");
  EXPECT_STREQ(doc.Log().back().GetRcvd(), "FN31");
  EXPECT_TRUE(Called(rec.calls, "RegisterQsoMulti(W1AW)"));
  EXPECT_EQ(view->List().Model().RowCount(), 1);
  EXPECT_EQ(win.texts[kCtlCount], "1" + J("局"));

  // While a QSO edit holds the log, the import waits; it runs when the edit ends.
  Append("K1ABC", "220500");
  {
    LogChangeGate::Hold hold(view->Registration().LogChanges());
    ASSERT_EQ(input->HasWsjtxLogChanged(), 1);
    input->ImportLastWsjtxQsoWhenFree(3);
    EXPECT_EQ(doc.Log().size(), 1u);
  }
  ASSERT_EQ(doc.Log().size(), 2u);
  EXPECT_STREQ(doc.Log().back().GetCall(), "K1ABC");
  EXPECT_EQ(view->List().Model().RowCount(), 2);
}

TEST_F(WsjtxInViewTest, ManualImportRefillsTheView) {
  Append("W1AW", "220000");
  Append("K1ABC", "220500");
  EXPECT_EQ(input->ImportWsjtxLog(0, 1), 2);
  EXPECT_EQ(doc.Log().size(), 2u);
  EXPECT_EQ(view->List().Model().RowCount(), 2);
  EXPECT_EQ(win.texts[kCtlCount], "2" + J("局"));
  EXPECT_TRUE(Called(rec.calls, "MultiCaptionDispatch(" + std::to_string(view->State().band) + ")"));
}

// A datagram of the receiver: as typed QSOs are, with the dupe search and the form following
// the QSO's band and mode; never sent on as a contact datagram.
TEST_F(WsjtxInViewTest, DatagramQsoIsLoggedLikeATypedOne) {
  ASSERT_EQ(settings.beepMode, 1);
  view->State().band = kBand7;
  view->State().mode = kModeCW;
  auto datagram = [](const char* call, const char* time) {
    return "<call:" + std::to_string(std::string(call).size()) + ">" + call +
           " <gridsquare:4>FN42 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 <qso_date:8>20231114 <time_on:6>" + time +
           " <band:3>20m <freq:9>14.075000 <my_gridsquare:4>PM95 <eor>";
  };
  ASSERT_TRUE(input->OnWsjtxDatagram(datagram("K1ABC", "220000")));
  ASSERT_EQ(doc.Log().size(), 1u);
  EXPECT_EQ(view->State().band, kBand14);
  EXPECT_EQ(view->State().mode, kModeFT8);
  EXPECT_EQ(doc.Log().back().GetDupeFlag(), 0);
  EXPECT_EQ(view->StatusText(), CEntryView::kNoQsoBefore);
  EXPECT_EQ(view->List().Model().RowCount(), 1);
  EXPECT_EQ(win.texts[kCtlCount], "1" + J("局"));
  EXPECT_TRUE(Called(rec.calls, "RegisterQsoMulti(K1ABC)"));

  // The same station again on 20 m at another time: logged as a dupe, with the beep.
  Type(kCtlCallBox, "JA1XYZ");
  const int beeps = win.beeps;
  ASSERT_TRUE(input->OnWsjtxDatagram(datagram("K1ABC", "221000")));
  ASSERT_EQ(doc.Log().size(), 2u);
  EXPECT_EQ(doc.Log().back().GetDupeFlag(), 1);
  EXPECT_EQ(view->StatusShowsDupe(), 1);
  EXPECT_FALSE(view->StatusText().empty());
  EXPECT_EQ(win.beeps, beeps + 1);
  EXPECT_EQ(view->BoxText(kCtlCallBox), "");
  // Like a typed dupe, it earns no points and no multiplier.
  EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "RegisterQsoMulti(K1ABC)"), 1);
  EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "ScoreLoggedQso(K1ABC)"), 1);

  // The same datagram twice logs once; no contact datagram for either.
  EXPECT_TRUE(input->OnWsjtxDatagram(datagram("K1ABC", "221000")));
  EXPECT_EQ(doc.Log().size(), 2u);
  EXPECT_FALSE(Called(rec.calls, "SendContactInfo(K1ABC)"));
}

}  // namespace
}  // namespace qbx
