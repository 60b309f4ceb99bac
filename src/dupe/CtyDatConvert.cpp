/*
 * Turns the parsed records of a cty.dat into output text in memory. The DXCC.md conversion builds
 * a keyed line for each entry it keeps, sorts them with DxccMdKeyLess and closes with a catch-all
 * line, while the partial-check conversion writes the exact calls straight out in file order. Both
 * take over the parser's warnings and convert whatever records it returned.
 */
#include "dupe/CtyDatConvert.h"

#include <algorithm>
#include <cstdio>

#include "dupe/CtyDatReader.h"
#include "ports/EntityInfo.h"

namespace qbx {
namespace {

std::string Zone(int zone) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", zone);
  return buffer;
}

std::string JoinFields(const std::vector<std::string>& fields, bool csv) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += csv ? "," : "\t";
    if (csv) {
      line += '"';
      line += fields[i];
      line += '"';
    } else {
      line += fields[i];
    }
  }
  line += "\r\n";
  return line;
}

// The key is kept beside the finished line because a CSV line starts with a quote and could not be
// sorted by its key.
struct OutLine {
  std::string key;
  std::string line;
};

}  // namespace

// The star is cut off before the bodies are compared over their common length, and only then do
// length and star decide. "JA1" against "JA*" compares "JA" with "JA", finds b shorter and wild,
// and puts "JA1" first; the full order is "JA", "JA1*", "JA*".
bool DxccMdKeyLess(std::string_view a, std::string_view b) {
  const bool aWild = !a.empty() && a.back() == '*';
  const bool bWild = !b.empty() && b.back() == '*';
  const std::string_view aBody = aWild ? a.substr(0, a.size() - 1) : a;
  const std::string_view bBody = bWild ? b.substr(0, b.size() - 1) : b;
  const std::size_t common = std::min(aBody.size(), bBody.size());
  const int c = aBody.substr(0, common).compare(bBody.substr(0, common));
  if (c != 0) return c < 0;
  // One body begins the other. A wildcard sorts after everything that continues its body.
  if (aBody.size() == bBody.size()) return !aWild && bWild;
  if (aBody.size() < bBody.size()) return !aWild;  // a is shorter: an exact a first, a wildcard a last
  return bWild;
}

CtyDatResult ConvertCtyDatText(std::string_view ctyDat, int choice, bool csv, const CallPredicate& inPartialCheck) {
  CtyDatParse parse = ParseCtyDat(ctyDat);
  CtyDatResult result;
  result.messages = std::move(parse.messages);
  std::vector<OutLine> lines;
  for (const CtyDatRecord& record : parse.records) {
    const std::string entityClass = std::to_string(CtyDatEntityClass(record));
    std::string primary = record.primaryPrefix;
    if (choice == kCtyOldFormNoItu) FoldWaePrefix(primary, 0);
    for (const CtyDatEntry& entry : record.entries) {
      // Only exact calls are filtered here; prefixes pass. With no predicate set, every exact call
      // that does not begin with "VER" is left out.
      if (choice == kCtyPartialCheckCalls && entry.exact && entry.text.compare(0, 3, "VER") != 0 &&
          !(inPartialCheck && inPartialCheck(entry.text)))
        continue;
      OutLine out;
      out.key = entry.exact ? entry.text : entry.text + "*";
      // The entry's own zone wins over the record's. The parser accepts no zone below 1 in an
      // addition, so the test for above 0 cannot discard one that was given.
      const std::string cq = Zone(entry.cqZone > 0 ? entry.cqZone : record.cqZone);
      const std::string itu = Zone(entry.ituZone > 0 ? entry.ituZone : record.ituZone);
      if (choice == kCtyOldFormNoItu)
        out.line = JoinFields({out.key, primary, entityClass, record.continent, cq, record.name}, csv);
      else
        out.line = JoinFields({out.key, primary, entityClass, record.continent, cq, itu, record.name}, csv);
      lines.push_back(std::move(out));
    }
  }
  // Equal keys fall back to the whole line, so the order of duplicates does not hang on std::sort,
  // which is not stable.
  std::sort(lines.begin(), lines.end(), [](const OutLine& a, const OutLine& b) {
    if (a.key != b.key) return DxccMdKeyLess(a.key, b.key);
    return a.line < b.line;
  });
  for (const OutLine& l : lines) result.output += l.line;
  result.output += JoinFields({"*", "Unknown", "0", "??"}, csv);
  result.lines = lines.size() + 1;
  return result;
}

CtyDatResult BuildPckTextFromCtyDat(std::string_view ctyDat, int choice) {
  // The parser is told to pass over prefixes, so they cannot raise warnings in this conversion.
  CtyDatParse parse = ParseCtyDat(ctyDat, true);
  CtyDatResult result;
  result.messages = std::move(parse.messages);
  for (const CtyDatRecord& record : parse.records) {
    for (const CtyDatEntry& entry : record.entries) {
      if (!entry.exact) continue;
      std::string line = entry.text;
      if (choice == kPckWithCqZone) line += "\t" + Zone(entry.cqZone > 0 ? entry.cqZone : record.cqZone);
      if (choice == kPckWithItuZone) line += "\t" + Zone(entry.ituZone > 0 ? entry.ituZone : record.ituZone);
      line += "\r\n";
      result.output += line;
      ++result.lines;
    }
  }
  return result;
}

}  // namespace qbx
