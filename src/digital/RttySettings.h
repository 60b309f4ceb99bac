// The RTTY windows' settings as the terminal, the 4-button window and the Now-Call list read
// them: every key through the settings catalogue, so each keeps the catalogue's default and
// rule. The windows load them where they use them (a dialog or a key of the window may have
// changed the file since). The message texts and captions are RttyMessages'.
#pragma once

#include <array>
#include <string>

#include "settings/catalogue/ColorRef.h"

namespace qbx {

class IniStore;

struct RttySettings {
  // The terminal's options ([RTTY]).
  int timeStamp = 0;
  int rttyLog = 0;
  int copyNotepad = 0;
  int callFontSize = 0;
  int txFontReduce = 0;
  int homeBand = 0;
  int keySendTogether = 0;
  int rxTopDisp = 0;
  int qtcOption = 0;   // 4bt_3rd_noregist: the 4-button window's third button sends the QTC question
  std::string noQtc;   // NQTC, the "NQ" button's text
  // The 4-button window ([RTTY]): opacity 96-255, tool tips on, the four captions.
  int buttonOpacity = 0;
  int buttonTooltip = 0;
  std::array<std::string, 4> buttonCaptions;
  // The windows' client sizes ([Settings]) and whether they fit the screen.
  int terminalWidth = 0, terminalHeight = 0;
  int buttonsWidth = 0, buttonsHeight = 0;
  int callListWidth = 0, callListHeight = 0;
  int windowAutoFit = 0;
  // The current entry box's mirror ([QSOWinColor] QTC) and a dupe on the Now-Call list
  // ([RTTYColor] Dupe).
  ColorRef currentBoxColour = 0;
  ColorRef dupeColour = 0;
  // fldigi as the RTTY engine: on, where its XML-RPC port listens, the program the RTTY
  // window starts (empty: none; fldigi is started by the operator) with its arguments, the
  // modem name and the audio carrier in Hz (0 leaves fldigi's).
  int fldigi = 0;
  std::string fldigiHost;
  int fldigiPort = 0;
  std::string fldigiPath;
  std::string fldigiArgs;
  std::string fldigiMode;
  int fldigiCarrier = 0;
};

RttySettings LoadRttySettings(const IniStore& ini);

}  // namespace qbx
