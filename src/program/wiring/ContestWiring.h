// Contest selection: the contest button and its dialogs, the user-defined contest files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class DigitalWiring;
class KeyingWiring;
class BandPlanWiring;
struct ContestSetupEnv;
class EntryViewSelectionHost;
class QtContestDialogs;
class ContestSelectFlow;
class EntryContestButton;

class ContestWiring {
 public:
  ContestWiring(ProgramParts& parts, BandPlanWiring& bandPlans, KeyingWiring& keying, ScoringWiring& scoring,
                DigitalWiring& digital);
  ~ContestWiring();
  ContestWiring(const ContestWiring&) = delete;
  ContestWiring& operator=(const ContestWiring&) = delete;

  // The contest button and its menu command.
  void OnContestButton();
  // WM_LOAD_USER_CONTEST: with wParam 1 the chosen user-defined contest is loaded.
  void OnLoadUserContest(std::int64_t wParam);
  // The open dialog for a user-defined contest file.
  void ShowUserContestFileDialog();
  // The view's side of the contest selection.
  const EntryViewSelectionHost& SelectionHost() const { return *selectionHost_; }

 private:
  void ShowUserContestFileChooser(const std::string& startFolder);

  ProgramParts& p_;
  ScoringWiring& scoring_;
  DigitalWiring& digital_;
  std::unique_ptr<EntryViewSelectionHost> selectionHost_;
  std::unique_ptr<ContestSetupEnv> setupEnv_;
  std::unique_ptr<QtContestDialogs> contestDialogs_;
  std::unique_ptr<ContestSelectFlow> selectFlow_;
  std::unique_ptr<EntryContestButton> contestButton_;
};

}  // namespace qbx
