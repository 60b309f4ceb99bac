/*
 * Assembles two dialogs around one shared path row, in two steps. The base constructor creates the
 * layout, path box and note without placing them; the derived constructor adds its own rows, if it
 * has some, and then calls Finish once to put the shared part beneath. A path chosen by browsing
 * goes to the ini at once, so a later Cancel does not undo it, while typed text reaches the caller
 * through Path and is not stored here.
 */
#include "dupe/ui/HamlogDatabaseDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {
namespace {

constexpr int kPathChars = 260;

}  // namespace

HamlogPathDialog::HamlogPathDialog(IniStore& ini, IFileDialog& files, QWidget* parent)
    : QDialog(parent), ini_(ini), files_(files) {
  // The dialog owns this layout through the parent argument. Finish and CDlgHamlogPckSet fetch it
  // with layout() and cast it to QVBoxLayout, so its type must not change here alone.
  new QVBoxLayout(this);
  path_ = new QLineEdit(QString::fromStdString(ReadPathSetting(ini_, "Hamlog", "DataImportHDB")), this);
  path_->setMaxLength(kPathChars);
  note_ = new QLabel(QString::fromUtf8("Turbo HAMLOGを終了してからOKボタンを押してください"), this);
}

void HamlogPathDialog::Finish(const char* browseText, QColor noteColour) {
  auto* row = new QHBoxLayout;
  row->addWidget(path_);
  auto* browse = new QPushButton(QString::fromUtf8(browseText), this);
  QObject::connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
  row->addWidget(browse);
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  layout->addLayout(row);
  QPalette p = note_->palette();
  p.setColor(QPalette::WindowText, noteColour);
  note_->setPalette(p);
  layout->addWidget(note_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QDialogButtonBox::Ok);
  buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void HamlogPathDialog::OnBrowse() {
  FileDialogRequest r;
  r.save = false;
  r.title = J("Hamlogのhdbファイルを指定してください");
  r.filter = "Hamlog hdb file(*.hdb)|hamlog.hdb|All Files(*.*)|*.*||";
  r.proposedName = "*.hdb";
  // Starts from the box's current text, typed or stored. Cancelling leaves both the box and the
  // ini as they were.
  r.initialFolder = FolderOf(Path());
  const std::optional<std::string> chosen = files_.Ask(r);
  if (!chosen) return;
  // The cut is made on a QString, so it counts UTF-16 units and not UTF-8 bytes: 100 kanji are 300
  // bytes but stay whole. It uses the box's own limit, so the stored path and the shown one agree.
  const std::string path = QString::fromStdString(*chosen).left(kPathChars).toStdString();
  WritePathSetting(ini_, "Hamlog", "DataImportHDB", path);
  path_->setText(QString::fromStdString(path));
}

std::string HamlogPathDialog::Path() const { return path_->text().toStdString(); }

CDlgHamlogGL::CDlgHamlogGL(IniStore& ini, IFileDialog& files, QWidget* parent) : HamlogPathDialog(ini, files, parent) {
  setWindowTitle(QString::fromUtf8("HamlogからGrid Locatorを抽出"));
  Finish("ファイル設定", QColor(240, 30, 30));
}

CDlgHamlogPckSet::CDlgHamlogPckSet(IniStore& ini, IFileDialog& files, QWidget* parent)
    : HamlogPathDialog(ini, files, parent) {
  setWindowTitle(QString::fromUtf8("Hamlogデータからパーシャルチェック作成"));
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  // Rows are the groups and columns the values: the column of the checked button is the number
  // that Options returns for that row.
  const char* texts[3][2] = {{"JAのみ", "全てのデータ"},
                             {"最新QSOのみ", "コードが異なったら全て"},
                             {"最新QSOのみ", "コードが異なったら全て"}};
  const char* titles[3] = {"", "固定局", "移動局"};
  // These match the defaults of HamlogPckOptions (stations 0, fixed 1, portable 0) and must be
  // changed together with them.
  const int defaults[3] = {0, 1, 0};
  for (int g = 0; g < 3; ++g) {
    auto* box = new QGroupBox(QString::fromUtf8(titles[g]), this);
    auto* row = new QHBoxLayout(box);
    // One exclusive group per box, so a choice under 固定局 leaves the one under 移動局 alone.
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < 2; ++i) {
      radios_[g][i] = new QRadioButton(QString::fromUtf8(texts[g][i]), box);
      group->addButton(radios_[g][i]);
      row->addWidget(radios_[g][i]);
    }
    radios_[g][defaults[g]]->setChecked(true);
    layout->addWidget(box);
  }
  name_ = new QCheckBox(QString::fromUtf8("名前を備考に入れる"), this);
  grid_ = new QCheckBox(QString::fromUtf8("Grid Locatorを備考に入れる"), this);
  layout->addWidget(name_);
  layout->addWidget(grid_);
  Finish("設定", QColor(200, 30, 30));
}

HamlogPckOptions CDlgHamlogPckSet::Options() const {
  HamlogPckOptions o;
  o.stations = radios_[0][1]->isChecked() ? 1 : 0;
  o.fixed = radios_[1][1]->isChecked() ? 1 : 0;
  o.portable = radios_[2][1]->isChecked() ? 1 : 0;
  o.nameInRemark = name_->isChecked();
  o.gridInRemark = grid_->isChecked();
  return o;
}

}  // namespace qbx

namespace qbx {

// Checking one button unchecks its partner through the group, so only the wanted one is set. A
// value other than 1 selects the first button: fixed = 2 shows as 0, and Options then returns 0.
void CDlgHamlogPckSet::SetOptions(const HamlogPckOptions& o) {
  radios_[0][o.stations == 1 ? 1 : 0]->setChecked(true);
  radios_[1][o.fixed == 1 ? 1 : 0]->setChecked(true);
  radios_[2][o.portable == 1 ? 1 : 0]->setChecked(true);
  name_->setChecked(o.nameInRemark);
  grid_->setChecked(o.gridInRemark);
}

}  // namespace qbx
