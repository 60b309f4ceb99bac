/*
 * Builds the print-selection dialog from the caller's PrSelControls, runs it modally and returns
 * the code of whatever ended it. The four print buttons end the dialog with their own number as
 * the result, while the colour and output-limit buttons call the caller's hooks and leave it open.
 * One local function copies the controls back; it runs before a colour hook and again after the
 * dialog ends, whatever the result. The seven font scales share one array although their lists
 * stand in two separate groups.
 */
#include "print/ui/DlgPrSel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// Replaces Qt's own accepted and rejected results with the codes of the print selection, so the
// value of exec() can be returned to the caller unchanged.
class PrSelDialog : public QDialog {
 public:
  PrSelDialog(QWidget* parent) : QDialog(parent) {}
  // Enter in a text or list box: the job is cancelled.
  void accept() override { done(kPrSelEnter); }
  // Escape and the close box come through here and so give the same result as the cancel button.
  void reject() override { done(kPrSelCancel); }
};

QPushButton* PrSelButton(QWidget* parent, int id, const char* text) {
  auto* b = new QPushButton(U(text), parent);
  b->setObjectName(QString("button%1").arg(id));
  // A dialog's push buttons are auto-default unless this is turned off, and a focused one would
  // then react to Enter by starting its print.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

// Offers from to to, both included, and selects the entry whose text equals value. A value that is
// not listed, such as 83 with a step of 5, selects 100, so each range passed in has to contain
// 100.
QComboBox* ScaleList(QWidget* parent, int id, int from, int to, int step, const std::string& value) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString("list%1").arg(id));
  for (int v = from; v <= to; v += step) c->addItem(QString::number(v));
  const int i = c->findText(FromCp932(value));
  c->setCurrentIndex(i >= 0 ? i : c->findText("100"));
  return c;
}

void PaintSwatch(QFrame* swatch, ColorRef colour) {
  swatch->setStyleSheet(QString("background-color: %1;").arg(QColorOfColorRef(colour).name()));
}

}  // namespace

int QtPrintSelection::Run(PrSelControls& c, ColorRef formColour, ColorRef dataColour, PrSelHooks& hooks) {
  // Lives on the stack for the whole call, so the widgets can still be read after exec() returns.
  PrSelDialog dialog(parent_ ? parent_() : nullptr);
  dialog.setObjectName("CPrSel");
  dialog.setWindowTitle(U("印刷"));
  auto* top = new QHBoxLayout(&dialog);

  // JARL contest formats.
  auto* jarl = new QGroupBox(U("JARLコンテストフォーマット印刷"), &dialog);
  auto* jarlLayout = new QVBoxLayout(jarl);
  jarlLayout->addWidget(PrSelButton(jarl, kPrSelLogSheet, "JARL ログシート印刷"));
  auto* paperBox = new QGroupBox(U("用紙の種類"), jarl);
  auto* paperLayout = new QVBoxLayout(paperBox);
  auto* paper = new QButtonGroup(&dialog);
  const char* papers[] = {"新用紙(A4)", "旧用紙(A4)", "旧用紙(B5)"};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(U(papers[i]), paperBox);
    r->setObjectName(QString("radio%1").arg(1565 + i));
    // The group's ids 0 to 2 are the very values kept in c.paper; the object names run from
    // radio1565 to radio1567.
    paper->addButton(r, i);
    paperLayout->addWidget(r);
  }
  // A paper number outside 0 to 2 selects the first kind.
  if (QAbstractButton* b = paper->button(c.paper >= 0 && c.paper <= 2 ? c.paper : 0)) b->setChecked(true);
  jarlLayout->addWidget(paperBox);
  auto* scoreLast = new QCheckBox(U("最終ページ\nに得点印刷"), jarl);
  scoreLast->setObjectName("check910");
  scoreLast->setChecked(c.scoreOnLastPage == 1);
  jarlLayout->addWidget(scoreLast);
  auto* timeRight = new QCheckBox(U("時刻右列 + 年 印字"), jarl);
  timeRight->setObjectName("check925");
  timeRight->setChecked(c.timeRight == 1);
  jarlLayout->addWidget(timeRight);
  auto* fontScales = new QGroupBox(U("フォント縮小"), jarl);
  auto* fsLayout = new QGridLayout(fontScales);
  // index is the place in c.scales and in scaleLists, not the row on screen: the fourth row here
  // has index 6, because 3 to 5 belong to the summary sheet's group. to is the largest percentage
  // offered.
  struct ScaleRow { int id; const char* label; int index; int to; };
  const ScaleRow sheetScales[] = {{1572, "マルチ", 0, 100}, {1573, "モード", 1, 100}, {1574, "交換ナンバー", 2, 100},
                                  {1578, "備考", 6, 100}};
  // Starts as null pointers, which the copy-back tests for. The two loops together fill all seven
  // places.
  std::array<QComboBox*, 7> scaleLists{};
  int row = 0;
  for (const ScaleRow& s : sheetScales) {
    fsLayout->addWidget(new QLabel(U(s.label), fontScales), row, 0);
    // The multiplier scale may go down to 40; the others stop at 50.
    scaleLists[s.index] = ScaleList(fontScales, s.id, s.index == 0 ? 40 : 50, s.to, 5, c.scales[s.index]);
    fsLayout->addWidget(scaleLists[s.index], row++, 1);
  }
  jarlLayout->addWidget(fontScales);
  top->addWidget(jarl);

  // Summary sheet.
  auto* summary = new QVBoxLayout;
  summary->addWidget(PrSelButton(&dialog, kPrSelSummary, "JARL サマリーシート印刷"));
  auto* summaryScales = new QGroupBox(U("フォント縮小"), &dialog);
  auto* ssLayout = new QGridLayout(summaryScales);
  // The category code is the only scale that can enlarge, up to 140; its list from 50 in steps of
  // 5 has 19 entries.
  const ScaleRow summaryRows[] = {{1575, "部門種目名称", 3, 100}, {1576, "部門種目コード", 4, 140}, {1577, "宣誓文", 5, 100}};
  // Starts again at the top, as this group has its own grid.
  row = 0;
  for (const ScaleRow& s : summaryRows) {
    ssLayout->addWidget(new QLabel(U(s.label), summaryScales), row, 0);
    scaleLists[s.index] = ScaleList(summaryScales, s.id, 50, s.to, 5, c.scales[s.index]);
    ssLayout->addWidget(scaleLists[s.index], row++, 1);
  }
  summary->addWidget(summaryScales);
  summary->addStretch();
  top->addLayout(summary);

  // Log list and dupe check list.
  auto* lists = new QGroupBox(U("Print Log/Dupe check List"), &dialog);
  auto* listLayout = new QGridLayout(lists);
  listLayout->addWidget(PrSelButton(lists, kPrSelLogList, "ログ印刷"), 0, 0);
  listLayout->addWidget(PrSelButton(lists, kPrSelDupeList, "デュプチェックリスト印刷"), 0, 1);
  auto* timeBox = new QGroupBox(U("Time"), lists);
  auto* timeLayout = new QHBoxLayout(timeBox);
  // The two buttons exclude each other because they share a parent. Any value of c.utc but 1
  // selects JST, so one of them is set from the start.
  auto* jst = new QRadioButton(U("JST"), timeBox);
  jst->setObjectName("radio305");
  auto* utc = new QRadioButton(U("UTC"), timeBox);
  utc->setObjectName("radio306");
  (c.utc == 1 ? utc : jst)->setChecked(true);
  timeLayout->addWidget(jst);
  timeLayout->addWidget(utc);
  listLayout->addWidget(timeBox, 1, 0, 1, 2);
  listLayout->addWidget(new QLabel(U("ﾍｯﾀﾞｰ"), lists), 2, 0);
  auto* header = new QLineEdit(FromCp932(c.header), lists);
  header->setObjectName("edit307");
  // Counts characters, not CP932 bytes: 60 full-width characters come back as 120 bytes.
  header->setMaxLength(60);
  listLayout->addWidget(header, 2, 1);
  top->addWidget(lists);

  // Offsets, scale, colours, the output limit and cancel.
  auto* right = new QVBoxLayout;
  auto* place = new QGroupBox(U("印刷位置調整"), &dialog);
  auto* placeLayout = new QGridLayout(place);
  placeLayout->addWidget(new QLabel(U("横ｵﾌｾｯﾄ"), place), 0, 0);
  // Both offsets go in and out as text; no number is read from them here.
  auto* xOffset = new QLineEdit(FromCp932(c.xOffset), place);
  xOffset->setObjectName("edit308");
  placeLayout->addWidget(xOffset, 0, 1);
  placeLayout->addWidget(new QLabel(U("縦ｵﾌｾｯﾄ"), place), 1, 0);
  auto* yOffset = new QLineEdit(FromCp932(c.yOffset), place);
  yOffset->setObjectName("edit309");
  placeLayout->addWidget(yOffset, 1, 1);
  placeLayout->addWidget(new QLabel(U("印刷ｽｹｰﾙ"), place), 2, 0);
  auto* scale = new QComboBox(place);
  scale->setObjectName("list613");
  for (const char* s : {"50", "57", "64", "71", "79", "86", "93", "100", "107", "114", "121", "129", "136", "142", "150"})
    scale->addItem(s);
  const int scaleIndex = scale->findText(FromCp932(c.printScale));
  // An unlisted scale falls back to 93 here, not to 100 as the font scales do.
  scale->setCurrentIndex(scaleIndex >= 0 ? scaleIndex : scale->findText("93"));
  placeLayout->addWidget(scale, 2, 1);
  placeLayout->addWidget(new QLabel("%", place), 2, 2);
  right->addWidget(place);

  auto* colours = new QGridLayout;
  auto* formSwatch = new QFrame(&dialog);
  formSwatch->setObjectName("swatch1038");
  formSwatch->setFixedSize(40, 20);
  PaintSwatch(formSwatch, formColour);
  auto* dataSwatch = new QFrame(&dialog);
  dataSwatch->setObjectName("swatch1040");
  dataSwatch->setFixedSize(40, 20);
  PaintSwatch(dataSwatch, dataColour);
  QPushButton* formButton = PrSelButton(&dialog, kPrSelFormColourButton, "書式");
  QPushButton* dataButton = PrSelButton(&dialog, kPrSelDataColourButton, "QSOﾃﾞｰﾀ");
  colours->addWidget(formSwatch, 0, 0);
  colours->addWidget(formButton, 0, 1);
  colours->addWidget(dataSwatch, 1, 0);
  colours->addWidget(dataButton, 1, 1);
  right->addLayout(colours);
  QPushButton* limit = PrSelButton(&dialog, 889, " 印刷\nモード\n周波数\n 限定");
  right->addWidget(limit);
  QPushButton* cancel = PrSelButton(&dialog, 492, "印刷\n取消");
  right->addWidget(cancel);
  right->addStretch();
  top->addLayout(right);

  // The controls as the dialog shows them now.
  auto take = [&] {
    c.utc = utc->isChecked() ? 1 : 0;
    c.header = ToCp932(header->text());
    c.xOffset = ToCp932(xOffset->text());
    c.yOffset = ToCp932(yOffset->text());
    c.printScale = ToCp932(scale->currentText());
    // checkedId() is -1 when no button is checked, which is stored as the first paper.
    c.paper = paper->checkedId() < 0 ? 0 : paper->checkedId();
    c.scoreOnLastPage = scoreLast->isChecked() ? 1 : 0;
    c.timeRight = timeRight->isChecked() ? 1 : 0;
    for (std::size_t i = 0; i < scaleLists.size(); ++i)
      if (scaleLists[i]) c.scales[i] = ToCp932(scaleLists[i]->currentText());
  };
  // The buttons are found again by the object names PrSelButton gave them, so a print button
  // missing above would make this lookup null. The number is captured by value and becomes the
  // dialog's result.
  for (int id : {static_cast<int>(kPrSelLogSheet), static_cast<int>(kPrSelSummary), static_cast<int>(kPrSelLogList),
                 static_cast<int>(kPrSelDupeList)}) {
    QPushButton* b = dialog.findChild<QPushButton*>(QString("button%1").arg(id));
    QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, id] { dialog.done(id); });
  }
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(kPrSelCancel); });
  // Leaves the dialog open and does not copy the controls first, unlike the colour buttons.
  QObject::connect(limit, &QPushButton::clicked, &dialog, [&hooks] {
    if (hooks.outputLimit) hooks.outputLimit();
  });
  for (auto [button, swatch, id] : {std::tuple{formButton, formSwatch, kPrSelFormColourButton},
                                    std::tuple{dataButton, dataSwatch, kPrSelDataColourButton}}) {
    // swatch and id are copied because they end with each turn of the loop, long before a click.
    // The rest is captured by reference and stays valid, since exec() runs inside this function.
    QObject::connect(button, &QPushButton::clicked, &dialog, [&, swatch = swatch, id = id] {
      if (!hooks.chooseColour) return;
      // The hook is handed c, so c is brought up to date with the screen first.
      take();
      // The colour the hook returns is used only to repaint the swatch; this function stores none
      // itself.
      PaintSwatch(swatch, hooks.chooseColour(id, c));
    });
  }

  const int result = dialog.exec();
  // Runs for a cancel as well, so the caller's controls hold the last edits and only the result
  // tells whether to print.
  take();
  return result;
}

}  // namespace qbx
