// Cluster spot intake: a telnet line (or one the operator forces in) becomes an entry of the
// frequency list once the band and mode switches, the spotter filter and the call filters
// pass it, with the rig, antenna and report of its band and mode.
#pragma once

#include <functional>
#include <string>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "cluster/FreqListTable.h"
#include "cluster/SpotLine.h"
#include "ports/EntityInfo.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

// What intake reads and reaches outside itself; every member may be left empty.
struct SpotIntakeLinks {
  // The program's loaded settings ([TelnetSetting], [FreqModeTelnet], the decision ranges,
  // [RIGCTL] RIGF/ANTF/ONOFF, [MYLOC] CALL); intake only reads them.
  const ViewSettings* settings = nullptr;
  IEntityLookup* entities = nullptr;
  // 1 while the frequency-list window exists.
  std::function<int()> listOpen;
  // An earlier QSO with this call on the band and mode (the dupe search, current dupe mode
  // and contest, empty exchange, now).
  std::function<bool(const std::string&, BandCode, ModeCode)> workedBefore;
  // 1 when the contest carries no signal report.
  std::function<int()> noReportContest;
  // The spot into the frequency list.
  std::function<void(const FreqListSpot&)> addSpot;
  // The displayed range of band map `index` (0-15); false when that window does not exist.
  std::function<bool(int index, double& low, double& high)> bandMapRange;
  std::function<void(int index)> refreshBandMap;
};

constexpr int kBandMapWindowCount = 16;

class SpotIntake {
 public:
  // The links as the program has set them.
  const SpotIntakeLinks& Links() const { return links_; }
  SpotIntake() = default;
  explicit SpotIntake(SpotIntakeLinks links) : links_(std::move(links)) {}
  void SetLinks(SpotIntakeLinks links) { links_ = std::move(links); }

  // The telnet path calls it with force 0 and rig 1; the output box's popup with force 1 and
  // the chosen rig (1 or 2). Any other force does nothing.
  void TakeSpotLine(const std::string& line, int force, int rig, int session);

  // The parse and mode decision on the loaded settings (the telnet-line click uses them too).
  int ParseSpotLine(std::string& line, int session, SpotParse& out) const;
  std::string SpotModeFromComment(std::string_view text, std::string_view mhz) const;

  // 1 when the band of the frequency and the mode are both switched on in [FreqModeTelnet].
  int IsSpotBandModeEnabled(std::string_view mhz, std::string_view mode) const;
  // 1 when the spotted call passes the own-call, worked-before, Japanese-area and continent
  // filters of [TelnetSetting].
  int PassesSpotCallFilter(const std::string& call, BandCode band, ModeCode mode) const;

  // A call the modem's decoders found calling CQ becomes a spot at `mhz` (force 0 through the
  // RTTY switches and the call filters, 1 without them; another force adds nothing). Nothing
  // while the list window is closed, rig control is off or the frequency is 0.1 MHz or less.
  void AddDecodedRttySpot(const std::string& call, const std::string& mode, double mhz, int force);

 private:
  const ClusterSettings& Cluster() const;
  void RefreshBandMapsHolding(double mhz);

  SpotIntakeLinks links_;
};

// The mode the rig and antenna tables are kept by: the keyboard and digital modes other than
// RTTY itself count as RTTY; CW, SSB, FM, AM, ATV, SSTV, D-STAR and C4FM stay.
ModeCode FoldSpotModeForTables(ModeCode mode);

}  // namespace qbx
