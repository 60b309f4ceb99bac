// The per-band sent-number editor ("送信ﾅﾝﾊﾞ編集"): the fixed part of the sent exchange for
// each of the 23 bands, one text for all bands at once, and saving to and loading from a .ur
// file. OK writes [UrCnum]; any other end writes nothing. The caller then refreshes the sent
// box.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "contest/UrFile.h"

class QLineEdit;
class QPushButton;

namespace qbx {

class IFileDialog;
class IMessageBox;
class IniStore;

class CDlgUr : public QDialog {
  Q_OBJECT
 public:
  // Control ids of the boxes and buttons.
  static constexpr int kAllBandsBox = 366;
  static constexpr int kSetAllButton = 367;
  static constexpr int kSaveButton = 1182;
  static constexpr int kLoadButton = 1183;
  // Box id of a band (350-365 for bands 0-15, 368-374 for 16-22).
  static int BandBoxId(int band);

  // Fills the boxes from [UrCnum] (band keys follow the 1.8-MHz setting). logTitle is the log
  // document's title, proposed as the name of a saved file.
  CDlgUr(IniStore& ini, bool show18, IFileDialog& files, IMessageBox& box, std::string logTitle,
         QWidget* parent = nullptr);

  QLineEdit* BandBox(int band) const { return bandBoxes_[band]; }
  QLineEdit* AllBandsBox() const { return allBands_; }
  QPushButton* Button(int id) const;
  // The texts of the band boxes (CP932).
  UrTexts BandTexts() const;

  void OnSetAllBands();
  void SaveUrFile();
  void LoadUrFile();
  // Takes the boxes' data (refused while a limited box holds more than 27 characters) and
  // writes the 23 band texts to [UrCnum].
  void accept() override;

 private:
  bool ValidateData();
  std::string InitialFolder() const;
  void StoreFolderOf(const std::string& path);

  IniStore& ini_;
  bool show18_;
  IFileDialog& files_;
  IMessageBox& box_;
  std::string logTitle_;
  std::array<QLineEdit*, kBandCount> bandBoxes_{};
  QLineEdit* allBands_ = nullptr;
  QPushButton* setAll_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Runs the editor modally; true when it was closed with OK (the table is then written).
bool RunDlgUr(IniStore& ini, bool show18, IFileDialog& files, IMessageBox& box, const std::string& logTitle,
              QWidget* parent);

}  // namespace qbx
