// Reading a DX-cluster announcement ("DX de SPOTTER: 14025.0 CALL  comment  1234Z"), the
// mode a spot is taken as, and the keying speed a skimmer comment names. All pure text work:
// whatever a node sends, these never read past the line.
#pragma once

#include <string>
#include <string_view>

#include "ports/EntityInfo.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

// The outputs of one parse; each starts empty and stays so when the parse does not reach it.
struct SpotParse {
  std::string call;     // word 5, at most 19 bytes
  std::string mhz;      // "%.6f" MHz, the session's offset added
  std::string comment;  // at most 49 bytes
  std::string spotter;  // word 3, at most 31 bytes
};

// Lines longer than this are no spot.
constexpr std::size_t kMaxSpotLineLength = 4095;

// Reads a spot line of telnet session `session` (0-9). The line is changed: every ':' among
// its first 32 bytes becomes a blank. 1 when the line is a spot whose spotter passes the
// spotter filter ([TelnetSetting] FLIST), else 0. `lookup` may be null (every spotter then
// counts as of the own country).
int ParseSpotLine(std::string& line, const ClusterSettings& settings, int session, IEntityLookup* lookup,
                  SpotParse& out);

// The mode text of a spot: the first mode keyword found anywhere in the text, else the band
// plan's mode for the frequency (MHz text).
std::string SpotModeFromComment(const ClusterSettings& settings, std::string_view text, std::string_view mhz);

// The speed of "28 WPM", "28WPM" or "28   WPM" in the text (from its second byte on; its first
// 99 bytes); -1 when there is none.
int WpmFromSpotComment(std::string_view text);

}  // namespace qbx
