/*
 * Sends bearings, distances and map points to the rotator windows as short tagged texts, one value
 * a message. A turn goes to up to two windows, and an attached daemon takes over the turning
 * itself. Map points go to the first window only. Both plots read the colour texts once, find a
 * locator for each QSO, send its point through SendPoint and finish with an end message. They
 * differ in where the locator comes from: a callback, or the grid file searched by the received
 * number.
 */
#include "station/RotatorLink.h"

#include <optional>
#include <unordered_map>

#include "app/AppStartup.h"
#include "contest/ExchangeText.h"
#include "platform/CompanionWindow.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"
#include "station/JccGridFile.h"
#include "station/RotctldLink.h"
#include "station/StationGeography.h"

namespace qbx {
namespace {

constexpr std::uint32_t kMaxBearing = 359;
constexpr std::size_t kReceivedMax = 29;

// A distance in tenths of a kilometre, truncated toward zero.
long long Tenths(double distanceKm) { return static_cast<long long>(distanceKm * 10); }

}  // namespace

std::string RotatorTurnText(std::uint32_t bearing) { return "R:" + std::to_string(bearing); }
// Digits past the tenth are cut, not rounded: 12.39 km gives "D:123".
std::string RotatorDistanceText(double distanceKm) { return "D:" + std::to_string(Tenths(distanceKm)); }
std::string RotatorClearText() { return "C:"; }
std::string RotatorColourText(int colour) { return "I:" + std::to_string(colour); }
std::string RotatorPointBearingText(std::uint32_t bearing) { return "K:" + std::to_string(bearing); }
std::string RotatorPointDistanceText(double distanceKm) { return "L:" + std::to_string(Tenths(distanceKm)); }
std::string RotatorLabelText(std::string_view label) { return "J:" + CutCp932(label, kRotatorLabelMax); }
std::string RotatorPlotEndText() { return "P:"; }

// The lowest slot that matches wins, wherever its text stands in the remarks. The result is the
// slot number counted from 1, or 0 for no match.
int RotatorColourIndex(const RotatorColourTexts& texts, std::string_view remarks) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].empty()) continue;
    const std::size_t at = remarks.find(texts[i]);
    if (at != std::string_view::npos && at >= 1) return static_cast<int>(i) + 1;
  }
  return 0;
}

int RotatorColourIndex(const IniStore& ini, std::string_view remarks) {
  return RotatorColourIndex(ReadRotatorColourTexts(ini), remarks);
}

RotatorColourTexts ReadRotatorColourTexts(const IniStore& ini) {
  RotatorColourTexts texts;
  // ColorTest1 goes to slot 0, so the number RotatorColourIndex returns is also the digit of the
  // matching key.
  for (int i = 1; i <= 4; ++i)
    texts[static_cast<std::size_t>(i - 1)] = ReadTextSetting(ini, "Rotator", "ColorTest" + std::to_string(i));
  return texts;
}

void WriteRotatorColourTexts(IniStore& ini, const RotatorColourTexts& texts) {
  IniStore::Batch batch(ini);
  for (int i = 1; i <= 4; ++i)
    WriteTextSetting(ini, "Rotator", "ColorTest" + std::to_string(i),
                     CutCp932(texts[static_cast<std::size_t>(i - 1)], kRotatorColourTextMax));
}

void RotatorLink::SendRotatorBearing(std::uint32_t bearing, double distanceKm) {
  // A bearing above 359 stops the distance too. A -1 converted to this unsigned type becomes
  // 4294967295 and ends here.
  if (bearing > kMaxBearing) return;
  const std::string turn = RotatorTurnText(bearing), distance = RotatorDistanceText(distanceKm);
  if (daemon_ != nullptr) daemon_->Turn(bearing);
  for (int index = 0; index < 2; ++index) {
    if (!windows_->Exists(kRotatorWindowClass, index)) continue;
    // With a daemon the windows get the distance only, so the same turn is not ordered twice.
    if (daemon_ == nullptr) windows_->Send(kRotatorWindowClass, index, turn);
    windows_->Send(kRotatorWindowClass, index, distance);
  }
}

void RotatorLink::ClearRotatorMap() {
  for (int index = 0; index < 2; ++index) windows_->Send(kRotatorWindowClass, index, RotatorClearText());
}

bool RotatorLink::ControllerRunning() {
  // Only window 0 is looked for, because the points and the end message go to that one alone.
  if (windows_->Exists(kRotatorWindowClass, 0)) return true;
  if (daemon_ != nullptr) return false;  // the daemon turns the rotator; no map to draw on
  Warn("Rotator Controllerが起動していません");
  return false;
}

void RotatorLink::Warn(const char* utf8Text) { box_.Show(J(utf8Text), kAppCaption, MB_OK | MB_ICONEXCLAMATION); }

void RotatorLink::SendPoint(const CQsoData& qso, const RotatorColourTexts& colours, std::string locator,
                            std::string_view label) {
  std::uint32_t bearing = kNoBearing;
  double distance = -1.0;
  geography_.GridBearingDistance(locator, bearing, distance);
  // Checked before the first message, so a point goes out as all four messages or not at all.
  if (bearing > kMaxBearing) return;
  windows_->Send(kRotatorWindowClass, 0, RotatorColourText(RotatorColourIndex(colours, qso.GetRemarks())));
  windows_->Send(kRotatorWindowClass, 0, RotatorPointBearingText(bearing));
  windows_->Send(kRotatorWindowClass, 0, RotatorPointDistanceText(distance));
  windows_->Send(kRotatorWindowClass, 0, RotatorLabelText(label));
}

// An empty locatorOf gives no QSO a locator. The end message then still goes out, as it does for
// an empty log.
void RotatorLink::PlotRotatorMapFromGl(const QsoList& log, const QsoLocator& locatorOf) {
  if (!ControllerRunning()) return;
  const RotatorColourTexts colours = ReadRotatorColourTexts(ini_);
  for (const CQsoData& qso : log) {
    std::string locator = locatorOf ? locatorOf(qso) : std::string();
    if (!locator.empty()) SendPoint(qso, colours, std::move(locator), {});
  }
  windows_->Send(kRotatorWindowClass, 0, RotatorPlotEndText());
}

void RotatorLink::PlotRotatorMapFromJccFile(const QsoList& log, const std::string& programFolder, bool withLabels) {
  // The file is looked for before the controller, so a missing file is reported even when no
  // controller runs.
  const std::optional<std::string> path = FindFileNoCase(programFolder, kJccGridFileName);
  const std::optional<std::string> bytes = path ? ReadWholeFile(*path) : std::nullopt;
  if (!bytes) {
    Warn("GL_JCCJCG.txtが見つかりません");
    return;
  }
  if (!ControllerRunning() || log.empty()) return;
  const RotatorColourTexts colours = ReadRotatorColourTexts(ini_);
  // The first line of each number, as a scan from the top of the file finds it.
  std::unordered_map<std::string, std::string> grids;
  // Parsed once into a map, since FindJccGrid would parse the file again for every QSO. Codes that
  // differ only in their trailing letter share a key: of "1001A" and "1001B" the earlier line
  // stays, because try_emplace does not overwrite.
  for (JccGridEntry& e : ParseJccGridFile(*bytes)) grids.try_emplace(WithoutTrailingLetter(e.code), std::move(e.grid));
  for (const CQsoData& qso : log) {
    // The received text loses its trailing letter by the same function as the file's codes, or the
    // two would not meet in the map. The cut to 29 bytes comes first, so the letter tested is the
    // last byte that remains.
    std::string number = WithoutTrailingLetter(CutCp932(qso.GetRcvd(), kReceivedMax));
    StripReportFromExchange(number, qso.GetMode());
    if (number.empty()) continue;  // no number: no line of the file is this QSO's
    const auto it = grids.find(number);
    if (it == grids.end()) continue;
    // The locator is copied, so the map still serves a later QSO with the same number. The label
    // is a view into number, which outlives the call.
    SendPoint(qso, colours, it->second, withLabels ? std::string_view(number) : std::string_view());
  }
  // Sent even when no QSO matched a line; an empty log has already returned without it.
  windows_->Send(kRotatorWindowClass, 0, RotatorPlotEndText());
}

}  // namespace qbx
