// "コンテスト終了日時設定": the end of the contest as a date (starting at today), an hour and a
// minute (starting at the stored ones; seconds are always 0) and "UTC" for an entry in UTC. OK
// writes the [EndTimer] fields as local civil time; Cancel writes nothing.
#pragma once

#include <QDialog>
#include <functional>

#include "tools/EndTimer.h"

class QCheckBox;
class QDateEdit;
class QSpinBox;

namespace qbx {

class IniStore;
class IClock;

class CDlgDateTime : public QDialog {
 public:
  static constexpr int kHourBox = 905;
  static constexpr int kMinuteBox = 906;
  static constexpr int kUtcBox = 909;

  // today: the local date the picker starts at.
  CDlgDateTime(IniStore& ini, int todayYear, int todayMonth, int todayDay, QWidget* parent = nullptr);

  QDateEdit* DatePicker() const { return date_; }
  QSpinBox* HourSpin() const { return hour_; }
  QSpinBox* MinuteSpin() const { return minute_; }
  QCheckBox* UtcBox() const { return utc_; }
  // The fields OK stores for the entry as it stands.
  EndTimeFields Entry() const;

  void accept() override;

 private:
  IniStore& ini_;
  QDateEdit* date_ = nullptr;
  QSpinBox* hour_ = nullptr;
  QSpinBox* minute_ = nullptr;
  QCheckBox* utc_ = nullptr;
};

// The command (the settings menu's and the end timer's pop-up's): the dialog modally, or the
// runner a test gives; true after OK.
using DateTimeDialogRunner = std::function<bool(CDlgDateTime&)>;
bool RunSetEndTime(IniStore& ini, const IClock& clock, QWidget* parent, const DateTimeDialogRunner& run = {});

}  // namespace qbx
