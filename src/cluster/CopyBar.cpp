/*
 * Holds the call of the spot under the rig until it is taken into the Call box. ShowCallInCopyBar
 * fills or empties the contents, TakeCopiedBandmapCall passes them to the entry form through the
 * host and remembers the call and frequency as taken, and ClearCopiedBandmapCall checks the Call
 * box against that memory. Contents change only through paths that end in Changed, so the window
 * hears of each one.
 */
#include "cluster/CopyBar.h"

#include "cluster/FreqListTable.h"
#include "cluster/SpotLine.h"
#include "platform/Cp932.h"

namespace qbx {
void CopyBar::Open() {
  open_ = true;
  contents_ = CopyBarContents{};
  takenCall_.clear();
  takenMhz_ = -1.0;
  Changed();
}

void CopyBar::Close() { open_ = false; }

void CopyBar::Changed() {
  if (onChanged) onChanged();
}

void CopyBar::ClearContents() {
  contents_ = CopyBarContents{};
  Changed();
}

void CopyBar::ShowCallInCopyBar(const std::string& call, bool worked, const std::string& frequencyText,
                                const std::string& remark, double mhz) {
  if (!settings_.autoCall || !open_) return;
  if (worked || IsFreqListMarkerName(call)) {
    ClearContents();
    return;
  }
  // The stored call is already cut to 19 bytes, so the new one is cut the same way; a longer call
  // would otherwise look different each time and fire onChanged again.
  if (contents_.call == CutCp932(call, kCopyBarCallBytes)) return;
  if (settings_.autoCallNoJa && host_.IsJaCall(call)) return;
  SetCopyBarContents(call, frequencyText, remark, mhz);
}

void CopyBar::SetCopyBarContents(const std::string& call, const std::string& frequencyText,
                                 const std::string& remark, double mhz) {
  contents_.call = CutCp932(call, kCopyBarCallBytes);
  contents_.frequency = frequencyText;
  contents_.hasSpot = !frequencyText.empty();
  contents_.spotMhz = mhz;
  contents_.wpm = settings_.remSet ? WpmFromSpotComment(remark) : -1;
  Changed();
}

void CopyBar::ApplySpeed() {
  // remSet is tested here as well as when the speed was read, so turning it off also holds back a
  // speed already stored.
  if (host_.EntryModeIsCw() && settings_.remSet && settings_.cwWpmSet) host_.SetCwSpeed(contents_.wpm);
}

void CopyBar::TakeCopiedBandmapCall(int onlyIfEmpty) {
  if (!open_ || contents_.call.empty()) return;
  const std::string c = contents_.call;
  if (onlyIfEmpty == 0) {
    if (settings_.sendEnterSpDelRst) host_.ResetNumberBox();
    ApplySpeed();
    takenCall_ = c;
    takenMhz_ = contents_.spotMhz;
    host_.SetCallBox(c);
    host_.FocusCallBox();
    return;
  }
  if (!host_.CallBoxText().empty()) return;
  ApplySpeed();
  host_.SetCallBox(c);
  if (settings_.sendEnterSpDelRst) host_.ResetNumberBox();
  host_.FocusCallBox();
  takenCall_ = c;
  takenMhz_ = contents_.spotMhz;
}

void CopyBar::ClearCopiedBandmapCall(int flag) {
  if (!open_) return;
  if (flag == 1) {
    const std::string box = host_.CallBoxText();
    if (box.empty()) {
      // The box is already empty, so only the memory of the taken call goes; the number box and
      // the focus stay as they are.
      takenCall_.clear();
      takenMhz_ = -1.0;
    } else if (box == takenCall_) {
      // Only a box equal to the taken call is emptied; anything typed since then stays, and so
      // does the memory of the taken call.
      host_.SetCallBox("");
      host_.ResetNumberBox();
      host_.FocusCallBox();
      takenCall_.clear();
      takenMhz_ = -1.0;
    }
  }
  ClearContents();
}

void CopyBar::ClearCopyBar() {
  if (!open_) return;
  ClearContents();
}

CopyBarFrequencies CopyBar::GetCopyBar() const {
  CopyBarFrequencies f;
  f.open = open_;
  if (open_) {
    f.spotMhz = contents_.spotMhz;
    f.takenMhz = takenMhz_;
  }
  return f;
}

}  // namespace qbx
