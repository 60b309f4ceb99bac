// A list-file host for tests: a fresh program folder removed at the end, a contest number,
// the beep setting, and a record of the warning boxes and beeps.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/WindowServices.h"
#include "scoring/ListFileHost.h"
#include "support/TempFolder.h"

namespace qbx {

class FakeListFileHost : public IListFileHost {
 public:
  std::string ListFolder() const override { return folder_.path(); }
  int ContestNumber() const override { return contestNo; }
  void SetContestNumber(int n) override { contestNo = n; }
  bool BeepMode() const override { return beepMode; }
  IMessageBox& MessageBox() override { return box; }
  void WarningBeep() override { ++beeps; }

  // Writes a file (bytes as given) into the program folder.
  void Write(const std::string& name, const std::string& bytes) const { folder_.Write(name, bytes); }
  void Remove(const std::string& name) const { std::filesystem::remove(folder_.File(name)); }
  std::string PathOf(const std::string& name) const { return folder_.File(name); }

  int contestNo = 1;
  bool beepMode = true;
  int beeps = 0;
  ScriptedMessageBox box;  // answers every warning with OK

 private:
  TempFolder folder_;
};

}  // namespace qbx
