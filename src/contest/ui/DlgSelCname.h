// The chooser among several official contest names (caption "コンテスト名称選択"): a
// drop-down list (1587) of the candidates in file order, the first selected; after OK the
// chosen index is valid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QDialog>

class QComboBox;

namespace qbx {

class CDlgSelCname : public QDialog {
  Q_OBJECT
 public:
  // candidates: CP932 texts.
  explicit CDlgSelCname(const std::vector<std::string>& candidates, QWidget* parent = nullptr);

  int Count() const { return static_cast<int>(candidates_.size()); }
  int ChosenIndex() const { return chosen_; }
  QComboBox* List() const { return list_; }

  // Runs the dialog modally: the chosen index after OK, nothing after Cancel.
  static std::optional<int> Choose(const std::vector<std::string>& candidates, QWidget* parent);

 private:
  std::vector<std::string> candidates_;
  int chosen_ = 0;
  QComboBox* list_ = nullptr;
};

}  // namespace qbx
