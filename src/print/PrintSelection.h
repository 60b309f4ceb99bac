// The print-selection dialog (CPrSel) as the print path sees it: its controls as
// the operator leaves them, the button that ended it, and the data exchange that takes the
// control values into the job's values.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "settings/catalogue/ColorRef.h"

namespace qbx {

class IMessageBox;

// Buttons that end the dialog.
enum PrSelResult : int {
  kPrSelEnter = 1,         // Enter in a text or list box
  kPrSelCancel = 2,        // "印刷取消" or the close box
  kPrSelLogList = 302,     // "ログ印刷"
  kPrSelDupeList = 303,    // "デュプチェックリスト印刷"
  kPrSelLogSheet = 304,    // "JARL ログシート印刷"
  kPrSelSummary = 677,     // "JARL サマリーシート印刷"
};
inline constexpr int kPrSelFormColourButton = 1039;
inline constexpr int kPrSelDataColourButton = 1041;

// The seven font scales of the dialog, in the order of their keys under [Print].
inline constexpr std::array<const char*, 7> kPrintFontScaleKeys = {
    "MultiScale", "ModeScale", "ExchgScale", "CategoryScale", "CategoryCodeScale", "StateScale", "RemScale"};

// The dialog's values (its members).
struct PrSelValues {
  int utc = 0;                 // 305/306
  std::string header;          // 307, CP932, at most 60 bytes
  int xOffset = 8;             // 308, -200..200
  int yOffset = 7;             // 309, -200..200
  std::string printScale = "93";  // 613
  int paper = 0;               // 1565-1567: 0 new A4, 1 old A4, 2 old B5
  int scoreOnLastPage = 0;     // 910
  int timeRight = 1;           // 925
  std::array<std::string, 7> scales = {"100", "100", "100", "100", "100", "100", "100"};
  ColorRef formColour = 8421504;
  ColorRef dataColour = 0;
};

// The controls' contents: the offsets as typed.
struct PrSelControls {
  int utc = 0;
  std::string header;
  std::string xOffset, yOffset;
  std::string printScale;
  int paper = 0;
  int scoreOnLastPage = 0;
  int timeRight = 1;
  std::array<std::string, 7> scales;
};

PrSelControls ControlsOf(const PrSelValues& values);

// Takes the control values into `values` in control order; the first value out of range is
// reported ("-200 から 200 までの整数を入力してください。") and stops the exchange, so it and
// the values after it keep their previous contents. False when a value was refused.
bool TakePrSelControls(const PrSelControls& controls, PrSelValues& values, IMessageBox& box);

// What the dialog's own buttons reach while it stays open.
struct PrSelHooks {
  // A colour button (1039 form colour, 1041 data colour): the colour the swatch shows after it.
  std::function<ColorRef(int button, PrSelControls& controls)> chooseColour;
  // The limit button: the log-output limit by mode and band.
  std::function<void()> outputLimit;
};

class IPrintSelection {
 public:
  virtual ~IPrintSelection() = default;
  // Shows the dialog filled from `controls` with the two swatches; returns the ending button
  // (PrSelResult) and leaves the controls as the operator left them.
  virtual int Run(PrSelControls& controls, ColorRef formColour, ColorRef dataColour, PrSelHooks& hooks) = 0;
};

}  // namespace qbx
