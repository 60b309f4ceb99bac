/*
 * Closes the open multiplier windows and writes default places for them. Windows with a slot of
 * their own are handled one by one from a table; the JCC/JCG windows are gathered first, closed
 * together and given one shared place. Windows that are not open keep their stored place.
 */
#include "tools/MultiWindowReset.h"

#include <vector>

#include "platform/IniStore.h"
#include "scoring/windows/MultiWindowSlots.h"

namespace qbx {

namespace {

struct SlotPlace {
  MultiWindowSlot slot;
  const char* prefix;
  int right, bottom;
};

// In the reset's order; the 3 VHF window shares the zone window's keys.
constexpr SlotPlace kPlaces[] = {
    {MultiWindowSlot::kUserTest, "usertest", 216, 288},   {MultiWindowSlot::kPref, "pref", 216, 288},
    {MultiWindowSlot::kUserTestPoint, "usertestpoint", 216, 288}, {MultiWindowSlot::kDxcc, "dxcc", 206, 164},
    {MultiWindowSlot::kZone, "zone", 152, 126},           {MultiWindowSlot::kArrl, "arrl", 177, 244},
    {MultiWindowSlot::kTokyo, "tokyo", 216, 288},         {MultiWindowSlot::kJa0vhf, "ja0vhf", 216, 288},
    {MultiWindowSlot::kJa3vhf, "zone", 152, 126},
};

void WritePlace(IniStore& ini, const std::string& prefix, int right, int bottom) {
  // With left and top at 0, right and bottom are also the window's width and height.
  ini.WriteInt("Settings", prefix + "left", 0);
  ini.WriteInt("Settings", prefix + "top", 0);
  ini.WriteInt("Settings", prefix + "right", right);
  ini.WriteInt("Settings", prefix + "bottom", bottom);
}

}  // namespace

bool ResetMultiWindowPlaces(MultiWindowSlots& slots, IniStore& ini) {
  bool any = false;
  for (const SlotPlace& p : kPlaces) {
    IMultiListWindow* w = slots.Slot(p.slot);
    if (!w) continue;
    any = true;
    w->DestroyWindow();
    slots.ReleaseSlot(p.slot, w);
    // Written after the window is gone, so the defaults remain whatever closing it may store under
    // these keys.
    WritePlace(ini, p.prefix, p.right, p.bottom);
  }
  // The JCC/JCG windows: the area window and the listed ones, each once.
  std::vector<IMultiListWindow*> jcc;
  if (IMultiListWindow* area = slots.JccAreaWindow()) jcc.push_back(area);
  for (int i = 0; i < MultiWindowSlots::kListCapacity; ++i) {
    IMultiListWindow* w = slots.ListEntry(i);
    // The area window may be listed too; skipping it here keeps it from being destroyed twice.
    if (w && w != slots.JccAreaWindow()) jcc.push_back(w);
  }
  // Runs over the gathered copy, so taking windows out of the slots cannot disturb the walk.
  for (IMultiListWindow* w : jcc) {
    w->DestroyWindow();
    slots.OnWindowDestroyed(w);
  }
  if (!jcc.empty()) {
    any = true;
    WritePlace(ini, "jcc", 216, 288);
  }
  return any;
}

}  // namespace qbx
