// The summary-sheet dialog of the JARL electronic log ("JARL電子ログサマリーシート"): the header
// boxes, the per-band figures of the recount, the options of the log sheet, the contest-name
// and output-limit buttons and the field file (.jel). Opens on an ELogDialogState and hands it
// back on OK after the checks of the core; the close box may save the header keys.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QDialog>

#include "logio/ELogDialogRules.h"
#include "logio/FileCommand.h"

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace qbx {

// What the dialog uses of the program.
struct ELogDialogLinks {
  IniStore* ini = nullptr;
  IMessageBox* box = nullptr;
  FileCommandEnv files;  // the field file's dialogs and writer
  // The official names of the running contest (empty: none found).
  std::function<std::vector<std::string>()> officialNames;
  // The name chosen goes to the view; then the score and graph windows are redrawn.
  std::function<void(const std::string&)> setOfficialName;
  std::function<void()> redrawScore;
  // The output limit by mode and band (its button).
  std::function<void()> outputLimit;
  // The choice among several names: the chosen index, nothing on Cancel.
  std::function<std::optional<int>(const std::vector<std::string>&)> chooseName;
};

class CDlgELogJARL : public QDialog {
  Q_OBJECT

 public:
  CDlgELogJARL(ELogDialogState& state, ELogDialogLinks links, QWidget* parent = nullptr);
  // A control by its number (393 contest name, 395 category code, 890 limit button ...).
  QWidget* Control(int id) const;
  // The label of a control.
  QLabel* Label(int id) const;

  void accept() override;
  void OnGetContestName();
  void OnModeFreqLimit();
  void OnSaveFields();
  void OnOpenFields();
  void UpdateAgeAndLicenseDateFields();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* Edit(int id, int labelId, const char* label, const std::string& text, int maxLength, bool required);
  QCheckBox* Option(int id, const char* text, int value);
  void ReadBack();
  void Show(const ELogDialogState& s);

  ELogDialogState& state_;
  ELogDialogLinks links_;
  std::map<int, QWidget*> controls_;
  std::map<int, QLabel*> labels_;
  QFormLayout* form_ = nullptr;
  QPlainTextEdit* oath_ = nullptr;
  QPlainTextEdit* comments_ = nullptr;
  QRadioButton* rated_ = nullptr;
  QRadioButton* measured_ = nullptr;
  QRadioButton* jst_ = nullptr;
  QRadioButton* utc_ = nullptr;
  bool closing_ = false;
};

// The dialog as the writer asks it.
class QtELogDialog : public IELogDialog {
 public:
  QtELogDialog(ELogDialogLinks links, QWidget* parent = nullptr) : links_(std::move(links)), parent_(parent) {}
  int Run(ELogDialogState& state) override;
  const ELogDialogLinks& Links() const { return links_; }

 private:
  ELogDialogLinks links_;
  QWidget* parent_;
};

}  // namespace qbx
