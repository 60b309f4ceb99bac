/*
 * Edits the station data for the Access file, with one grid row per band and group buttons that
 * copy one power or rig into several rows. The constructor builds the controls from a band table
 * and fills them from the presets, and Values() later reads them back into a copy of those
 * presets. Rows are placed in table order but stored by band code, so the other methods reach a
 * band's controls directly. What the dialog needs from the program comes through callbacks, which
 * may be unset. QtAccessDialog runs the dialog and hands the result over only after OK.
 */
#include "logio/ui/DlgAccess.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// The rows in the dialog's order with their controls: label, rig, power, antenna.
struct RowIds {
  BandCode band;
  int label, rig, power, antenna;
};
// Each band code has to occur here, since Values() uses the controls of all bands and a band left
// out would have null pointers. 136 kHz is listed first although its code comes after the 248 GHz
// one. The rig and antenna ids name edit boxes from 47 GHz to 248 GHz and combo boxes elsewhere.
constexpr RowIds kRows[] = {
    {kBand136K, 1954, 1955, 567, 1956}, {kBand1R9, 1938, 1921, 538, 1906},  {kBand3R5, 1937, 1920, 539, 1905},
    {kBand7, 1936, 1919, 540, 1904},    {kBand10, 1935, 1918, 541, 1903},   {kBand14, 1934, 1917, 542, 1902},
    {kBand18, 1933, 1916, 543, 1901},   {kBand21, 1932, 1915, 544, 1900},   {kBand24, 1939, 1914, 545, 1899},
    {kBand28, 1940, 1913, 546, 1898},   {kBand50, 1941, 1896, 547, 1897},   {kBand144, 1942, 1894, 548, 1895},
    {kBand430, 1943, 1892, 549, 1893},  {kBand1200, 1944, 1912, 550, 1907}, {kBand2400, 1945, 1922, 551, 1908},
    {kBand5600, 1946, 1923, 552, 1909}, {kBand10G, 1947, 1927, 553, 1910},  {kBand24G, 1948, 1928, 555, 1911},
    {kBand47G, 1949, 556, 557, 412},    {kBand75G, 1950, 558, 559, 413},    {kBand77G, 1951, 560, 561, 414},
    {kBand135G, 1952, 562, 563, 415},   {kBand248G, 1953, 564, 565, 416},
};

// The position in the list is what gets stored as rig, antenna or QTH, so the order of the list
// must not change.
QComboBox* ListCombo(QWidget* parent, const std::vector<std::string>& list, int id) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString("combo%1").arg(id));
  for (const std::string& entry : list) combo->addItem(FromCp932(entry));
  return combo;
}

QLineEdit* NumberEdit(QWidget* parent, int id, int value) {
  auto* edit = new QLineEdit(QString::number(value), parent);
  edit->setObjectName(QString("edit%1").arg(id));
  // The validator limits what can be typed, not what setText puts in. An empty box is possible and
  // reads back as 0.
  edit->setValidator(new QIntValidator(-99999999, 99999999, edit));
  return edit;
}

// A stored index outside the list leaves the combo without a selection.
void Select(QComboBox* combo, int index) { combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1); }

}  // namespace

CDlgAccess::CDlgAccess(const AccessOptions& presets, AccessDialogServices services, QWidget* parent)
    : QDialog(parent), presets_(presets), services_(std::move(services)) {
  setObjectName("CDlgAccess");
  setWindowTitle(U("Access File 設定"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // The callback is called through the member because the constructor's parameter has already been
  // moved from. Without a callback every band counts as not in the log.
  const std::array<bool, kBandCount> inLog =
      services_.bandsInLog ? services_.bandsInLog() : std::array<bool, kBandCount>{};
  int r = 0;
  for (const RowIds& ids : kRows) {
    // The row is stored by band code, while r counts the position on screen; the two differ
    // because of the table's order.
    Row& row = rows_[ids.band];
    row.label = new QLabel(QString::fromLatin1(BandText(ids.band, presets.show18)), this);
    row.label->setObjectName(QString("label%1").arg(ids.label));
    // A label does not paint its own background by default, so the log colour would stay invisible
    // without this.
    row.label->setAutoFillBackground(true);
    grid->addWidget(row.label, r, 0);
    // The bands in this range take free numbers instead of list entries. 136 kHz has a code above
    // the range and therefore gets combo boxes.
    if (ids.band >= kBand47G && ids.band <= kBand248G) {
      row.rigEdit = NumberEdit(this, ids.rig, presets.station.rig[ids.band]);
      row.antEdit = NumberEdit(this, ids.antenna, presets.station.antenna[ids.band]);
      grid->addWidget(row.rigEdit, r, 1);
      grid->addWidget(row.antEdit, r, 3);
    } else {
      row.rigCombo = ListCombo(this, AccessRigList(), ids.rig);
      row.antCombo = ListCombo(this, AccessAntennaList(), ids.antenna);
      Select(row.rigCombo, presets.station.rig[ids.band]);
      Select(row.antCombo, presets.station.antenna[ids.band]);
      grid->addWidget(row.rigCombo, r, 1);
      grid->addWidget(row.antCombo, r, 3);
    }
    row.power = NumberEdit(this, ids.power, presets.station.power[ids.band]);
    grid->addWidget(row.power, r, 2);
    // Only rows below 47 GHz and the 136 kHz row are coloured. The second test is needed because
    // the code of 136 kHz is larger than that of 47 GHz.
    if (ids.band < kBand47G || ids.band == kBand136K) SetBandRowBackground(ids.band, inLog[ids.band]);
    ++r;
  }
  layout->addLayout(grid);

  auto* side = new QHBoxLayout;
  qth_ = ListCombo(this, AccessQthList(), 1883);
  Select(qth_, presets.qth);
  side->addWidget(qth_);
  side->addWidget(new QLabel(U("備考"), this));
  remarks_ = new QLineEdit(FromCp932(presets.remarks), this);
  remarks_->setObjectName("edit391");
  side->addWidget(remarks_);
  auto* name = new QPushButton(U("コンテスト名取得"), this);
  name->setObjectName("button1703");
  connect(name, &QPushButton::clicked, this, [this] { OnContestName(); });
  side->addWidget(name);
  layout->addLayout(side);

  auto* jccBox = new QGroupBox(U("JCCデータ (４文字以上の場合のみ出力)"), this);
  auto* jccLayout = new QHBoxLayout(jccBox);
  // The button ids 0 to 5 are the values of jccRule, in the order of the texts. A preset outside
  // that range checks no button.
  jcc_ = new QButtonGroup(this);
  const char* jccTexts[] = {"無し", "全文字", "右1文字削除", "右2文字削除", "右3文字削除", "数字以外削除"};
  for (int i = 0; i < 6; ++i) {
    auto* radio = new QRadioButton(U(jccTexts[i]), jccBox);
    radio->setObjectName(QString("radio%1").arg(1259 + i));
    jcc_->addButton(radio, i);
    jccLayout->addWidget(radio);
  }
  if (QAbstractButton* b = jcc_->button(presets.jccRule)) b->setChecked(true);
  layout->addWidget(jccBox);
  grid_ = new QCheckBox(U("GLを出力する"), this);
  grid_->setObjectName("check925");
  grid_->setChecked(presets.gridLocator);
  layout->addWidget(grid_);

  auto* powerBox = new QGroupBox(U("複数バンド電力設定"), this);
  auto* powerLayout = new QHBoxLayout(powerBox);
  multiPower_ = new QLineEdit(powerBox);
  multiPower_->setObjectName("edit1925");
  multiPower_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), multiPower_));
  auto* hf = new QPushButton(U("HF"), powerBox);
  hf->setObjectName("button1924");
  auto* vuhf = new QPushButton(U("V/UHF"), powerBox);
  vuhf->setObjectName("button1926");
  connect(hf, &QPushButton::clicked, this, [this] { OnPowerHf(); });
  connect(vuhf, &QPushButton::clicked, this, [this] { OnPowerVuhf(); });
  // The casts give the list a single element type; three different pointer types could not be
  // deduced in one braced list.
  for (QWidget* w : {static_cast<QWidget*>(multiPower_), static_cast<QWidget*>(hf), static_cast<QWidget*>(vuhf)})
    powerLayout->addWidget(w);
  layout->addWidget(powerBox);

  auto* rigBox = new QGroupBox(U("複数バンドリグ設定"), this);
  auto* rigLayout = new QHBoxLayout(rigBox);
  multiRig_ = ListCombo(rigBox, AccessRigList(), 1929);
  // Entry 15 is preselected. If the rig list is shorter, nothing is selected and both rig buttons
  // do nothing.
  Select(multiRig_, 15);
  auto* rigHf = new QPushButton(U("HF～6m"), rigBox);
  rigHf->setObjectName("button1930");
  auto* rigV = new QPushButton(U("144M～1.2G"), rigBox);
  rigV->setObjectName("button1931");
  connect(rigHf, &QPushButton::clicked, this, [this] { OnRigHfTo6m(); });
  connect(rigV, &QPushButton::clicked, this, [this] { OnRigVuhf(); });
  for (QWidget* w : {static_cast<QWidget*>(multiRig_), static_cast<QWidget*>(rigHf), static_cast<QWidget*>(rigV)})
    rigLayout->addWidget(w);
  layout->addWidget(rigBox);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(U("OK"), QDialogButtonBox::AcceptRole)->setObjectName("button1");
  buttons->addButton(U("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)->setObjectName("button2");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void CDlgAccess::SetBandRowBackground(BandCode band, bool inLog) {
  const QColor colour = inLog ? QColorOfColorRef(services_.findPartialColour) : palette().color(QPalette::Base);
  // The label paints with the Window colour and the edit box with Base, so both roles are set and
  // one loop serves both widgets. A band not in the log gets the normal edit background on its
  // label too.
  for (QWidget* w : {static_cast<QWidget*>(rows_[band].label), static_cast<QWidget*>(rows_[band].power)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
  }
}

// Without a callback, or when it returns no name, the remarks keep their text; otherwise the whole
// text is replaced.
void CDlgAccess::OnContestName() {
  if (!services_.contestNameAndYear) return;
  const std::optional<std::string> text = services_.contestNameAndYear();
  if (text) remarks_->setText(FromCp932(*text));
}

// Fills 1.9 to 28 MHz and leaves 136 kHz alone. An empty source box empties these rows, which then
// read back as 0.
void CDlgAccess::OnPowerHf() {
  const QString text = multiPower_->text().left(15);
  for (BandCode b : {kBand1R9, kBand3R5, kBand7, kBand10, kBand14, kBand18, kBand21, kBand24, kBand28})
    rows_[b].power->setText(text);
}

// Covers 50, 144 and 430 MHz, whereas the rig button for the higher bands leaves out 50 MHz and
// includes 1200 MHz.
void CDlgAccess::OnPowerVuhf() {
  const QString text = multiPower_->text().left(15);
  for (BandCode b : {kBand50, kBand144, kBand430}) rows_[b].power->setText(text);
}

void CDlgAccess::OnRigHfTo6m() {
  const int index = multiRig_->currentIndex();
  // No selection (-1) and the first entry (0) are both ignored, so this button cannot reset the
  // bands to entry 0. The bands listed here all have combo boxes, so no null check is needed.
  if (index <= 0) return;
  for (BandCode b : {kBand1R9, kBand3R5, kBand7, kBand10, kBand14, kBand18, kBand21, kBand24, kBand28, kBand50})
    rows_[b].rigCombo->setCurrentIndex(index);
}

void CDlgAccess::OnRigVuhf() {
  const int index = multiRig_->currentIndex();
  if (index <= 0) return;
  for (BandCode b : {kBand144, kBand430, kBand1200}) rows_[b].rigCombo->setCurrentIndex(index);
}

AccessOptions CDlgAccess::Values() const {
  // Starting from the presets keeps the members that have no control here, such as show18.
  AccessOptions o = presets_;
  for (BandCode b = 0; b < kBandCount; ++b) {
    const Row& row = rows_[b];
    // A combo box without a selection gives -1. For the edit boxes toInt gives 0 when the text is
    // empty or does not fit an int.
    o.station.rig[b] = row.rigCombo ? row.rigCombo->currentIndex() : row.rigEdit->text().toInt();
    o.station.antenna[b] = row.antCombo ? row.antCombo->currentIndex() : row.antEdit->text().toInt();
    o.station.power[b] = row.power->text().toInt();
  }
  o.qth = qth_->currentIndex();
  o.remarks = ToCp932(remarks_->text());
  o.jccRule = jcc_->checkedId() < 0 ? 0 : jcc_->checkedId();
  o.gridLocator = grid_->isChecked();
  return o;
}

bool QtAccessDialog::Run(AccessOptions& options) {
  // The dialog gets its own copy of the services, so a colour set through SetFindPartialColour
  // shows from the next run on.
  CDlgAccess dialog(options, services_, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  options = dialog.Values();
  return true;
}

}  // namespace qbx
