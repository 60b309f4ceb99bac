/*
 * Opens, reopens, resets and closes the view's child windows and keeps their places in the ini
 * file. Each window has a state with the window object and an open flag, and the two can differ: a
 * closed window may leave its object behind. Open and OpenFkey meet in OpenWith, which replaces an
 * earlier window, reads the stored rectangle and asks the factory for a new one. A destroyed
 * window reports back through OnChildWindowDestroyed, which stores the rectangle for the next
 * opening.
 */
#include "windows/ChildWindows.h"

#include <optional>

#include "platform/IniStore.h"

namespace qbx {
namespace {

constexpr const char* kWindow = "Window";
constexpr const char* kSettings = "Settings";

std::size_t Index(ChildWindowId id) { return static_cast<std::size_t>(id); }

}  // namespace

DesignSize ScaledDesignSize(int designWidth, int designHeight, double scaleX, double scaleY) {
  const auto scaled = [](int size, double scale) {
    // A scale that is zero, negative or not a number counts as 1.0. The limits are applied before
    // the cast, because converting an out-of-range double to int is undefined. The cast cuts off
    // fractions: 101 at 1.5 is 151.5 and gives 151.
    const double v = static_cast<double>(size) * (scale > 0 ? scale : 1.0);
    return v < 1.0 ? 1 : v > kMaxWindowCoordinate ? kMaxWindowCoordinate : static_cast<int>(v);
  };
  return DesignSize{scaled(designWidth, scaleX), scaled(designHeight, scaleY)};
}

WinRect ReadChildWindowRect(const IniStore& ini, const std::string& prefix, const WinRect& defaults,
                            bool resizable) {
  return ReadChildWindowRect(ini, WindowPositionKeys{prefix, {}}, defaults, resizable);
}

void WriteChildWindowRect(IniStore& ini, const std::string& prefix, const WinRect& rect, bool resizable) {
  WriteChildWindowRect(ini, WindowPositionKeys{prefix, {}}, rect, resizable);
}

WinRect ReadChildWindowRect(const IniStore& ini, const WindowPositionKeys& keys, const WinRect& defaults,
                            bool resizable) {
  WinRect r;
  r.left = ini.GetInt(kSettings, keys.Left(), defaults.left);
  r.top = ini.GetInt(kSettings, keys.Top(), defaults.top);
  // A fixed-size window gets a zero width and height here, which sends it down the path for
  // unusable sizes below.
  r.right = resizable ? ini.GetInt(kSettings, keys.Right(), defaults.right) : r.left;
  r.bottom = resizable ? ini.GetInt(kSettings, keys.Bottom(), defaults.bottom) : r.top;
  // The keys may be damaged: an empty or inverted size (and every fixed size) is the
  // default's, and the sums are formed without overflow.
  const bool ownWidth = static_cast<long long>(r.right) - r.left > 0;
  const bool ownHeight = static_cast<long long>(r.bottom) - r.top > 0;
  // With left 100 and right 50 stored, right becomes 100 and SaneWindowRect is given the default
  // width in place of 1.
  if (!ownWidth) r.right = r.left;
  if (!ownHeight) r.bottom = r.top;
  return SaneWindowRect(r, ownWidth ? 1 : defaults.Width(), ownHeight ? 1 : defaults.Height());
}

void WriteChildWindowRect(IniStore& ini, const WindowPositionKeys& keys, const WinRect& rect, bool resizable) {
  ini.WriteInt(kSettings, keys.Left(), rect.left);
  ini.WriteInt(kSettings, keys.Top(), rect.top);
  if (!resizable) return;
  ini.WriteInt(kSettings, keys.Right(), rect.right);
  ini.WriteInt(kSettings, keys.Bottom(), rect.bottom);
}

WinRect FitChildWindowRect(const WinRect& stored, bool resizable, int ownWidth, int ownHeight,
                           bool autoFit, const ScreenArea& screen) {
  WinRect r = stored;
  // Only left and top of a fixed-size window are meaningful in the stored rectangle, so its own
  // size is added to them.
  if (!resizable) {
    r.right = r.left + ownWidth;
    r.bottom = r.top + ownHeight;
  }
  if (!autoFit) return r;
  WinRect fitted = KeepWindowOnScreen(r, screen.taskbar, screen.width, screen.height);
  if (!resizable) {  // moved only: a fixed-size window keeps its size
    fitted.right = fitted.left + r.Width();
    fitted.bottom = fitted.top + r.Height();
  }
  return fitted;
}

ChildWindows::ChildWindows(IniStore& ini, IChildWindowFactory& factory, IChildWindowHost& host)
    : ini_(ini), factory_(factory), host_(host) {
  // The families get their full size here and are not resized by the methods below, so a SlotState
  // reference stays valid across calls that reenter this object.
  for (const ChildWindowSlot& slot : ChildWindowSlots())
    states_[Index(slot.id)].resize(static_cast<std::size_t>(slot.count));
}

ChildWindows::~ChildWindows() = default;

ChildWindows::SlotState& ChildWindows::State(ChildWindowId id, int number) {
  // at() throws for a number outside the family, a negative one included. FindState returns null
  // instead, so callers with an unchecked number ask it first.
  return states_[Index(id)].at(static_cast<std::size_t>(number));
}

const ChildWindows::SlotState* ChildWindows::FindState(ChildWindowId id, int number) const {
  const auto& family = states_[Index(id)];
  if (number < 0 || static_cast<std::size_t>(number) >= family.size()) return nullptr;
  return &family[static_cast<std::size_t>(number)];
}

bool ChildWindows::IsOpen(ChildWindowId id, int number) const {
  const SlotState* s = FindState(id, number);
  // OpenWith sets the flag only for slots with hasOpenFlag, so kCwKey is not reported as open even
  // while HasWindow is true for it.
  return s && s->open == 1;
}

bool ChildWindows::HasWindow(ChildWindowId id, int number) const {
  const SlotState* s = FindState(id, number);
  return s && s->window != nullptr;
}

IChildWindow* ChildWindows::Window(ChildWindowId id, int number) const {
  const SlotState* s = FindState(id, number);
  return s ? s->window.get() : nullptr;
}

int ChildWindows::FkeyEditMode() const {
  const SlotState* s = FindState(ChildWindowId::kFkey, 0);
  return s ? s->editMode : 0;
}

WinRect ChildWindows::StoredRect(ChildWindowId id, int number) const {
  const ChildWindowSlot& slot = ChildWindowSlotOf(id);
  return ReadChildWindowRect(ini_, ChildWindowPositionKeys(slot, number), slot.defaultRect, slot.resizable);
}

void ChildWindows::Open(ChildWindowId id, int number) {
  // The Fkey bar opens in edit mode unless OpenFkey says otherwise.
  OpenWith(id, number, id == ChildWindowId::kFkey ? 1 : 0);
}

void ChildWindows::OpenFkey(int editMode) { OpenWith(ChildWindowId::kFkey, 0, editMode); }

void ChildWindows::OpenWith(ChildWindowId id, int number, int editMode) {
  const ChildWindowSlot& slot = ChildWindowSlotOf(id);
  if (number < 0 || number >= slot.count) return;
  // Both refusals come before the old window is taken out, so a refused call leaves an existing
  // window as it was.
  if (slot.needsRig && !host_.RigControlOn()) return;
  SlotState& state = State(id, number);
  // Out of the slot first: the window's destroy handler may empty the slot meanwhile.
  if (std::unique_ptr<IChildWindow> old = std::move(state.window)) old->DestroyWindow();

  const std::string key = ChildWindowKey(slot, number);
  if (id == ChildWindowId::kBandmapCall) {
    host_.SetAutoCallOn();
    ini_.WriteInt("RIGCTL", "AUTOCALL", 1);
  }
  if (id == ChildWindowId::kQsy) {
    ini_.WriteInt(kWindow, key, 1);  // written before the window is made
    host_.SetupOtherBandMultiWindow();
  }

  ChildWindowRequest request;
  request.slot = &slot;
  request.number = number;
  request.prefix = ChildWindowPrefix(slot, number);
  request.keys = ChildWindowPositionKeys(slot, number);
  // Read after the old window was destroyed, because its destroy handler may just have stored a
  // newer rectangle.
  request.rect = StoredRect(id, number);
  request.minimised = id == ChildWindowId::kFreqList && ini_.GetInt(kWindow, "qso_windowMin", 0) == 1;
  request.editMode = editMode;
  request.enabled = id != ChildWindowId::kFkey || editMode == 1;
  request.band = host_.CurrentBand();
  request.mode = host_.CurrentMode();
  request.scaleX = host_.ScreenScaleX();
  request.scaleY = host_.ScreenScaleY();
  state.window = factory_.CreateChildWindow(request);  // the old object goes
  state.editMode = editMode;

  // ReopenWindows looks for this 1 at the next start.
  if (!key.empty()) ini_.WriteInt(kWindow, key, 1);
  if (slot.hasOpenFlag) state.open = 1;
  if (id == ChildWindowId::kFreqList) host_.RebuildFreqList();
  if (id != ChildWindowId::kCwKey) host_.FocusCallBox();
}

void ChildWindows::ReopenWindows(const std::function<bool()>& ethernetUp, int fkeyEditMode) {
  const bool rigOn = host_.RigControlOn();
  std::optional<bool> ethernet;  // asked at the first window that needs it, then kept
  const auto networkUp = [&] {
    if (!ethernet) ethernet = ethernetUp();
    return *ethernet;
  };
  for (ChildWindowId id : ChildWindowReopenOrder()) {
    const ChildWindowSlot& slot = ChildWindowSlotOf(id);
    const bool needsEthernet = id == ChildWindowId::kTelnet;
    // The rows of these three have needsRig false, so OpenWith would not hold them back without
    // rig control.
    const bool needsRig = id == ChildWindowId::kSo2r || id == ChildWindowId::kSmeterV ||
                          id == ChildWindowId::kSmeterA;
    for (int n = 0; n < slot.count; ++n) {
      // Tested first, so the network is not asked about for a Telnet window that was not open.
      if (ini_.GetInt(kWindow, ChildWindowKey(slot, n), 0) != 1) continue;
      if ((needsRig && !rigOn) || (needsEthernet && !networkUp())) continue;
      if (id == ChildWindowId::kFkey)
        OpenFkey(fkeyEditMode == 1 ? 1 : 0);
      else if (!host_.OpenThroughView(id, n))
        Open(id, n);
    }
    // Outside the loop over the numbers, so the frequency list opens even when the end timer
    // itself is not reopened, and whatever its own key says.
    if (id == ChildWindowId::kEndTimer && rigOn) Open(ChildWindowId::kFreqList);
  }
}

// Writes only zeros, as OpenWith has already written the ones. With Telnet windows 0 and 3 open,
// the other eight Telnet keys become 0.
void ChildWindows::WriteClosedWindowKeys() {
  for (const ChildWindowSlot& slot : ChildWindowSlots()) {
    if (!slot.windowKey) continue;
    for (int n = 0; n < slot.count; ++n)
      if (!IsOpen(slot.id, n)) ini_.WriteInt(kWindow, ChildWindowKey(slot, n), 0);
  }
}

void ChildWindows::DestroyAllWindows() {
  for (auto& family : states_) {
    for (SlotState& state : family) {
      // The destroy handlers may clear the flag through OnChildWindowClosed. It is put back so
      // that IsOpen still tells which windows were open before.
      const int open = state.open;
      if (std::unique_ptr<IChildWindow> old = std::move(state.window)) old->DestroyWindow();
      state.open = open;
    }
  }
}

void ChildWindows::Close(ChildWindowId id, int number) {
  if (!FindState(id, number)) return;
  // Out of the slot first: the window's destroy handler may empty the slot meanwhile.
  if (std::unique_ptr<IChildWindow> old = std::move(State(id, number).window)) old->DestroyWindow();
}

bool ChildWindows::ResetPosition(int command) {
  const ChildWindowSlot* slot = ChildWindowSlotOfResetCommand(command);
  if (!slot) return false;
  for (int n = 0; n < slot->count; ++n) {
    SlotState& state = State(slot->id, n);
    std::unique_ptr<IChildWindow> old = std::move(state.window);
    // Windows of the family that do not exist are passed over and keep their stored rectangles.
    if (!old) continue;
    old->DestroyWindow();
    old.reset();
    // Must follow DestroyWindow, whose handler can store the old rectangle under the same keys,
    // and must precede the reopening, which reads them.
    WriteChildWindowRect(ini_, ChildWindowPositionKeys(*slot, n), ChildWindowResetRect(*slot), slot->resizable);
    if (slot->id == ChildWindowId::kFkey)
      OpenFkey(1);  // the bar comes back in edit mode
    else if (!host_.OpenThroughView(slot->id, n))
      Open(slot->id, n);
  }
  return true;
}

void ChildWindows::OnChildWindowClosed(ChildWindowId id, int number) {
  // Only the flag changes; the window object stays in its slot.
  if (FindState(id, number)) State(id, number).open = 0;
}

void ChildWindows::OnChildWindowDestroyed(ChildWindowId id, int number, const WinRect& rect,
                                          bool minimised) {
  const ChildWindowSlot& slot = ChildWindowSlotOf(id);
  if (!FindState(id, number)) return;
  // A minimised window's rectangle is not its normal place, so the one stored earlier is kept.
  if (!minimised) WriteChildWindowRect(ini_, ChildWindowPositionKeys(slot, number), rect, slot.resizable);
  if (id == ChildWindowId::kFreqList) ini_.WriteInt(kWindow, "qso_windowMin", minimised ? 1 : 0);
  // When the destruction was started here, the window was moved out of the slot beforehand.
  // Release then finds it empty and does not delete the object during its own DestroyWindow.
  if (slot.emptiedOnDestroy) Release(id, number);
}

void ChildWindows::Release(ChildWindowId id, int number) {
  if (!FindState(id, number)) return;
  State(id, number).window.reset();
}

}  // namespace qbx
