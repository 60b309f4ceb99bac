// The entry form's sending: the message keys and slots in CW, phone and the RTTY family, the
// UR/B4 choice, the voice messages, the toolbar's sending commands, the full stop, the
// WinKeyer's pushbuttons and paddle break-in, the CW speed box and what the message macros read
// of the form. The run sequence itself (CQ -> UR -> DE, CQ repeat, the stop keys) is the
// RunControl's; the sending keys that are only the sequence's go there directly.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "keying/MessageKeyTable.h"
#include "ports/EntryServices.h"

namespace qbx {

class IEntryForm;
class IMessageQueue;
class ITimerService;
class RunControl;
class WinKeyerLink;
struct CwMacroView;
struct EntryState;
struct EntryViewSettings;

// The keyboard CW window as Ctrl+K sees it: whether it exists and is visible, the focus to its
// text box, its destruction and its opening.
struct CwKeyWindowLinks {
  std::function<bool()> exists, visible;
  std::function<void()> focusText, destroy, open;
};

// The main band map as Ctrl+W reaches it.
struct BandMap0Links {
  std::function<bool()> exists, visible;
  std::function<void()> focus;
};

// The view's links the sending reaches: its timers and its message queue; each may be null
// (none) and may change while the sending lives.
struct MessageSendingLinks {
  ITimerService* const& timers;
  IMessageQueue* const& queue;
};

class MessageSending {
 public:
  // Everything referred to outlives the sending.
  MessageSending(EntryServices& s, const EntryViewSettings& settings, EntryState& state, IEntryForm& form,
                 RunControl& runs, MessageSendingLinks links)
      : s_(s), settings_(settings), state_(state), form_(form), runs_(runs), links_(links) {}
  MessageSending(const MessageSending&) = delete;
  MessageSending& operator=(const MessageSending&) = delete;

  // The keyer the form sends with and reads its speed and PTT from.
  IKeyer& Keyer() { return *s_.keyer; }
  const IKeyer& Keyer() const { return *s_.keyer; }

  // A message key other than CQ and UR (F7-F12, Ctrl+F6-F8, Ctrl+F10-F12 and the toolbar):
  // in CW its message, only while nothing is being sent; in phone its voice file and the
  // rig's voice memory. CQ and UR go through their own operations.
  void SendMessageKey(MessageKey key);
  // Slots 0-13 of the S&P Enter sequence: in CW the slot's message; in phone the rig's voice
  // memory of the slot (0 for slot 0, slot + 5 above); nothing in the other modes.
  void SendMessageSlot(int slot);
  // F6 (from-key flag 1) and the CQ button's UR step (0): the UR message, or the B4 message
  // when the Call box is empty and a worked-before call is pending.
  void SendUr(int fromKey);
  // Alt+Muhenkan in the Call box: the RTTY call query, while the RTTY window is in use.
  void SendRttyCallQ();
  // The RTTY window is in use and the mode is of the RTTY family: the message keys go to the
  // RTTY senders.
  bool DigitalLinkActive() const;
  // A voice message (a message other than CQ ends CQ repeat).
  void PlayVoiceMessage(int number);
  // The toolbar's and menu's sending commands (the ten message buttons, the stop button,
  // the CQ button and CQ repeat); false for any other command.
  bool OnSendingCommand(int command);
  // Every sending stopped, and the sent serial's mark taken away.
  void StopAllSending();

  // The WinKeyer link the PTT key drives (null: none).
  void SetWinKeyerLink(WinKeyerLink* link) { winKeyer_ = link; }
  WinKeyerLink* WinKeyer() const { return winKeyer_; }
  // A WinKeyer pushbutton's action (WinKeyerButtonAction), unless MMVARI is in use.
  void RunWinKeyerButtonAction(int action);
  // A paddle break-in on the WinKeyer: CQ repeat off, timer 5 killed, the title refreshed.
  void OnWinKeyerBreakIn();

  void SetCwKeyWindowLinks(CwKeyWindowLinks links) { cwKeyWindow_ = std::move(links); }
  const CwKeyWindowLinks& CwKeyWindow() const { return cwKeyWindow_; }
  void SetBandMap0Links(BandMap0Links links) { bandMap0_ = std::move(links); }
  const BandMap0Links& BandMap0() const { return bandMap0_; }

  // The speed box (the mode box in CW with CWWPM 1): "CW" and the keyer's WPM in two colours.
  void ShowCwSpeed();
  // A right click on the speed box: in CW the run speed [CW] WPM_DEF.
  void OnSpeedBoxRightClick();
  // The toolbar's "-1": the sent serial one down.
  void OnSentNumberDown() { StepSentNumber(0); }
  // The sent serial one up (direction 1) or down.
  void StepSentNumber(int direction);

  // The sent-exchange box as read (29 characters).
  std::string SentExchange() const;
  // What the message macros read of the form when a message starts.
  CwMacroView MacroView() const;

 private:
  void RefocusEntryBox();

  EntryServices& s_;
  const EntryViewSettings& settings_;
  EntryState& state_;
  IEntryForm& form_;
  RunControl& runs_;
  MessageSendingLinks links_;
  WinKeyerLink* winKeyer_ = nullptr;
  CwKeyWindowLinks cwKeyWindow_;
  BandMap0Links bandMap0_;
};

}  // namespace qbx
