// The sixteen band maps: their state and refresh requests on the program's message queue, the
// creator of their windows, the menu commands that open and reset them and their two font
// commands, the colours after the colour dialog, Ctrl+W's main band map, and Sub15 following
// the other rig.
#pragma once

#include <span>

#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/MenuCommandIds.h"
#include "cluster/BandMapPopup.h"

namespace qbx {

struct ProgramParts;
class RigWiring;
class ScoringWiring;
class EntryWiring;
class VoiceWiring;
class BandPlanWiring;
class AppearanceWiring;
class BandMapWindows;
class CopyBar;
class ICopyBarHost;
class IBandMapClickHost;

class BandMapWiring {
 public:
  // After the view, the rig replies and the child windows exist.
  // The keyer's speed and voice stop, the band plans and the font and colour commands are the
  // other wirings'.
  BandMapWiring(ProgramParts& parts, EntryWiring& entry, VoiceWiring& voice, BandPlanWiring& bandPlans,
                AppearanceWiring& appearance, RigWiring& rig, ScoringWiring& scoring);
  ~BandMapWiring();
  BandMapWiring(const BandMapWiring&) = delete;
  BandMapWiring& operator=(const BandMapWiring&) = delete;

  BandMapWindows& Maps() { return *maps_; }
  // The call copy bar's logic (its window shows it).
  CopyBar& Bar() { return *bar_; }
  // The links of the band maps' popup commands.
  const BandMapPopupLinks& PopupLinks() const { return popupLinks_; }
  // The bar's settings from the program's settings as they are now.
  void ReadCopyBarSettings();
  // The band-map menu commands (open, reset position, fonts); false for any other.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // The colour dialog's OK: every window reloads its colours and is refreshed.
  void ReloadColours();

 private:
  void WireWindows();
  void WireMenu();
  void WireCopyBar();
  void WirePopup();
  // "その他コンテスト周波数設定読込": a .bmf the operator chooses, applied to every window.
  void LoadOtherBandPlan();

  ProgramParts& p_;
  RigWiring& rig_;
  ScoringWiring& scoring_;
  EntryWiring& entry_;
  VoiceWiring& voice_;
  BandPlanWiring& bandPlans_;
  AppearanceWiring& appearance_;
  std::shared_ptr<BandMapWindows> maps_;  // shared with the windows, which may go later
  QPointer<QWidget> main_;                // the main band map's window while it exists
  std::unique_ptr<ICopyBarHost> barHost_;
  std::shared_ptr<CopyBar> bar_;  // shared with its window, which may go later
  std::unique_ptr<IBandMapClickHost> clickHost_;
  BandMapPopupLinks popupLinks_;
  std::shared_ptr<bool> linksAlive_ = std::make_shared<bool>(true);
};

// The band map a menu command opens: 0 for the main one, 1-15 for the subs; -1 when the
// command opens no band map (the position reset and the fonts included).
int BandMapOfCommand(int command);

}  // namespace qbx
