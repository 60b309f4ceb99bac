/*
 * Keeps raw pointers to the multiplier windows in a list, in named slots and in one call-area
 * pointer, and deletes none of them itself. A window leaves through DestroyWindow, whose report
 * comes back into OnWindowDestroyed and clears what still points at it. Because of that re-entry,
 * the list is put in its final state before a window is destroyed. The prefecture names at the end
 * are a separate lookup table.
 */
#include "scoring/windows/MultiWindowSlots.h"

#include <vector>

#include "contest/TextChecks.h"
#include "platform/Cp932.h"

namespace qbx {

void MultiWindowSlots::ClearMultiWindowSlots() { list_.fill(nullptr); }

void MultiWindowSlots::AddToOpenWindowList(IMultiListWindow* window) {
  // Windows are sorted into two local vectors first, because DestroyWindow re-enters
  // OnWindowDestroyed, which compacts list_ and would disturb a loop running over it.
  std::vector<IMultiListWindow*> kept;
  std::vector<IMultiListWindow*> dropped;
  for (IMultiListWindow* w : list_) {
    // Skipping the window itself means that adding a listed window again moves it to the back, and
    // that it is not destroyed even while hidden.
    if (w == nullptr || w == window) continue;
    (w->IsWindowVisible() ? kept : dropped).push_back(w);
  }
  // A full list of visible windows gives up its oldest.
  while (window != nullptr && kept.size() >= static_cast<std::size_t>(kListCapacity)) {
    // With 100 visible windows the front one goes, 99 stay and the new one lands at index 99. A
    // null window skips this loop, so the call just prunes hidden windows.
    dropped.push_back(kept.front());
    kept.erase(kept.begin());
  }
  list_.fill(nullptr);
  std::size_t n = 0;
  for (IMultiListWindow* w : kept) list_[n++] = w;
  if (window != nullptr) list_[n] = window;
  // The dropped windows go last: their destroy reports find the list already rewritten.
  for (IMultiListWindow* w : dropped) w->DestroyWindow();
}

bool MultiWindowSlots::ReleaseSlot(MultiWindowSlot slot, const IMultiListWindow* window) {
  if (window == nullptr || slots_[Index(slot)] != window) return false;
  slots_[Index(slot)] = nullptr;
  return true;
}

void MultiWindowSlots::SetMultiListPath(std::string path) {
  TruncateSjis(path, kListPathMax);
  listPath_ = std::move(path);
}

void MultiWindowSlots::OnWindowDestroyed(const IMultiListWindow* window) {
  if (window == nullptr) return;
  for (IMultiListWindow*& s : slots_)
    if (s == window) s = nullptr;
  // Compacts in place: n never runs ahead of the entry being read, so no unread entry is
  // overwritten. Removing B from A, B, C leaves A, C and a cleared tail.
  std::size_t n = 0;
  for (IMultiListWindow* w : list_)
    if (w != window && w != nullptr) list_[n++] = w;
  for (; n < list_.size(); ++n) list_[n] = nullptr;
  if (jccArea_ == window) jccArea_ = nullptr;
}

void MultiWindowSlots::ForEachWindow(const std::function<void(IMultiListWindow&)>& fn) const {
  // A window can be both listed and in a slot, so visited pointers are remembered. The callback
  // must not destroy windows, since that shifts list_ under the loop below.
  std::vector<IMultiListWindow*> seen;
  auto visit = [&](IMultiListWindow* w) {
    if (w == nullptr) return;
    for (IMultiListWindow* s : seen)
      if (s == w) return;
    seen.push_back(w);
    fn(*w);
  };
  for (IMultiListWindow* w : list_) visit(w);
  for (IMultiListWindow* w : slots_) visit(w);
}

void MultiWindowSlots::RefreshAllWindows() const {
  ForEachWindow([](IMultiListWindow& w) { w.Invalidate(); });
}

const std::string& PrefectureName(int number) {
  // Converted to CP932 once, on the first call; the returned references stay valid because the
  // array is static.
  static const std::array<std::string, kPrefectureNameCount> names = [] {
    static constexpr const char* kUtf8[kPrefectureNameCount] = {
        "",     "北海道", "青森", "岩手", "秋田", "山形", "宮城", "福島", "新潟", "長野",
        "東京", "神奈川", "千葉", "埼玉", "茨城", "栃木", "群馬", "山梨", "静岡", "岐阜",
        "愛知", "三重",   "京都", "滋賀", "奈良", "大阪", "和歌山", "兵庫", "富山", "福井",
        "石川", "岡山",   "島根", "山口", "鳥取", "広島", "香川", "徳島", "愛媛", "高知",
        "福岡", "佐賀",   "長崎", "熊本", "大分", "宮崎", "鹿児島", "沖縄", ""};
    std::array<std::string, kPrefectureNameCount> out;
    for (int i = 0; i < kPrefectureNameCount; ++i) out[i] = Utf8ToCp932(kUtf8[i]);
    return out;
  }();
  static const std::string empty;
  return (number >= 0 && number < kPrefectureNameCount) ? names[number] : empty;
}

}  // namespace qbx
