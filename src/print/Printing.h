// The print path of the entry view: the preparation with the print-selection dialog, the
// beginning of printing (units and fonts from the device), one page at a time by print kind,
// and the two print-font commands. The print loop itself (printer, preview, PDF) belongs to
// the window side, which calls these in order. Reads the document's log, the entry form's
// contest number and the view's 1.8 MHz flag.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/QsoList.h"
#include "print/JarlSheetLines.h"
#include "print/JarlSheetPrepare.h"
#include "print/PrintCanvas.h"
#include "print/PrintJob.h"
#include "print/PrintSelection.h"
#include "ports/IPrinting.h"

namespace qbx {

class IClock;
class IMessageBox;
class IniStore;
class SummarySheet;

// The system's choosers the print path asks, behind an interface so that tests script them.
class IPrintChoosers {
 public:
  virtual ~IPrintChoosers() = default;
  // The colour dialog with the current colour and the 16 custom colours; nullopt on cancel.
  virtual std::optional<ColorRef> ChooseColour(ColorRef current, const std::array<ColorRef, 16>& custom) = 0;
  // The font dialog with a face and a size in points; the choice in points, nullopt on cancel.
  virtual std::optional<PrintFont> ChooseFont(const PrintFont& initial) = 0;
  // "モード選択": IDOK for phone, IDCANCEL for CW.
  virtual int AskPhoneOrCw() = 0;
};

// The print information of one job.
struct PrintInfo {
  bool preview = false;
  int maxPage = 1;
  bool noPrompt = false;  // print to the chosen printer without the system's print dialog
};

struct PrintingContext {
  IniStore& ini;
  IMessageBox& box;
  const IClock& clock;
  IPrintSelection& selection;
  IPrintChoosers& choosers;
  std::function<const QsoList&()> log;
  std::function<int()> contest;
  std::function<bool()> show18;
  // The overseas check shared with the exports: 0 at most once a run.
  std::function<int(int contest)> myLocationIsJapan;
  std::string programFolder;
  std::function<void()> outputLimit;  // the log-output limit dialog by mode and band
  // The log sheet's header dialog and band picker (null: the log sheet is not offered) and
  // the scoring the sheet's lines ask (null: none).
  IJarlSheetDialogs* jarlDialogs = nullptr;
  std::function<ILogSheetScoring*()> sheetScoring{};
  // After the log sheet's lines were scored: the current band recounted, as the lines' walk
  // registered the multipliers of the sheet's band (null: nothing).
  std::function<void()> afterSheetWalk{};
};

class Printing : public IPrinting {
 public:
  explicit Printing(PrintingContext context);

  // CEntryView::OnPreparePrinting: true to print, false to abandon the job.
  bool OnPreparePrinting(PrintInfo& info);
  // CEntryView::OnBeginPrinting: units, device offsets, the two fonts, the list's order.
  void OnBeginPrinting(const PrintCanvas& canvas);
  // CEntryView::OnPrint: page 1 .. PageCount().
  void OnPrint(PrintCanvas& canvas, int page);
  // CEntryView::OnEndPrinting: nothing; the fonts stay.
  void OnEndPrinting() {}
  // The menu commands "印刷書体(データ)" and "印刷書体(様式)".
  void OnPrintFontData() { OnPrintFont(true); }
  void OnPrintFontForm() { OnPrintFont(false); }

  // The summary sheet's form and passes (print kind 3); without it that kind is abandoned.
  void SetSummarySheet(SummarySheet* sheet) { summary_ = sheet; }
  // The links the printing was given, and the print dialog's buttons as the dialog gets them.
  const PrintingContext& Context() const { return c_; }
  PrSelHooks SelectionHooks();

  int PageCount() const { return pageCount_; }
  PrintJobState& Job() { return job_; }
  PrintViewState& View() { return view_; }
  const PrintFont& DataPrintFont() const { return dataFont_; }
  const PrintFont& FormPrintFont() const { return formFont_; }

 private:
  // A colour button of the print-selection dialog; the swatch's colour after it.
  ColorRef OnColourButton(int button, PrSelControls& controls);
  void OnPrintFont(bool data);
  std::string ComposedHeader();
  void PrintJarlSheetPage(PrintCanvas& canvas, int page, ColorRef formColour, ColorRef dataColour);

  PrintingContext c_;
  PrintJobState job_;
  PrintViewState view_;
  PrintFont dataFont_;
  PrintFont formFont_;
  PrSelValues values_;
  int pageCount_ = 1;
  std::vector<const CQsoData*> rows_;
  std::string composedContestName_;  // the contest's own name when the header was composed from it
  JarlSheetRun jarlRun_;             // the log sheet's lines and counters, once per job
  SummarySheet* summary_ = nullptr;
};

}  // namespace qbx
