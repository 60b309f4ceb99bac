// The program as the analysis windows see it, from plain members: the log, an in-memory
// settings file, the 7K-7N flag, the band, the contest, list files by name, the log-sheet text
// and the refresh messages posted.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fakes/TableEntityLookup.h"
#include "platform/IniStore.h"
#include "support/TempFolder.h"
#include "tools/AnalysisWindows.h"

namespace qbx {

class FakeAnalysisHost : public IAnalysisHost {
 public:
  QsoList log;
  TempFolder folder;
  IniStore ini{folder.File("quelbrix.ini")};
  bool areaJa = true;
  BandCode band = kBand7;
  int contest = 0;
  TableEntityLookup entities = TableEntityLookup::Standard();
  std::map<std::string, std::string> lists;  // missing names are unreadable
  std::vector<std::string> listsRead;
  std::string sheet;
  int sheetPasses = 0;
  std::vector<AnalysisKind> posted;

  const QsoList& Log() const override { return log; }
  IniStore& Ini() override { return ini; }
  bool AreaJaFlag() const override { return areaJa; }
  void SetAreaJaFlag(bool on) override { areaJa = on; }
  BandCode CurrentBand() const override { return band; }
  bool Show18() const override { return false; }
  int ContestNumber() const override { return contest; }
  IEntityLookup& Entities() override { return entities; }
  std::optional<std::string> ReadList(std::string_view fileName) override {
    listsRead.emplace_back(fileName);
    const auto it = lists.find(std::string(fileName));
    if (it == lists.end()) return std::nullopt;
    return it->second;
  }
  std::string LogSheetText() override {
    ++sheetPasses;
    return sheet;
  }
  void PostRefresh(AnalysisKind kind) override { posted.push_back(kind); }
};

}  // namespace qbx
