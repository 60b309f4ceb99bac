/*
 * Edits the whole band plan in one grid of boxes backed by a BandPlanDialogModel. Typing goes
 * straight into the model cell by cell, while ShowModel copies the model to the screen after the
 * first load and after a file is opened. The buttons pass file and closing actions to the model,
 * and done lets it refuse an OK before the dialog closes.
 */
#include "cluster/ui/DlgBandmapFSetAll.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/FileDialog.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// Indexed by the plan's line number; the order decides which label stands beside which line's
// boxes.
constexpr const char* kBandLabels[kBandPlanLineCount] = {
    "136kHz", "1.9MHz",  "3.5MHz",  "7MHz",    "10MHz", "14MHz", "18MHz", "21MHz",
    "24MHz",  "28MHz",   "50MHz",   "144MHz",  "430MHz", "1200MHz", "2400MHz", "5600MHz",
    "10GHz",  "24GHz",   "47GHz",   "75GHz",   "77GHz", "135GHz", "248GHz"};
constexpr const char* kGroupLabels[6] = {"許可範囲", "CW", "SSB/AM", "RTTY/PSK/他digital", "FM", "その他"};
// The lines of the upper block (all six groups); the six bands after it have only the
// permitted and the whole range, three on the left and three on the right.
constexpr int kUpperLines = 17;
// The blocks together cover 17 + 2 * 3 = 23 lines, as many as there are band labels.
constexpr int kLowerPerSide = 3;

QLabel* Label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

}  // namespace

CDlgBandmapFSetAll::CDlgBandmapFSetAll(BandPlanDialogModel& model, IFileDialog& files, std::string folder,
                                       QWidget* parent)
    : QDialog(parent), model_(model), files_(files), folder_(std::move(folder)) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);
  // Writes two heading rows: the group's name across two columns, and below it the lower and upper
  // edge. With firstColumn 1, the third group given takes columns 5 and 6.
  const auto headings = [&](int row, int firstColumn, const std::vector<int>& groups) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const int column = firstColumn + static_cast<int>(g) * 2;
      grid->addWidget(Label(kGroupLabels[groups[g]], this), row, column, 1, 2, Qt::AlignHCenter);
      grid->addWidget(Label("最小周波数", this), row + 1, column);
      grid->addWidget(Label("最大周波数", this), row + 1, column + 1);
    }
  };
  // A box for each cell of a line; gridColumn(c) places column c, -1 leaves it out.
  const auto addLine = [&](int line, int row, int labelColumn, auto gridColumn) {
    grid->addWidget(Label(kBandLabels[line], this), row, labelColumn);
    for (int c = 0; c < kBandMapColumnCount; ++c) {
      const int at = gridColumn(c);
      const BandPlanDialogModel::Cell kind = BandPlanDialogModel::CellKind(line, c);
      // The 136 kHz row's greyed CW and data boxes stand alone: no plan file or setting fills them.
      const bool standAlone = line == 0 && (c == kColCwMin || c == kColCwMax || c == kColRttyMin || c == kColRttyMax);
      if (at < 0 || (kind == BandPlanDialogModel::Cell::kNone && !standAlone)) continue;
      auto* box = new QLineEdit(this);
      box->setMaxLength(static_cast<int>(BandPlanDialogModel::kTypedBytes));
      box->setMinimumWidth(64);
      grid->addWidget(box, row, at);
      // Placeholder cells are greyed but still recorded in boxes_, so ShowModel fills them. The
      // stand-alone ones are not recorded, and Box gives null for them.
      if (standAlone || kind == BandPlanDialogModel::Cell::kPlaceholder) box->setEnabled(false);
      if (standAlone) continue;
      boxes_[static_cast<std::size_t>(line)][static_cast<std::size_t>(c)] = box;
      // textEdited comes only from the operator's typing, not from setText, so ShowModel does not
      // write its own texts back into the model.
      connect(box, &QLineEdit::textEdited, this,
              [this, line, c](const QString& text) { model_.SetText(line, c, ToCp932(text)); });
    }
  };
  headings(0, 1, {0, 1, 2, 3, 4, 5});
  // Two heading rows lie above and the band label takes column 0, hence line + 2 and c + 1.
  for (int line = 0; line < kUpperLines; ++line) addLine(line, line + 2, 0, [](int c) { return c + 1; });
  // The lower block: the permitted range and the whole range only.
  const int lowerTop = kUpperLines + 2;
  headings(lowerTop, 1, {0, 5});
  headings(lowerTop, 7, {0, 5});
  for (int i = 0; i < kLowerPerSide; ++i) {
    for (int side = 0; side < 2; ++side) {
      const int first = side == 0 ? 1 : 7;
      addLine(kUpperLines + side * kLowerPerSide + i, lowerTop + 2 + i, first - 1, [first](int c) {
        if (c == kColLimitMin || c == kColLimitMax) return first + c;
        if (c == kColMin || c == kColMax) return first + 2 + (c - kColMin);
        return -1;
      });
    }
  }
  layout->addLayout(grid);

  path_ = new QLineEdit(this);
  path_->setReadOnly(true);
  layout->addWidget(path_);
  auto* buttons = new QHBoxLayout;
  open_ = new QPushButton(QString::fromUtf8("周波数ファイルを開く"), this);
  overwrite_ = new QPushButton(QString::fromUtf8("上書き保存"), this);
  saveAs_ = new QPushButton(QString::fromUtf8("名前を付けて保存"), this);
  finish_ = new QPushButton(QString::fromUtf8("終了"), this);
  cancel_ = new QPushButton(QString::fromUtf8("キャンセル"), this);
  for (QPushButton* b : {open_, overwrite_, saveAs_, finish_, cancel_}) {
    // Buttons in a dialog are auto-default, so Enter would press whichever has the focus; now it
    // goes to the finish button.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  // Index 3 puts the gap between the three file buttons and the two that end the dialog.
  buttons->insertStretch(3);
  finish_->setDefault(true);
  layout->addLayout(buttons);
  connect(open_, &QPushButton::clicked, this, [this] { OnOpen(); });
  connect(overwrite_, &QPushButton::clicked, this, [this] { model_.OnOverwriteButton(); });
  connect(saveAs_, &QPushButton::clicked, this, [this] { OnSaveAs(); });
  connect(finish_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  // The model is loaded only once the boxes exist, since ShowModel needs them to show the result.
  model_.LoadBandmapRanges();
  ShowModel();
}

// Null for a position outside the plan and also for a cell without a recorded box, so callers must
// test the result.
QLineEdit* CDlgBandmapFSetAll::Box(int line, int column) const {
  if (line < 0 || line >= kBandPlanLineCount || column < 0 || column >= kBandMapColumnCount) return nullptr;
  return boxes_[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
}

void CDlgBandmapFSetAll::ShowModel() {
  for (int line = 0; line < kBandPlanLineCount; ++line) {
    for (int c = 0; c < kBandMapColumnCount; ++c) {
      if (QLineEdit* box = Box(line, c)) box->setText(FromCp932(model_.Text(line, c)));
    }
  }
  path_->setText(QString::fromStdString(model_.FilePath()));
  setWindowTitle(FromCp932(model_.Caption()));
}

void CDlgBandmapFSetAll::OnOpen() {
  FileDialogRequest r;
  r.save = false;
  r.title = J("読み込むBandmapの周波数ファイルを指定してください");
  r.filter = "Bandmap freqency data file(*.bmf)|*.bmf|All Files(*.*)|*.*|||";
  r.proposedName = "*.bmf";
  r.initialFolder = folder_;
  const std::optional<std::string> path = files_.Ask(r);
  // A cancelled choice or a file the model does not open leaves the boxes as they are.
  if (!path || !model_.OpenFile(*path)) return;
  ShowModel();
}

void CDlgBandmapFSetAll::OnSaveAs() {
  FileDialogRequest r;
  r.save = true;
  r.title = J("Bandmap周波数保存のファイル名を入力してください");
  r.defaultExt = "bmf";
  r.filter = "Bandmap frequency data file(*.bmf)|*.bmf|All Files(*.*)|*.*||";
  r.proposedName = "*.bmf";
  r.initialFolder = folder_;
  r.overwritePrompt = true;
  const std::optional<std::string> path = files_.Ask(r);
  if (!path) return;
  model_.OnSaveAsButton(*path);
  // Shows the path the model now holds rather than the one asked for. The boxes already match the
  // model, so they need no refill.
  path_->setText(QString::fromStdString(model_.FilePath()));
}

// OK, Cancel, Esc and the window's close button all end here, so the model hears of each way out.
// A refused OK returns with closed_ still false: the dialog stays open and OK can be tried again.
// Once an ending is taken, a further call does not run the model's button action twice.
void CDlgBandmapFSetAll::done(int result) {
  if (!closed_) {
    if (result == QDialog::Accepted) {
      if (!model_.OnOkButton()) return;  // told; the operator mends the box
    } else {
      model_.OnCancelButton();
    }
    closed_ = true;
  }
  QDialog::done(result);
}

}  // namespace qbx
