/*
 * Connects the frequency list to the rest of the program: the view, the log, the scoring rules,
 * the band maps and spotting. WireFreqList hands the list its callbacks, then its settings, then
 * the links for incoming spots; StartFreqList and SaveFreqList are the steps at rig start-up and
 * shut-down. The list reaches the band maps through the program's events, so neither side needs to
 * know the other. The callbacks hold references, so the objects passed in must outlive their use
 * by the list.
 */
#include "program/wiring/ClusterWiring.h"

#include "cluster/FreqListComponent.h"
#include "cluster/FreqListSettingsRead.h"
#include "cluster/SpotExchangeGuess.h"
#include "dupe/EntityLookup.h"
#include "platform/Clock.h"
#include "ports/ActiveRig.h"
#include "view/EntryView.h"
#include "view/LogEdit.h"
#include "view/ui/EntryForm.h"
#include "view/ViewTimers.h"
#include "cluster/BandMapWindows.h"
#include "program/wiring/ProgramParts.h"
#include "scoring/ScoringComponent.h"
#include "windows/ChildWindows.h"

namespace qbx {

// The clock is captured by reference and must outlive the list. The list begins with default
// settings, which stand until ReadFreqListSettingsInto replaces them.
std::unique_ptr<FreqListComponent> MakeFreqList(const IClock& clock) {
  return std::make_unique<FreqListComponent>([&clock] { return clock.NowUtc(); }, FreqListSettings{});
}

void WireFreqList(ProgramParts& p, FreqListComponent& list, AltCqSwitch* altCq, ScoringComponent& scoring,
                  IEntityLookup& entities) {
  // Used without a check, so the view must already exist.
  CEntryView& view = *p.view;
  FreqListLinks links;
  links.cache = &p.dupe.Cache();
  links.log = [&p] { return &p.documentLog.Log(); };
  links.scoring = &scoring;
  links.multiplierMarks = [&p] { return p.settings.entry.currentData.QsoWindowMulFlag; };
  links.sentExchange = [&view] { return view.Sending().SentExchange(); };
  links.rigControlOn = [&view] { return view.State().rigControl == 1; };
  links.refreshAllWindows = [&view] { view.RefreshAllWindows(); };
  // Map numbers start at 0, so -1 names no single map; the spot intake below passes a real number
  // to the same event.
  links.refreshBandMaps = [&p] { p.events.bandMapsChanged(-1); };
  links.reloadBandMaps = [&p] { p.events.bandMapRangesReload(); };
  links.rigFrequencyChanged = [&p](double mhz) { p.events.rigFrequencyMoved(mhz); };
  // The view holds the CQ frequency; the list reads and writes it through this pair of links.
  links.cqFrequency = [&view] { return view.Running().CqFrequency(); };
  links.setCqFrequency = [&view](double mhz) { view.Running().SetCqFrequency(mhz); };
  links.altCq = altCq;
  links.guessExchange = [&p, &view](const std::string& call, std::string& exchange, ModeCode mode, BandCode band) {
    // Filled anew for each guess, so a change of contest or serial mode applies from the next spot
    // on.
    SpotExchangeSettings s;
    s.contest = view.State().contest;
    s.serialMode = view.State().serialMode;
    s.getMynumMode = view.Settings().getMynumMode;
    s.multiplierMarks = view.Settings().qsoWindowMulFlag;
    s.wwZoneAuto = view.Settings().wwZoneAuto;
    GuessSpotExchange(s, p.contest, call, exchange, mode, band);
  };
  links.listOpen = [&p] { return p.windows && p.windows->HasWindow(ChildWindowId::kFreqList) ? 1 : 0; };
  links.box = &p.box;
  links.take = [&view](const SpotTake& t) { view.Takes().TakeSpot(t); };
  links.rowCall = [&view](const SpotTake& t) { view.Takes().TakeRowCall(t); };
  links.focusCallBox = [&view] { view.FocusCallBox(); };
  list.SetLinks(std::move(links));
  // Returns whatever prefix the lookup leaves in info; the lookup's own result isn't examined.
  view.Takes().SetEntityPrefixLookup([&entities](const std::string& call) {
    EntityInfo info;
    entities.LookupEntity(call, 0, info);
    return info.prefix;
  });
  WireSpotCommand(p, list);
  ReadFreqListSettingsInto(p, list);

  // Spot intake reads the program's loaded settings; the settings dialogs update them.
  SpotIntakeLinks intake;
  intake.settings = &p.settings;
  intake.entities = &entities;
  // The spot's call, band and mode are combined with the view's present contest and dupe mode, so
  // the same spot can count as worked under one setting and as new under another.
  intake.workedBefore = [&p, &view](const std::string& call, BandCode band, ModeCode mode) {
    const DupeLookup q{call, band, view.State().dupeMode, mode, view.State().contest, {}, p.clock.NowUtc()};
    return p.dupe.FindQso(q).has_value();
  };
  intake.noReportContest = [&p] { return p.contest.IsNoReportContest(); };
  // A spot strictly inside a band map's range refreshes that window.
  intake.bandMapRange = [&p](int n, double& low, double& high) { return p.events.bandMapRange(n, low, high); };
  intake.refreshBandMap = [&p](int n) { p.events.bandMapsChanged(n); };
  list.SetIntakeLinks(std::move(intake));
}

void WireSpotCommand(ProgramParts& p, FreqListComponent& list) {
  SpotCommandLinks links;
  // The Main telnet window's input line is set by the telnet wiring (SetMainTelnetInput).
  links.firstSelectedQso = [&p] { return p.form ? p.form->FirstSelectedQsoNumber() : 0; };
  links.qsoCallAndRemarks = [&p](int number, std::string& call, std::string& remarks) {
    const std::optional<QsoPos> pos = QsoAtNumber(p.documentLog.Log(), number);
    // A number that isn't in the log returns false and leaves call and remarks untouched, so the
    // caller must test the result before using them.
    if (!pos) return false;
    call = (*pos)->GetCall();
    remarks = (*pos)->GetRemarks();
    return true;
  };
  links.warn = [&p](const std::string& text) { p.box.Show(text, "Quelbrix", MB_OK | MB_ICONEXCLAMATION); };
  links.focusCallBox = [&p] {
    if (p.view) p.view->FocusCallBox();
  };
  list.Spotting().SetLinks(std::move(links));
}

void ReadFreqListSettingsInto(ProgramParts& p, FreqListComponent& list) {
  // Takes both the loaded settings and the settings file, so changes to either count from the next
  // call.
  list.SetSettings(ReadFreqListSettings(p.settings, p.ini));
}

void StartFreqList(ProgramParts& p, FreqListComponent& list, const ActiveRig& activeRig) {
  // With ONOFF at any value but 1, nothing is started: no settings are read, no list is loaded and
  // neither timer runs.
  if (p.settings.station.rigctl.ONOFF != 1) return;
  // Read before StartList, so the list starts with the current settings and not with those of the
  // first wiring.
  ReadFreqListSettingsInto(p, list);
  list.StartList(activeRig.Get(), p.folder);
  p.timers.SetTimer(kTimerFreqListExpire, 110000);
  p.timers.SetTimer(kTimerFreqListAge, 59000);
}

// Uses the same folder as StartList, so the next start finds what was saved.
void SaveFreqList(ProgramParts& p, FreqListComponent& list) { list.SaveList(p.folder); }

}  // namespace qbx
