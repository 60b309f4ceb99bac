// "JARLサマリーシート（印刷用）": the summary sheet's station texts, the read-only
// band table of the recount with its totals, station factor and score, the contest-name and
// oath buttons. Taller than many screens, so its content scrolls.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "print/SummarySheet.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qbx {

struct SummaryDialogLinks {
  // The official names of the running contest (empty: none found).
  std::function<std::vector<std::string>()> officialNames;
  // The choice among several names: the chosen index, nothing on Cancel.
  std::function<std::optional<int>(const std::vector<std::string>&)> chooseName;
  // The name found goes to the view; then the score and graph windows are redrawn.
  std::function<void(const std::string&)> setOfficialName;
  std::function<void()> redrawScore;
  // [Settings] WindowAutoFit: 1 keeps the form on the screen.
  std::function<int()> windowAutoFit;
};

class CDlgSummary : public QDialog {
  Q_OBJECT

 public:
  CDlgSummary(SummaryFormData& data, SummaryDialogLinks links, QWidget* parent = nullptr);
  // A control by its number (615 contest name, 660 total score, 925 factor box, 936 oath ...).
  QWidget* Control(int id) const;

  void accept() override;
  void OnCancelButton();        // "取消": ends with 3, the controls not taken
  void OnOathButton();
  void OnContestNameButton();

 private:
  void ReadBack();
  QLineEdit* Edit(int id, const std::string& text);

  SummaryFormData& data_;
  SummaryDialogLinks links_;
  std::map<int, QWidget*> controls_;
  QRadioButton* rated_ = nullptr;
  QRadioButton* measured_ = nullptr;
  QCheckBox* printFactor_ = nullptr;
};

class QtSummaryDialog : public ISummaryDialog {
 public:
  QtSummaryDialog(SummaryDialogLinks links, std::function<QWidget*()> parent)
      : links_(std::move(links)), parent_(std::move(parent)) {}
  int Run(SummaryFormData& data) override;
  const SummaryDialogLinks& Links() const { return links_; }

 private:
  SummaryDialogLinks links_;
  std::function<QWidget*()> parent_;
};

}  // namespace qbx
