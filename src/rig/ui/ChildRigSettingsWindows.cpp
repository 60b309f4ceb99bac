/*
 * Closes a child window that exists; for an absent one neither the window list nor the settings
 * file is touched.
 */
#include "rig/ui/ChildRigSettingsWindows.h"

namespace qbx {

void ChildRigSettingsWindows::Close(ChildWindowId id) {
  IChildWindow* window = windows_.Window(id);
  if (window == nullptr) return;
  window->DestroyWindow();
  windows_.OnChildWindowClosed(id);
  ini_.WriteInt("Window", ChildWindowKey(ChildWindowSlotOf(id), 0), 0);
}

}  // namespace qbx
