/*
 * Gives the frequency-list window the functions it calls and answers the menu commands that open
 * it or reset its position. The creator runs when the child-window factory makes the window, so
 * the services are put together anew for each window. Takes and row calls go to the view as posted
 * messages, while keys and rig commands are called directly.
 */
#include "program/wiring/FreqListWiring.h"

#include <QTimer>

#include "cluster/FreqListComponent.h"
#include "cluster/ui/DlgQsoWindow.h"
#include "platform/ui/QtMessageQueue.h"
#include "rig/RigComponent.h"
#include "settings/catalogue/SettingsLoad.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"
#include "program/wiring/ProgramParts.h"
#include "windows/ChildWindows.h"
#include "windows/ui/ChildWindowQt.h"

namespace qbx {

// Does nothing without a child factory, so the entry windows must be built first. The list, the
// rig and the parts are held by reference and must outlive the creator.
void WireFreqListWindow(ProgramParts& p, FreqListComponent& list, RigComponent& rig,
                        std::function<void()> rigSettings) {
  if (!p.childFactory) return;
  // rigSettings is captured by copy, since the parameter ends with this function while the creator
  // stays in the factory. p.view is read when the window is made and must be set by then.
  p.childFactory->SetCreator(ChildWindowId::kFreqList, [&, rigSettings](const ChildWindowRequest& request) -> QWidget* {
    CEntryView& view = *p.view;
    QsoWindowServices s;
    s.ini = &p.ini;
    s.scaleY = view.Layout().DisplayScaleY();
    s.postTake = [&p] { p.queue.Post(PostedMessage{kEntryViewWindow, WM_FREQLIST_TAKE, 0, 0, {}}); };
    s.postRowCall = [&p](int row) { p.queue.Post(PostedMessage{kEntryViewWindow, WM_FREQLIST_ROW_CALL, 0, row, {}}); };
    // Commands that re-create the window run once its menu has returned.
    const auto later = [&p](std::function<void()> f) {
      // f is copied into the timer's call, and the frame widget as context object cancels the call
      // if it is destroyed first.
      return [&p, f] { QTimer::singleShot(0, p.FrameWidget(), f); };
    };
    s.popup.addMyFreqMarker = [&rig, &list] {
      rig.AddRigFreqToFreqList("My Freq", 0, "");
      list.RefreshBandMaps();
    };
    s.popup.font = later([&p] {
      p.events.fontCommand(kCmdFontQsoWindow);
    });
    s.popup.colours = later([&p] {
      p.events.colourSettings();
    });
    s.popup.addPresets = [&rig] { rig.AddPresetsToFreqList(); };
    s.popup.restartRig1 = [&rig] { rig.RestartRig1Transceive(); };
    s.popup.restartRig2 = [&rig] { rig.RestartRig2Transceive(); };
    s.popup.rigSettings = later(rigSettings);
    s.rigCaption = [&rig](int n) { return rig.GetRigCaption(n); };
    s.enter = [&view] { view.OnEnterKey(KeyMods{}); };
    s.escape = [&view] {
      view.Sending().StopAllSending();
      view.RefocusCurrentBox();
    };
    s.f3 = [&p, &view](bool ctrl) {
      // Both settings are read at each key press. With NeedCtrlF3 and EscCWStopMode both 1, F3
      // alone does nothing and Ctrl+F3 stops; if either is not 1, F3 stops with or without Ctrl.
      const bool needCtrl = ReadIntSetting(p.ini, "CurrentData", "NeedCtrlF3") == 1 &&
                            ReadIntSetting(p.ini, "CurrentData", "EscCWStopMode") == 1;
      if (!needCtrl || ctrl) view.Running().ClearAndStopSending();
    };
    s.remarkJarl = [&view] { view.RemarkButtons().OnRemarkJarl(); };
    s.partialRow = [&view](bool down) {
      if (down) view.PartialRows().SelectNextPartialRow(0);
      else view.PartialRows().SelectPrevPartialRow();
    };
    s.presetFrequency = [&rig] { rig.GoToPresetFrequency(); };
    return new CDlgQsoWindow(p.windows, request, list, std::move(s));
  });
}

bool OnFreqListCommand(ProgramParts& p, int command) {
  // Before the child windows exist even the two known commands return false, as if they belonged
  // to someone else.
  if (!p.windows) return false;
  if (command == kCmdShowFreqList) {
    p.windows->OnShowFreqList();
    return true;
  }
  if (command == kCmdResetFreqList) {
    p.windows->ResetPosition(command);
    return true;
  }
  return false;
}

// The result means "this command is answered here", not "enabled". For another command, the
// position reset included, enabled is left untouched and the caller goes on asking.
bool IsFreqListCommandEnabled(const ProgramParts& p, int command, bool& enabled) {
  if (command != kCmdShowFreqList) return false;
  enabled = p.settings.station.rigctl.ONOFF == 1;
  return true;
}

}  // namespace qbx
