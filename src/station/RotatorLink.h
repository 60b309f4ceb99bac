// The one-way link to the rotator controller (window class "RotatorQQQ", up to two running):
// the bearing and distance of the station being worked, the map cleared, and the log's QSOs
// plotted as points (colour, bearing, distance, label) from the grid-locator store or from the
// JCC/JCG grid file. Every text is a short ASCII message; the controller reads nothing back.
//
// Threads: the GUI thread only. The controller windows are looked up afresh for every group
// of messages, the colour texts read from the settings for every plot.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/QsoList.h"

namespace qbx {

class ICompanionWindow;
class IMessageBox;
class IniStore;
class RotctldLink;
class StationGeography;

inline constexpr const char* kRotatorWindowClass = "RotatorQQQ";
inline constexpr std::size_t kRotatorLabelMax = 16;

// The messages: R turn to a bearing, D the distance in tenths of a km (truncated), C clear the
// map; a point is I colour, K bearing, L distance in tenths, J label (its last message); P
// ends a plot run.
std::string RotatorTurnText(std::uint32_t bearing);
std::string RotatorDistanceText(double distanceKm);
std::string RotatorClearText();
std::string RotatorColourText(int colour);
std::string RotatorPointBearingText(std::uint32_t bearing);
std::string RotatorPointDistanceText(double distanceKm);
// "J:" and the label cut to 16 bytes (never inside a double-byte character).
std::string RotatorLabelText(std::string_view label);
std::string RotatorPlotEndText();

// The four colour texts of the settings ([Rotator] ColorTest1-4, defaults "text1"-"text4"),
// and their write-back in the order 1 to 4, each cut to 49 bytes.
using RotatorColourTexts = std::array<std::string, 4>;
inline constexpr std::size_t kRotatorColourTextMax = 49;
RotatorColourTexts ReadRotatorColourTexts(const IniStore& ini);
void WriteRotatorColourTexts(IniStore& ini, const RotatorColourTexts& texts);

// The colour of a QSO's remarks: the lowest i (1-4) whose text first occurs in the remarks
// after their first character; 0 when none (an empty text never counts).
int RotatorColourIndex(const RotatorColourTexts& texts, std::string_view remarks);
// The same with the texts of the settings.
int RotatorColourIndex(const IniStore& ini, std::string_view remarks);

class RotatorLink {
 public:
  // windows: the transport to the controllers (the program's own is the TCP one, on the ports
  // of [Rotator] ControllerPort / ControllerPort2).
  RotatorLink(ICompanionWindow& windows, IniStore& ini, IMessageBox& box, StationGeography& geography)
      : windows_(&windows), ini_(ini), box_(box), geography_(geography) {}

  // The transport every message goes through; another back end (a rotator daemon) takes its
  // place here. It outlives the link.
  void SetTransport(ICompanionWindow& windows) { windows_ = &windows; }
  ICompanionWindow& Transport() const { return *windows_; }
  // Hamlib's rotator daemon (null: none). With one, the bearing turns the rotator through it
  // instead of "R:" to the controllers; the map messages still go to the controllers where
  // they run, and are dropped without a warning where none does.
  void SetDaemon(RotctldLink* daemon) { daemon_ = daemon; }
  RotctldLink* Daemon() const { return daemon_; }

  // R and D to the first controller, then to the second (the daemon turns the rotator in
  // R's place); nothing for a bearing above 359.
  void SendRotatorBearing(std::uint32_t bearing, double distanceKm);
  // "C:" to the first and the second controller, where they run.
  void ClearRotatorMap();
  // The locator of a QSO for the map: the call's own locator in the store, else its entity's
  // reference locator; empty to leave the QSO off the map.
  using QsoLocator = std::function<std::string(const CQsoData&)>;
  // One point per QSO with a usable locator, then "P:", to the first controller only.
  void PlotRotatorMapFromGl(const QsoList& log, const QsoLocator& locatorOf);
  // One point per QSO whose received number the program folder's GL_JCCJCG.txt knows (the
  // number as label when asked), then "P:", to the first controller only.
  void PlotRotatorMapFromJccFile(const QsoList& log, const std::string& programFolder, bool withLabels);

 private:
  bool ControllerRunning();
  void Warn(const char* utf8Text);
  // The point's four messages when the locator gives a bearing.
  void SendPoint(const CQsoData& qso, const RotatorColourTexts& colours, std::string locator, std::string_view label);

  ICompanionWindow* windows_;
  RotctldLink* daemon_ = nullptr;
  IniStore& ini_;
  IMessageBox& box_;
  StationGeography& geography_;
};

}  // namespace qbx
