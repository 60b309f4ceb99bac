// The RTTY message texts of [RTTY]: the ten function-key messages, the NOW text of the
// one-key sequence, the call query, the bad-exchange text and the eight texts of the
// four-button window, with their button captions and defaults. NR and CALLQ carry two
// defaults: the sender's (the key is absent when a message goes out) and the settings
// dialog's (shown and stored by its OK).
#pragma once

#include <cstddef>
#include <string>

namespace qbx {

class IniStore;

enum class RttyMessage : int {
  kCq, kUr, kMy, kB4, kNr, kTu, kM1, kM2, kM3, kM4, kNow, kCallQ, kDe,
  kBt1, kBt2, kBt3, kBt4, kBt5, kBt6, kBt7, kBt8,
  kCount
};

struct RttyMessageRow {
  RttyMessage message;
  const char* key;             // [RTTY] key of the text
  const char* label;           // the settings dialog's label ("F5" ...), "" for none
  const char* senderDefault;   // the sender's default
  const char* dialogDefault;   // the settings dialog's default
  const char* captionKey;      // [RTTY] key of the button caption, "" for none
  const char* captionDefault;
};

inline constexpr std::size_t kRttyMessageMax = 255;  // bytes of a stored text
inline constexpr std::size_t kRttyCaptionMax = 31;   // bytes of a button caption

const RttyMessageRow& RttyMessageRowOf(RttyMessage message);

// The sender's text: the key as the settings catalogue reads it (its default is the
// sender's, cut to 255 bytes).
std::string ReadRttyMessage(const IniStore& ini, RttyMessage message);
// The settings dialog's text: the key with the dialog's default, cut to 255 bytes.
std::string ReadRttyMessageForDialog(const IniStore& ini, RttyMessage message);
// The button caption (cut to 31 bytes); "" for a message without a caption key.
std::string ReadRttyCaption(const IniStore& ini, RttyMessage message);

// The message of a sender number of the message keys: 1 CQ, 2 UR, 3 MY, 4 B4, 5 NR, 6 TU,
// 7-10 M1-M4, 11 the call query; kCount for any other number.
RttyMessage RttyMessageOfSender(int sender);

}  // namespace qbx
