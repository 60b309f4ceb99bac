// The 4-button window's logic: its faces in search-and-pounce and in run, what each left or
// right click does, its tool tips, and the settings of its button dialog (captions of at most
// 31 bytes, texts of at most 255).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qbx {

class IniStore;

struct RttyButtonFaces {
  std::string title;                 // "S&P" or "Run"
  std::array<std::string, 4> captions;  // top to bottom
  bool topGreen = false;             // run: the top button's face is RGB(0, 250, 0)
  std::array<std::string, 4> tips;
};

// What a click does.
enum class RttyPadAction {
  kNone, kSendBt1, kSendBt2, kSendBt3, kSendBt4, kSendBt5, kSendBt6, kSendBt8,
  kSequence, kSequenceQtc, kSendCallQ, kSendNr, kRegister, kRegisterForced, kCancel, kStopTx,
};

// sp 1 search and pounce, 0 run; qtcOption [RTTY] 4bt_3rd_noregist.
RttyButtonFaces RttyButtonFacesOf(const IniStore& ini, int sp, int qtcOption);
// button 0-3 top to bottom; currentBox 0 Call, 1 received exchange, 2 sent exchange.
RttyPadAction RttyPadClick(int button, bool right, int sp, int qtcOption, int currentBox);

// The button dialog's values.
struct RttyButtonSettings {
  int transparency = 190;  // [RTTY] RttyBtTransp, 96-255
  int tooltip = 1;         // [RTTY] RYbtTooltip
  int qtcOption = 0;       // [RTTY] 4bt_3rd_noregist (the view's)
  std::array<std::string, 8> texts;     // RYbtBT1-8
  std::array<std::string, 4> captions;  // RYbtBTname1-4
};
RttyButtonSettings ReadRttyButtonSettings(const IniStore& ini, int qtcOption);
// Writes every value, texts cut to 255 bytes and captions to 31 (never half a double-byte
// character); the opacity kept within 96-255.
void WriteRttyButtonSettings(IniStore& ini, const RttyButtonSettings& s);

}  // namespace qbx
