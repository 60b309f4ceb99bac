// The start-up's and shut-down's view side on the entry view: its state (mode, band, contest),
// its boxes and captions, its QSO list and its contest component. Reads and writes
// CEntryView::State() and CEntryView::Settings().
#pragma once

#include "view/ViewStartupServices.h"

namespace qbx {

class CEntryView;
class IContestService;
class IniStore;
struct ViewSettings;

class EntryViewStartupForm : public IViewStartupForm {
 public:
  // contest: the view's contest component (null: nothing is stored or filled). settings: the
  // settings the start-up has just read, which the view takes; null: the view reads the
  // settings file itself.
  EntryViewStartupForm(CEntryView& view, const IniStore& ini, IContestService* contest,
                       const ViewSettings* settings = nullptr)
      : view_(view), ini_(ini), contest_(contest), settings_(settings) {}

  BandCode CurrentBand() const override;
  void SetCurrentBand(BandCode band) override;
  ModeCode CurrentMode() const override;
  void SetCurrentMode(ModeCode mode) override;
  int CurrentContest() const override;
  void SetCurrentContest(int contest) override;

  void SetControlText(int ctl, const std::string& text) override;
  void ShowQsoListRows() override;
  void ReadViewSettings() override;
  void ResetTransientEntryState() override;
  void RefreshAllWindows() override;
  void SetSentExchange(int flag) override;
  void SaveSentExchangeForBand(BandCode band) override;
  void ResetNumberBox() override;
  void FocusCallBox() override;
  void FillOperatorCombo() override;
  // The direction arrow starts without a bearing.
  void ClearShownBearing() override;
  // The remark buttons show their texts as tooltips.
  void CreateTooltips(bool on, bool modeIsCw) override;

 private:
  CEntryView& view_;
  const IniStore& ini_;
  IContestService* contest_;
  const ViewSettings* settings_;
};

}  // namespace qbx
