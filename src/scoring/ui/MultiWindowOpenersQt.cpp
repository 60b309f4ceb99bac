/*
 * Carries out the openers' requests by making windows and dialogs for one host. List windows are
 * registered with the host's slots and stay open after the call, while the prefecture chooser
 * blocks until it is answered. The host is held by reference and must outlive this object.
 */
#include "scoring/ui/MultiWindowOpenersQt.h"

#include "scoring/ui/CheckListWindowsQt.h"
#include "scoring/ui/DlgSelPr.h"
#include "scoring/ui/MultiListWindowQt.h"

namespace qbx {

QtMultiWindowOpeners::QtMultiWindowOpeners(IMultiWindowHost& host, std::function<void()> focusCallBox,
                                           std::function<int(int&)> chooser)
    : host_(host), focusCallBox_(std::move(focusCallBox)), chooser_(std::move(chooser)) {}

void QtMultiWindowOpeners::Open(MultiWindowKind kind) {
  switch (kind) {
    case MultiWindowKind::kPref: OpenPrefWindow(host_); break;
    case MultiWindowKind::kDxcc: OpenDxccWindow(host_); break;
    case MultiWindowKind::kZone: OpenZoneWindow(host_); break;
    case MultiWindowKind::kArrl: OpenArrlWindow(host_); break;
    case MultiWindowKind::kTokyo: OpenTokyoWindow(host_); break;
    case MultiWindowKind::kJa0vhf: OpenJa0vhfWindow(host_); break;
    case MultiWindowKind::kJa3vhf: OpenJa3vhfWindow(host_); break;
    case MultiWindowKind::kUserTest: OpenUserTestWindow(host_); break;
    case MultiWindowKind::kUserTestPoint: OpenUserTestPointWindow(host_); break;
    // Nothing opens for these two here. With every kind named and no default, a compiler that
    // checks enum switches can point out a kind added later.
    case MultiWindowKind::kJccChooser:
    case MultiWindowKind::kJccShiga: break;  // the openers' own steps
  }
}

void QtMultiWindowOpeners::OpenJcc(const std::string& path, const std::string& selectorCp932, bool areaWindow) {
  auto* window = new DlgJcc(host_, path, selectorCp932);
  // Each call adds another window; unlike OpenUserTestWindow, nothing is destroyed first. An area
  // window is entered twice, in the list and as the area window, before Create shows it.
  host_.Slots().AddToOpenWindowList(window);
  if (areaWindow) host_.Slots().SetJccAreaWindow(window);
  window->Create();
}

int QtMultiWindowOpeners::RunPrefectureChooser(int& prefecture) {
  if (chooser_) return chooser_(prefecture);
  DlgSelPr dialog;
  const int result = dialog.exec();
  // Set whichever button ended the dialog: an area button or cancel gives the starting 10, so the
  // caller must go by the result.
  prefecture = dialog.Chosen();
  return result;
}

}  // namespace qbx
