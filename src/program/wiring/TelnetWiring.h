// The ten telnet cluster sessions of the program: their TCP clients, whole received lines
// handed to the frequency list's spot intake, the connected count the main window's close
// guard asks, the Ethernet check of the start-up, the session closes of the shut-down, the
// telnet windows with their dialogs, and the menu commands that open them.
#pragma once

#include <span>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QPointer>

#include "app/MenuCommandIds.h"
#include "cluster/SkimmerScan.h"
#include "cluster/TelnetSessionTable.h"

class QWidget;

namespace qbx {

struct ProgramParts;
class RigWiring;
class AntennaServerLinks;
struct ProgramPlace;
class CDlgTelnetMain;
class CDlgFMset;
class CDlgSkimmerSet;
class CDlgSkimmerANTset;
struct SkimmerDialogLinks;
struct TelnetWindowServices;

// Menu commands of the telnet windows.

class TelnetWiring : private ITelnetLineSink, private ITelnetSessionHooks {
 public:
  // After the child windows and the frequency list exist.
  TelnetWiring(ProgramParts& parts, const ProgramPlace& place, RigWiring& rig);
  ~TelnetWiring() override;
  TelnetWiring(const TelnetWiring&) = delete;
  TelnetWiring& operator=(const TelnetWiring&) = delete;

  TelnetSessionTable& Sessions() { return *sessions_; }
  TelnetSession& Session(int n) { return sessions_->session(n); }
  void ConnectTelnet(int n, const std::string& host, const std::string& port, const std::string& node);
  void CloseTelnetSession(int n, bool drain);
  int ConnectedCount() const { return sessions_->ConnectedCount(); }
  bool IsEthernetConnected();
  // The band-change command's send: slot 1-8 sends macro button 4-11's stored text with
  // CR LF on session 0; another slot sends nothing.
  void SendMainTelnetMacro(int slot);
  // The skimmer scan of the sessions (paced by the view's clock).
  SkimmerScan& Skimmer() { return *skimmer_; }
  // The window of session n while it exists (else null).
  CDlgTelnetMain* Window(int n) const;
  // The menu commands of this file; false for another command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();

  // The node list dialog of Connect; tests answer it (name in: the preset; true on OK).
  using NodeChooser = std::function<bool(QWidget*, std::string& name, std::string& host, std::string& port)>;
  void SetNodeChooser(NodeChooser chooser) { nodeChooser_ = std::move(chooser); }
  // The settings dialog of a window's "設定"; tests answer it (true on OK).
  using SettingsRunner = std::function<bool(QWidget*, int session)>;
  void SetSettingsRunner(SettingsRunner runner) { settingsRunner_ = std::move(runner); }
  // The band and mode limits dialog of "制限"; tests answer it (true on OK).
  using LimitRunner = std::function<bool(CDlgFMset&)>;
  void SetLimitRunner(LimitRunner runner) { limitRunner_ = std::move(runner); }
  // The skimmer-scan settings of a session (from the settings dialog's button) and
  // its antenna dialog; tests answer them (true on OK).
  void RunSkimmerScanSettings(QWidget* parent, int session);
  // The links each of those dialogs gets.
  SkimmerDialogLinks SkimmerDialogs();
  using SkimmerRunner = std::function<bool(CDlgSkimmerSet&)>;
  using SkimmerAntennaRunner = std::function<bool(CDlgSkimmerANTset&)>;
  void SetSkimmerRunners(SkimmerRunner scan, SkimmerAntennaRunner antenna) {
    skimmerRunner_ = std::move(scan);
    skimmerAntennaRunner_ = std::move(antenna);
  }

  // The station consoles' antenna server the skimmer scan reaches (null: none yet).
  void SetAntennaServer(AntennaServerLinks* server) { antennaServer_ = server; }

 private:
  void TakeTelnetLine(std::string_view line, int session) override;
  void ShowTelnetMessage(const std::string& text) override;
  void TelnetBeep() override;
  void CloseAntennaLink(int session) override;
  void CloseSkimmerPort(int session) override;
  SkimmerScanLinks ScanLinks();
  // A telnet window was created: the scan settings again, then its antenna port.
  void SkimmerWindowCreated(int n);

  TelnetWindowServices Services();
  bool ChooseNode(QWidget* parent, std::string& name, std::string& host, std::string& port);
  void LimitBandMode(QWidget* parent);
  void ModeDecision(QWidget* parent);
  bool RunSettings(QWidget* parent, int session);
  void FocusEntry();
  void OnFontTelnet();

  ProgramParts& p_;
  RigWiring& rig_;
  // The antenna switches' server links (set once the station consoles are built).
  AntennaServerLinks* antennaServer_ = nullptr;
  std::unique_ptr<ITcpClientFactory> ownSockets_;
  std::unique_ptr<INetworkInterfaces> ownInterfaces_;
  ITcpClientFactory* sockets_;
  INetworkInterfaces* interfaces_;
  bool interfacesRefusalSaid_ = false;
  std::unique_ptr<TelnetSessionTable> sessions_;
  std::array<QPointer<QWidget>, kTelnetSessionCount> windows_{};
  std::unique_ptr<SkimmerScan> skimmer_;
  NodeChooser nodeChooser_;
  SettingsRunner settingsRunner_;
  LimitRunner limitRunner_;
  SkimmerRunner skimmerRunner_;
  SkimmerAntennaRunner skimmerAntennaRunner_;
  // [CurrentData] mqzr@pw81tx@ as read at start-up.
  bool extraOptions_ = false;
};

}  // namespace qbx
