#include "cluster/BandPlanFile.h"

#include "cluster/BandMapRanges.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

// A field as a plan holds it: one word, so that a blank inside a typed value cannot shift
// the fields after it. The text before the first blank is what a reader takes as the
// number anyway.
std::string PlanField(std::string_view text) {
  std::size_t at = 0;
  return CutCp932(NextScanWord(text, at), kBandPlanFieldBytes);
}

}  // namespace

std::vector<BandPlanRecord> ReadBandPlanRecords(std::string_view text) {
  std::vector<BandPlanRecord> records;
  BandPlanRecord record;
  int column = 0;
  std::size_t at = 0;
  while (at < text.size() && records.size() < kBandPlanLineCount) {
    const std::string_view word = NextScanWord(text, at);
    if (word.empty()) break;
    record[column] = CutCp932(word, kBandPlanFieldBytes);
    if (++column == kBandMapColumnCount) {
      records.push_back(record);
      column = 0;
    }
  }
  return records;
}

bool IsBandPlanValue(std::string_view field) { return !field.empty() && field.front() != '-'; }

int ReadBandPlanFile(std::string_view text, IniStore& ini) {
  const std::vector<BandPlanRecord> records = ReadBandPlanRecords(text);
  IniStore::Batch batch(ini);
  for (std::size_t line = 0; line < records.size(); ++line) {
    const BandCode band = BandOfPlanLine(static_cast<int>(line));
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      const std::string& field = records[line][column];
      if (BandMapHasKey(band, column) && IsBandPlanValue(field) && BandMapTextFits(band, field))
        ini.WriteString(kBandMapSection, BandMapKey(band, column), field);
    }
  }
  return static_cast<int>(records.size());
}

std::optional<BandPlanFault> FindBandPlanFault(std::string_view text) {
  // The words of the record being read, with the line each stands on.
  std::array<int, kBandMapColumnCount> lines{};
  BandPlanRecord record;
  int column = 0, records = 0, line = 1;
  std::size_t at = 0, counted = 0;
  while (at < text.size() && records < kBandPlanLineCount) {
    const std::string_view word = NextScanWord(text, at);
    if (word.empty()) break;
    const std::size_t start = static_cast<std::size_t>(word.data() - text.data());
    for (; counted < start; ++counted) line += text[counted] == '\n' ? 1 : 0;
    record[column] = CutCp932(word, kBandPlanFieldBytes);
    lines[column] = line;
    if (++column < kBandMapColumnCount) continue;
    const BandCode band = BandOfPlanLine(records++);
    column = 0;
    for (int c = 0; c < kBandMapColumnCount; ++c) {
      const std::string& field = record[c];
      if (BandMapHasKey(band, c) && IsBandPlanValue(field) && !BandMapTextFits(band, field))
        return BandPlanFault{lines[c], BandMapKey(band, c), field};
    }
  }
  return std::nullopt;
}

std::string BandPlanFaultText(const std::string& path, const BandPlanFault& fault) {
  return J("bandmapファイル ") + Utf8ToCp932(path) + J(" の") + std::to_string(fault.line) + J("行目 ") + fault.key +
         J(" の値 \"") + fault.value + J("\" はそのバンドの周波数として使えません。このファイルは読み込みませんでした");
}

std::string BandPlanText(const std::vector<BandPlanRecord>& records) {
  std::string text;
  for (std::size_t line = 0; line < records.size() && line < kBandPlanLineCount; ++line) {
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      const std::string field = PlanField(records[line][column]);
      if (column > 0) text += '\t';
      text += field.empty() ? "-" : field;
    }
    text += "\r\n";
  }
  return text;
}

std::vector<BandPlanRecord> WindowDefaultPlan() {
  std::vector<BandPlanRecord> records(kBandPlanLineCount);
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      if (const char* def = BandMapWindowDefault(BandOfPlanLine(line), column)) records[line][column] = def;
    }
  }
  return records;
}

}  // namespace qbx
