#include "cluster/BandPlans.h"

#include <optional>

#include "app/AppStartup.h"
#include "cluster/BandPlanFile.h"
#include "cluster/BandPlanLinks.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

bool BandPlans::LoadPlan(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return false;
  ReadBandPlanFile(*text, ini_);
  cluster_.ReloadBandMaps();
  return true;
}

int BandPlans::LoadContestBandPlan(int contest) {
  const std::string path = FindContestBandPlan(folder_, contest);
  if (path.empty()) return 0;
  if (!LoadPlan(path)) {
    current_.clear();
    Warn(J("コンテストに紐づいたbandmapファイルを開くことができませんでした"));
    return 0;
  }
  current_ = path;
  return 1;
}

void BandPlans::LoadGeneralPlan(const char* name) {
  const std::optional<std::string> path = FindFileNoCase(folder_, name);
  if (!path || !LoadPlan(*path)) {
    current_.clear();
    Warn(J("ファイル") + name + J("が見つかりません"));
    return;
  }
  current_ = *path;
}

bool BandPlans::LoadChosenPlan(const std::string& path) { return LoadPlan(path); }

void BandPlans::Warn(const std::string& text) { box_.Show(text, kAppCaption, MB_OK | MB_ICONEXCLAMATION); }

}  // namespace qbx
