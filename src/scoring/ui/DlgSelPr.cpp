/*
 * Builds a grid of buttons, each of which ends the modal dialog with a result code. A prefecture
 * button stores its number in chosen_ and ends with kIdOk; the others end with their own id and
 * leave chosen_ alone. A caller must therefore look at the result before using Chosen().
 */
#include "scoring/ui/DlgSelPr.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"
#include "scoring/windows/MultiWindowSlots.h"

namespace qbx {
namespace {

// Paired by index with kAreaTexts. 301 is left out because kCancelButton has it.
constexpr int kAreaIds[] = {299, 300, 302, 303, 304, 305, 306, 307, 308, 309};
constexpr const char* kAreaTexts[] = {"1ｴﾘｱ", "2ｴﾘｱ", "3ｴﾘｱ", "4ｴﾘｱ", "5ｴﾘｱ",
                                       "6ｴﾘｱ", "7ｴﾘｱ", "8ｴﾘｱ", "9ｴﾘｱ", "0ｴﾘｱ"};

// Skips 256: 6 gives 255, 7 gives 257 and 47 gives 297.
int PrefectureButtonId(int number) { return number <= 6 ? 249 + number : 250 + number; }

}  // namespace

DlgSelPr::DlgSelPr(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("県を選択してください"));
  auto* prefectures = new QGridLayout;
  for (int n = 1; n <= 47; ++n) {
    auto* b = new QPushButton(FromCp932(PrefectureName(n)), this);
    b->setObjectName(QString::number(PrefectureButtonId(n)));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, n] {
      chosen_ = n;
      done(kIdOk);
    });
    // Six to a row: 47 lands in row 7, column 4, counted from 0.
    prefectures->addWidget(b, (n - 1) / 6, (n - 1) % 6);
  }
  auto* areas = new QGridLayout;
  auto addEnding = [&](int id, const char* text, int row, int column) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::number(id));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, id] { done(id); });
    areas->addWidget(b, row, column);
  };
  for (int i = 0; i < 10; ++i) addEnding(kAreaIds[i], kAreaTexts[i], i / 5, i % 5);
  addEnding(kAllAreas, "全ｴﾘｱ", 0, 5);
  addEnding(kCancelButton, "ｷｬﾝｾﾙ", 1, 5);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(prefectures);
  layout->addLayout(areas);
}

QPushButton* DlgSelPr::Button(int id) const { return findChild<QPushButton*>(QString::number(id)); }

}  // namespace qbx
