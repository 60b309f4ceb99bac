// The station's consoles: the antenna switches' settings dialog (設定 > アンテナ切替設定 >
// Rig1-Rig4) and manual windows (the creator of the ANTsw slots), the antenna-switch server
// links of the telnet sessions with their replies in the entry form's status box, and the
// SO2R console (the creator of the SO2R slot, opened from ｳｨﾝﾄﾞｳ > SO2R) with its sub-band check and links into
// the view.
#pragma once

#include <span>

#include <functional>
#include <memory>
#include <vector>

namespace qbx {

struct ProgramParts;
class RigWiring;
class TelnetWiring;
class AntennaServerLinks;
struct SubDupeLinks;
class CDlgANTsw;
class ISkimmerScanAntenna;
class ModuleTcpClientFactory;
class QtTimerService;

// The skimmer's scan antenna as the server links call it: the sessions whose link connected,
// in order (the skimmer's antenna patterns are not part of the program yet).
class ScanAntennaCalls;

class StationConsoleWiring {
 public:
  // After the child windows, the rig and the dupe wiring; the telnet sessions' scan reaches its
  // antenna server while it lives.
  StationConsoleWiring(ProgramParts& parts, TelnetWiring& telnet, RigWiring& rig);
  ~StationConsoleWiring();
  StationConsoleWiring(const StationConsoleWiring&) = delete;
  StationConsoleWiring& operator=(const StationConsoleWiring&) = delete;

  // The settings dialogs and the SO2R console's command; false for any other command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  void OnAntennaSwitchSettings(int sw);

  AntennaServerLinks& AntennaServer() { return *server_; }
  // The SO2R console's sub-band check's links (null before the console is wired).
  const SubDupeLinks* SubCheckLinks() const;
  // The sessions whose scan antenna was asked for, in order.
  const std::vector<int>& ScanAntennaInits() const;

  // Tests answer the settings dialog themselves (null: it runs modally); true for OK.
  void SetAntennaDialogRunner(std::function<bool(CDlgANTsw&)> run) { dialogRun_ = std::move(run); }

 private:
  class ManualWindows;
  class SubCheck;
  void WireSo2r();
  void WireManualWindows();

  ProgramParts& p_;
  RigWiring& rig_;
  TelnetWiring& telnet_;  // its scan reaches the antenna server while this wiring lives
  std::unique_ptr<ModuleTcpClientFactory> sockets_;
  std::unique_ptr<QtTimerService> serverTimers_;
  std::unique_ptr<ScanAntennaCalls> scan_;
  std::unique_ptr<AntennaServerLinks> server_;
  std::unique_ptr<ManualWindows> manual_;
  std::unique_ptr<SubCheck> subCheck_;
  std::function<bool(CDlgANTsw&)> dialogRun_;
};

}  // namespace qbx
