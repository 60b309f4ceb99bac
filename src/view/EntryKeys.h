// The entry form's keyboard: every key message of the form passes the key router first, with
// the key settings (read once, again after ReloadKeySettings) and the form's state now; the
// router's commands are carried out by the form, the run control, the sending, the QSO
// registration or the component that owns them. It holds the rig polling switches Ctrl+P turns
// over and what Ctrl+P reopens.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "ports/EntryServices.h"
#include "view/KeyRouter.h"

namespace qbx {

class IEntryForm;
class IFreqList;
class ISubDupeWindow;
class ITimerService;
class MessageSending;
class QsoRegistration;
class RunControl;
struct EntryState;

// The view's links the keys reach: its timers, the frequency list and the sub-band dupe window;
// each may be null (none) and may change while the keys live.
struct EntryKeysLinks {
  ITimerService* const& timers;
  IFreqList* const& freqList;
  ISubDupeWindow* const& subDupe;
};

class EntryKeys {
 public:
  // Everything referred to outlives the keys.
  EntryKeys(EntryServices& s, EntryState& state, IEntryForm& form, QsoRegistration& registration, RunControl& runs,
            MessageSending& sending, EntryKeysLinks links)
      : s_(s), state_(state), form_(form), registration_(registration), runs_(runs), sending_(sending),
        links_(links) {}
  EntryKeys(const EntryKeys&) = delete;
  EntryKeys& operator=(const EntryKeys&) = delete;

  // Every key message of the entry form passes here first; true when it was consumed.
  bool PreTranslateKey(const KeyEvent& event, KeyFocus focus);
  // What the key router reads: the key settings and the form's state now.
  KeyState MakeKeyState(KeyFocus focus);
  // The key settings are read again from the settings file at the next key.
  void ReloadKeySettings() { keySettingsRead_ = false; }

  // The rig polling switches (Yaesu, ICOM, TenTec, Kenwood) the view's timers test; Ctrl+P
  // turns them over. Null: none.
  void SetRigPollFlags(int* yaesu, int* icom, int* tenTec, int* kenwood) {
    pollFlags_ = {yaesu, icom, tenTec, kenwood};
  }
  // What Ctrl+P also does: each link (the rigs, the WinKeyer) opens again the ports that went
  // away. One call per link.
  void AddReopenLostPorts(std::function<void()> f) { reopenLostPorts_.push_back(std::move(f)); }

 private:
  class Target;

  EntryServices& s_;
  EntryState& state_;
  IEntryForm& form_;
  QsoRegistration& registration_;
  RunControl& runs_;
  MessageSending& sending_;
  EntryKeysLinks links_;
  KeySettings keySettings_;
  bool keySettingsRead_ = false;
  std::array<int*, 4> pollFlags_{};
  std::vector<std::function<void()>> reopenLostPorts_;
};

}  // namespace qbx
