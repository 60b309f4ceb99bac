// What the partial-check window shows, without the window: its columns and their width keys,
// its title, the colours of each row by its mark, its popup menu with the marks and enabled
// states of the moment, and the rows with the selection (the window as the partial check
// sees it). The Qt window draws from these; tests read them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dupe/PartialCheck.h"
#include "settings/catalogue/ColorRef.h"

namespace qbx {

class IniStore;

inline constexpr int kPartialColumnCount = 7;

struct PartialColumn {
  const char* title;  // "Dupe", "Call" ...
  const char* key;    // its width key in [PColumn]
  int defaultWidth;
};
const std::array<PartialColumn, kPartialColumnCount>& PartialColumns();
using PartialColumnWidths = std::array<int, kPartialColumnCount>;
PartialColumnWidths ReadPartialColumnWidths(const IniStore& ini);
void WritePartialColumnWidths(IniStore& ini, const PartialColumnWidths& widths);

// The title: the database count with thousands separators, "局 " and the file name (UTF-8).
std::string PartialWindowTitle(std::size_t count, const std::string& fileName);

// The window's colours as the settings give them.
struct PartialWindowColours {
  ColorRef windowText = kSystemWindowTextColour;
  ColorRef window = kSystemWindowColour;  // the list background ([QSOWinColor] System / Dialog)
  ColorRef chr = MakeColorRef(255, 0, 0);
  ColorRef back = MakeColorRef(255, 255, 0);
  ColorRef charOBand = kSystemWindowTextColour;
  ColorRef backOBand = 0xB3FFB3;
  ColorRef charSimilar = 0xFA0000;
  ColorRef pckBack = 0xFF9933;
  bool user = false;  // [PartColor] User: the selected row on PckBack
  static PartialWindowColours Read(const IniStore& ini);
};

struct PartialRowColour {
  ColorRef text = 0;
  ColorRef back = 0;
  bool systemSelection = false;  // drawn in the system's selection colours instead
  bool operator==(const PartialRowColour&) const = default;
};
PartialRowColour PartialRowColourOf(const std::string& mark, bool selected, const PartialWindowColours& c);

// The partial-check window's right-click menu.
namespace partial_popup {
inline constexpr int kFileLoad = 33114;        // "ファイル読込"
inline constexpr int kFileAdd = 33115;         // "ファイル追加"
inline constexpr int kJaOnly = 33165;          // "JAのみ"
inline constexpr int kDxOnly = 33166;          // "DXのみ"
inline constexpr int kAll = 33169;             // "全局(JA+DX)"
inline constexpr int kDeleteDupes = 33304;     // "重複CALL,マルチ,備考を削除"
inline constexpr int kMergeDupes = 33400;      // "重複CALL削除(マルチ,備考を残す)"
inline constexpr int kDeletePortables = 33398; // "移動局を削除 (全て移動の時1件残す)"
inline constexpr int kQsoOnly = 33170;         // "参加中QSO済データのみ"
inline constexpr int kPckAndQso = 33172;       // "読込PCKファイル+参加中QSO済データ"
inline constexpr int kHeader = 33389;          // "ヘッダ表示"
inline constexpr int kDispSimilar = 33392;     // "1文字違い局を表示する"
inline constexpr int kDispSimilarQso = 33415;  // "1文字違いのQSO済み局を色分け表示"
inline constexpr int kFont = 33113;            // "ﾌｫﾝﾄ変更"
inline constexpr int kColour = 33117;          // "文字色変更"
}  // namespace partial_popup

struct PartialMenuState {
  int filterMode = 0;  // the view's PartialFilterMode: 0 all, 1 JA, 2 DX
  bool qsoOnly = false;
  bool header = true;
  bool dispSimilar = true;
  bool dispSimilarQso = false;
};

struct PartialMenuItem {
  int position = 0;
  int command = 0;       // 0 for a separator
  std::string text;      // UTF-8
  bool enabled = true;
  bool checked = false;
};
std::vector<PartialMenuItem> PartialPopupMenu(const PartialMenuState& state);

// What the popup commands reach.
struct PartialPopupLinks {
  std::function<void(int)> viewCommand;  // load, add, filters, clean-ups (each searches)
  std::function<PartialMenuState()> state;
  std::function<void(bool)> setQsoOnly, setDispSimilar, setDispSimilarQso, setHeader;
  std::function<void()> search;
  std::function<void()> font, colours;
};
// Carries out one popup command; false for another number.
bool RunPartialPopupCommand(int command, const PartialPopupLinks& links);

// The window's view of the list, told when its contents change.
class IPartialListView {
 public:
  virtual ~IPartialListView() = default;
  virtual void RowsChanged() = 0;
  virtual void SelectionChanged() = 0;
  virtual void TitleChanged() = 0;
  virtual void FitColumns() = 0;
};

// The partial-check window as the partial check reaches it: the rows and the selection live
// here; the window on screen (when there is one) attaches itself and draws them.
class PartialWindowState : public IPartialWindow {
 public:
  // open: makes and shows a window (which attaches itself); count: the database's size.
  PartialWindowState(std::function<void()> open, std::function<std::size_t()> count)
      : open_(std::move(open)), count_(std::move(count)) {}

  void Recreate(const std::string& fileName) override;
  bool Exists() const override { return view_ != nullptr; }
  void SetRows(std::vector<PartialRow> rows) override;
  const std::vector<PartialRow>& Rows() const override { return rows_; }
  int SelectedRow() const override { return selected_; }
  void SelectRow(int row) override;
  void SetFileName(const std::string& fileName) override;
  void AppendRow(PartialRow row) override;
  void FitColumnWidths() override;

  const std::string& FileName() const { return fileName_; }
  std::string Title() const { return PartialWindowTitle(count_ ? count_() : 0, fileName_); }
  // The window on screen comes and goes; a window detaches only itself.
  void Attach(IPartialListView* view) { view_ = view; }
  void Detach(IPartialListView* view) {
    if (view_ == view) view_ = nullptr;
  }
  // The operator picked a row in the window (no message back to the window).
  void PickRow(int row) { selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1; }

 private:
  std::function<void()> open_;
  std::function<std::size_t()> count_;
  IPartialListView* view_ = nullptr;
  std::vector<PartialRow> rows_;
  int selected_ = -1;
  std::string fileName_;
};

}  // namespace qbx
