// The analysis windows of the running program: the creators of their six child-window slots,
// the refresh messages the view posts to them, their openers, position resets and the
// analysis font command, and what the windows read of the program (the log, the settings, the
// 7K-7N flag, the band, the contest's list files, the log sheet in memory).
#pragma once

#include <span>

#include <array>
#include <memory>

#include "tools/AnalysisWindows.h"

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class LogIoWiring;
class AnalysisRefresh;
class DlgAnalysis;

class AnalysisWiring : public IAnalysisHost {
 public:
  // After the view, the child windows, the scoring and the log formats are built.
  AnalysisWiring(ProgramParts& parts, LogIoWiring& logio, ScoringWiring& scoring);
  ~AnalysisWiring() override;
  AnalysisWiring(const AnalysisWiring&) = delete;
  AnalysisWiring& operator=(const AnalysisWiring&) = delete;

  // The openers, resets and the font command; false for any other command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // The window of a kind while it exists (else null).
  DlgAnalysis* Window(AnalysisKind kind) const { return windows_[static_cast<std::size_t>(kind)]; }
  AnalysisRefresh& Refresh() { return *refresh_; }

  // ---- IAnalysisHost ----
  const QsoList& Log() const override;
  IniStore& Ini() override;
  bool AreaJaFlag() const override { return areaJa_; }
  void SetAreaJaFlag(bool on) override { areaJa_ = on; }
  BandCode CurrentBand() const override;
  bool Show18() const override;
  int ContestNumber() const override;
  IEntityLookup& Entities() override;
  std::optional<std::string> ReadList(std::string_view fileName) override;
  std::string LogSheetText() override;
  void PostRefresh(AnalysisKind kind) override;

 private:
  void OnFontCommand();

  ProgramParts& p_;
  ScoringWiring& scoring_;
  LogIoWiring& logio_;
  std::unique_ptr<AnalysisRefresh> refresh_;
  std::array<DlgAnalysis*, 6> windows_{};
  bool areaJa_ = true;
};

}  // namespace qbx
