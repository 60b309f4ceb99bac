/*
 * Holds the texts of the band plan dialog in a grid and moves them between the settings, plan
 * files and the dialog. Settings and files are separate paths: OK checks the grid and writes it to
 * the settings, while the overwrite and save-as buttons write a file. Loading a file changes the
 * grid but not the settings until OK. CellKind decides for both paths which cells take part.
 */
#include "cluster/BandPlanDialogModel.h"

#include <cerrno>
#include <optional>

#include "app/AppStartup.h"
#include "cluster/BandMapDefaults.h"
#include "cluster/BandMapRanges.h"
#include "cluster/BandPlanLinks.h"
#include "cluster/BandPlans.h"
#include "contest/OfficialContestName.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

bool IsDataColumn(int column) { return column == kColRttyMin || column == kColRttyMax; }
bool IsCwColumn(int column) { return column == kColCwMin || column == kColCwMax; }

std::string OpenFailedText() { return J("指定したbandmapファイルをopenできませんでした"); }

}  // namespace

// Sorts a cell into one of three kinds, and the key test comes first so that a real setting wins.
// A kKey cell goes to settings and files, a kPlaceholder cell to files alone, and a kNone cell
// reads as empty and ignores input. Positions outside the grid count as kNone, which lets callers
// test a position before indexing.
BandPlanDialogModel::Cell BandPlanDialogModel::CellKind(int line, int column) {
  if (line < 0 || line >= kBandPlanLineCount || column < 0 || column >= kBandMapColumnCount) return Cell::kNone;
  const BandCode band = BandOfPlanLine(line);
  if (BandMapHasKey(band, column)) return Cell::kKey;
  if (band == kBand10 && (IsCwColumn(column) || IsDataColumn(column))) return Cell::kPlaceholder;
  if ((band == kBand18 || band == kBand24 || (band >= kBand50 && band <= kBand10G)) && IsDataColumn(column))
    return Cell::kPlaceholder;
  return Cell::kNone;
}

BandPlanDialogModel::BandPlanDialogModel(BandPlans& plans, int contest) : plans_(plans), contest_(contest) {}

void BandPlanDialogModel::LoadBandmapRanges() {
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      if (CellKind(line, column) != Cell::kKey) continue;
      const std::string text =
          ReadBandMapText(plans_.Ini(), BandMapReader::kAllBandsDialog, BandOfPlanLine(line), column);
      grid_[line][column] = CutCp932(text, kStoredBytes);
    }
  }
}

// Writes without checking the values; OnOkButton does that first.
void BandPlanDialogModel::SaveBandmapRanges() {
  IniStore& ini = plans_.Ini();
  IniStore::Batch batch(ini);
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    const BandCode band = BandOfPlanLine(line);
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      if (CellKind(line, column) != Cell::kKey) continue;
      ini.WriteString(kBandMapSection, BandMapKey(band, column), CutCp932(grid_[line][column], kStoredBytes));
    }
  }
}

const std::string& BandPlanDialogModel::Text(int line, int column) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNoText;
  if (CellKind(line, column) == Cell::kNone) return kNoText;
  return grid_[line][column];
}

void BandPlanDialogModel::SetText(int line, int column, std::string_view text) {
  if (CellKind(line, column) == Cell::kNone) return;
  // Typed text has its own byte limit; the stored limit is applied later, when the settings are
  // written.
  grid_[line][column] = CutCp932(text, kTypedBytes);
}

std::string BandPlanDialogModel::Caption() const {
  const std::string path = Utf8ToCp932(plans_.CurrentBandPlanPath());
  std::string caption = J("Bandmap 周波数表示範囲設定 ") + path;
  // The two general plan names are tested before the contest lookup, so a path containing one of
  // them never shows a contest name.
  if (path.find(kDxBandPlanName) != std::string::npos) return caption + J(" (一般DXコンテスト用)");
  if (path.find(kJaBandPlanName) != std::string::npos) return caption + J(" (一般JAコンテスト用)");
  std::vector<std::string> names;
  if (LookupOfficialContestName(plans_.Folder(), contest_, plans_.Ini(), names) == 1 && !names.empty()) {
    // Just the first name is shown; the suffix tells whether there are others.
    return caption + " (" + names.front() + (names.size() > 1 ? J("他用)") : J("用)"));
  }
  return caption;
}

bool BandPlanDialogModel::OpenFile(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    Warn(WithSystemReason(OpenFailedText(), errno));
    return false;
  }
  // The check runs before anything is changed, so a rejected file leaves the grid and the current
  // file path as they were.
  if (const std::optional<BandPlanFault> fault = FindBandPlanFault(*text)) {
    Warn(BandPlanFaultText(path, *fault));
    return false;
  }
  filePath_ = path;
  const std::vector<BandPlanRecord> records = ReadBandPlanRecords(*text);
  for (std::size_t line = 0; line < records.size(); ++line) {
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      // Records beyond the last grid line are skipped here as kNone. A file with fewer records
      // leaves the remaining grid lines unchanged.
      if (CellKind(static_cast<int>(line), column) == Cell::kNone) continue;
      const std::string& field = records[line][column];
      // A field that is not a plan value blanks its cell instead of keeping the old text.
      grid_[line][column] = IsBandPlanValue(field) ? field : std::string();
    }
  }
  return true;
}

std::vector<BandPlanRecord> BandPlanDialogModel::Records() const {
  std::vector<BandPlanRecord> records(kBandPlanLineCount);
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    // Goes through Text, so kNone cells are written as empty fields.
    for (int column = 0; column < kBandMapColumnCount; ++column) records[line][column] = Text(line, column);
  }
  return records;
}

std::string BandPlanDialogModel::PlanText() const { return BandPlanText(Records()); }

bool BandPlanDialogModel::OnOverwriteButton() {
  // The path is set by a successful open or save-as; until then there is nothing to overwrite.
  if (filePath_.empty()) {
    Warn(J("保存するファイル名がありません"));
    return false;
  }
  if (!WriteFileAtomic(filePath_, PlanText())) {
    Warn(WithSystemReason(OpenFailedText(), errno));
    return false;
  }
  return true;
}

bool BandPlanDialogModel::OnSaveAsButton(const std::string& path) {
  if (!WriteFileAtomic(path, PlanText())) {
    Warn(WithSystemReason(OpenFailedText(), errno));
    return false;
  }
  // Taken over after the write succeeded, so a failed save-as leaves the overwrite button on the
  // previous file.
  filePath_ = path;
  if (plans_.Box().Show(J("このファイルを選択中のコンテストに紐づけますか?"), kAppCaption, MB_YESNO | MB_ICONQUESTION) ==
      IDYES) {
    // The result is not passed on: the file is already saved, and a failed link shows its own
    // message.
    LinkBandmapFileToContest(path);
  }
  return true;
}

bool BandPlanDialogModel::LinkBandmapFileToContest(const std::string& path) {
  int error = 0;
  if (LinkBandPlanToContest(plans_.Folder(), contest_, path, error)) return true;
  Warn(WithSystemReason(J("bmf.txtを書き換えられませんでした。コンテストとの紐づけは変わっていません"), error));
  return false;
}

// Checks the whole grid before saving, so one unfit value stops the save with no setting written.
// The first such cell in line and column order is named in the message, and placeholder cells are
// not checked.
bool BandPlanDialogModel::OnOkButton() {
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    const BandCode band = BandOfPlanLine(line);
    for (int column = 0; column < kBandMapColumnCount; ++column) {
      if (CellKind(line, column) != Cell::kKey || BandMapTextFits(band, grid_[line][column])) continue;
      Warn(BandMapKey(band, column) + J(" の値 \"") + grid_[line][column] +
           J("\" はそのバンドの周波数として使えません"));
      return false;
    }
  }
  SaveBandmapRanges();
  // Follows the save so that the reload can pick up the new values.
  plans_.ReloadBandMapRanges();
  return true;
}

// Leaves the settings unwritten and discards nothing in the grid itself.
void BandPlanDialogModel::OnCancelButton() { plans_.ReloadBandMapRanges(); }

void BandPlanDialogModel::Warn(const std::string& text) {
  plans_.Box().Show(text, kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qbx
