// The own-location dialog ("自局の運用場所設定"): call sign with its entity look-up, entity
// prefix and name, continent, ITU and WW zones, grid locator, the Japan preset. OK is refused
// (a warning, the dialog stays open) until the zones, the entity and the locator pass.
#pragma once

#include <QDialog>

#include "settings/location/OwnLocation.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qbx {

class CDlgLocSet : public QDialog {
  Q_OBJECT
 public:
  // Control ids.
  static constexpr int kCallBox = 1232;
  static constexpr int kLookupButton = 1233;
  static constexpr int kEntityBox = 1224;
  static constexpr int kNameBox = 1230;
  static constexpr int kContinentList = 1227;
  static constexpr int kItuBox = 1225;
  static constexpr int kWwBox = 1226;
  static constexpr int kGridBox = 1229;
  static constexpr int kJapanButton = 1223;

  CDlgLocSet(LocationDialogLogic& logic, const LocationValues& values, QWidget* parent = nullptr);

  // The values as OK took them (the opening values until then).
  const LocationValues& Values() const { return values_; }

  QLineEdit* Box(int id) const;
  QComboBox* ContinentList() const { return continent_; }
  QPushButton* Button(int id) const;

  void OnLookupCall();
  void OnSetJapan();
  void accept() override;

 private:
  LocationValues BoxValues() const;
  void ShowValues(const LocationValues& v);

  LocationDialogLogic& logic_;
  LocationValues values_;
  QLineEdit* call_ = nullptr;
  QLineEdit* entity_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* continent_ = nullptr;
  QLineEdit* itu_ = nullptr;
  QLineEdit* ww_ = nullptr;
  QLineEdit* grid_ = nullptr;
  QPushButton* lookup_ = nullptr;
  QPushButton* japan_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace qbx
