// The keyer's settings ([CW] keys of the catalogue), as the keyer reads them.
#pragma once

#include <string>

#include "keying/CwAbbreviations.h"
#include "keying/CwMacros.h"
#include "keying/CwMessageTable.h"

namespace qbx {

struct StationSettings;

struct CwKeyerSettings {
  int cwPort = 0;          // CW_PORT (CwPortType)
  int speed = 50;          // Speed: the base dot in ms
  int secondSpeed = 35;    // the fast dot (Speed × SpeedChange / 100)
  int thirdSpeed = 71;     // the slow dot (Speed × 100 / SpeedChange)
  int speedChange = 70;    // SpeedChange, percent
  int pitch = 5;           // Pitch: dash extension in percent of the dot
  int spc = 3;             // SPC: letter-space factor
  int firstExt = 5;        // 1ST_EXT: ms added to the first element
  int txDelay = 5;         // TXDELAY: PTT lead in 10 ms
  int pttDelay = 20;       // PTTDELAY: PTT tail tick in ms (ten ticks)
  int pttCtl = 1;          // PTTCtl
  int beep = 1;            // Beep: side tone
  int usbifPttRig2 = 0;    // USBIF_PTTRIG2
  int pwmStep = 1;         // PWM_STEP
  int winkeySpdchg = 0;    // WINKEY_SPDCHG: the WinKeyer's speed pot rules
  int winkeySpeedH = 60;   // WINKEY_SPEEDH
  int winkeySpeedL = 12;   // WINKEY_SPEEDL
  int amdKey = 0;          // AMD_KEY: the USB interface takes no speed
  std::string cqMessage = "CQ TEST DE QQ1QQQ TEST";  // CQ (CP932)
  CwMacroSettings macros;  // what the message macros read (their texts: the message table)
  // The operator's messages; with `useMessages` they give the CQ message, the $a, $b and $e
  // texts and the periods above (CwKeyerSettingsFrom sets it).
  CwMessageTable messages;
  bool useMessages = false;
  CwAbbreviationTable abbreviations;  // [CWTX]
};

CwKeyerSettings CwKeyerSettingsFrom(const StationSettings& station);

}  // namespace qbx
