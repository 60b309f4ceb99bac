/*
 * Forms one rig's page of the S-meter settings: eight number boxes, two picture lists and buttons
 * that save the page to a .sm file or load it from one. The number boxes are built from a table
 * and found again by their SmeterNumber. Each picture is held twice, as the list's selection and
 * as a remembered name; the two differ when the named file is not in the folder, and then the list
 * shows nothing while the name is kept. Loading changes only this page, and the owner of the page
 * decides when its values go further.
 */
#include "rig/ui/DlgSmeterSetTab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// One number row of the page: the setting it edits, its control ids and the UTF-8 texts to the
// left and right of the box.
struct EditRow {
  SmeterNumber number;
  int edit;
  int upDown;
  const char* label;
  const char* unit;
};

// The table order is the order on screen. It differs from the order of the ids: 1683 stands above
// 1682.
constexpr EditRow kRows[] = {
    {SmeterNumber::kFullScale, 1680, 958, "リグから送られるデータ最大値", "Max."},
    {SmeterNumber::kSwingAngle, 1681, 959, "針の振れ角度", "degrees"},
    {SmeterNumber::kEllipseWidth, 1683, 961, "楕円外接長方形 横倍率", "%"},
    {SmeterNumber::kEllipseHeight, 1682, 960, "楕円外接長方形 縦倍率", "%"},
    {SmeterNumber::kNeedleWidth, 1684, 962, "針の太さ", "pixel"},
    {SmeterNumber::kBarMin, 1685, 963, "最小針位置", "%"},
    {SmeterNumber::kBarMax, 1686, 964, "最大針位置", "%"},
    {SmeterNumber::kEllipseOffset, 1687, 965, "縦方向楕円と画像のオフセット", "%"},
};

// The full scale and the needle width belong to neither this group nor the bar group; EnableCommon
// handles those two.
bool IsAnalogNumber(SmeterNumber n) {
  return n == SmeterNumber::kSwingAngle || n == SmeterNumber::kEllipseWidth ||
         n == SmeterNumber::kEllipseHeight || n == SmeterNumber::kEllipseOffset;
}
bool IsBarNumber(SmeterNumber n) { return n == SmeterNumber::kBarMin || n == SmeterNumber::kBarMax; }

std::string Selected(const QComboBox* list) {
  return list->currentIndex() < 0 ? std::string() : ToCp932(list->currentText());
}

// Selects the item equal to the name (exact, case-sensitive); none when absent.
bool SelectItem(QComboBox* list, const std::string& name) {
  // An index of -1 clears the selection. setCurrentIndex does not emit activated, so the
  // remembered name does not follow by itself and a caller that wants it changed must set it.
  const int index = name.empty() ? -1 : list->findText(FromCp932(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
  list->setCurrentIndex(index);
  return index >= 0;
}

// Pairs of description and pattern separated by bars, with a double bar at the end.
constexpr const char* kFilter = "S meter setting data file(*.sm)|*.sm|All Files(*.*)|*.*||";
constexpr const char* kOpenFailed = "指定したS meterファイルをopenできませんでした";

}  // namespace

std::vector<std::string> SmeterPictureNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error codes keep a missing or unreadable folder from throwing: the result is then an empty
  // list, or the names found before the error.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const std::string name = it->path().filename().string();
    // The length test comes first, because size() - 4 would wrap round for a shorter name and
    // substr would throw.
    if (name.size() < 4 || LowerFileName(name.substr(name.size() - 4)) != ".jpg") continue;
    // Names with blanks are left out, so "my meter.jpg" is never offered.
    if (name.find_first_of(" \t\r\n") != std::string::npos) continue;
    std::string cp932 = Utf8ToCp932(name);
    // The limit is in CP932 bytes, so it is checked after the conversion; a Japanese character
    // usually counts as two.
    if (cp932.size() > kSmeterFileWordBytes) continue;
    names.push_back(std::move(cp932));
  }
  // A directory is read in no fixed order; sorting by bytes gives the lists a stable one.
  std::sort(names.begin(), names.end());
  return names;
}

CDlgSmeterSetTab::CDlgSmeterSetTab(const std::string& folder, std::string analogName, std::string barName,
                                   IFileDialog* files, IMessageBox* box, QWidget* parent)
    : QWidget(parent), folder_(folder), analogName_(std::move(analogName)), barName_(std::move(barName)),
      files_(files), box_(box) {
  setObjectName(QStringLiteral("dlg349"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  // The count must match the number of rows in kRows.
  for (int i = 0; i < 8; ++i) {
    const EditRow& row = kRows[i];
    auto* spin = new QSpinBox(this);
    spin->setObjectName(QStringLiteral("ctl%1").arg(row.edit));
    const SmeterLimits limits = SmeterRange(row.number);
    // The range is set before any value arrives, so SetNumbers and a loaded file can only leave a
    // number within it.
    spin->setRange(limits.lo, limits.hi);
    spin->setDisplayIntegerBase(10);
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), this), i, 0);
    grid->addWidget(spin, i, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(row.unit), this), i, 2);
    // Stored by the value of the enum and not by the row, which lets Edit() find a box whatever
    // the table order is.
    edits_[static_cast<std::size_t>(row.number)] = spin;
  }
  auto list = [&](int id, const char* group) {
    auto* box = new QGroupBox(QString::fromUtf8(group), this);
    auto* row = new QGridLayout(box);
    row->addWidget(new QLabel(QString::fromUtf8("メータの背景画像ファイル"), box), 0, 0);
    auto* combo = new QComboBox(box);
    // Both rigs' pages use the same object names, so a search by name has to start from one page.
    combo->setObjectName(QStringLiteral("ctl%1").arg(id));
    combo->setEditable(false);  // a typed name would not be a picture of the list
    row->addWidget(combo, 0, 1);
    layout->addWidget(box);
    return combo;
  };
  barList_ = list(1826, "垂直メータの設定 (画像部分に占める割合)");
  analogList_ = list(1827, "アナログメータの設定");
  auto* fileGroup = new QGroupBox(QString::fromUtf8("設定値"), this);
  auto* fileRow = new QHBoxLayout(fileGroup);
  save_ = new QPushButton(QString::fromUtf8("保存"), fileGroup);
  save_->setObjectName(QStringLiteral("ctl1807"));
  load_ = new QPushButton(QString::fromUtf8("読出し"), fileGroup);
  load_->setObjectName(QStringLiteral("ctl1808"));
  fileRow->addWidget(save_);
  fileRow->addWidget(load_);
  layout->addWidget(fileGroup);

  QStringList items;
  for (const std::string& name : SmeterPictureNames(folder_)) items << FromCp932(name);
  for (QComboBox* combo : {barList_, analogList_}) combo->addItems(items);
  // A name that is not in the folder leaves the list without a selection, but barName_ and
  // analogName_ still hold it.
  SelectItem(barList_, barName_);
  SelectItem(analogList_, analogName_);
  // Choosing an item makes it the page's picture.
  connect(barList_, &QComboBox::activated, this, [this](int) { barName_ = Selected(barList_); });
  // activated comes from the user's choice only, so selecting by code leaves the remembered name
  // alone.
  connect(analogList_, &QComboBox::activated, this, [this](int) { analogName_ = Selected(analogList_); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveSmeterFile(); });
  connect(load_, &QPushButton::clicked, this, [this] { LoadSmeterFile(); });
}

QSpinBox* CDlgSmeterSetTab::Edit(SmeterNumber n) const { return edits_[static_cast<std::size_t>(n)]; }

QComboBox* CDlgSmeterSetTab::List(int id) const {
  return id == 1826 ? barList_ : id == 1827 ? analogList_ : nullptr;
}

QPushButton* CDlgSmeterSetTab::Button(int id) const { return id == 1807 ? save_ : id == 1808 ? load_ : nullptr; }

void CDlgSmeterSetTab::SetNumbers(const SmeterRigSettings& s) {
  for (SmeterNumber n : kSmeterNumbers) Edit(n)->setValue(SmeterValue(s, n));
}

SmeterRigSettings CDlgSmeterSetTab::Values() const {
  SmeterRigSettings s;
  for (SmeterNumber n : kSmeterNumbers) SmeterValueRef(s, n) = Edit(n)->value();
  // These are the remembered names, not the list selections: a picture missing from the folder
  // keeps its name when the page is applied.
  s.analogPicture = analogName_;
  s.barPicture = barName_;
  return s;
}

// Empty when nothing is selected, which the dialog's accept takes as a sign to keep the stored
// name.
std::string CDlgSmeterSetTab::SelectedAnalog() const { return Selected(analogList_); }
std::string CDlgSmeterSetTab::SelectedBar() const { return Selected(barList_); }

void CDlgSmeterSetTab::EnableAnalog(bool on) {
  for (SmeterNumber n : kSmeterNumbers) {
    if (IsAnalogNumber(n)) Edit(n)->setEnabled(on);
  }
  analogList_->setEnabled(on);
}

void CDlgSmeterSetTab::EnableBar(bool on) {
  for (SmeterNumber n : kSmeterNumbers) {
    if (IsBarNumber(n)) Edit(n)->setEnabled(on);
  }
  barList_->setEnabled(on);
}

void CDlgSmeterSetTab::EnableCommon(bool on) {
  Edit(SmeterNumber::kFullScale)->setEnabled(on);
  Edit(SmeterNumber::kNeedleWidth)->setEnabled(on);
}

// Puts each value into the slot of its line in the file; TakeFileWords reads the same slots, so a
// change to one needs the same change in the other.
SmeterFileWords CDlgSmeterSetTab::FileWords() const {
  auto text = [this](SmeterNumber n) { return ToCp932(Edit(n)->text()); };
  SmeterFileWords w;
  w[kSmFullScale] = text(SmeterNumber::kFullScale);
  w[kSmNeedleWidth] = text(SmeterNumber::kNeedleWidth);
  w[kSmBarMin] = text(SmeterNumber::kBarMin);
  w[kSmBarMax] = text(SmeterNumber::kBarMax);
  // The selection is written, not the remembered name, so a picture that is not in the list leaves
  // its word empty.
  w[kSmBarPicture] = SelectedBar();
  w[kSmSwingAngle] = text(SmeterNumber::kSwingAngle);
  w[kSmEllipseWidth] = text(SmeterNumber::kEllipseWidth);
  w[kSmEllipseHeight] = text(SmeterNumber::kEllipseHeight);
  w[kSmAnalogPicture] = SelectedAnalog();
  w[kSmEllipseOffset] = text(SmeterNumber::kEllipseOffset);
  return w;
}

void CDlgSmeterSetTab::TakeFileWords(const SmeterFileContent& c) {
  const struct { int line; SmeterNumber n; } numbers[] = {
      {kSmFullScale, SmeterNumber::kFullScale},       {kSmNeedleWidth, SmeterNumber::kNeedleWidth},
      {kSmBarMin, SmeterNumber::kBarMin},             {kSmBarMax, SmeterNumber::kBarMax},
      {kSmSwingAngle, SmeterNumber::kSwingAngle},     {kSmEllipseWidth, SmeterNumber::kEllipseWidth},
      {kSmEllipseHeight, SmeterNumber::kEllipseHeight}, {kSmEllipseOffset, SmeterNumber::kEllipseOffset},
  };
  for (const auto& row : numbers) {
    if (row.line >= c.count) continue;
    bool ok = false;
    const int value = FromCp932(c.words[row.line]).trimmed().toInt(&ok);
    // The up-down holds its range: a number outside it stands at the nearer end.
    if (ok) Edit(row.n)->setValue(value);
  }
  auto picture = [&](int line, QComboBox* list, std::string& name, const char* warning) {
    if (line >= c.count) return;
    // If the picture is not in the list, the selection is cleared but the old name stays, so
    // Values() still returns the earlier picture.
    if (SelectItem(list, c.words[line])) {
      name = c.words[line];
      return;
    }
    if (!box_) return;
    std::string text = Utf8ToCp932(warning);
    const std::string mark = "%s";
    // The warning must contain %s, since replace throws when find has no hit. Searching the CP932
    // text works because the byte of % cannot be the second half of a two-byte character.
    text.replace(text.find(mark), mark.size(), c.words[line]);
    box_->Show(text, "", MB_OK | MB_ICONEXCLAMATION);
  };
  picture(kSmBarPicture, barList_, barName_, "垂直メータ画像ファイル%sが見つかりませんでした");
  picture(kSmAnalogPicture, analogList_, analogName_, "アナログメータ画像ファイル%sが見つかりませんでした");
}

void CDlgSmeterSetTab::SaveSmeterFile() {
  if (!files_) return;
  FileDialogRequest r;
  r.save = true;
  r.title = Utf8ToCp932("S meter設定値保存のファイル名を入力してください");
  r.defaultExt = "sm";
  r.filter = kFilter;
  r.initialFolder = folder_;
  r.proposedName = "*.sm";
  r.overwritePrompt = true;
  const auto path = files_->Ask(r);
  // Cancel gives no path, and nothing is written.
  if (!path || path->empty()) return;
  // The write stands first in the condition, so it also happens without a message box; only the
  // report of a failure needs one.
  if (!WriteFileAtomic(*path, FormatSmeterFile(FileWords())) && box_)
    box_->Show(WithSystemReason(Utf8ToCp932(kOpenFailed), errno), "", MB_OK | MB_ICONEXCLAMATION);
}

void CDlgSmeterSetTab::LoadSmeterFile() {
  if (!files_) return;
  FileDialogRequest r;
  r.save = false;
  r.title = Utf8ToCp932("読み込むS meterファイルを指定してください");
  r.filter = kFilter;
  r.initialFolder = folder_;
  r.proposedName = "*.sm";
  const auto path = files_->Ask(r);
  if (!path || path->empty()) return;
  const auto bytes = ReadWholeFile(*path);
  // A file that cannot be read leaves the page unchanged.
  if (!bytes) {
    if (box_) box_->Show(Utf8ToCp932(kOpenFailed), "", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Only the controls and remembered names change here; the view and the settings file wait for
  // the dialog's apply button or OK.
  TakeFileWords(ParseSmeterFile(*bytes));
}

}  // namespace qbx
