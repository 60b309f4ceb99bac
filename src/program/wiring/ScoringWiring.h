// Scoring: the entity lookup over the country file, the exchange conversion table, the
// scoring rules with the view's side of them, the multiplier windows and the score windows.
#pragma once

#include <memory>

#include "scoring/LogCounters.h"

namespace qbx {

struct ProgramParts;
class EntryChildWindowHost;
class EntityLookup;
class KcjConvTable;
class EntryViewScoringHost;
class ScoringComponent;
class ProgramMultiWindows;
class ProgramScoreWindows;

class ScoringWiring {
 public:
  // The entity lookup, the scoring rules and the multiplier windows (before the view, which
  // reaches them).
  explicit ScoringWiring(ProgramParts& parts);
  ~ScoringWiring();
  ScoringWiring(const ScoringWiring&) = delete;
  ScoringWiring& operator=(const ScoringWiring&) = delete;

  // The scoring rules' view, with the recount's cursor and log.
  void AttachView();
  // The contest's exchange fill (the view, the entity table, the QSO cache) and the exchange
  // conversion table, into the dupe check.
  void WireExchangeConversion();
  // The multiplier and score windows, once the child windows are built (host: the view's
  // side of them).
  void WireWindows(EntryChildWindowHost& host);
  // Every band recounted for a sheet (QSOs per band into counts), then the current band again.
  void RecountEveryBandForSheets(BandCounts& counts);

  EntityLookup& Entities() { return *entities_; }
  KcjConvTable& Kcj() { return *kcj_; }
  ScoringComponent& Scoring() { return *scoring_; }
  ProgramMultiWindows& MultiWindows() { return *multiWindows_; }
  ProgramScoreWindows& ScoreWindows() { return *scoreWindows_; }
  EntryViewScoringHost& ViewHost() { return *scoringHost_; }

 private:
  ProgramParts& p_;
  std::unique_ptr<EntityLookup> entities_;
  std::unique_ptr<KcjConvTable> kcj_;
  std::unique_ptr<EntryViewScoringHost> scoringHost_;
  std::unique_ptr<ScoringComponent> scoring_;
  std::unique_ptr<ProgramMultiWindows> multiWindows_;
  std::unique_ptr<ProgramScoreWindows> scoreWindows_;
};

}  // namespace qbx
