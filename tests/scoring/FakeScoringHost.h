// A scoring host for tests: a fresh program folder, the contest number, band and mode, the
// loaded settings (defaults unless a test loads a settings text), an entity lookup that knows
// no call, the log and call index the rules may see, and a record of the warning boxes, beeps
// and the multiplier status box.
#pragma once

#include <string>

#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "scoring/ScoringHost.h"
#include "settings/catalogue/SettingsLoad.h"
#include "support/TempFolder.h"

namespace qbx {

class UnknownEntities : public IEntityLookup {
 public:
  int LookupEntity(std::string_view, int, EntityInfo& out) override {
    out.Clear();
    return -1;
  }
  int LookupEntityInfo(std::string_view, EntityInfo& out) override {
    out.Clear();
    return 1;
  }
};

class FakeScoringHost : public IScoringHost {
 public:
  FakeScoringHost() : ini(folder_.File("quelbrix.ini")) { settings = DefaultViewSettings().entry; }

  // The settings file's text (CP932, CRLF) becomes the loaded settings.
  void LoadSettingsText(const std::string& text) {
    folder_.Write("quelbrix.ini", text);
    ini.SetPath(folder_.File("quelbrix.ini"));
    ViewSettings v = DefaultViewSettings();
    LoadSettings(ini, v, true);
    settings = v.entry;
  }

  std::string ListFolder() const override { return folder_.path(); }
  int ContestNumber() const override { return contestNo; }
  void SetContestNumber(int n) override { contestNo = n; }
  bool BeepMode() const override { return beepMode; }
  IMessageBox& MessageBox() override { return box; }
  void WarningBeep() override { ++beeps; }
  const EntrySettings& LoadedSettings() const override { return settings; }
  BandCode CurrentBand() const override { return band; }
  ModeCode CurrentMode() const override { return mode; }
  void SetMultiStatus(const std::string& text, int error) override {
    multiStatus = text;
    multiError = error;
  }
  int MultiError() const override { return multiError; }
  std::string MultiStatusText() const override { return multiStatus; }
  void SetBearing(int degrees) override { bearing = degrees; }
  int OldRuleFlag() const override { return oldRule; }
  IEntityLookup& Entities() override { return entities; }
  bool StateProvinceListPresent() const override { return stateProvinceList; }
  // The program folder the list files are read from.
  TempFolder& folder() { return folder_; }
  const QsoList* LoggedQsos() const override { return log; }
  const DupeIndex* CallIndex() const override { return callIndex; }

  int contestNo = 0;
  BandCode band = kBand14;
  ModeCode mode = kModeCW;
  bool beepMode = true;
  int beeps = 0;
  std::string multiStatus;
  int multiError = 0;
  int bearing = 0;
  int oldRule = 0;
  bool stateProvinceList = false;
  const QsoList* log = nullptr;         // the log the rules see (none by default)
  const DupeIndex* callIndex = nullptr;  // its call index (none: the rules walk the log)
  EntrySettings settings;
  ScriptedMessageBox box;
  UnknownEntities entities;

 private:
  TempFolder folder_;

 public:
  IniStore ini;  // the settings file of the folder
};

}  // namespace qbx
