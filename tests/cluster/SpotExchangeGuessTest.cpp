/*
 * Checks which sources are asked to complete the exchange of a spot, and in what order, for a
 * given contest and settings. Each fake source appends its own short tag to the text, so the final
 * string is a record of the calls. The text also steers the flow: a source that changes it can
 * keep a later one from running.
 */
#include "cluster/SpotExchangeGuess.h"

#include <gtest/gtest.h>

#include "app/ContestIds.h"

namespace qbx {
namespace {

// Each fill notes itself in the text.
struct Sources : ISpotExchangeSources {
  int LookupPreviousExchange(const std::string&, std::string& t) override { return Note(t, "prev"); }
  int PredictExchangeFromPartial(const std::string&, std::string& t, ModeCode, BandCode) override {
    return Note(t, "pck");
  }
  int AppendCqZone(const std::string&, std::string& t, ModeCode) override { return Note(t, "cq"); }
  int AppendRussianOblast(const std::string&, std::string& t, ModeCode) override { return Note(t, "ru"); }
  int AppendUkrainianOblast(const std::string&, std::string& t, ModeCode) override { return Note(t, "ur"); }
  int AutoFillZoneText(const std::string&, std::string& t, ModeCode) override { return Note(t, "itu"); }
  // Changing the text matters as much as the returned 1, because later fills look at what the
  // exchange holds.
  static int Note(std::string& t, const char* what) {
    t += std::string(" ") + what;
    return 1;
  }
};

TEST(SpotExchangeGuess, TheFillsRunByContestAndSettings) {
  struct Case {
    int contest, getMynum, serial, marks, zone;
    const char* call;
    const char* report;
    const char* expected;
  };
  // The second and third rows differ just in the report: 599 lets pck run, 5NN does not. In the
  // OK/OM contest the earlier exchange is looked up for OK1AA but not for DL1AA.
  const Case cases[] = {
      {kContestIaruHf, 1, 0, 1, 1, "QQ9ZZ", "599", "599 prev itu"},  // the earlier exchange no longer "599"
      {kContestIaruHf, 0, 0, 1, 1, "QQ9ZZ", "599", "599 pck itu"},
      {kContestIaruHf, 0, 0, 1, 1, "QQ9ZZ", "5NN", "5NN itu"},
      {kContestIaruHf, 1, 1, 0, 0, "QQ9ZZ", "599", "599"},  // serial numbers: no lookup here
      {kContestRussianDx, 1, 1, 0, 1, "UA3AA", "599", "599 prev ru"},
      {kContestOkOmDx, 1, 1, 0, 0, "OK1AA", "599", "599 prev"},
      {kContestOkOmDx, 1, 1, 0, 0, "DL1AA", "599", "599"},
      {kContestJa0VhfUntil2005, 1, 0, 0, 0, "JA0AA", "599", "599"},
      {kContestUkrainianDxDigi, 0, 0, 0, 1, "UR5AA", "599", "599 ur"},
  };
  for (const Case& c : cases) {
    Sources sources;
    // Positional, so the order must match the struct: contest, getMynum, serial, marks, zone.
    SpotExchangeSettings s{c.contest, c.getMynum, c.serial, c.marks, c.zone};
    std::string exchange = c.report;
    GuessSpotExchange(s, sources, c.call, exchange, kModeCW, kBand14);
    EXPECT_EQ(exchange, c.expected) << c.contest << " " << c.call;
  }
}

}  // namespace
}  // namespace qbx
