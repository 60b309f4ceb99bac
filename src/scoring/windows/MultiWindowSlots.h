// The entry view's multiplier windows: one slot per kind of check-list window, the list of open
// JCC/JCG windows (ListWindowSlots, 100 entries), the JCC window last opened for a call area
// (JccAreaWindow), the list path handed to the next list window (MultiListPath) and the flag
// that the windows are shown (MultiWindowsShown). The score, graph and analysis windows are
// the view's child windows (view/ChildWindowSlots.h), not kept here. GUI thread only.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace qbx {

// A multiplier window as its slot sees it.
class IMultiListWindow {
 public:
  virtual ~IMultiListWindow() = default;
  virtual bool IsWindowVisible() const = 0;
  // Destroys the window (it stores its place); its destroy report empties every reference
  // to it (MultiWindowSlots::OnWindowDestroyed) before the object goes.
  virtual void DestroyWindow() = 0;
  // Repaints the window from the current worked state (invalidate with erase).
  virtual void Invalidate() = 0;
  // A JCC/JCG window scrolls to the line holding the text (a blank and a number); other
  // windows ignore it.
  virtual void FindMultiInJccWindow(const std::string& text) { (void)text; }
};

// The named slots, in the view's order.
enum class MultiWindowSlot : int {
  kPref, kDxcc, kZone, kArrl, kTokyo, kUserTest, kJa0vhf, kUserTestPoint, kJa3vhf,
  kCount
};

class MultiWindowSlots {
 public:
  static constexpr int kListCapacity = 100;
  // MultiListPath holds at most this many bytes (a longer path is cut).
  static constexpr std::size_t kListPathMax = 259;

  MultiWindowSlots() { ClearMultiWindowSlots(); }

  // Empties the 100 entries of ListWindowSlots (the view's creation).
  void ClearMultiWindowSlots();
  // Keeps the listed windows that are still visible at the front, in their order, and adds
  // the new one behind them. A hidden window dropped from the list is destroyed now; with
  // 100 visible windows listed the oldest is destroyed to make room.
  void AddToOpenWindowList(IMultiListWindow* window);

  IMultiListWindow* Slot(MultiWindowSlot slot) const { return slots_[Index(slot)]; }
  void SetSlot(MultiWindowSlot slot, IMultiListWindow* window) { slots_[Index(slot)] = window; }
  // Empties the slot only while it holds this window; true when it did.
  bool ReleaseSlot(MultiWindowSlot slot, const IMultiListWindow* window);

  // Entry i (0-based) of ListWindowSlots; nullptr when empty.
  IMultiListWindow* ListEntry(int i) const { return (i >= 0 && i < kListCapacity) ? list_[i] : nullptr; }

  IMultiListWindow* JccAreaWindow() const { return jccArea_; }
  void SetJccAreaWindow(IMultiListWindow* window) { jccArea_ = window; }

  const std::string& MultiListPath() const { return listPath_; }
  void SetMultiListPath(std::string path);

  int MultiWindowsShown() const { return shown_; }
  void SetMultiWindowsShown(int shown) { shown_ = shown; }

  // A window is gone: every slot, list entry and JccAreaWindow that refers to it is emptied
  // (the list closes up behind it).
  void OnWindowDestroyed(const IMultiListWindow* window);

  // Every window held in a slot or listed, once each (RefreshAllWindows).
  void ForEachWindow(const std::function<void(IMultiListWindow&)>& fn) const;
  // Invalidates every window held or listed.
  void RefreshAllWindows() const;

 private:
  static std::size_t Index(MultiWindowSlot slot) { return static_cast<std::size_t>(slot); }

  std::array<IMultiListWindow*, static_cast<std::size_t>(MultiWindowSlot::kCount)> slots_{};
  std::array<IMultiListWindow*, kListCapacity> list_{};
  IMultiListWindow* jccArea_ = nullptr;
  std::string listPath_;
  int shown_ = 0;
};

// The JA prefecture names by number (1 北海道 .. 47 沖縄), CP932; empty for 0, 48 and any
// number outside 0-48.
const std::string& PrefectureName(int number);
inline constexpr int kPrefectureNameCount = 49;

}  // namespace qbx
