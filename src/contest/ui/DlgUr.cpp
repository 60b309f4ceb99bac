/*
 * Edits the 23 per-band sent numbers in memory and writes them to the settings only when OK passes
 * the length check. The constructor fills the boxes from the stored table, "set all" and a loaded
 * .ur file overwrite the boxes, and accept() validates and stores them. Saving to a .ur file takes
 * the boxes as they stand and leaves the stored table alone. Text is Unicode in the boxes and
 * CP932 everywhere else, so it is converted at each crossing.
 */
#include "contest/ui/DlgUr.h"

#include <cerrno>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/FileDialog.h"
#include "contest/PerBandSentTable.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/IniPaths.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

// Indexed by band number, so the order must match the band codes: entry 10 is 144MHz, entry 15 is
// 10GHz and entry 22 is 136kHz.
constexpr const char* kBandLabels[kBandCount] = {
    "1.9MHz", "3.5MHz", "7MHz",    "10MHz",   "14MHz",   "18MHz",   "21MHz",  "24MHz",
    "28MHz",  "50MHz",  "144MHz",  "430MHz",  "1200MHz", "2400MHz", "5600MHz", "10GHz",
    "24GHz",  "47GHz",  "75GHz",   "77GHz",   "135GHz",  "248GHz",  "136kHz",
};

constexpr const char* kUrFilter = "UR number data file(*.ur)|*.ur|All Files(*.*)|*.*|";

// Bands whose boxes refuse more than 27 characters when the dialog's data are taken.
bool IsLimitedBand(int band) { return band <= kBand10G || band == kBand136K; }

// The base name of a path: no folder, no extension.
std::string BaseName(const std::string& path) {
  std::string name = path;
  // Either kind of slash ends the folder part, so "C:\logs/test.v2.log" becomes "test.v2.log" here
  // and "test.v2" once the last extension is cut.
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.rfind('.');
  // A dot in first place is no extension mark: ".ur" stays whole instead of becoming an empty
  // name.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace

// The ids skip 366 and 367, which belong to the all-bands box and its button: band 15 gives 365,
// band 16 gives 368 and band 22 gives 374.
int CDlgUr::BandBoxId(int band) { return band <= kBand10G ? 350 + band : 352 + band; }

CDlgUr::CDlgUr(IniStore& ini, bool show18, IFileDialog& files, IMessageBox& box, std::string logTitle,
               QWidget* parent)
    : QDialog(parent), ini_(ini), show18_(show18), files_(files), box_(box), logTitle_(std::move(logTitle)) {
  setWindowTitle(QString::fromUtf8("送信ﾅﾝﾊﾞ編集"));
  auto* grid = new QGridLayout;
  for (int band = 0; band < kBandCount; ++band) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("box%1").arg(BandBoxId(band)));
    bandBoxes_[band] = edit;
    // Bands 0-10 in the left column, 11-22 in the right one.
    const int row = band <= kBand144 ? band : band - 11;
    // Each band takes two grid columns, label then box. Band 10 sits in row 10, columns 0 and 1;
    // band 11 starts again at row 0, columns 2 and 3.
    const int column = band <= kBand144 ? 0 : 2;
    grid->addWidget(new QLabel(QString::fromUtf8(kBandLabels[band]), this), row, column);
    grid->addWidget(edit, row, column + 1);
  }
  allBands_ = new QLineEdit(this);
  allBands_->setObjectName(QStringLiteral("box%1").arg(kAllBandsBox));
  setAll_ = new QPushButton(QString::fromUtf8("右のﾅﾝﾊﾞを全周波数にｾｯﾄ"), this);
  save_ = new QPushButton(QString::fromUtf8("保存"), this);
  load_ = new QPushButton(QString::fromUtf8("開く"), this);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  cancel_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  ok_->setDefault(true);

  auto* allRow = new QHBoxLayout;
  allRow->addWidget(setAll_);
  allRow->addWidget(allBands_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save_);
  buttons->addWidget(load_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(allRow);
  layout->addLayout(buttons);

  connect(setAll_, &QPushButton::clicked, this, [this] { OnSetAllBands(); });
  connect(save_, &QPushButton::clicked, this, [this] { SaveUrFile(); });
  connect(load_, &QPushButton::clicked, this, [this] { LoadUrFile(); });
  // The call is virtual and reaches the override below, so the button cannot close the dialog past
  // the length check.
  connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

  // The same show18_ flag goes into the read here and the write in accept(), so a band's text
  // returns to the key it came from.
  const UrTexts texts = ReadPerBandSentTable(ini_, show18_);
  for (int band = 0; band < kBandCount; ++band) bandBoxes_[band]->setText(FromCp932(texts[band]));
}

QPushButton* CDlgUr::Button(int id) const {
  switch (id) {
    case kSetAllButton: return setAll_;
    case kSaveButton: return save_;
    case kLoadButton: return load_;
    case 1: return ok_;
    case 2: return cancel_;
    default: return nullptr;
  }
}

UrTexts CDlgUr::BandTexts() const {
  UrTexts texts;
  for (int band = 0; band < kBandCount; ++band) texts[band] = ToCp932(bandBoxes_[band]->text());
  return texts;
}

// Stops at the first box that is too long, shows the message and selects that box's text for
// retyping. The length is counted in CP932 bytes, so a full-width character uses two of them. The
// all-bands box is checked too, even when its text has not been copied to the bands.
bool CDlgUr::ValidateData() {
  auto refuse = [this](QLineEdit* edit) {
    box_.Show(J("27 文字以内で入力してください。"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    edit->setFocus();
    edit->selectAll();
    return false;
  };
  for (int band = 0; band < kBandCount; ++band) {
    // Bands 16 to 21 (24GHz to 248GHz) are not limited and pass at any length.
    if (IsLimitedBand(band) && ToCp932(bandBoxes_[band]->text()).size() > kPerBandSentBytes) {
      return refuse(bandBoxes_[band]);
    }
  }
  if (ToCp932(allBands_->text()).size() > kPerBandSentBytes) return refuse(allBands_);
  return true;
}

void CDlgUr::OnSetAllBands() {
  // An overlong text in any limited box, not just the all-bands one, stops the copy before a
  // single box is changed.
  if (!ValidateData()) return;
  const QString text = allBands_->text();
  for (auto* edit : bandBoxes_) edit->setText(text);
}

std::string CDlgUr::InitialFolder() const {
  return ReadIniPath(ini_, "UR", "Fpath");
}

void CDlgUr::StoreFolderOf(const std::string& path) {
  std::string folder = FolderOf(path);
  // The folder is stored with a closing slash; an empty one stays empty, since a lone slash would
  // mean the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  WriteIniPath(ini_, "UR", "Fpath", folder);
}

void CDlgUr::SaveUrFile() {
  FileDialogRequest request;
  request.save = true;
  request.title = J("送信ナンバー保存のファイル名を入力してください");
  request.filter = kUrFilter;
  request.defaultExt = "ur";
  request.proposedName = BaseName(logTitle_);
  request.overwritePrompt = true;
  request.initialFolder = InitialFolder();
  const auto path = files_.Ask(request);
  if (!path) return;
  // The qbx:: prefix is needed because the member of the same name hides the free function.
  if (!qbx::SaveUrFile(*path, BandTexts())) {
    // Copied at once, because the calls that build and show the message may overwrite errno.
    const int error = errno;
    box_.Show(WithSystemReason(J("fileが開けません18"), error), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    QApplication::beep();
    return;
  }
  // Reached only after a successful write, so a cancelled or failed save leaves the remembered
  // folder as it was.
  StoreFolderOf(*path);
}

void CDlgUr::LoadUrFile() {
  FileDialogRequest request;
  request.save = false;
  request.title = J("読み込む送信ナンバーファイルを指定してください");
  request.filter = std::string(kUrFilter) + "|";
  request.proposedName = "*.ur";
  request.initialFolder = InitialFolder();
  const auto path = files_.Ask(request);
  if (!path) return;
  const auto texts = qbx::LoadUrFile(*path);
  if (!texts) {
    box_.Show(J("fileが開けません19"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    QApplication::beep();
    return;
  }
  StoreFolderOf(*path);
  // Only the boxes change here; the stored table follows when the dialog is closed with OK, and
  // Cancel drops the loaded texts.
  for (int band = 0; band < kBandCount; ++band) {
    bandBoxes_[band]->setText(FromCp932((*texts)[band]));
    bandBoxes_[band]->repaint();
  }
}

void CDlgUr::accept() {
  // Returning without the base call keeps the dialog open, with the focus on the refused box.
  if (!ValidateData()) return;
  WritePerBandSentTable(ini_, BandTexts(), show18_);
  QDialog::accept();
}

bool RunDlgUr(IniStore& ini, bool show18, IFileDialog& files, IMessageBox& box, const std::string& logTitle,
              QWidget* parent) {
  CDlgUr dialog(ini, show18, files, box, logTitle, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace qbx
