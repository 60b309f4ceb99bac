// The six analysis windows without Qt: what each one is (caption, refresh message, menu, text
// and CSV forms), what a window needs of the program (IAnalysisHost), the rebuild of its table
// and its toggles.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/BandCode.h"
#include "app/MenuCommandIds.h"
#include "app/QsoList.h"
#include "platform/WindowServices.h"
#include "tools/AnalysisGrid.h"

namespace qbx {

class IEntityLookup;
class IniStore;

// In the order the program reopens them.
enum class AnalysisKind { kBand, kArea, kContinent, kCross, kMulti, kGetMulti };
inline constexpr std::array<AnalysisKind, 6> kAnalysisKinds{AnalysisKind::kBand,  AnalysisKind::kArea,
                                                             AnalysisKind::kContinent, AnalysisKind::kCross,
                                                             AnalysisKind::kMulti, AnalysisKind::kGetMulti};

// Commands of the windows' pop-up menu and of the view.
inline constexpr int kCmdAnalysisFont = 33081;
inline constexpr int kCmdAnalysisRecalc = 33078;
inline constexpr int kCmdAnalysisCopyText = 33079;
inline constexpr int kCmdAnalysisCopyImage = 33080;
inline constexpr int kCmdAnalysisFreq = 33084;
inline constexpr int kCmdAnalysisCsv = 33091;
inline constexpr int kCmdAnalysisAreaJa = 33096;
inline constexpr int kCmdAnalysisDupeCount = 33098;

// The window id the refresh messages are posted to (the message names the window).
inline constexpr int kAnalysisWindow = 0x414E;

struct AnalysisWindowInfo {
  AnalysisKind kind;
  int dialog;            // the dialog's number
  int openCommand;       // the view's opener
  const char* caption;   // UTF-8
  const char* prefix;    // settings prefix and [Window] key
  unsigned refreshMessage;
  GridTextForm text;
  bool csvTrailingComma;
  const char* csvError;  // UTF-8, the box when the CSV file cannot be created
  bool freqItem, areaJaItem, dupeItem;  // menu items 4, 6 and 7 enabled
};
const AnalysisWindowInfo& AnalysisInfo(AnalysisKind kind);
// The kind whose refresh message this is.
std::optional<AnalysisKind> AnalysisKindOfMessage(unsigned message);

// What the windows read of the program and the one thing they post.
class IAnalysisHost {
 public:
  virtual ~IAnalysisHost() = default;
  virtual const QsoList& Log() const = 0;
  virtual IniStore& Ini() = 0;
  // AnalysisAreaJaFlag: 7K-7N calls count as area 1.
  virtual bool AreaJaFlag() const = 0;
  virtual void SetAreaJaFlag(bool on) = 0;
  virtual BandCode CurrentBand() const = 0;
  virtual bool Show18() const = 0;
  virtual int ContestNumber() const = 0;
  virtual IEntityLookup& Entities() = 0;
  // A multiplier list file's text; nullopt after the warning when it cannot be read.
  virtual std::optional<std::string> ReadList(std::string_view fileName) = 0;
  // The log sheet (heading and one line per QSO, all switches off), in memory.
  virtual std::string LogSheetText() = 0;
  // Posts the window's refresh message when the window is open; nothing otherwise.
  virtual void PostRefresh(AnalysisKind kind) = 0;
};

// A fresh count and the table it shows; the title is the caption of the area and continent
// windows (with the chosen band), the fixed title of the others.
AnalysisGrid BuildAnalysisGrid(AnalysisKind kind, IAnalysisHost& host);
// The caption the window shows (the area and continent captions follow their band choice).
std::string AnalysisCaption(AnalysisKind kind, IAnalysisHost& host);

// The clipboard text and the CSV text of a table.
std::string AnalysisText(AnalysisKind kind, const AnalysisGrid& grid);
std::string AnalysisCsv(AnalysisKind kind, const AnalysisGrid& grid);

// The dupe toggle: [Settings] AnalysysDupeCount 1 -> 0, anything else -> 1; the caller rebuilds
// its own window; the other windows that follow the dupe rule are told.
void ToggleAnalysisDupeCount(AnalysisKind from, IAnalysisHost& host);
// The 7K-7N toggle: flag and [Settings] AnalysysAreaJA; the other window that counts areas is
// told (area <-> band cross).
void ToggleAnalysisAreaJa(AnalysisKind from, IAnalysisHost& host);
// The frequency key of the area or continent window ("" for the others).
const char* AnalysisFreqKey(AnalysisKind kind);

// The frequency choice's radio group: 25 buttons (0 "全周波数", 1 "現選択周波数に従う", then the band codes
// 0-22). The checked button of a key value (none for a value outside 0-24).
std::optional<int> FreqDialogCheckedButton(int keyValue);
// The value OK stores: the checked button, -1 when none is checked.
int FreqDialogResult(std::optional<int> checked);
// The buttons' texts (UTF-8) in group order.
const std::array<const char*, 25>& FreqDialogTexts();

}  // namespace qbx
