// The companion station-database program (Tessmark): started from the program folder on the
// operator's request, minimised 200 ms later when [CurrentData] soumuMin is 1, asked to close at
// shut-down; its "S:" results become rows of the partial-check window. No call is ever sent
// to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Desktop.h"
#include "platform/WindowServices.h"
#include "ports/IDupeCheck.h"

namespace qbx {

// The companion program as the logger sees it.
class ICompanionProgram {
 public:
  virtual ~ICompanionProgram() = default;
  virtual bool IsRunning() = 0;
  virtual bool Start() = 0;     // false when it could not be started
  virtual bool Minimise() = 0;  // false when it is not there
  virtual void Close() = 0;     // a request to end; does not wait
};

// "Tessmark.exe" of the program folder (any case), started directly: the operator's own way of
// running it (a wrapper of that name). Running means: the process this program started runs.
class CompanionProgram : public ICompanionProgram {
 public:
  CompanionProgram(IProcessStarter& starter, std::string programFolder)
      : starter_(starter), folder_(std::move(programFolder)) {}
  bool IsRunning() override { return id_ && starter_.IsRunning(*id_); }
  bool Start() override;
  // The desktop offers no way to minimise another program's window here: found is all.
  bool Minimise() override { return IsRunning(); }
  void Close() override;

 private:
  IProcessStarter& starter_;
  std::string folder_;
  std::optional<ProcessId> id_;
};

inline constexpr int kTimerLookupMinimiseId = 35;

class StationDbLookup {
 public:
  struct Context {
    IDupeCheck& dupe;
    ICompanionProgram& program;
    ITimerService& timers;
    IMessageBox& box;
    std::function<std::string()> callBox;  // the Call box's text (CP932)
    std::function<int()> soumuMin;          // [CurrentData] soumuMin
    std::function<int()> enableFindPartial; // [Partial] EnableFindPartial
    std::function<int()> dupeWidth;         // [CurrentData] DupeWidth
  };
  explicit StationDbLookup(Context c) : c_(std::move(c)) {}

  void StartStationDbLookup();
  // The lookup program's button of the general settings: "既にTessmarkは起動しています" while it
  // runs, else the start.
  void OnLookupProgramButton();
  // Timer 35's question: true when the program was there to be minimised.
  bool MinimiseLookupWindow() { return c_.program.Minimise(); }
  void CloseLookupProgram() {
    if (c_.program.IsRunning()) c_.program.Close();
  }
  void OnLookupReply(const std::string& text);

  // "Tessmark " and the result after its first word, at most 50 bytes.
  static std::string MakeStationDbRemark(std::string_view result);
  const std::string& StationDbLastCall() const { return lastCall_; }

 private:
  Context c_;
  std::string lastCall_;  // no call is ever sent: stays empty
};

}  // namespace qbx

#include "view/ViewTimers.h"

namespace qbx {

// The view's timer target with timer 35's question answered by the lookup link; every other
// command goes to the view.
class LookupTimerTarget : public IViewTimerTarget {
 public:
  LookupTimerTarget(IViewTimerTarget& view, StationDbLookup& lookup) : view_(view), lookup_(lookup) {}
  TimerReply Run(const TimerCommand& command) override {
    if (command.action == TimerAction::MinimiseLookupWindow) return {lookup_.MinimiseLookupWindow() ? 1 : 0, 0, 0, {}};
    return view_.Run(command);
  }

 private:
  IViewTimerTarget& view_;
  StationDbLookup& lookup_;
};

}  // namespace qbx
