// The skimmer scan's settings of one telnet session: "CW Skimmer scan setting" (mode, pitch,
// interval, skip of the operating band, the bands, antenna switching) and "CW Skimmer アンテナ切替設定"
// (port or network switch, logic, the 23 x 3 antenna patterns, one-band rotation, same-band TXD,
// the line test buttons and the server link). The band boxes and antenna switching of the scan
// settings, and logic, one-band mode, same-band TXD and the antenna count of the antenna switching,
// act on the running scan at once; the settings file is written on OK only.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "cluster/SkimmerScan.h"
#include "settings/catalogue/ColorRef.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qbx {

class CDlgSkimmerANTset;

struct SkimmerDialogLinks {
  IniStore* ini = nullptr;
  // The view's flag of [CurrentData] mqzr@pw81tx@: antenna switching is offered only with it.
  bool antennaOption = false;
  std::function<void()> updateSameBandLine;              // after the scan settings' OK
  std::function<void(int n)> connectServer;              // "Server接続": the stored host and port
  // The antenna switching's OK on "Network".
  std::function<void(int n, const std::string& host, int port)> storeServer;
  std::function<void(int n, const std::string& text)> sendText;  // "送信", with its line feed
  std::function<void(const std::string& cp932)> warn;    // a warning box
  std::function<ColorRef()> selectedColour;              // [MainColor] BtnSel
  // Runs the antenna switching dialog modally; null runs exec() (tests answer it).
  std::function<bool(CDlgSkimmerANTset&)> runAntennaDialog;
};

class CDlgSkimmerSet : public QDialog {
 public:
  CDlgSkimmerSet(SkimmerScan& scan, int session, SkimmerDialogLinks links, QWidget* parent = nullptr);

  QCheckBox* BandBox(BandCode band) const { return bands_[static_cast<std::size_t>(band)]; }
  QRadioButton* ModeRadio(int mode) const { return modes_[static_cast<std::size_t>(mode)]; }
  QCheckBox* SkipBox() const { return skip_; }
  QCheckBox* AntennaBox() const { return antenna_; }
  QLineEdit* PitchBox() const { return pitch_; }
  QLineEdit* IntervalBox() const { return interval_; }
  QPushButton* AntennaButton() const { return antennaButton_; }
  // OK's storing (Algorithm 1).
  void Store();
  void OnAntennaSettings();

 private:
  void Apply(const std::function<void(SkimmerScanSettings&)>& change);

  SkimmerScan& scan_;
  int n_;
  SkimmerDialogLinks l_;
  std::array<QCheckBox*, kBandCount> bands_{};
  std::array<QRadioButton*, 4> modes_{};
  QCheckBox* skip_ = nullptr;
  QCheckBox* antenna_ = nullptr;
  QLineEdit* pitch_ = nullptr;
  QLineEdit* interval_ = nullptr;
  QPushButton* antennaButton_ = nullptr;
};

class CDlgSkimmerANTset : public QDialog {
 public:
  CDlgSkimmerANTset(SkimmerScan& scan, int session, SkimmerDialogLinks links, QWidget* parent = nullptr);

  // Pattern box of dialog row r (0: 136 kHz, bb + 1 for band bb) and line c (0 DTR, 1 RTS, 2 TXD).
  QCheckBox* PatternBox(int row, int line) const { return grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(line)]; }
  QLabel* RowLabel(int row) const { return labels_[static_cast<std::size_t>(row)]; }
  QRadioButton* LogicRadio(int logic) const { return logic == 1 ? space_ : mark_; }
  QComboBox* PortList() const { return port_; }
  QCheckBox* SameBandBox() const { return sameBand_; }
  QCheckBox* OneBandBox() const { return oneBand_; }
  QLineEdit* CountBox() const { return count_; }
  QLineEdit* HostBox() const { return host_; }
  QLineEdit* NetPortBox() const { return netPort_; }
  QLineEdit* TextBox() const { return text_; }
  QPushButton* ConnectButton() const { return connect_; }
  QPushButton* SendButton() const { return send_; }
  // Test buttons: line 0 DTR, 1 RTS, 2 TXD as the dialog orders them.
  QPushButton* TestButton(int line) const { return tests_[static_cast<std::size_t>(line)]; }
  // OK's storing (Algorithm 2).
  void Store();
  void OnPortChosen();
  void OnTestLine(int line);
  void ShowLineStates();

 private:
  void Apply(const std::function<void(SkimmerScanSettings&)>& change);
  void RelabelRows();
  void EnableTxdColumn();

  SkimmerScan& scan_;
  int n_;
  SkimmerDialogLinks l_;
  int initialPort_ = 0;
  bool ready_ = false;
  std::array<std::array<QCheckBox*, 3>, kSkimmerPatternRows> grid_{};
  std::array<QLabel*, kSkimmerPatternRows> labels_{};
  QRadioButton* space_ = nullptr;
  QRadioButton* mark_ = nullptr;
  QComboBox* port_ = nullptr;
  QCheckBox* sameBand_ = nullptr;
  QCheckBox* oneBand_ = nullptr;
  QLineEdit* count_ = nullptr;
  QToolButton* countUp_ = nullptr;
  QToolButton* countDown_ = nullptr;
  QLineEdit* host_ = nullptr;
  QLineEdit* netPort_ = nullptr;
  QLineEdit* text_ = nullptr;
  QPushButton* connect_ = nullptr;
  QPushButton* send_ = nullptr;
  std::array<QPushButton*, 3> tests_{};
};

// The pattern row of dialog row r: 0 is 136 kHz (row 22), r is band r - 1.
inline int SkimmerPatternRowOfDialogRow(int r) { return r == 0 ? kBand136K : r - 1; }

}  // namespace qbx
