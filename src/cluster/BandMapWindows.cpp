/*
 * Keeps the state of the band-map windows and turns changes into paints. A change updates a
 * window's fields and calls Request, which posts a message unless a suitable one is pending;
 * OnMessage then calls the window's painter, and Paint builds the layout from the stored state.
 * The table is read again only when snapshotDue is set, so a moved rig frequency can be repainted
 * from the old snapshot. Attach has to run once a queue is linked, or posted requests reach no
 * handler here.
 */
#include "cluster/BandMapWindows.h"

#include <algorithm>
#include <cstdio>

#include "cluster/BandMapRanges.h"
#include "cluster/FreqListTable.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

std::string Key(const char* name, int n) { return name + std::to_string(n); }

bool ValidIndex(int n) { return n >= 0 && n < kBandMapCount; }

}  // namespace

BandMapBandMode DefaultBandMapBandMode(int n) {
  static constexpr BandCode kBand[kBandMapCount] = {6, 0, 1, 2, 4, 6, 8, 9, 10, 11, 12, 1, 2, 4, 6, 8};
  if (!ValidIndex(n)) return {};
  return {kBand[n], static_cast<ModeCode>(n >= 11 ? kModeSSB : kModeCW)};
}

// A stored band or mode outside its table leaves its place empty, so the text keeps its "Sub"
// number and the separating spaces.
std::string BandMapMenuText(const IniStore& ini, int n, bool show18) {
  const int band = ReadIntSetting(ini, "BandMap", Key("DispBand", n));
  const int mode = ReadIntSetting(ini, "BandMap", Key("DispMode", n));
  const char* bandText = band >= 0 && band < kBandCount ? BandText(static_cast<BandCode>(band), show18) : nullptr;
  const char* modeText = mode >= 0 && mode < kModeCount ? ModeCodeToName(static_cast<ModeCode>(mode)) : nullptr;
  char buf[96];
  std::snprintf(buf, sizeof buf, "Sub%d %s %s", n, bandText ? bandText : "", modeText ? modeText : "");
  return buf;
}

BandMapWindows::BandMapWindows(BandMapWindowsLinks links) : links_(std::move(links)) {}
BandMapWindows::~BandMapWindows() = default;

void BandMapWindows::SetLinks(BandMapWindowsLinks links) { links_ = std::move(links); }

// The handler captures this, so the object must stay alive as long as the queue can call it.
// SetLinks registers nothing; after linking another queue, Attach has to be called again.
void BandMapWindows::Attach() {
  if (!links_.queue) return;
  links_.queue->SetHandler(kBandMapQueueWindow, [this](const PostedMessage& msg) {
    OnMessage(msg.message, static_cast<int>(msg.wParam));
  });
}

BandMapViewSettings BandMapWindows::Settings() const { return links_.settings ? links_.settings() : BandMapViewSettings{}; }

// ---- windows ----

BandMapWindow& BandMapWindows::Create(int n) {
  // An index out of range is pulled to the nearest window, unlike in Window and Destroy, which
  // ignore it. Create(20) therefore replaces window 15.
  n = std::clamp(n, 0, kBandMapCount - 1);
  auto w = std::make_unique<BandMapWindow>();
  w->index = n;
  // The counter is shared by the windows and grows with each creation, so a serial held from
  // before a reopen no longer matches.
  w->serial = ++serial_;
  w->followsEntryForm = n == 0;
  const BandMapBandMode def = DefaultBandMapBandMode(n);
  if (links_.ini) {
    const IniStore& ini = *links_.ini;
    const int band = ReadIntSetting(ini, "BandMap", Key("DispBand", n));
    const int mode = ReadIntSetting(ini, "BandMap", Key("DispMode", n));
    // Stored numbers are checked before the cast; one outside the table falls back to the window's
    // default.
    w->dispBand = band >= 0 && band < kBandCount ? static_cast<BandCode>(band) : def.band;
    w->dispMode = mode >= 0 && mode < kModeCount ? static_cast<ModeCode>(mode) : def.mode;
    w->upsideDown = ReadIntSetting(ini, "BandMap", "Upsidedown") == 1;
    w->twoColumns = ReadIntSetting(ini, "BandMap", n == 0 ? std::string("Line2mode") : Key("Line2mode", n)) == 1;
    w->lineTenths = ReadIntSetting(ini, "BandMap", n == 0 ? "Lineheigt" : "LineheigtSub");
    // A pitch outside the range the spin allows is replaced by 8, not clamped to the nearer end.
    if (w->lineTenths < 3 || w->lineTenths > 15) w->lineTenths = 8;
    w->extendDisp = ReadIntSetting(ini, "BandMap", Key("ExtendDisp", n)) == 1;
    w->autoBandModeSel = n == kBandMapOtherRigWindow && ReadIntSetting(ini, "BandMap", "AutoBandModeSel") == 1;
  } else {
    w->dispBand = def.band;
    w->dispMode = def.mode;
  }
  LoadColors(*w);
  // Has to come after band, mode and extendDisp are set, since the range is chosen from them.
  LoadFrequencyRange(*w);
  // Frees the state that was in this slot, so pointers and references to the earlier window become
  // invalid here.
  windows_[static_cast<std::size_t>(n)] = std::move(w);
  return *windows_[static_cast<std::size_t>(n)];
}

void BandMapWindows::Destroy(int n) {
  if (!ValidIndex(n)) return;
  windows_[static_cast<std::size_t>(n)].reset();
}

BandMapWindow* BandMapWindows::Window(int n, int serial) {
  BandMapWindow* w = Window(n);
  return w && w->serial == serial ? w : nullptr;
}

// A late close of an old window does nothing once the slot holds a newer creation.
void BandMapWindows::Destroy(int n, int serial) {
  if (Window(n, serial)) Destroy(n);
}

BandMapWindow* BandMapWindows::Window(int n) {
  return ValidIndex(n) ? windows_[static_cast<std::size_t>(n)].get() : nullptr;
}

const BandMapWindow* BandMapWindows::Window(int n) const {
  return ValidIndex(n) ? windows_[static_cast<std::size_t>(n)].get() : nullptr;
}

// ---- requests ----

void BandMapWindows::Request(BandMapWindow& w, bool snapshot) {
  const auto i = static_cast<std::size_t>(w.index);
  // Set before the pending check, so that a paint already on its way takes the new snapshot as
  // well.
  if (snapshot) w.snapshotDue = true;
  // Without a queue the painter is called inside the request, so callers must have finished
  // changing the window's fields before they ask.
  if (!links_.queue) {
    if (w.painter) w.painter();
    return;
  }
  if (snapshot) {
    if (refreshPosted_[i]) return;
    refreshPosted_[i] = true;
    links_.queue->Post(PostedMessage{kBandMapQueueWindow, kBandMapRefreshMessage, w.index, 0, {}});
  } else {
    // A refresh on its way repaints with the new frequency as well.
    if (refreshPosted_[i] || repaintPosted_[i]) return;
    repaintPosted_[i] = true;
    links_.queue->Post(PostedMessage{kBandMapQueueWindow, kBandMapRepaintNowMessage, w.index, 0, {}});
  }
}

void BandMapWindows::OnMessage(unsigned message, int n) {
  if (!ValidIndex(n)) return;
  const auto i = static_cast<std::size_t>(n);
  // The flag is cleared before painting, so a request made by the painter can post again. It is
  // also cleared when the window is gone; otherwise a window reopened under this index would have
  // its refreshes held back for good.
  if (message == kBandMapRefreshMessage) refreshPosted_[i] = false;
  else if (message == kBandMapRepaintNowMessage) repaintPosted_[i] = false;
  else return;
  BandMapWindow* w = Window(n);
  if (w && w->painter) w->painter();
}

void BandMapWindows::RefreshBandMaps(int n) {
  if (n < 0) {
    for (auto& w : windows_)
      if (w) Request(*w, true);
    return;
  }
  if (BandMapWindow* w = Window(n)) Request(*w, true);
}

void BandMapWindows::SetBandMapsUpsideDown(int v) {
  for (auto& w : windows_) {
    if (!w) continue;
    // Values other than 1 turn the option off.
    w->upsideDown = v == 1;
    Request(*w, true);
  }
}

void BandMapWindows::ReloadBandMapRanges() {
  for (auto& w : windows_) {
    if (!w) continue;
    // The range is replaced before the request because the new snapshot is filtered by lo and hi.
    LoadFrequencyRange(*w);
    Request(*w, true);
  }
}

bool BandMapWindows::Range(int n, double& lo, double& hi) const {
  const BandMapWindow* w = Window(n);
  if (!w) return false;
  lo = w->lo;
  hi = w->hi;
  return true;
}

void BandMapWindows::RigFrequencyChanged(double mhz) {
  for (auto& w : windows_) {
    if (!w || w->vfoFreq == mhz) continue;
    // With the option on, this window takes its frequency from NotifyOtherRigBandMode instead.
    if (w->index == kBandMapOtherRigWindow && w->autoBandModeSel) continue;
    w->vfoFreq = mhz;
    // The frequency is stored even when no repaint follows. The 0.1 margin also repaints when the
    // rig has just left the range: for 14.0 to 14.1, a move to 14.15 repaints and one to 14.25
    // does not.
    if (w->lo - 0.1 < mhz && mhz < w->hi + 0.1) Request(*w, false);
  }
}

void BandMapWindows::NotifyOtherRigBandMode(int band, int mode, double mhz) {
  BandMapWindow* w = Window(kBandMapOtherRigWindow);
  if (!w || !w->autoBandModeSel) return;
  // Values outside the tables become kBandMapKeep, so a band of -1 with a valid mode changes the
  // mode alone.
  w->requestedBand = band < 0 || band >= kBandCount ? kBandMapKeep : static_cast<std::uint16_t>(band);
  w->requestedMode = mode < 0 || mode >= kModeCount ? kBandMapKeep : static_cast<std::uint16_t>(mode);
  if (mhz > 0) w->vfoFreq = mhz;
  FollowBandMode(*w);
}

// Applies the requested band and mode where they differ from the shown ones and writes the changed
// ones to the settings. The requests stay in the window afterwards, but repeating them is harmless
// because equal values are passed over. The refresh is sent even when neither changed, since the
// caller may have set a new frequency.
void BandMapWindows::FollowBandMode(BandMapWindow& w) {
  bool reload = false;
  if (w.requestedBand != kBandMapKeep && w.requestedBand != w.dispBand) {
    w.dispBand = static_cast<BandCode>(w.requestedBand);
    if (links_.ini) WriteIntSetting(*links_.ini, "BandMap", Key("DispBand", w.index), w.dispBand);
    // Leaves the extended display before the reload below, so the range is chosen for the new band
    // and mode.
    w.extendDisp = false;
    reload = true;
  }
  if (w.requestedMode != kBandMapKeep && w.requestedMode != w.dispMode) {
    w.dispMode = static_cast<ModeCode>(w.requestedMode);
    if (links_.ini) WriteIntSetting(*links_.ini, "BandMap", Key("DispMode", w.index), w.dispMode);
    w.extendDisp = false;
    reload = true;
  }
  if (reload) LoadFrequencyRange(w);
  RefreshBandMaps(w.index);
}

void BandMapWindows::SetAutoBandModeSel(BandMapWindow& w, bool on) {
  if (w.index != kBandMapOtherRigWindow) return;
  w.autoBandModeSel = on;
  if (links_.ini) WriteIntSetting(*links_.ini, "BandMap", "AutoBandModeSel", on ? 1 : 0);
  RefreshBandMaps(w.index);
}

// ---- painting ----

void BandMapWindows::LoadFrequencyRange(BandMapWindow& w) {
  // Without a settings store lo and hi keep their values, which are 0 in a new window.
  if (!links_.ini) return;
  const BandMapViewSettings s = Settings();
  BandMapRange range{w.lo, w.hi};
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  qbx::LoadFrequencyRange(*links_.ini, WindowView(w.index, s.entryBand, s.entryMode, w.dispBand, w.dispMode, w.extendDisp),
                          range);
  w.lo = range.low;
  w.hi = range.high;
}

void BandMapWindows::LoadColors(BandMapWindow& w) {
  if (!links_.ini) return;
  const IniStore& ini = *links_.ini;
  BandMapColours& c = w.colours;
  const auto colour = [&ini](const char* section, const char* key) {
    return static_cast<ColorRef>(ReadIntSetting(ini, section, key));
  };
  c.vfo = colour("QSOWinColor", "VFO");
  c.dupe = colour("QSOWinColor", "Dupe");
  c.myFreq = colour("QSOWinColor", "MyFreq");
  c.call = colour("QSOWinColor", "Call");
  c.ruler = colour("QSOWinColor", "Ruler");
  c.newMulti = colour("QSOWinColor", "NewMulti");
  c.myInput = colour("QSOWinColor", "MyInput");
  c.freshness = colour("QSOWinColor", "Freshness");
  c.boldCall = colour("QSOWinColor", "BoldCall");
  c.myCall = colour("RTTYColor", "MyCall");
}

void BandMapWindows::SaveWindowKeys(const BandMapWindow& w) {
  if (links_.ini) WriteIntSetting(*links_.ini, "BandMap", Key("ExtendDisp", w.index), w.extendDisp ? 1 : 0);
}

// Builds the layout and keeps it in the window; the returned reference is to that copy, so the
// next Paint overwrites it and Destroy ends it.
const BandMapLayoutResult& BandMapWindows::Paint(BandMapWindow& w, int width, int height, int charHeight) {
  const BandMapViewSettings s = Settings();
  BandMapLayoutInput in;
  in.geometry.charHeight = charHeight;
  in.geometry.lineTenths = w.lineTenths;
  in.geometry.width = width;
  in.geometry.height = height;
  in.geometry.lo = w.lo;
  in.geometry.hi = w.hi;
  in.geometry.upsideDown = w.upsideDown;
  in.geometry.twoColumns = w.twoColumns;
  in.geometry.extendDisp = w.extendDisp;
  // Computed before the snapshot because the table is not read for a client area that cannot be
  // drawn.
  const BandMapMetrics m = ComputeBandMapMetrics(in.geometry);
  if (w.snapshotDue) {
    // Cleared in both branches: a paint that could not draw leaves an empty snapshot, and the
    // spots return with the next refresh request.
    w.snapshotDue = false;
    if (m.drawable && links_.table) {
      BandMapSnapshotOptions options;
      options.listOpen = s.listOpen;
      options.keepRemarks = s.keepRemarks;
      // This can change w.vfoFreq, so the rules further down must read it afterwards.
      TakeBandMapSnapshot(*links_.table, w.lo, w.hi, options, w.snapshot, w.vfoFreq);
    } else {
      w.snapshot.Clear();
    }
  }
  in.snapshot = &w.snapshot;
  in.isMain = w.index == 0;
  in.decimalKhz = s.decimalKhz;
  const char* modeName = ModeCodeToName(w.dispMode);
  in.modeName = modeName ? modeName : "";
  // Needs the option as well as the index; window 15 with the option off is laid out like the
  // other Sub windows.
  in.otherRig = w.index == kBandMapOtherRigWindow && w.autoBandModeSel;
  in.newMultiOnly = w.newMultiOnly;
  in.notWorkedOnly = w.notWorkedOnly;
  in.colours = w.colours;
  in.rules.vfoFreq = w.vfoFreq;
  in.rules.entryMode = s.entryMode;
  in.rules.boldCallMode = s.boldCallMode;
  in.rules.highlighted = s.highlighted;
  in.rules.ownCall = s.ownCall;
  in.rules.freshnessOn = s.freshnessOn;
  w.layout = LayOutBandMap(in);
  ++w.paints;
  const int at = w.layout.atVfoSpot;
  // The index is checked against the snapshot before use, and a negative one calls nothing. The
  // callback gets a reference into the snapshot, which the next snapshot overwrites, so it must
  // copy what it wants to keep.
  if (at >= 0 && at < w.snapshot.Count() && links_.atVfoSpot) links_.atVfoSpot(w.snapshot.spots[static_cast<std::size_t>(at)]);
  return w.layout;
}

}  // namespace qbx
