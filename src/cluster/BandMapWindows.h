// The view's sixteen band maps without their windows: each window's display state (band and
// mode, range, options, VFO frequency, snapshot and label rows), the refresh requests, which
// are coalesced to at most one paint per window and event-loop turn, the range reload, the
// upside-down option, the rig-frequency repaint, Sub15 following the other rig, and the
// band-map menu texts. A window on screen attaches a painter; everything runs on the GUI
// thread.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "cluster/BandMapLayout.h"
#include "cluster/BandMapSnapshot.h"

namespace qbx {

class FreqListTable;
class IMessageQueue;
class IniStore;

inline constexpr int kBandMapCount = 16;
inline constexpr int kBandMapOtherRigWindow = 15;
// The band maps' window id on the message queue; the refresh and repaint-now messages carry
// the window index in wParam.
inline constexpr int kBandMapQueueWindow = 0x424D;
inline constexpr unsigned kBandMapRefreshMessage = 0x0400 + 23;    // WM_USER + 23
inline constexpr unsigned kBandMapRepaintNowMessage = 0x0400 + 31; // WM_USER + 31
inline constexpr std::uint16_t kBandMapKeep = 0xFFFF;

struct BandMapBandMode {
  BandCode band = 0;
  ModeCode mode = 0;
};
// The band and mode a window shows by default: Main 21 MHz CW, Sub1-10 1.9-1200 MHz CW,
// Sub11-15 3.5-28 MHz SSB.
BandMapBandMode DefaultBandMapBandMode(int n);
// "Sub%d %s %s" of window n from the stored [BandMap] DispBand%d / DispMode%d.
std::string BandMapMenuText(const IniStore& ini, int n, bool show18);

// What every paint reads of the program's settings and the entry form.
struct BandMapViewSettings {
  BandCode entryBand = 0;
  ModeCode entryMode = 0;
  int decimalKhz = 0;              // [RIGCTL] BandMapVFOdecimalkHz
  bool boldCallMode = false;       // [BandMap] BoldCallMode 1
  std::vector<std::string> highlighted;
  std::string ownCall;             // [MYLOC] CALL
  bool freshnessOn = true;         // [BandMap] Freshness 1
  bool listOpen = false;           // the frequency-list window exists
  bool keepRemarks = false;        // [TelnetSetting] REMSET or Reporter 1
};

// One window's state.
struct BandMapWindow {
  int index = 0;
  int serial = 0;                  // which creation of window `index` this is
  bool followsEntryForm = false;
  BandCode dispBand = 0;
  ModeCode dispMode = 0;
  std::uint16_t requestedBand = kBandMapKeep;
  std::uint16_t requestedMode = kBandMapKeep;
  double lo = 0, hi = 0;
  bool extendDisp = false;
  bool upsideDown = false;
  bool twoColumns = false;
  int lineTenths = 8;
  bool autoBandModeSel = false;    // "AT", Sub15 only
  bool newMultiOnly = false;
  bool notWorkedOnly = false;
  double vfoFreq = 0;
  BandMapColours colours;
  BandMapSnapshot snapshot;
  BandMapLayoutResult layout;      // of the last paint: metrics, order and label rows
  bool snapshotDue = true;         // the next paint takes a new snapshot
  int paints = 0;
  // Set by the window on screen: schedules one paint (the window's own update).
  std::function<void()> painter;
};

struct BandMapWindowsLinks {
  IniStore* ini = nullptr;
  IMessageQueue* queue = nullptr;  // null: requests paint at once (tests of one step)
  const FreqListTable* table = nullptr;
  std::function<BandMapViewSettings()> settings;
  std::function<bool()> show18;    // the 1.8 MHz band text
  // A paint found a spot at the VFO: its snapshot entry (the call copy bar's spot).
  std::function<void(const BandMapSpot&)> atVfoSpot;
};

class BandMapWindows {
 public:
  // The links as the program has set them.
  const BandMapWindowsLinks& Links() const { return links_; }
  explicit BandMapWindows(BandMapWindowsLinks links);
  ~BandMapWindows();
  void SetLinks(BandMapWindowsLinks links);
  // Registers the message handler (once the queue exists).
  void Attach();

  // ---- windows ----
  // A fresh state for window n (replacing one there): band and mode from [BandMap] (Main
  // follows the entry form), the display keys, the colours and the range.
  BandMapWindow& Create(int n);
  void Destroy(int n);
  BandMapWindow* Window(int n);
  const BandMapWindow* Window(int n) const;
  // Window n when it is still the creation with this serial (a reopened window replaces it).
  BandMapWindow* Window(int n, int serial);
  void Destroy(int n, int serial);
  bool Exists(int n) const { return Window(n) != nullptr; }

  // ---- the view's side ----
  // n = -1: every existing window; else window n when it exists. The paint comes from the
  // message loop, at most one per window however many requests came before it.
  void RefreshBandMaps(int n);
  void SetBandMapsUpsideDown(int v);
  // Every existing window reloads its range and is refreshed.
  void ReloadBandMapRanges();
  // The window's range; false when it does not exist (spot intake asks).
  bool Range(int n, double& lo, double& hi) const;
  // The frequency list's rig-frequency update: windows 0-14 (and Sub15 with "AT" off) take
  // the frequency and those whose widened range holds it repaint without a new snapshot.
  void RigFrequencyChanged(double mhz);
  // The other rig's band and mode (kBandMapKeep: unchanged) and frequency (above 0 taken):
  // Sub15 follows them while it exists with "AT" on.
  void NotifyOtherRigBandMode(int band, int mode, double mhz);
  // CDlgBandMap::FollowBandMode of Sub15.
  void FollowBandMode(BandMapWindow& w);
  // The window's "AT" box.
  void SetAutoBandModeSel(BandMapWindow& w, bool on);

  // The settings file, and what the paints read now.
  IniStore* Ini() const { return links_.ini; }
  BandMapViewSettings CurrentSettings() const { return Settings(); }

  // ---- painting ----
  // The layout of window n for a client of width x height in a font of charHeight pixels,
  // with a new snapshot when one is due.
  const BandMapLayoutResult& Paint(BandMapWindow& w, int width, int height, int charHeight);
  // The window's range from [BandMap] for its band and mode (or the wide display).
  void LoadFrequencyRange(BandMapWindow& w);
  void LoadColors(BandMapWindow& w);
  // The display keys a window stores: ExtendDisp%d (at destroy).
  void SaveWindowKeys(const BandMapWindow& w);

 private:
  void OnMessage(unsigned message, int n);
  void Request(BandMapWindow& w, bool snapshot);
  BandMapViewSettings Settings() const;

  BandMapWindowsLinks links_;
  std::array<std::unique_ptr<BandMapWindow>, kBandMapCount> windows_;
  std::array<bool, kBandMapCount> refreshPosted_{};
  std::array<bool, kBandMapCount> repaintPosted_{};
  int serial_ = 0;
};

}  // namespace qbx
