// The WinKeyer's bytes as the program uses them: the settings it is given, the key output and
// pin configuration for the active rig, the speed commands, the text of a message with its
// merged letters and buffered speed changes, and the meaning of the bytes the keyer sends
// back. Pure functions; the link (WinKeyerLink) writes and reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qbx {

using WinKeyerBytes = std::vector<std::uint8_t>;

// The [CW] keys the WinKeyer reads.
struct WinKeyerSettings {
  int out = 2;         // WINKEY_OUT: 0 Key1, 1 Key2, 2 by the active rig (other values: 0)
  int outNoRig = 1;    // WINKEY_OUT_NORIG: 0 Key1, 1 Key2, 2 none
  int wk1Pin5 = 0;     // WINKEY_WK1_PIN5: 0 PTT, 1 sidetone, 2 second key output
  int buttons[4] = {0, 0, 0, 0};  // WINKEY_BTN0-3 (WinKeyerButtonAction)
  int monFreq = 4;     // WINKEY_MONFREQ: sidetone index 0-9
  int speedChange = 0; // WINKEY_SPDCHG: 1 the speed knob sets the speed
  int speedH = 60;     // WINKEY_SPEEDH
  int speedL = 12;     // WINKEY_SPEEDL
  int beep = 1;        // Beep: 1 sidetone on all keying
  int pttCtl = 1;      // PTTCtl: the keyer drives PTT
  int txDelay = 5;     // TXDELAY, 10 ms
  int pttDelay = 20;   // PTTDELAY, 10 ms
  int firstExt = 5;    // 1ST_EXT, ms
  int pitch = 5;       // Pitch, extra dash length in percent of a dot
};

// What the pushbuttons run (the settings dialog's lists, in this order).
enum WinKeyerButtonAction : int {
  kWkButtonNone = 0, kWkButtonAbort, kWkButtonCancel, kWkButtonCqRepeat, kWkButtonCq, kWkButtonUr,
  kWkButtonDe, kWkButtonB4, kWkButtonNr, kWkButtonTu, kWkButtonF11, kWkButtonF12, kWkButtonF13, kWkButtonF14,
};
inline constexpr int kWinKeyerButtonActions = 14;

// Opening: three null commands and the echo test; host open; WK2 mode; knob range; mode byte.
WinKeyerBytes WinKeyerEchoTest();
WinKeyerBytes WinKeyerHostOpen();
WinKeyerBytes WinKeyerHostClose();
WinKeyerBytes WinKeyerWk2Mode();
WinKeyerBytes WinKeyerOpenKnobRange();
WinKeyerBytes WinKeyerSetMode();

// The key output for the active rig (0 none, 1-4): 1D nn, or 09 nn for no rig 1 or 2.
WinKeyerBytes WinKeyerSelectOutput(const WinKeyerSettings& s, int version, int activeRig);
// 09 nn.
WinKeyerBytes WinKeyerPinConfig(const WinKeyerSettings& s, int version, int activeRig);
// 02 nn for the element time D (ms), bounded by the knob range.
WinKeyerBytes WinKeyerSpeed(const WinKeyerSettings& s, int dotMs);
// 05 ll rr FF.
WinKeyerBytes WinKeyerSpeedPot(const WinKeyerSettings& s);
// Everything WinKeyerApplySettings writes, in its order.
WinKeyerBytes WinKeyerApplySettings(const WinKeyerSettings& s, int version, int activeRig, int dotMs);

// The keyer's speeds when a message starts (ms): D, the base S, the normal time (S or the
// slow time) and the change percentage P.
struct WinKeyerTextSpeeds {
  int dotMs = 50;
  int baseDotMs = 50;
  int normalDotMs = 50;
  int speedChange = 70;
};
// The bytes of a message (CP932, ending at NUL or '^'): upper case, 1B before a merged pair,
// 1C nn for every speed change; at most 256 characters, then without the closing speed.
WinKeyerBytes EncodeWinKeyerText(const std::string& text, const WinKeyerTextSpeeds& speeds);

// The bytes the keyer sends.
enum class WinKeyerByteKind { kBreakIn, kStatus, kSpeedKnob, kEcho, kOther };
WinKeyerByteKind ClassifyWinKeyerByte(std::uint8_t b);
// A status byte of this firmware without the busy bit.
bool WinKeyerStatusIdle(std::uint8_t b, int version);
// The pushbutton a status byte reports (0 red, 1-3 black), or -1.
int WinKeyerPushbutton(std::uint8_t b, int version);
// The element time a knob byte sets, or 0 when the value gives none.
int WinKeyerKnobDotMs(std::uint8_t b, int speedL);

}  // namespace qbx
