/*
 * Replays the requests of a contest selection as calls on the host, in list order. Each request
 * becomes one call, except the band plan, which may need a second. Nothing is reordered or merged,
 * so the sequence built by the selection is the one the windows see.
 */
#include "contest/ContestSelectHost.h"

namespace qbx {

void ApplyContestRequests(const std::vector<ContestRequest>& requests,
                          IContestSelectionHost& host) {
  for (const ContestRequest& r : requests) {
    // Converted for every kind but used just by the band kinds; elsewhere a holds a mode, a flag
    // or a contest number.
    const auto band = static_cast<BandCode>(r.a);
    // There is no default, so a kind added to the enum without a case here would be dropped at run
    // time.
    switch (r.kind) {
      case ContestRequestKind::kShowContestName: host.ShowContestName(r.text); break;
      case ContestRequestKind::kRecalcBandPoints:
        host.RecalcBandPoints(band, static_cast<ModeCode>(r.b));
        break;
      case ContestRequestKind::kMultiCaptionDispatch: host.MultiCaptionDispatch(band); break;
      case ContestRequestKind::kRefreshAllWindows: host.RefreshAllWindows(); break;
      case ContestRequestKind::kFocusCallBox: host.FocusCallBox(); break;
      case ContestRequestKind::kClearBearing: host.ClearBearing(); break;
      case ContestRequestKind::kShowBand: host.ShowBandText(band); break;
      case ContestRequestKind::kChangeMode:
        host.ChangeMode(static_cast<ModeCode>(r.a), static_cast<ModeCode>(r.b));
        break;
      case ContestRequestKind::kShowModeText: host.ShowModeText(); break;
      case ContestRequestKind::kSetSentExchange: host.SetSentExchange(r.a); break;
      case ContestRequestKind::kSetSentBox: host.SetSentBoxText(r.text); break;
      case ContestRequestKind::kSetReceivedBox: host.SetReceivedBoxText(r.text); break;
      case ContestRequestKind::kResetMultiNameTable: host.ResetMultiNameTable(); break;
      case ContestRequestKind::kReopenMultiWindows: host.ReopenMultiWindows(); break;
      case ContestRequestKind::kSetupOtherBandMultiWindow: host.SetupOtherBandMultiWindow(); break;
      case ContestRequestKind::kFillQsoList: host.FillQsoList(); break;
      case ContestRequestKind::kLoadCwMessageFile: host.LoadCwMessageFile(); break;
      // The contest's linked plan comes first. When it gives 0, the general plan follows: a = 1
      // loads the DX plan, any other value the JA plan.
      case ContestRequestKind::kLoadBandPlan:
        if (host.LoadContestBandPlan() == 0) {
          if (r.a == 1) {
            host.LoadDxBandPlan();
          } else {
            host.LoadJaBandPlan();
          }
        }
        break;
      case ContestRequestKind::kEnableRttyQtcButtons: host.EnableRttyQtcButtons(r.a); break;
      case ContestRequestKind::kRebuildMultiplierLists: host.RebuildMultiplierLists(); break;
      case ContestRequestKind::kUpdateSpotWorkedStatus: host.UpdateSpotWorkedStatus(); break;
      case ContestRequestKind::kRebuildFreqList: host.RebuildFreqList(); break;
      case ContestRequestKind::kRedrawScoreAndGraphWindows:
        host.RedrawScoreAndGraphWindows();
        break;
      case ContestRequestKind::kRepaintView: host.RepaintView(); break;
    }
  }
}

}  // namespace qbx
