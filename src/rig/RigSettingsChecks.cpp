/*
 * Turns stored rig settings into the rows and texts a dialog shows, reads typed text back, and
 * checks hexadecimal texts. The functions share no state. The checks change nothing: they return
 * the message or messages to show, and an empty result means the texts passed.
 */
#include "rig/RigSettingsChecks.h"

#include <cstdio>

#include "platform/Cp932.h"
#include "rig/RigEncodings.h"

namespace qbx {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view Head(std::string_view text, std::size_t n) { return text.substr(0, std::min(text.size(), n)); }

// The RIT text's own message, or "".
std::string RitTextMessage(int rig, std::string_view text) {
  text = Head(text, kRitClearCheckChars);
  const std::string r = "Rig" + std::to_string(rig);
  // The count is tested before the digits, so "0G1" is reported for its length and not for the G.
  // A text longer than 31 characters has been cut to 31, an odd count, and is refused here as
  // well.
  if (text.size() % 2 != 0) return r + J("の文字数が不正です");
  for (char c : text) {
    if (HexDigit(c) < 0) return r + J(":16進数を記入してください");
  }
  return {};
}

}  // namespace

int RigModeCodeToIndex(int code) {
  if (code >= 0 && code <= 25) return code;
  if (code >= 50 && code <= 57) return code - 50 + 26;
  return 0;
}

bool FindPortIndex(const std::vector<int>& ports, int com, int& row) {
  row = 0;
  if (com == 0) return true;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    if (ports[i] == com) {
      row = static_cast<int>(i) + 1;
      return true;
    }
  }
  return false;
}

std::string IcomAddressText(int address) {
  // Only the low byte is shown, so 0x194 gives "94" and the text never exceeds two digits.
  char text[16];
  std::snprintf(text, sizeof text, "%02X", address & 0xFF);
  return text;
}

int ParseIcomAddress(std::string_view text) {
  int value = 0;
  for (char c : Head(text, 2)) {
    const int d = HexDigit(c);
    if (d < 0) break;
    // "94" gives 9 * 16 + 4 = 148, while "9G" stops at the G and gives 9.
    value = value * 16 + d;
  }
  return value;
}

std::string TransverterText(double mhz) {
  char text[64];
  std::snprintf(text, sizeof text, "%7.3f", mhz);
  return text;
}

int ClampCommandWait(int waitMs) { return waitMs < 0 ? 0 : waitMs > 1000 ? 1000 : waitMs; }

int StepCommandWait(int waitMs, int delta) { return ClampCommandWait(waitMs + (delta <= 0 ? 1 : -1)); }

std::string CheckRitClearTexts(std::string_view rig1, std::string_view rig2) {
  std::string m = RitTextMessage(1, rig1);
  return m.empty() ? RitTextMessage(2, rig2) : m;
}

std::vector<std::string> CheckIcomCommandList(int rig, int key, std::string_view text) {
  std::vector<std::string> messages;
  const CommandWords words = SplitCommandWords(text);
  for (int n = 0; n < words.count; ++n) {
    const std::string& w = words.words[static_cast<std::size_t>(n)];
    // An empty word is passed over but still counted in n, so the number in a message is the
    // word's place in the typed list.
    if (w.empty() || IsHexText(w)) continue;
    char head[48];
    std::snprintf(head, sizeof head, "Rig%d F%d", rig, key);
    messages.push_back(head + J("の") + std::to_string(n + 1) + J("番目のHEX値に異常があります"));
  }
  return messages;
}

bool KillProcessByName(std::string_view) { return false; }

std::string VoiceRowLabel(int key) {
  if (key >= 5 && key <= 12) return "F" + std::to_string(key);
  static constexpr int kCtrlKeys[6] = {6, 7, 8, 10, 11, 12};
  // The table has no 9, so key 15 gives "Ctrl+F8" and key 16 gives "Ctrl+F10".
  if (key >= 13 && key <= 18) return "Ctrl+F" + std::to_string(kCtrlKeys[key - 13]);
  return {};
}

std::vector<std::string> CheckIcomVoiceTexts(int rig, const std::array<std::string, 14>& texts) {
  std::vector<std::string> messages;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (IsHexText(Head(texts[i], kRigVoiceTextChars))) continue;
    // Text i belongs to key i + 5: texts[0] is F5 and texts[8] is key 13, "Ctrl+F6".
    messages.push_back("Rig" + std::to_string(rig) + " " + VoiceRowLabel(static_cast<int>(i) + 5) +
                       J("のHEX値に異常があります"));
  }
  return messages;
}

}  // namespace qbx
