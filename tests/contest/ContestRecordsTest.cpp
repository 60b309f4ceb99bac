// The contest records against the catalogue: one record per catalogue row, each kept in the
// family file the catalogue's sets point to, and the records that share a table line agreeing
// on what the line holds (the tables built from them take the first record's word), and the
// contest lists that were written out by hand equal the lists the record memberships give.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "contest/ContestCatalogue.h"
#include "contest/rules/ContestRecord.h"

namespace qbx {
namespace {

// Counts records by id first, then walks the catalogue for rows with no record. Both directions
// are needed: with one id held twice and another missing, the totals would still match.
TEST(ContestRecords, EveryCatalogueRowHasExactlyOneRecord) {
  std::map<int, int> seen;
  for (const ContestRecord& r : ContestRecords()) ++seen[r.id];
  for (const auto& [id, count] : seen) {
    EXPECT_EQ(count, 1) << "contest " << id << " has " << count << " records";
    EXPECT_TRUE(id >= 0 && id < kContestCount) << "record " << id << " has no catalogue row";
  }
  for (const ContestInfo& info : ContestCatalogue()) {
    EXPECT_EQ(seen.count(info.number), 1u) << "catalogue row " << info.number << " has no record";
    const ContestRecord* r = FindContestRecord(info.number);
    // Stops the test on a null result, since the next check reads through the pointer.
    ASSERT_NE(r, nullptr) << info.number;
    EXPECT_EQ(r->id, info.number);
  }
  // The ids just outside both ends, -1 and kContestCount, must give null and not a neighbouring
  // record.
  EXPECT_EQ(FindContestRecord(-1), nullptr);
  EXPECT_EQ(FindContestRecord(kContestCount), nullptr);
}

// Works out the expected family from the catalogue row alone and compares it with the one the
// record states. Each check sets two truth values equal, so it works both ways: a DX row outside
// the DX families fails, and so does a record in a DX family whose row lacks the DX bit.
TEST(ContestRecords, EachRecordIsInTheFamilyItsCatalogueRowNames) {
  for (const ContestInfo& info : ContestCatalogue()) {
    const ContestRecord* r = FindContestRecord(info.number);
    ASSERT_NE(r, nullptr) << info.number;
    const bool user = info.number == kContestNoMultiCheck || info.number == kContestUserDefined ||
                      info.number == kContestUserDefinedWithPoints;
    const bool dx = (info.sets & kDxContest) != 0;
    const bool jarl = (info.sets & kJarlMain) != 0;
    EXPECT_EQ(r->family == ContestFamily::kUser, user) << info.number << " " << info.name;
    // Two families count as DX here, as the catalogue's one DX bit does not tell kDigitalMode from
    // kDx.
    EXPECT_EQ(r->family == ContestFamily::kDx || r->family == ContestFamily::kDigitalMode, dx)
        << info.number << " " << info.name;
    // A record has one family, so a row that carries the DX bit is judged by that alone and its
    // JARL bit is not looked at.
    if (!dx && !user)
      EXPECT_EQ(r->family == ContestFamily::kJarlMain, jarl) << info.number << " " << info.name;
  }
}

// Remembers the first record seen for each evaluator and each type-4 line, and holds every later
// one against it; matching the first means matching each other. The maps keep pointers into the
// records, and byLine is read after the loop, so ContestRecords() must refer to storage that
// outlives the walk.
TEST(ContestRecords, RecordsOfOneTableLineAgreeOnIt) {
  std::map<std::string_view, const ScoreDispatchSpec*> byRule;
  std::map<int, const Type4Spec*> byLine;
  for (const ContestRecord& r : ContestRecords()) {
    if (r.scoreDispatch) {
      const ScoreDispatchSpec& s = *r.scoreDispatch;
      // emplace leaves an existing entry alone, so when added is false, it points to the spec of
      // the earlier record with this evaluator.
      auto [it, added] = byRule.emplace(s.evaluator, &s);
      if (!added) {
        EXPECT_TRUE(it->second->rcvd == s.rcvd && it->second->sent == s.sent &&
                    it->second->copyOut == s.copyOut && it->second->kind == s.kind)
            << "contest " << r.id << " hands " << s.evaluator << " other inputs";
      }
    }
    if (r.type4) {
      auto [it, added] = byLine.emplace(r.type4->line, &*r.type4);
      if (!added) {
        EXPECT_TRUE(it->second->source == r.type4->source && it->second->name == r.type4->name)
            << "contest " << r.id << " differs on type-4 line " << r.type4->line;
      }
    }
  }
  // The last line is the one every contest without a line of its own falls back to.
  ASSERT_FALSE(byLine.empty());
  // The map is sorted by line number, so rbegin is the highest line; the check above keeps this
  // from reading an empty map.
  EXPECT_EQ(byLine.rbegin()->second->source, Type4Source::kNoReport);
}

// Gathers the ids whose record carries a bit and compares them with the hand-written set, so a
// missing contest and an extra one both fail. To give a contest a new membership, change its
// record and the list here together.
TEST(ContestRecords, MembershipsGiveTheContestListsAsTheyWereWritten) {
  // The lists may overlap, as each stands for its own bit: kContestNaraVuhf is in both walks'
  // additions, and kContestCqWwDx is in the first list and the last. Order within a list does not
  // matter, since a set sorts it.
  const struct {
    const char* list;
    ContestMembership bit;
    std::set<int> contests;
  } cases[] = {
      {"entity contests whose walks compare text 2", kMemberEntitySecondText,
       {kContestCqWwDx, kContestJapanIntlDx, kContestRussianDx, kContestYuDxOldRstItu,
        kContestUbaDx, kContestDxColombia, kContestEaRttyOld, kContestAnatolianRtty,
        kContestMexicoRtty, kContestBartgHfRtty, kContestWwsaGacw,
        kContestKingOfSpain2005To2012, kContestCqWwRttyDx, kContestJarlWwRtty,
        kContestOkDxRtty, kContestYuDxOldItuOnly, kContestCqWw160m, kContestSartgRtty,
        kContestUndx, kContestArrlRttyRoundup, kContestRussianRadioRtty, kContestUkDxRtty,
        kContestBartgSprint, kContestYuDx2013To2018, kContestWapcDxUntil2018,
        kContestSpDxRttyOld, kContestKingOfSpain, kContestOkOmDx, kContestEaDxRttyPsk63,
        kContestDmcRttyUntil2015, kContestRussianWwDigital, kContestPolskaBpsk63,
        kContestEpcUkraineDx, kContestRussianWwPsk, kContestEuropeanPskDx, kContestCqmmDx,
        kContestRsgbIntlDx, kContestYbDx, kContestJakartaRtty, kContestYbDxRtty,
        kContestWapcDx2019, kContestYuDx, kContestSpDxRtty, kContestHelvetia,
        kContestWapcDx, kContestBataviaFt8, kContestYbdxpiFt8, kContestEuDx,
        kContestScryRttyops, kContestRussianWwRtty, kContestYbdxpiSsb}},
      {"the rebuild's walk's own additions", kMemberRunWalkSecondText,
       {kContestNaraVuhf, kContestKyotoOutside, kContestKyotoInside, kContestHolyland,
        kContestPortugalDayDx, kContestDlDxRtty, kContestUbaPsk63Prefix,
        kContestJagDigital2023To2025, kContestUrcDxRtty, kContestQrpSprintDigital2025,
        kContestJagDigital, kContestRsgbFt4}},
      {"the writer's walk's own additions", kMemberColumnWalkSecondText,
       {kContestKansaiVhfOld, kContestNaraVuhf, kContestKyotoOutside, kContestKyotoInside,
        kContestKoko, kContestAllShigaOutsideOld, kContestAllShigaInsideOld,
        kContestUkrainianDxClassicRtty, kContestPortugalDayDx, kContestDlDxRtty,
        kContestUkrainianDxDigi, kContestUkEiDx, kContestUbaPsk63Prefix,
        kContestIwateYukimatsuri, kContestJagDigital2023To2025,
        kContestQrpSprintDigital2025, kContestJagDigital}},
      {"the other entity contests", kMemberEntityLookup,
       {kContestAllAsianDx, kContestCqWwWpx, kContestArrl10m,
        kContestMarconiMemorialUntil2013, kContestIaruHf, kContestSeanetOld,
        kContestSouthAmericaOld, kContestHungarianDxOld, kContestVenezuelanIndependenceDay,
        kContestAriIntlDx, kContestYoDx, kContestToecWwGrid, kContestRef,
        kContestAsiaPacificSprintDmcRtty, kContestLzDx, kContestCroatianCw,
        kContestUkrainianDxClassicRtty, kContestNaQsoParty, kContestHolyland,
        kContestCqWwRttyWpx, kContestProCw, kContestWaeDx, kContestCqM, kContestTriathlonDx,
        kContestDrcgLongDistance, kContestWaeDxRtty, kContestVoltaRtty, kContestDrcgWwRtty,
        kContestMarconiMemorial2014To2017, kContestSeanet, kContestSccRtty, kContestEpcWwDx,
        kContestUkrainianDxDigi, kContestUkEiDx, kContestSaSprint, kContestAegeanRtty,
        kContestMarconiMemorial, kContestHungarianDx, kContestYota, kContestCroatianDx,
        kContestUrcDxRtty, kContestHamSpirit, kContestRsgbFt4}},
      {"no 10, 18 or 24 MHz", kMemberNoWarcBands,
       {kContestAllJa, kContestZenshiZengun, kContestCqWwDx, kContestArrlIntlDx,
        kContestCqWwWpx}},
  };
  for (const auto& c : cases) {
    std::set<int> members;
    for (const ContestRecord& r : ContestRecords())
      if ((r.memberships & c.bit) != 0) members.insert(r.id);
    EXPECT_EQ(members, c.contests) << c.list;
    for (int contest : c.contests)
      EXPECT_TRUE(ContestIsMember(contest, c.bit)) << c.list << " " << contest;
  }
  // With all bits set in ~0u, any membership at all would match, so false can come only from the
  // number being out of range.
  EXPECT_FALSE(ContestIsMember(-1, ~0u));
  EXPECT_FALSE(ContestIsMember(kContestCount, ~0u));
}

}  // namespace
}  // namespace qbx
