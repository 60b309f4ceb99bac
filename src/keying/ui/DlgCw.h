// The CW settings dialog ("CW Setting"): the keyer's timing, PTT, the number and greeting
// options of the messages, run mode and CQ repeat, the keying path with its port, and the
// buttons of the serial, WinKeyer, USB interface and abbreviation dialogs. It edits a copy of
// the settings; the command stores them on OK. The speed buttons, Test, Tune and the CQ pause
// act on the running keyer at once.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "keying/CwSettingsEdit.h"
#include "keying/CwSettingsMessages.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {

struct CwDialogServices {
  std::string title = "CW Setting";
  std::vector<int> comPorts;  // the system's serial port numbers for the port list
  PttKeyOwners pttKeyOwners;
  int sMode = 0;              // [CurrentData] SMode: the 001 zero radios work only with 1
  int cqPauseTenths = 50;     // [CurrentData] CQREPEAT10
  int cqRepeatN = 10;         // [CurrentData] CQREPEATN
  bool cwMode = true;         // the entry form is in CW (Test sends, Tune works)
  // At once: the base dot of "速"/"遅"; Test (dot, Pitch, 1ST_EXT); Tune on (seconds) and off;
  // the CQ pause of the up-down (tenths).
  std::function<void(int)> setBaseDot;
  std::function<void(int, int, int)> test;
  std::function<void(int)> tuneOn;
  std::function<void()> tuneOff;
  std::function<void(int)> setCqPause;
  // "CWモードにしないと動きません" and the like.
  std::function<void(const std::string&)> warn;
  // The sub-dialogs (each edits the settings in place; true on OK). Null: the button opens
  // nothing.
  std::function<bool(QWidget*, ViewSettings&)> serialSet, winKeyerSet, usbSet, abbreviationSet;
  // The messages shown (texts, captions, periods); "開く" reads an operator's file into the
  // fields (false: cancelled or failed, the fields stay), "保存" writes the fields to one.
  CwDialogMessages messages;
  std::function<bool(CwFileLines&)> readMessageFile;
  std::function<void(const CwFileLines&)> writeMessageFile;
  // OK with faulty texts: the report (CP932) in one message box; the dialog stays open.
  std::function<void(const std::string&)> reportMessageFaults;
  // OK pressed: the CQ pause (tenths) and count are kept even when the dialog stays open.
  std::function<void(int, int)> storeCqRepeat;
  // The S&P Enter keys of the Call box and the number box: the key chooser
  // (false on cancel) and the store, both at once.
  std::function<bool(QWidget*, int&)> chooseSpKey;
  std::function<void(int, int)> storeSpKeys;
};

// The names of the S&P Enter keys on their two choice buttons ("F5" .. "C+F12", "無").
std::string SendEnterKeyName(int key);

class CDlgCw : public QDialog {
 public:
  CDlgCw(const CwDialogServices& services, const ViewSettings& settings, const CwDialogExtras& extras,
         QWidget* parent = nullptr);

  // After OK: the edited values.
  const ViewSettings& Edited() const { return edited_; }
  const CwDialogExtras& Extras() const { return extras_; }
  int CqPauseTenths() const { return cqPause_; }
  int CqRepeatN() const { return cqRepeatN_; }
  // After OK: the message fields as typed (their syntax checked).
  const CwDialogMessages& Messages() const { return messages_; }
  // The text field of a message slot, the caption field 0-9 (CQ .. CW4).
  QLineEdit* MessageField(int slot) const { return texts_.at(static_cast<std::size_t>(slot)); }
  QLineEdit* CaptionField(int index) const { return captions_.at(static_cast<std::size_t>(index)); }
  int SpCallKey() const { return spCall_; }
  int SpMyRstKey() const { return spMyRst_; }

  // Controls by their dialog numbers (344 the speed slider, 851 its WPM box, 889 "速", 888
  // "遅", 1877 the pause box, 1172 the "\" radio, 733/736/734/744 the path radios ...).
  QWidget* Control(int id) const;

  void accept() override;

 private:
  QSpinBox* Spin(int id, int min, int max, int& value);
  QCheckBox* Check(int id, const char* text, int& value);
  QButtonGroup* Radios(std::initializer_list<std::pair<int, const char*>> radios, int& value, QWidget* box);
  void PathChosen(int path);
  void TakeControls();
  void TakeMessageFields();
  void ShowMessageFields();
  QWidget* BuildMessages();

  CwDialogServices s_;
  ViewSettings edited_;
  CwDialogExtras extras_;
  std::map<int, QWidget*> controls_;
  std::vector<std::pair<QSpinBox*, int*>> spins_;
  std::vector<std::pair<QCheckBox*, int*>> checks_;
  std::vector<std::pair<QButtonGroup*, int*>> groups_;
  QSlider* speed_ = nullptr;
  QSlider* pitch_ = nullptr;
  QSlider* ratio_ = nullptr;
  QLineEdit* wpm_ = nullptr;
  QLineEdit* pause_ = nullptr;
  QComboBox* com_ = nullptr;
  QButtonGroup* path_ = nullptr;
  QButtonGroup* pttKey_ = nullptr;
  QButtonGroup* zero_ = nullptr;
  QButtonGroup* zero001_ = nullptr;
  int cqPause_ = 50;
  int cqRepeatN_ = 10;
  CwDialogMessages messages_;
  std::array<QLineEdit*, kCwSlotCount> texts_{};
  std::array<QLineEdit*, kCwCaptionCount> captions_{};
  QSpinBox* daPeriod_ = nullptr;
  QSpinBox* dbPeriod_ = nullptr;
  int spCall_ = 6;
  int spMyRst_ = 7;
};

}  // namespace qbx
