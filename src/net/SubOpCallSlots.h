// The main station's eight call slots: the calls the sub operator copied, oldest first, each
// with the id it came with and the time it was added. Slot i shows on the i-th call button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

struct CallSlot {
  std::string call;  // at most 19 bytes
  std::int64_t added = 0;
  int id = 0;
};

class CallSlotTable {
 public:
  static constexpr std::size_t kSlots = 8;
  static constexpr std::int64_t kPurgeSeconds = 900;

  // A slot with this id takes the new call and keeps its age; else a new slot at the end (the
  // oldest dropped when all eight are used). The call is cut to 19 bytes.
  void AddCallSlot(std::string_view call, int id, std::int64_t now);
  // False when no slot has the id.
  bool RemoveCallSlotById(int id);
  // The slot's call, removed from the table; nullopt for an unused slot.
  std::optional<std::string> TakeCallSlot(std::size_t index);
  // Removes every slot added more than 900 seconds before now (a slot in the future stays).
  void PurgeOldCallSlots(std::int64_t now);
  void Clear() { slots_.clear(); }

  const std::vector<CallSlot>& Slots() const { return slots_; }
  // The caption of the index-th call button: the slot's call, empty when unused.
  std::string Caption(std::size_t index) const { return index < slots_.size() ? slots_[index].call : std::string(); }

 private:
  std::vector<CallSlot> slots_;
};

}  // namespace qbx
