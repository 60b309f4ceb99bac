// The telnet settings dialog ("Telnetの設定") of one session's window: the eleven macro
// buttons' captions and commands (with the filter generator beside buttons 4-11), which spots
// are fed into the frequency list, the session's frequency offset, the two telnet fonts (set
// at once) and the band-change command (session 0 only). Store() is the OK: the keys written
// and the program's loaded settings updated, so the next spot sees them.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>

#include "cluster/ui/DlgTelnetBandFilter.h"
#include "cluster/ui/DlgTelnetRBNset.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qbx {

class IniStore;
class IFontChooser;
class IMessageBox;
struct ViewSettings;

struct TelnetSetServices {
  IniStore* ini = nullptr;
  ViewSettings* settings = nullptr;
  IFontChooser* fonts = nullptr;
  IMessageBox* box = nullptr;
  int session = 0;
  // The filter generator and the band-change dialog; null runs them (tests answer them).
  std::function<bool(CDlgTelnetRBNset&)> runFilter;
  std::function<bool(CDlgTelnetBandFilter&)> runBandFilter;
  // "CW Skimmer Scan設定": the skimmer-scan settings of the session (null: no button).
  std::function<void(QWidget* parent, int session)> skimmerScan;
};

class CDlgTelnetSet : public QDialog {
 public:
  // Check box ids of the dialog.
  enum Box {
    kNa = 925, kSa = 926, kAs = 927, kOc = 928, kEu = 929, kAf = 930, kNoJa = 931, kJaOnly = 932, kNoDupe = 933,
    kNoMyCall = 934, kNoRigSet = 1188, kRemSet = 1189, kReporter = 1190, kWpmSet = 1191,
    kArea1 = 1884,  // .. 1893 for areas 1-9 and 0
  };
  CDlgTelnetSet(TelnetSetServices services, QWidget* parent = nullptr);

  QCheckBox* CheckBox(int id) const;
  QRadioButton* FlistRadio(int value) const { return flist_[static_cast<std::size_t>(value)]; }  // 0-4
  QLineEdit* Label(int k) const { return labels_[static_cast<std::size_t>(k - 1)]; }
  QLineEdit* Command(int k) const { return commands_[static_cast<std::size_t>(k - 1)]; }
  QLineEdit* Offset() const { return offset_; }
  QPushButton* BandCommandButton() const { return bandCommand_; }

  // "SET FIL" beside command k (4-11): the generated text replaces the box unless cancelled.
  void OnSetFilter(int k);
  void OnBandCommandSettings();
  void OnReceiveFont();
  void OnButtonFont();
  void EnableJaAreaBoxes(bool jaOnly);
  // The OK's storing.
  void Store();

 private:
  TelnetSetServices s_;
  std::array<QLineEdit*, 11> labels_{};
  std::array<QLineEdit*, 11> commands_{};
  std::array<QRadioButton*, 5> flist_{};
  std::map<int, QCheckBox*> boxes_;
  QLineEdit* offset_ = nullptr;
  QPushButton* bandCommand_ = nullptr;
};

}  // namespace qbx
