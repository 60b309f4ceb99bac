#include "cluster/BandPlans.h"

#include <optional>

#include "app/AppStartup.h"
#include "cluster/BandPlanFile.h"
#include "cluster/BandPlanLinks.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

BandPlans::Load BandPlans::LoadPlan(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return Load::kUnreadable;
  if (const std::optional<BandPlanFault> fault = FindBandPlanFault(*text)) {
    Warn(BandPlanFaultText(path, *fault));
    return Load::kRefused;
  }
  ReadBandPlanFile(*text, ini_);
  cluster_.ReloadBandMaps();
  return Load::kLoaded;
}

int BandPlans::LoadContestBandPlan(int contest) {
  const std::string path = FindContestBandPlan(folder_, contest);
  if (path.empty()) return 0;
  if (const Load load = LoadPlan(path); load != Load::kLoaded) {
    current_.clear();
    if (load == Load::kUnreadable) Warn(J("コンテストに紐づいたbandmapファイルを開くことができませんでした"));
    return 0;
  }
  current_ = path;
  return 1;
}

void BandPlans::LoadGeneralPlan(const char* name) {
  const std::optional<std::string> path = FindFileNoCase(folder_, name);
  const Load load = path ? LoadPlan(*path) : Load::kUnreadable;
  if (load != Load::kLoaded) {
    current_.clear();
    if (load == Load::kUnreadable) Warn(J("ファイル") + name + J("が見つかりません"));
    return;
  }
  current_ = *path;
}

int BandPlans::LoadChosenPlan(const std::string& path) {
  switch (LoadPlan(path)) {
    case Load::kLoaded: return 1;
    case Load::kRefused: return -1;
    case Load::kUnreadable: break;
  }
  return 0;
}

void BandPlans::Warn(const std::string& text) { box_.Show(text, kAppCaption, MB_OK | MB_ICONEXCLAMATION); }

}  // namespace qbx
