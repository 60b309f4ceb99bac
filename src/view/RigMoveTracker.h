// A rig move (a take, a typed QSY): while it runs, the rig's reports of another band or mode
// (answers to requests that went out before the rig moved) are not applied; its end makes its
// band and mode (-1: the rig's) current. A later move replaces an earlier one; the end of a
// move that was replaced does nothing.
#pragma once

namespace qbx {

class IEntryForm;
struct EntryState;

// A rig move under way: the band and mode it ends on (-1: left to the rig) and the number of
// the move that holds them (0: none).
struct RigMoveHold {
  int id = 0;
  int band = -1;
  int mode = -1;
};

class RigMoveTracker {
 public:
  // Reads and changes the view's state and form, which outlive it.
  RigMoveTracker(EntryState& state, IEntryForm& form) : state_(state), form_(form) {}

  // Begin returns the move's number.
  int BeginRigMove(int band, int mode);
  void EndRigMove(int id);
  // Ends a move without making its band and mode current (a take replaced before its end).
  void DropRigMove(int id) {
    if (id != 0 && id == hold_.id) hold_ = RigMoveHold{};
  }
  // False for a band or mode reported by the rig that a move under way holds back.
  bool AcceptsRigBand(int band) const { return hold_.id == 0 || hold_.band < 0 || band == hold_.band; }
  bool AcceptsRigMode(int mode) const { return hold_.id == 0 || hold_.mode < 0 || mode == hold_.mode; }

 private:
  EntryState& state_;
  IEntryForm& form_;
  RigMoveHold hold_;
  int lastMoveId_ = 0;
};

}  // namespace qbx
