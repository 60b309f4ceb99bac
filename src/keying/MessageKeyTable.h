// The message keys: for each sending operation the CW message, the voice file and the rig's
// voice memory of the phone modes, and the RTTY sender of the digital modes; and the slots of
// the S&P Enter sequence, which name those operations by number.
#pragma once

#include <optional>

#include "keying/CwMessageTable.h"

namespace qbx {

enum class MessageKey : int {
  kCq, kUr, kMy, kB4, kNr, kTu, kCw1, kCw2, kCw3, kCw4, kCw5, kCw6, kCw7, kCw8,
};

// The RTTY senders of the digital link; kCallQ sends [RTTY] CALLQ (the call query).
enum class RttySender : int { kNone, kCq, kUr, kMy, kB4, kNr, kTu, kM1, kM2, kM3, kM4, kCallQ };

struct MessageKeyRow {
  MessageKey key;
  const char* operation;  // the view's operation
  int command;            // menu and toolbar command (0: the key only)
  CwSlot cwSlot;
  int voiceFile;          // -1: none
  int rigMemory;
  RttySender rtty;
};

// The modes the RTTY senders serve: RTTY, PSK, GMSK, MFSK, QPSK and FSK.
inline bool IsRttyFamilyMode(int mode) { return mode == 1 || (mode >= 7 && mode <= 11); }

const MessageKeyRow& MessageKeyRowOf(MessageKey key);
// The key of a toolbar or menu command; nullopt for any other command.
std::optional<MessageKey> MessageKeyOfCommand(int command);
// Slots 0-13 of the S&P Enter sequence: 0 CQ, 1 UR, 2 MY, 3 B4, 4 NR, 5 TU, 6 CW1, 7 CW2,
// 8-11 CW5-CW8, 12 CW3, 13 CW4; nullopt outside.
std::optional<MessageKey> MessageKeyOfSlot(int slot);

}  // namespace qbx
