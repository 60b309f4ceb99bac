// An entity lookup from a small table, for the tests of the contest rules: each row gives a
// call prefix and the entity it belongs to. The longest matching prefix wins (result 0); a
// call ending "/MM" gives an empty entity of class 3 with the continent of the rest (result
// 2); a call no row matches gives -1 and empty outputs. Entities that count for the WAE list
// only are written with a leading '*' and come back as the fold flag says.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ports/EntityInfo.h"

namespace qbx {

class TableEntityLookup : public IEntityLookup {
 public:
  struct Row {
    std::string callPrefix;
    EntityInfo info;
  };

  // The calls of the rule tests: JA, HL, BY, K, VE, DL, G and the stations the DX rules ask
  // about (home countries, WAE-only entities, "Unknown").
  static TableEntityLookup Standard() {
    TableEntityLookup t;
    t.Add("JA", "JA", 0, "AS", "25", "45").Add("7K", "JA", 0, "AS", "25", "45").Add("JD1", "JD/o", 0, "AS", "27", "90");
    t.Add("HL", "HL", 1, "AS", "25", "44").Add("BY", "BY", 1, "AS", "24", "44").Add("UN", "UN", 1, "AS", "17", "30");
    t.Add("W", "K", 3, "NA", "05", "08").Add("K", "K", 3, "NA", "05", "08").Add("VE", "VE", 3, "NA", "04", "09");
    t.Add("DL", "DL", 3, "EU", "14", "28").Add("G", "G", 3, "EU", "14", "27").Add("GM", "GM", 3, "EU", "14", "27");
    t.Add("EI", "EI", 3, "EU", "14", "27").Add("TA1", "*TA1", 3, "EU", "20", "39").Add("TA", "TA", 1, "AS", "20", "39");
    t.Add("IT9", "*IT9", 3, "EU", "15", "28").Add("I", "I", 3, "EU", "15", "28");
    t.Add("SV", "SV", 3, "EU", "20", "28").Add("SV9", "SV9", 3, "EU", "20", "28");
    t.Add("HA", "HA", 3, "EU", "15", "28").Add("LZ", "LZ", 3, "EU", "20", "28").Add("ON", "ON", 3, "EU", "14", "27");
    t.Add("OT", "ON", 3, "EU", "14", "27").Add("4X", "4X", 1, "AS", "20", "39").Add("9A", "9A", 3, "EU", "15", "28");
    t.Add("CT", "CT", 3, "EU", "14", "37").Add("XE", "XE", 3, "NA", "06", "10");
    t.Add("OK", "OK", 3, "EU", "15", "28").Add("OM", "OM", 3, "EU", "15", "28").Add("EA", "EA", 3, "EU", "14", "37");
    t.Add("UR", "UR", 3, "EU", "16", "29").Add("YO", "YO", 3, "EU", "20", "28").Add("YU", "YU", 3, "EU", "15", "28");
    t.Add("UA", "UA", 3, "EU", "16", "29").Add("UA9", "UA9", 3, "AS", "17", "30");
    t.Add("HB", "HB", 3, "EU", "14", "28").Add("HK", "HK", 3, "SA", "09", "12").Add("HK0", "HK0/a", 3, "NA", "07", "11");
    t.Add("YV", "YV", 3, "SA", "09", "12").Add("PY", "PY", 3, "SA", "11", "15").Add("YB", "YB", 3, "OC", "28", "54");
    t.Add("VK", "VK", 3, "OC", "30", "59").Add("KC4", "KC4", 3, "AN", "13", "67");
    t.Add("OH", "OH", 3, "EU", "15", "18").Add("OJ0", "OJ0", 3, "EU", "15", "18").Add("LA", "LA", 3, "EU", "14", "18");
    t.Add("SM", "SM", 3, "EU", "14", "18");
    t.Add("QX", "Unknown", 0, "??", "", "");
    return t;
  }

  TableEntityLookup& Add(std::string callPrefix, std::string prefix, int cls, std::string continent,
                         std::string cq, std::string itu) {
    EntityInfo info;
    info.prefix = std::move(prefix);
    info.entityClass = cls;
    info.continent = std::move(continent);
    info.cqZone = std::move(cq);
    info.ituZone = std::move(itu);
    rows_.push_back({std::move(callPrefix), std::move(info)});
    return *this;
  }

  int LookupEntity(std::string_view call, int fold, EntityInfo& out) override {
    ++lookups;
    out.Clear();
    const bool maritime = call.size() > 3 && call.ends_with("/MM");
    const std::string_view body = maritime ? call.substr(0, call.size() - 3) : call;
    const Row* best = nullptr;
    for (const Row& r : rows_) {
      if (!r.callPrefix.empty() && (body.empty() || body[0] != r.callPrefix[0])) continue;
      if (body.starts_with(r.callPrefix) && (!best || r.callPrefix.size() > best->callPrefix.size())) best = &r;
    }
    if (maritime) {
      out.entityClass = 3;
      if (best) out.continent = best->info.continent;
      return 2;
    }
    if (!best) return -1;
    out = best->info;
    FoldWaePrefix(out.prefix, fold);
    return out.prefix == "Unknown" ? 1 : 0;
  }
  int LookupEntityInfo(std::string_view call, EntityInfo& out) override {
    LookupEntity(call, 0, out);
    return 1;
  }

  int lookups = 0;

 private:
  std::vector<Row> rows_;
};

}  // namespace qbx
