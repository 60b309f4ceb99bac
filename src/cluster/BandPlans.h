// The band plans the band maps follow: the plan linked to the contest in bmf.txt, else the
// general plan for international (bandmap_DX.bmf) or domestic contests (bandmap_JA.bmf) in the
// program folder. A loaded plan is written into [BandMap] and every band map reloads its range.
// A plan holding a value no band map can show is refused whole: the operator is told the file,
// the line and the value, and the ranges stay as they were (each loader then acts as for a file
// that cannot be read, without its own message).
#pragma once

#include <string>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "ports/ICluster.h"

namespace qbx {

inline constexpr const char* kDxBandPlanName = "bandmap_DX.bmf";
inline constexpr const char* kJaBandPlanName = "bandmap_JA.bmf";

class BandPlans {
 public:
  // folder: the program folder; cluster: whose band maps reload their ranges after a load.
  BandPlans(IniStore& ini, IMessageBox& box, std::string folder, ICluster& cluster)
      : ini_(ini), box_(box), folder_(std::move(folder)), cluster_(cluster) {}

  // CEntryView::LoadContestBandPlan: 1 when the plan linked to the contest was loaded; 0 with
  // no message when none is linked, 0 with a warning (and no current plan) when the linked
  // file cannot be read.
  int LoadContestBandPlan(int contest);
  // CEntryView::LoadDxBandPlan, CEntryView::LoadJaBandPlan: a missing file is told and leaves
  // the ranges as they were, with no current plan.
  void LoadDxBandPlan() { LoadGeneralPlan(kDxBandPlanName); }
  void LoadJaBandPlan() { LoadGeneralPlan(kJaBandPlanName); }
  // A plan the operator chose: loaded like the others but the current plan stays.
  // 1 when loaded, 0 when the file cannot be read (the caller tells), -1 when refused (told here).
  int LoadChosenPlan(const std::string& path);

  // The band maps reload their ranges (after a range dialog has stored its values).
  void ReloadBandMapRanges() { cluster_.ReloadBandMaps(); }

  // CurrentBandPlanPath: the plan one of the three loaders loaded last (as on disk); empty at
  // start and after a failed load.
  const std::string& CurrentBandPlanPath() const { return current_; }
  const std::string& Folder() const { return folder_; }
  IniStore& Ini() { return ini_; }
  IMessageBox& Box() { return box_; }

 private:
  void LoadGeneralPlan(const char* name);
  enum class Load { kLoaded, kUnreadable, kRefused };
  Load LoadPlan(const std::string& path);
  void Warn(const std::string& text);

  IniStore& ini_;
  IMessageBox& box_;
  std::string folder_;
  ICluster& cluster_;
  std::string current_;
};

}  // namespace qbx
