// The all-bands range dialog without its window: a grid of 23 bands (plan-line order) by
// twelve columns holding the texts of the 180 [BandMap] range keys and of the greyed
// placeholder boxes, loaded from the settings, read from and written to band-plan files,
// stored on "終了". A plan saved under a new name can be linked to the current contest.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cluster/BandPlanFile.h"

namespace qbx {

class BandPlans;

class BandPlanDialogModel {
 public:
  enum class Cell {
    kNone,         // no box
    kKey,          // the box of a [BandMap] key
    kPlaceholder,  // a greyed box that only the plan files fill and write
  };
  // The cell of a band and column as the file reader and writer see it. (The 136 kHz row's
  // greyed boxes are no cells: they never change.)
  static Cell CellKind(int line, int column);

  // Texts the settings load and store move per box, and the longest typed value.
  static constexpr std::size_t kStoredBytes = 63;
  static constexpr std::size_t kTypedBytes = kBandPlanFieldBytes;

  // plans: the settings, the message box, the program folder, the current plan and the band
  // maps; contest: the current contest number.
  BandPlanDialogModel(BandPlans& plans, int contest);

  // LoadBandmapRanges: every key's text with this dialog's defaults (on opening).
  void LoadBandmapRanges();
  // SaveBandmapRanges: every key's box text, also when empty.
  void SaveBandmapRanges();

  const std::string& Text(int line, int column) const;
  // A typed value, cut to 31 bytes; ignored where there is no cell.
  void SetText(int line, int column, std::string_view text);
  // The file box: the plan file last opened or saved here (as on disk); empty at first.
  const std::string& FilePath() const { return filePath_; }

  // The caption (CP932): the current plan's path and whom it is for (the general plans, else
  // the contest's official names from cname.txt).
  std::string Caption() const;

  // ReadBandmapFile with the chosen file: every cell of the records present takes its field,
  // "-" empties it; nothing reaches the settings. False (told) when the file cannot be read or
  // holds a value no band map can show (FindBandPlanFault); the grid then stays as it was.
  bool OpenFile(const std::string& path);
  // WriteBandmapFile: the grid as a plan text.
  std::string PlanText() const;
  // "上書き保存": the grid into the file of the file box; told when there is none or it cannot be
  // written (the old file then stays as it was).
  bool OnOverwriteButton();
  // "名前を付けて保存" with the chosen path: writes it, shows it in the file box and asks whether
  // to link it to the current contest.
  bool OnSaveAsButton(const std::string& path);
  // LinkBandmapFileToContest; told when bmf.txt cannot be replaced.
  bool LinkBandmapFileToContest(const std::string& path);
  // "終了": stores every key; then the band maps reload their ranges. False (told, nothing
  // stored, the dialog stays open) when a key's box holds no value its band can show.
  bool OnOkButton();
  // "キャンセル": nothing is stored; the band maps reload their ranges.
  void OnCancelButton();

 private:
  void Warn(const std::string& text);
  std::vector<BandPlanRecord> Records() const;

  BandPlans& plans_;
  int contest_;
  std::array<BandPlanRecord, kBandPlanLineCount> grid_{};
  std::string filePath_;
};

}  // namespace qbx
