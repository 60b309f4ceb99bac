// The analysis windows' refresh messages as logging QSOs posts them: every logged QSO
// rebuilds each existing window once, whether or not the scoring's repaint ran for it.
#include <map>

#include "EntryViewFixture.h"
#include "view/AnalysisRefresh.h"

namespace qbx {
namespace {

using K = AnalysisKind;

// The scoring as the program's ends its registration: with the view's repaint.
class RepaintingScoring : public RecordingScoring {
 public:
  using RecordingScoring::RecordingScoring;
  // Records the call first and then repaints, so a refresh request can come from inside the
  // registration. The view pointer is null until the fixture sets it, hence the test.
  void RegisterQsoMulti(ModeCode m, BandCode b, const std::string& r, const std::string& call, const std::string& s,
                        std::int64_t t) override {
    RecordingScoring::RegisterQsoMulti(m, b, r, call, s, t);
    if (view) view->RefreshAllWindows();
  }
  CEntryView* view = nullptr;
};

class AnalysisRefreshInView : public EntryViewTest {
 protected:
  void SetUp() override {
    settings.remFreq = 0;
    settings.band = kBand7;
    // The scoring is chosen before Make() builds the view, and it gets its view pointer only
    // afterwards, when there is one.
    scoring = &repainting;
    Make();
    repainting.view = view.get();
    refresh.SetExists(K::kBand, true);
    refresh.SetExists(K::kArea, true);
    view->Links().analysis = &refresh;
  }
  // The first Enter takes the call and the second, from the number box, logs the QSO. Only the
  // second carries the modifiers, so {false, true} means Shift+Enter at the moment of logging.
  void Log(const std::string& call, KeyMods second = {}) {
    Type(kCtlCallBox, call);
    view->OnEnterKey({});
    Type(kCtlNumberBox, "599 12");
    view->OnEnterKey(second);
  }

  CallLog calls;
  RepaintingScoring repainting{calls};
  TestMessageQueue queue;
  std::map<K, int> rebuilds;
  // Declared after the queue and the map because it uses both. Rebuilding just counts here.
  AnalysisRefresh refresh{queue, [this](K k) { ++rebuilds[k]; }};
};

TEST_F(AnalysisRefreshInView, EveryLoggedQsoRebuildsEachWindowOnce) {
  struct Step {
    const char* what;
    std::function<void()> log;
  };
  // The steps share one log, so their order matters: the second JA1ABC is a dupe only because the
  // first step logged it.
  const Step steps[] = {
      {"a valid QSO", [this] { Log("JA1ABC"); }},
      {"a dupe logged with its mark", [this] { Log("JA1ABC"); }},
      {"Shift+Enter", [this] { Log("JA2ABC", {false, true}); }},
      {"an outside QSO", [this] {
         view->Registration().AppendOutsideQso(Qso("JA3ABC", kBand7, kModeCW, clock.NowUtc()));
         view->Registration().AfterOutsideQsos();
       }},
  };
  std::size_t logged = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    rebuilds.clear();
    s.log();
    // Makes sure the step really added one QSO, as the counts below would otherwise prove nothing
    // about logging.
    ASSERT_EQ(doc.log.size(), ++logged);
    // Rebuilds run when the messages are delivered. However many requests one step made, each open
    // window must be rebuilt once.
    queue.Pump();
    EXPECT_EQ(rebuilds[K::kBand], 1);
    EXPECT_EQ(rebuilds[K::kArea], 1);
    EXPECT_EQ(rebuilds[K::kContinent], 0);  // not open
  }
}

TEST_F(AnalysisRefreshInView, ABandChangeRefreshesAndADestroyedWindowLosesItsMessage) {
  view->RefreshAllWindows();
  // The window goes between the posting and the delivery, so its waiting message must not cause a
  // rebuild.
  refresh.SetExists(K::kArea, false);
  queue.Pump();
  EXPECT_EQ(rebuilds[K::kBand], 1);
  EXPECT_EQ(rebuilds[K::kArea], 0);
  refresh.Post(K::kContinent);  // not open: nothing posted
  EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
}  // namespace qbx
