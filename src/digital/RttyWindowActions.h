// What the RTTY windows' buttons, keys and mouse clicks ask of the program (every member may
// be left empty: that control then does nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "digital/RttyFormKeys.h"

namespace qbx {

struct RttyWindowActions {
  // The message senders: 1 CQ, 2 UR, 3 MY, 4 B4, 5 NR, 6 TU, 7-10 M1-M4, 11 the call query.
  std::function<void(int sender)> sendMessage;
  // The 4-button window's texts RYbtBT1-8.
  std::function<void(int n)> sendButtonText;
  // A text through the macros to the engine (NQTC, the typing box sent at once).
  std::function<void(const std::string& text)> sendText;
  // Typed characters, at once without lead-in.
  std::function<void(const std::string& text)> sendTyped;
  std::function<void()> startTx;  // the typing box took the focus
  std::function<void()> stopTx;   // Stop, Esc (CQ repeat ends too)
  std::function<void()> endCqRepeat;  // CQ repeat off, its timer stopped
  // One of the entry form's keys taken as the form takes it; false when it does nothing here.
  std::function<bool(RttyFormKey key)> formKey;
  std::function<void(int forced)> registerQso;
  std::function<void()> cancelEntry;
  std::function<void(int qtc, int chain, const std::string& next)> sequence;
  std::function<void()> takeCandidate;  // Insert
  std::function<void(int up)> stepSentNumber;
  std::function<void()> homeBand;
  std::function<void()> openQtcReceive;
  std::function<void()> openQtcSend;
  std::function<void()> cqRepeat;   // CQn
  std::function<void()> copy;       // COPY
  std::function<void()> settings;   // the RTTY settings dialog
  // The font chooser for a [Font] family ("MMTTY", "RY4Button"); its keys are written on OK.
  std::function<void(const char* family)> chooseFont;
  std::function<void()> refocus;    // the entry form's current box takes the focus again
  std::function<void(int box)> focusBox;  // 0 Call, 1 received exchange
  std::function<int()> currentBox;
  std::function<int()> contest;
  // The receive pane's messages to the view (posted): the picked word, the pane's mouse.
  std::function<void(const std::string& word, const std::string& line)> picked;
  std::function<void(unsigned message)> paneMessage;
  std::function<void()> close;      // the terminal's close box
  std::function<void(bool paused)> setScrollPaused;  // PAUSE
  std::function<void()> clearWorkedBefore;           // the S&P box unticked
  // The Now-Call list: a left click takes place n's call, a right click removes it.
  std::function<void(int place)> takeListCall;
  std::function<void(int place)> removeListCall;
  // Cut and restore of a character at the front or end of the Call / received box.
  std::function<void(int box, bool front, bool restore)> cutChar;
  // A window colour of [RTTYColor] / [QSOWinColor] for a word's role.
  std::function<std::uint32_t(int role)> wordColour;
};

}  // namespace qbx
