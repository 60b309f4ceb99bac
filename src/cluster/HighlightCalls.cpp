/*
 * Keeps the calls to highlight in a fixed set of slots. Load fills them from the ini store, Add
 * and Remove change them in memory only, and SaveHighlightSlot is the one place that writes a slot
 * back. A locked slot is thus the only kind that outlasts a restart.
 */
#include "cluster/HighlightCalls.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

const char* const kHighlightLockedMessage =
    "消すことができません。右クリックメニューの「強調表示Call設定」でCallの左のチェックを外すと消すことができます。";

namespace {

std::string SlotKey(int slot) { return "BoldCall" + std::to_string(slot); }

}  // namespace

void HighlightCallList::Load(const IniStore& ini) {
  enabled = ReadIntSetting(ini, "BandMap", "BoldCallMode") == 1;
  for (int i = 0; i < kHighlightSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    calls[s] = ReadTextSetting(ini, "BandMap", SlotKey(i));
    // Only locked calls are stored with text, so a non-empty value implies the lock.
    locks[s] = !calls[s].empty();
    stamps[s] = 0;
  }
  counter = 0;
}

int HighlightCallList::Add(const std::string& call) {
  if (call.empty()) return -1;
  int slot = -1;
  for (int i = 0; i < kHighlightSlots && slot < 0; ++i) {
    if (calls[static_cast<std::size_t>(i)].empty()) slot = i;
  }
  if (slot < 0) {
    for (int i = 0; i < kHighlightSlots; ++i) {
      const auto s = static_cast<std::size_t>(i);
      if (locks[s]) continue;
      // With unlocked stamps 4, 2 and 7 the slot stamped 2 is replaced. The strict comparison
      // keeps the lower slot on a tie.
      if (slot < 0 || stamps[s] < stamps[static_cast<std::size_t>(slot)]) slot = i;
    }
  }
  if (slot < 0) return -1;
  const auto s = static_cast<std::size_t>(slot);
  calls[s] = CutCp932(call, kHighlightCallBytes);
  stamps[s] = counter++;
  return slot;
}

HighlightRemoval HighlightCallList::Remove(const std::string& call) {
  if (call.empty()) return HighlightRemoval::kAbsent;
  // Cut the same way as in Add, since a longer call would otherwise never equal its stored form.
  const std::string key = CutCp932(call, kHighlightCallBytes);
  for (int i = 0; i < kHighlightSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (calls[s] != key) continue;
    if (locks[s]) return HighlightRemoval::kLocked;
    calls[s].clear();
    return HighlightRemoval::kRemoved;
  }
  return HighlightRemoval::kAbsent;
}

void SaveHighlightSlot(IniStore& ini, HighlightCallList& list, int slot, const std::string& call, bool lock) {
  if (slot < 0 || slot >= kHighlightSlots) return;
  const auto s = static_cast<std::size_t>(slot);
  list.calls[s] = CutCp932(call, kHighlightCallBytes);
  list.locks[s] = lock;
  // Saving without the lock erases the stored text, so the call stays in memory only until the
  // next Load.
  ini.WriteString("BandMap", SlotKey(slot), lock ? list.calls[s] : std::string());
}

}  // namespace qbx
