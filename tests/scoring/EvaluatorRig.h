// What the tests of the per-contest rules share: an entity lookup by the longest matching
// call prefix (a small country table), a scoring host with list files in its folder, and a
// runner that hands a rule its exchanges as the contest's dispatch row prepares them.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FakeScoringHost.h"
#include "contest/ExchangeText.h"
#include "platform/Files.h"
#include "ports/EntityInfo.h"
#include "scoring/BandScoreTotals.h"
#include "scoring/MultiListFiles.h"
#include "scoring/ScoreDispatchTable.h"

namespace qbx {

// Entities by the longest prefix of the call ("*" marks the entities of the WAE list only,
// folded as the real lookup folds them). A call ending "/MM" has no entity, class 3.
class PrefixTableEntities : public IEntityLookup {
 public:
  struct Row {
    const char* prefix;
    const char* entity;
    int entityClass;
    const char* continent;
  };
  std::vector<Row> rows{
      {"JA", "JA", 0, "AS"},     {"JE", "JA", 0, "AS"},      {"7K", "JA", 0, "AS"},     {"BV", "BV", 1, "AS"},
      {"HL", "HL", 1, "AS"},     {"YB", "YB", 1, "AS"},      {"UA9", "UA9", 1, "AS"},   {"TA", "TA", 1, "AS"},
      {"TA1", "*TA1", 3, "EU"},  {"UA", "UA", 3, "EU"},      {"RA", "UA", 3, "EU"},     {"RI1AN", "CE9", 3, "AN"},
      {"KC4", "CE9", 3, "AN"},   {"W", "K", 3, "NA"},        {"K", "K", 3, "NA"},       {"KH6", "KH6", 3, "OC"},
      {"VE", "VE", 3, "NA"},     {"VK", "VK", 3, "OC"},      {"ZL", "ZL", 3, "OC"},     {"XE", "XE", 3, "NA"},
      {"EA", "EA", 3, "EU"},     {"EA8", "EA8", 3, "AF"},    {"IG9", "*IG9", 3, "AF"},  {"I", "I", 3, "EU"},
      {"DL", "DL", 3, "EU"},     {"G", "G", 3, "EU"},        {"OK", "OK", 3, "EU"},     {"OM", "OM", 3, "EU"},
      {"SM", "SM", 3, "EU"},     {"OH", "OH", 3, "EU"},      {"SP", "SP", 3, "EU"},     {"X5", "Unknown", 0, "??"},
  };

  int LookupEntity(std::string_view call, int fold, EntityInfo& out) override {
    out.Clear();
    if (call.size() > 2 && call.ends_with("/MM")) {
      out.entityClass = 3;
      return 2;
    }
    const Row* best = nullptr;
    for (const Row& r : rows) {
      const std::string_view p = r.prefix;
      if (call.starts_with(p) && (!best || p.size() > std::string_view(best->prefix).size())) best = &r;
    }
    if (!best) return -1;
    out.prefix = best->entity;
    FoldWaePrefix(out.prefix, fold);
    out.entityClass = best->entityClass;
    out.continent = best->continent;
    return out.prefix == "Unknown" ? 1 : 0;
  }
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }
};

class TableScoringHost : public FakeScoringHost {
 public:
  IEntityLookup& Entities() override { return table; }
  PrefixTableEntities table;
};

// One QSO handed to a rule.
struct RuleQso {
  const char* call;
  BandCode band = kBand14;
  ModeCode mode = kModeCW;
  const char* rcvd = "";
  const char* sent = "";
};

class EvaluatorRig {
 public:
  EvaluatorRig() { host.contestNo = 1; }

  // Writes a list file (CP932 bytes) into the program folder.
  void WriteList(const std::string& name, const std::string& bytes) const {
    std::ofstream(JoinPath(host.ListFolder(), name), std::ios::binary) << bytes;
  }
  std::string ListPathOf(const std::string& name) const { return JoinPath(host.ListFolder(), name); }

  // Runs the rule of a contest as its dispatch row hands the exchanges over.
  EvaluatorOutput Run(EvaluatorFn rule, int contest, const RuleQso& q) {
    EvaluatorInput in;
    in.call = q.call;
    in.mode = q.mode;
    in.band = q.band;
    in.rawRcvd = q.rcvd;
    in.rawSent = q.sent;
    in.contestNo = contest;
    if (const ScoreDispatchRow* row = FindScoreDispatchRow(contest)) {
      Prepare(row->rcvd, q.rcvd, q.mode, in.rcvd);
      Prepare(row->sent, q.sent, q.mode, in.sent);
    }
    EvaluatorOutput out;
    ScoringContext ctx{host, lists, totals};
    MultiListFiles::Operation once(lists);
    rule(ctx, in, out);
    return out;
  }

  TableScoringHost host;
  MultiListFiles lists{host};
  BandScoreTotals totals;

 private:
  static void Prepare(ExchangeInput how, const char* text, ModeCode mode, std::string& out) {
    if (how == ExchangeInput::kNone) return;
    out = text;
    if (how == ExchangeInput::kCopyNoReport) StripReportFromExchange(out, mode);
  }
};

}  // namespace qbx
