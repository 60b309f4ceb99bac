/*
 * Joins the six analysis windows to their counts, texts and settings. BuildAnalysisGrid reads the
 * settings through the host, runs the count for the kind and returns its grid, which AnalysisText
 * and AnalysisCsv then write out in the form given by kInfo. The toggles store a changed setting
 * and post refreshes to the other windows it concerns. No table is kept here, so each build reads
 * the log and settings again.
 */
#include "tools/AnalysisWindows.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "tools/AnalysisHourWindows.h"
#include "tools/BandCrossTable.h"
#include "tools/MultiAnalysis.h"

namespace qbx {

namespace {

// The values are label width, blank after the label, cell width, last column width and cell limit.
// An area row thus starts with a label of 7 bytes and a blank, followed by columns of 4 and a last
// one of 6.
constexpr GridTextForm kAreaText{7, true, 4, 6, 9};
constexpr GridTextForm kBandText{8, false, 4, 6, 9};
constexpr GridTextForm kContinentText{9, true, 4, 6, 9};
constexpr GridTextForm kCrossText{8, false, 6, 6, 9};
constexpr GridTextForm kGetMultiText{8, false, 4, 6, 9};
constexpr GridTextForm kMultiText{8, false, 4, 6, 15};

// AnalysisInfo indexes this table by the enum's value, so the entries must stand in the order of
// the AnalysisKind enumerators.
const std::array<AnalysisWindowInfo, 6> kInfo{{
    {AnalysisKind::kBand, 247, 33074, "QSOデータの分析(バンド別QSO数)", "AnalysysBand", WM_USER + 15, kBandText, false,
     "fileが開けません05", false, false, true},
    {AnalysisKind::kArea, 246, 33082, "QSOデータの分析(エリア別QSO数)", "AnalysysArea", WM_USER + 16, kAreaText, false,
     "fileが開けません04", true, true, true},
    {AnalysisKind::kContinent, 249, 33085, "QSOデータの分析(大陸別QSO数)", "AnalysysContinent", WM_USER + 17,
     kContinentText, false, "fileが開けません07", true, false, true},
    {AnalysisKind::kCross, 250, 33087, "QSOデータの分析(バンド別モード・大陸・エリア)QSO数", "AnalysysCross",
     WM_USER + 18, kCrossText, true, "fileが開けません06", false, true, true},
    {AnalysisKind::kMulti, 251, 33089, "QSOデータの分析(バンド別マルチ数)", "AnalysysMulti", WM_USER + 19, kMultiText,
     false, "fileが開けません09", false, false, false},
    {AnalysisKind::kGetMulti, 252, 33092, "QSOデータの分析(バンド別取得マルチ)", "AnalysysGetMulti", WM_USER + 20,
     kGetMultiText, false, "fileが開けません08", false, false, true},
}};

AnalysisCountInput CountInput(IAnalysisHost& host) {
  AnalysisCountInput in;
  // Points to the host's own log, so the input must not be kept longer than that log.
  in.log = &host.Log();
  in.dupeCount = host.Ini().GetInt("Settings", "AnalysysDupeCount", 0);
  in.show18 = host.Show18();
  return in;
}

// Meant for the area and continent kinds; AnalysisFreqKey gives the others an empty key name.
AnalysisBandChoice BandChoice(AnalysisKind kind, IAnalysisHost& host) {
  return ChooseAnalysisBand(host.Ini().GetInt("Settings", AnalysisFreqKey(kind), 0), host.CurrentBand(),
                            host.Show18());
}

}  // namespace

const AnalysisWindowInfo& AnalysisInfo(AnalysisKind kind) { return kInfo[static_cast<std::size_t>(kind)]; }

std::optional<AnalysisKind> AnalysisKindOfMessage(unsigned message) {
  for (const auto& i : kInfo)
    if (i.refreshMessage == message) return i.kind;
  return std::nullopt;
}

const char* AnalysisFreqKey(AnalysisKind kind) {
  if (kind == AnalysisKind::kArea) return "AnalysysAreaFreq";
  if (kind == AnalysisKind::kContinent) return "AnalysysContinentFreq";
  return "";
}

std::string AnalysisCaption(AnalysisKind kind, IAnalysisHost& host) {
  if (kind == AnalysisKind::kArea) return AreaWindowCaption(BandChoice(kind, host).text);
  if (kind == AnalysisKind::kContinent) return ContinentWindowCaption(BandChoice(kind, host).text);
  return J(AnalysisInfo(kind).caption);
}

AnalysisGrid BuildAnalysisGrid(AnalysisKind kind, IAnalysisHost& host) {
  const AnalysisCountInput in = CountInput(host);
  switch (kind) {
    case AnalysisKind::kBand: return BandGrid(CountBandQsos(in), in.show18);
    case AnalysisKind::kArea: {
      // One choice supplies both the filter and the caption, so the title names the band that was
      // counted.
      const AnalysisBandChoice band = BandChoice(kind, host);
      return AreaGrid(CountAreaQsos(in, host.AreaJaFlag(), band.filter), AreaWindowCaption(band.text));
    }
    case AnalysisKind::kContinent: {
      const AnalysisBandChoice band = BandChoice(kind, host);
      return ContinentGrid(CountContinentQsos(in, host.Entities(), band.filter), ContinentWindowCaption(band.text));
    }
    case AnalysisKind::kCross: return BandCrossGrid(CountBandCross(in, host.Entities(), host.AreaJaFlag()), in.show18);
    case AnalysisKind::kMulti: {
      // An empty log gives a table of zeros without asking the host for the log sheet.
      if (in.log->empty()) return NewMultiGrid(AnalysisHourTable(kBandCount), in.show18);
      const std::string sheet = host.LogSheetText();
      return NewMultiGrid(CountNewMultipliers(*in.log, sheet), in.show18);
    }
    case AnalysisKind::kGetMulti: {
      // The set is loaded for each build, and its lists are read through the host.
      const ObtainedMultiSet set = LoadObtainedMultiSet(
          host.ContestNumber(), [&host](std::string_view file) { return host.ReadList(file); });
      return ObtainedMultiGrid(CountObtainedMultipliers(in, set), set, in.show18);
    }
  }
  // Reached only by a value outside the enumerators; the grid then has no rows.
  return {};
}

std::string AnalysisText(AnalysisKind kind, const AnalysisGrid& grid) { return GridText(grid, AnalysisInfo(kind).text); }

std::string AnalysisCsv(AnalysisKind kind, const AnalysisGrid& grid) {
  const AnalysisWindowInfo& info = AnalysisInfo(kind);
  // Cells are cut to the same limit as in the clipboard text, 15 bytes for the multiplier window
  // and 9 for the others.
  return GridCsv(grid, info.text.cellMax, info.csvTrailingComma);
}

void ToggleAnalysisDupeCount(AnalysisKind from, IAnalysisHost& host) {
  if (from == AnalysisKind::kMulti) return;  // it counts every QSO
  const int old = host.Ini().GetInt("Settings", "AnalysysDupeCount", 0);
  // Any old value but 1 turns into 1, so a setting of 7 also becomes "count every QSO". It is
  // written before the refreshes are posted, because each rebuild reads it again.
  host.Ini().WriteInt("Settings", "AnalysysDupeCount", old == 1 ? 0 : 1);
  using K = AnalysisKind;
  // The order of the refreshes depends on the window that asked. That window is skipped in the
  // loop, so its caller must redraw it, and the multiplier window is not in the list at all.
  std::array<K, 5> order{K::kArea, K::kBand, K::kContinent, K::kCross, K::kGetMulti};
  if (from == K::kCross) order = {K::kArea, K::kBand, K::kContinent, K::kGetMulti, K::kCross};
  if (from == K::kGetMulti) order = {K::kArea, K::kCross, K::kBand, K::kContinent, K::kGetMulti};
  for (K k : order)
    if (k != from) host.PostRefresh(k);
}

void ToggleAnalysisAreaJa(AnalysisKind from, IAnalysisHost& host) {
  if (from != AnalysisKind::kArea && from != AnalysisKind::kCross) return;
  const bool on = !host.AreaJaFlag();
  // The setting and the host's flag are changed together; the builds read only the flag.
  host.Ini().WriteInt("Settings", "AnalysysAreaJA", on ? 1 : 0);
  host.SetAreaJaFlag(on);
  host.PostRefresh(from == AnalysisKind::kArea ? AnalysisKind::kCross : AnalysisKind::kArea);
}

std::optional<int> FreqDialogCheckedButton(int keyValue) {
  // The 25 buttons match keys 0 to 24, the last being band code 22. Other keys leave no button
  // checked.
  if (keyValue < 0 || keyValue > 24) return std::nullopt;
  return keyValue;
}

// No choice gives -1, which stays distinct from button 0, every band.
int FreqDialogResult(std::optional<int> checked) { return checked ? *checked : -1; }

// The index is the frequency key itself: "7MHz" stands at 4, which ChooseAnalysisBand turns into
// band code 2. Moving a text would make its button choose another band.
const std::array<const char*, 25>& FreqDialogTexts() {
  static const std::array<const char*, 25> texts{
      "全周波数", "現選択周波数に従う", "1.9MHz", "3.5MHz", "7MHz",   "10MHz",   "14MHz",  "18MHz", "21MHz",
      "24MHz",   "28MHz",          "50MHz",  "144MHz", "430MHz", "1200MHz", "2400MHz", "5600MHz", "10GHz",
      "24GHz",   "47GHz",          "75GHz",  "77GHz",  "135GHz", "248GHz",  "136kHz"};
  return texts;
}

}  // namespace qbx
