/*
 * Merges a file of calls and locators into the store and reports how many were added and replaced.
 * The lines are filtered, sorted by call and reduced to one row per call before the store sees
 * them. If the file can't be read the list stays empty, and the merge and its message still
 * follow.
 */
#include "logio/GlFileImport.h"

#include <algorithm>
#include <optional>

#include "app/AppStartup.h"
#include "contest/TextChecks.h"
#include "dupe/GridLocatorStore.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

void ImportGlFile(GridLocatorStore& store, const std::string& path, IMessageBox& box,
                  const std::function<void()>& beep, IniStore* ini) {
  // Taken before the merge, since the number of added calls is the growth of the store.
  const std::size_t before = store.Count();
  GridLocatorRows pairs;
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    box.Show(J("file quelbr.glが開けませんでした"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    if (beep) beep();
  } else {
    if (ini != nullptr) {
      std::string folder = FolderOf(path);
      if (!folder.empty() && folder.back() != '/') folder += '/';
      WritePathSetting(*ini, "Fpath", "InGL", folder);
    }
    // Each line read as the store reads it (first two words, cut), then upper-cased and kept
    // only as a call with a locator.
    std::size_t at = 0;
    GridLocatorRows raw;
    while (at < text->size()) {
      std::size_t end = text->find('\n', at);
      if (end == std::string::npos) end = text->size();
      GridLocatorRows one = ReadGridLocatorText(std::string_view(*text).substr(at, end - at), 1);
      at = end + 1;
      if (one.empty()) continue;
      GridLocatorRow& r = one.front();
      // Upper-casing comes before the check and the sort, so "ja1abc" and "JA1ABC" count as the
      // same call.
      r.call = UpperCp932(r.call);
      r.locator = UpperCp932(r.locator);
      if (r.call.empty() || (IsGridLocator6(r.locator) != 1 && IsGridLocator4(r.locator) != 1)) continue;
      raw.push_back(std::move(r));
    }
    pairs = std::move(raw);
  }
  // One pair per call, the last line's; at most 499,999 calls from one file.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const GridLocatorRow& a, const GridLocatorRow& b) { return a.call < b.call; });
  GridLocatorRows unique;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // The stable sort keeps equal calls in file order, so skipping a row whose successor has the
    // same call leaves the last line's locator: PM95 then PM96 keeps PM96.
    if (i + 1 < pairs.size() && pairs[i + 1].call == pairs[i].call) continue;
    // The rows are sorted by now, so the limit drops the calls last in byte order, not the last
    // lines of the file.
    if (unique.size() + 1 >= kGridStoreMax) break;
    unique.push_back(std::move(pairs[i]));
  }
  const int replaced = store.MergeGridLocators(unique);
  box.Show(GridMergeMessage(store.Count() - before, replaced), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qbx
