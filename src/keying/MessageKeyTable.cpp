/*
 * Two constant tables resolve the message keys: one is indexed by the key or searched by command,
 * the other turns a slot number into a key.
 */
#include "keying/MessageKeyTable.h"

#include <iterator>

namespace qbx {

namespace {

using K = MessageKey;
using R = RttySender;

// The rows must stand in the order of the MessageKey enum, since MessageKeyRowOf uses the enum
// value as the index without a search or range check: kCw3 has the value 8 and must be the ninth
// row.
constexpr MessageKeyRow kRows[] = {
    {K::kCq, "OnSendCq", 1000, kCwSlotCq, 0, 0, R::kCq},
    {K::kUr, "SendUr", 32782, kCwSlotUr, 6, 6, R::kUr},
    {K::kMy, "OnSendMy", 32788, kCwSlotMy, 7, 7, R::kMy},
    {K::kB4, "OnSendB4", 32784, kCwSlotB4, 8, 8, R::kB4},
    {K::kNr, "OnSendNr", 32914, kCwSlotNr, 9, 9, R::kNr},
    {K::kTu, "OnSendTu", 32785, kCwSlotTu, 10, 10, R::kTu},
    {K::kCw1, "OnSendCw1", 32786, kCwSlotCw1, 11, 11, R::kM1},
    {K::kCw2, "OnSendCw2", 32787, kCwSlotCw2, 12, 12, R::kM2},
    {K::kCw3, "OnSendCw3", 33015, kCwSlotCw3, -1, 17, R::kM3},
    {K::kCw4, "OnSendCw4", 33016, kCwSlotCw4, -1, 18, R::kM4},
    {K::kCw5, "SendCw5", 0, kCwSlotCw5, -1, 13, R::kNone},
    {K::kCw6, "SendCw6", 0, kCwSlotCw6, -1, 14, R::kNone},
    {K::kCw7, "SendCw7", 0, kCwSlotCw7, -1, 15, R::kNone},
    {K::kCw8, "SendCw8", 0, kCwSlotCw8, -1, 16, R::kNone},
};

// Indexed by slot, in an order of its own: slot 8 is kCw5, while row 8 above is kCw3.
constexpr MessageKey kSlots[] = {K::kCq,  K::kUr,  K::kMy,  K::kB4,  K::kNr,  K::kTu,  K::kCw1,
                                 K::kCw2, K::kCw5, K::kCw6, K::kCw7, K::kCw8, K::kCw3, K::kCw4};

}  // namespace

const MessageKeyRow& MessageKeyRowOf(MessageKey key) { return kRows[static_cast<int>(key)]; }

std::optional<MessageKey> MessageKeyOfCommand(int command) {
  // The rows of kCw5 to kCw8 carry command 0; without this test the search would answer 0 with
  // kCw5.
  if (command == 0) return std::nullopt;
  for (const MessageKeyRow& row : kRows)
    if (row.command == command) return row.key;
  return std::nullopt;
}

std::optional<MessageKey> MessageKeyOfSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(std::size(kSlots))) return std::nullopt;
  return kSlots[slot];
}

}  // namespace qbx
