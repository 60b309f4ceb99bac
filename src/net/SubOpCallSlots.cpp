/*
 * Keeps slots in arrival order by appending at the end, so the front is the oldest and is the one
 * dropped when a ninth arrives. Ids tie a slot to later corrections and deletions, while buttons
 * address it by position, which shifts whenever an earlier slot goes.
 */
#include "net/SubOpCallSlots.h"

#include <algorithm>

#include "platform/Cp932.h"

namespace qbx {

void CallSlotTable::AddCallSlot(std::string_view call, int id, std::int64_t now) {
  std::string text = CutCp932(call.substr(0, call.find('\0')), 19);
  for (CallSlot& s : slots_) {
    if (s.id == id) {
      s.call = std::move(text);
      return;
    }
  }
  if (slots_.size() >= kSlots) slots_.erase(slots_.begin());
  slots_.push_back(CallSlot{std::move(text), now, id});
}

bool CallSlotTable::RemoveCallSlotById(int id) {
  const auto it = std::find_if(slots_.begin(), slots_.end(), [id](const CallSlot& s) { return s.id == id; });
  if (it == slots_.end()) return false;
  slots_.erase(it);
  return true;
}

std::optional<std::string> CallSlotTable::TakeCallSlot(std::size_t index) {
  // A slot holding an empty call is not taken and stays in the table.
  if (index >= slots_.size() || slots_[index].call.empty()) return std::nullopt;
  std::string call = std::move(slots_[index].call);
  slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(index));
  return call;
}

void CallSlotTable::PurgeOldCallSlots(std::int64_t now) {
  std::erase_if(slots_, [now](const CallSlot& s) { return now - s.added > kPurgeSeconds; });
}

}  // namespace qbx
