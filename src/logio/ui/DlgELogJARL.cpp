/*
 * Collects the particulars for the JARL electronic log sheet, shows the recounted figures beside
 * them and keeps the typed values in an ELogDialogState owned by the caller. The constructor
 * registers its controls by number in a map, and the other methods look them up there. ReadBack
 * copies the form into the state and Show copies texts the other way. OK, the save and open
 * buttons and the closing question call ReadBack before they use the state. The limit button ends
 * the dialog with its own result code, which QtELogDialog passes on to the caller.
 */
#include "logio/ui/DlgELogJARL.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/AppStartup.h"
#include "app/ContestIds.h"
#include "contest/ui/OkCancelButtons.h"
#include "logio/ELogFieldFile.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// The band rows of the figures table: label and the ids of QSOs, points and multipliers, by
// band code.
struct FigureRow {
  const char* label;
  int ids[3];
};
// The position is the band code, so entry 22 is 136 kHz. The same index selects the band's figures
// in the state, and the display order is kept apart from it below.
constexpr FigureRow kFigureRows[kBandCount] = {
    {"1.9M", {398, 399, 400}}, {"3.5M", {401, 402, 403}}, {"7M", {404, 405, 406}},   {"10M", {488, 489, 490}},
    {"14M", {407, 408, 409}},  {"18M", {491, 492, 493}},  {"21M", {410, 411, 412}},  {"24M", {494, 495, 496}},
    {"28M", {413, 414, 415}},  {"50M", {453, 454, 455}},  {"144M", {456, 457, 458}}, {"430M", {416, 417, 418}},
    {"1.2G", {419, 420, 421}}, {"2.4G", {422, 423, 424}}, {"5.6G", {425, 426, 427}}, {"10G", {428, 429, 430}},
    {"24G", {442, 459, 460}},  {"47G", {461, 462, 470}},  {"75G", {474, 475, 478}},  {"77G", {479, 480, 481}},
    {"135G", {482, 483, 484}}, {"248G", {485, 486, 487}}, {"136k", {497, 498, 499}}};

// Display order of the figures table (136 kHz first).
constexpr int kFigureOrder[kBandCount] = {22, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

constexpr char kRequiredStyle[] = "color: rgb(250, 10, 10);";
constexpr char kBlueStyle[] = "color: rgb(30, 30, 150);";

// Line ends of a multi-line box become CR LF. A null pointer or another kind of widget gives an
// empty string, so a Control() lookup that fails can be passed in directly.
std::string Text(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return ToCp932(e->text());
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return ToCp932(p->toPlainText().replace('\n', QString::fromLatin1("\r\n")));
  return {};
}

}  // namespace

// Adds one captioned row to the form, so form_ must be set before the first call. A maxLength of 0
// keeps Qt's default limit. The required flag only colours the caption and does not itself stop
// OK.
QLineEdit* CDlgELogJARL::Edit(int id, int labelId, const char* label, const std::string& text, int maxLength,
                              bool required) {
  auto* edit = new QLineEdit(FromCp932(text), this);
  edit->setObjectName(QString("ctl%1").arg(id));
  if (maxLength > 0) edit->setMaxLength(maxLength);
  auto* caption = new QLabel(U(label), this);
  caption->setObjectName(QString("ctl%1").arg(labelId));
  if (required) caption->setStyleSheet(QString::fromLatin1(kRequiredStyle));
  form_->addRow(caption, edit);
  controls_[id] = edit;
  // The caption is stored under the id of its edit box, not under its own: Label(1908) returns the
  // caption whose object name is ctl1907.
  labels_[id] = caption;
  return edit;
}

// Creates and registers the box but places it nowhere; the caller has to add it to a layout. Only
// the value 1 checks it.
QCheckBox* CDlgELogJARL::Option(int id, const char* text, int value) {
  auto* box = new QCheckBox(U(text), this);
  box->setObjectName(QString("ctl%1").arg(id));
  box->setChecked(value == 1);
  controls_[id] = box;
  return box;
}

// The state is held by reference and written while the dialog is open, so it must outlive the
// dialog.
CDlgELogJARL::CDlgELogJARL(ELogDialogState& state, ELogDialogLinks links, QWidget* parent)
    : QDialog(parent), state_(state), links_(std::move(links)) {
  setObjectName("CDlgELogJARL");
  setWindowTitle(FromCp932(ELogDialogTitle(state.format)));
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* page = new QWidget(scroll);
  auto* pageLayout = new QHBoxLayout(page);
  auto* left = new QWidget(page);
  form_ = new QFormLayout(left);
  pageLayout->addWidget(left, 3);

  // For other formats, category name, licence, equipment and club name start empty and disabled,
  // so ReadBack stores empty texts for them unless Show has filled the boxes. The rated/measured
  // choice is disabled too but keeps its value.
  const bool old = state.format == 0 || state.format == 1;
  // Place and power supply are marked as required only for a Field Day entry with a station factor
  // above 1.
  const bool fieldDay = state.contest == kContestFieldDay && state.figures.scoreFactor > 1;
  Edit(393, 463, "コンテスト名称", state.contestName, 256, true);
  auto* getName = new QPushButton(U("コンテスト名取得"), this);
  getName->setObjectName("ctl1586");
  getName->setToolTip(U("コンテスト名称を自動入力できます"));
  controls_[1586] = getName;
  form_->addRow(QString(), getName);
  connect(getName, &QPushButton::clicked, this, &CDlgELogJARL::OnGetContestName);
  Edit(394, 464, "参加部門種目名称", old ? state.catName : std::string(), 256, true)->setEnabled(old);
  QLineEdit* code = Edit(395, 465, "参加部門種目コード", state.catCode, 64, false);
  code->setToolTip(U("部門種目コード(英数字)を記入してください。部門種目コードは参加されたコンテストのホームページを参照"
                     "してください"));
  // textChanged also fires when Show sets the code, so opening a saved file updates the age and
  // licence boxes as well. It is connected after the starting text is set, which is why the
  // constructor makes the first call itself at the end.
  connect(code, &QLineEdit::textChanged, this, [this] { UpdateAgeAndLicenseDateFields(); });
  QLineEdit* call = Edit(397, 466, "コールサイン", state.call, 20, true);
  call->setToolTip(U("コールサイン(半角)\r\n移動局は移動エリアを忘れずに"));
  QLineEdit* opCall = Edit(396, 1003, "ｹﾞｽﾄｵﾍﾟ運用者のｺｰﾙｻｲﾝ", state.opCall, 20, false);
  opCall->setToolTip(U("ゲストオペ運用者のコールサイン (半角)"));
  for (QLineEdit* upper : {call, opCall}) {
    // textEdited is sent for typing only, so the setText inside does not trigger it again. setText
    // also moves the cursor to the end; restoring the position lets the user go on typing in the
    // middle of a call sign.
    connect(upper, &QLineEdit::textEdited, upper, [upper](const QString& t) {
      const int at = upper->cursorPosition();
      upper->setText(t.toUpper());
      upper->setCursorPosition(at);
    });
  }
  Edit(436, 467, "連絡先住所", state.address, 256, true);
  QLineEdit* tel = Edit(437, 1004, "電話番号", state.tel, 20, false);
  Edit(438, 468, "氏名/社団名称", state.name, 128, true);
  QLineEdit* email = Edit(439, 1005, "E-mail address", state.email, 256, false);
  email->setToolTip(U("確認メールの受信や主催者からの連絡のために使用可能なメールアドレスを入力されることを強く勧めます"));
  Edit(440, 469, "無線従事者資格", old ? state.license : std::string(), 128, true)->setEnabled(old);
  QLineEdit* power = Edit(441, 476, "最大空中線電力", state.power, 10, true);
  power->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1("[0-9]*")), power));
  power->setToolTip(U("コンテスト中使用した最大空中線電力\r\n(半角数字)"));
  // The two power buttons get a parent of their own. Radio buttons exclude each other within one
  // parent, so this keeps them independent of the JST/UTC pair further down.
  auto* powerRow = new QWidget(this);
  auto* powerLayout = new QHBoxLayout(powerRow);
  powerLayout->setContentsMargins(0, 0, 0, 0);
  rated_ = new QRadioButton(U("定格出力"), powerRow);
  rated_->setObjectName("ctl700");
  measured_ = new QRadioButton(U("実測出力"), powerRow);
  measured_->setObjectName("ctl701");
  (state.powerMeasured == 0 ? rated_ : measured_)->setChecked(true);
  rated_->setEnabled(old);
  measured_->setEnabled(old);
  powerLayout->addWidget(rated_);
  powerLayout->addWidget(measured_);
  controls_[700] = rated_;
  controls_[701] = measured_;
  form_->addRow(QString(), powerRow);
  QLineEdit* place = Edit(443, 1875, "運用地", state.place, 0, fieldDay);
  place->setToolTip(U("連絡先と同一の場合は記入不要"));
  QLineEdit* supply = Edit(444, 1876, "使用電源", state.powerSupply, 256, fieldDay);
  supply->setToolTip(U("フィールドデーコンテストの場合は必須"));
  Edit(445, 1700, "設備", old ? state.equipment : std::string(), 256, false)->setEnabled(old);
  Edit(447, 1006, "ﾏﾙﾁｵﾍﾟ種目運用者ｺｰﾙｻｲﾝ/氏名", state.multiOp, 256, false);
  Edit(448, 1007, "登録クラブ番号", state.clubReg, 256, false);
  Edit(449, 1701, "登録クラブ名称", old ? state.clubName : std::string(), 256, false)->setEnabled(old);
  // Multi-line boxes do not go through Edit, so they are registered by hand, without a length
  // limit.
  comments_ = new QPlainTextEdit(FromCp932(state.comments), this);
  comments_->setObjectName("ctl446");
  comments_->setMaximumHeight(60);
  controls_[446] = comments_;
  form_->addRow(U("意見"), comments_);
  oath_ = new QPlainTextEdit(FromCp932(state.oath), this);
  oath_->setObjectName("ctl450");
  oath_->setMaximumHeight(80);
  controls_[450] = oath_;
  auto* oathLabel = new QLabel(U("宣誓文"), this);
  oathLabel->setStyleSheet(QString::fromLatin1(kRequiredStyle));
  labels_[450] = oathLabel;
  form_->addRow(oathLabel, oath_);
  Edit(451, 472, "日付", state.date, 0, true);
  Edit(452, 473, "署名", state.sign, 20, true);
  // For format 3 the caption is marked as required; whether the box can be used is decided
  // separately from the category code.
  QLineEdit* licenseDate = Edit(1908, 1907, "局免許年月日(ニューカマー種目)", state.licenseDate, 0, state.format == 3);
  licenseDate->setToolTip(U("ニューカマー種目の局は免許された年月日を西暦で記入してください\r\n（例： 2022年2月18日）"));
  // The RTTY contest uses the same box for its YOUTH category, with another caption and hint and
  // without the required colour. Both meanings end up in the state's age.
  QLineEdit* age = Edit(
      1901, 1909, state.contest == kContestJarlWwRtty ? "YOUTH種目" : "年齢(シルバー/ジュニア種目)",
      state.age, 0, state.format == 3 && state.contest != kContestJarlWwRtty);
  age->setToolTip(state.contest == kContestJarlWwRtty
                      ? U("YOUTH種目の局はYOUTHまたは年齢を記入してください")
                      : U("シルバー種目、ジュニア種目の局は年齢を記入してください"));
  // The input method stays off in the boxes of half-width texts.
  for (QLineEdit* ascii : {call, opCall, email, power, tel}) {
    ascii->setAttribute(Qt::WA_InputMethodEnabled, false);
    ascii->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
  }

  // The figures of the recount and the options.
  auto* right = new QWidget(page);
  auto* rightLayout = new QVBoxLayout(right);
  pageLayout->addWidget(right, 2);
  auto* figures = new QGroupBox(U("周波数 [局数],[点数],[ﾏﾙﾁ]"), right);
  auto* grid = new QGridLayout(figures);
  int row = 0;
  // Figures are plain labels, so they cannot be edited and ReadBack does not take them. They are
  // registered like the other controls and can be found by number.
  const auto number = [this, figures](int id, std::int64_t value) {
    auto* label = new QLabel(QString::number(value), figures);
    label->setObjectName(QString("ctl%1").arg(id));
    controls_[id] = label;
    return label;
  };
  // The loop variable is a band code and the grid row is counted apart from it. The first pass has
  // b = 22, so row 0 shows "136k" with the figures of bands[22] in the controls 497 to 499.
  for (int b : kFigureOrder) {
    const FigureRow& r = kFigureRows[b];
    const ELogBandFigure& f = state.figures.bands[static_cast<std::size_t>(b)];
    grid->addWidget(new QLabel(QString::fromLatin1(r.label), figures), row, 0);
    grid->addWidget(number(r.ids[0], f.qsos), row, 1);
    grid->addWidget(number(r.ids[1], f.points), row, 2);
    grid->addWidget(number(r.ids[2], f.multipliers), row, 3);
    ++row;
  }
  // The totals, the factor and the score are taken from the state as they stand; nothing is added
  // up here.
  grid->addWidget(new QLabel(U("合計"), figures), row, 0);
  grid->addWidget(number(431, state.figures.totalQsos), row, 1);
  grid->addWidget(number(432, state.figures.totalPoints), row, 2);
  grid->addWidget(number(433, state.figures.totalMultipliers), row, 3);
  ++row;
  grid->addWidget(new QLabel(U("局種係数(Field Day)"), figures), row, 0);
  grid->addWidget(number(434, state.figures.scoreFactor), row, 1);
  ++row;
  auto* scoreLabel = new QLabel(U("総得点"), figures);
  scoreLabel->setObjectName("ctl477");
  scoreLabel->setStyleSheet(QString::fromLatin1(kBlueStyle));
  grid->addWidget(scoreLabel, row, 0);
  QLabel* score = number(435, state.figures.totalScore);
  score->setStyleSheet(QString::fromLatin1(kBlueStyle));
  grid->addWidget(score, row, 1, 1, 3);
  rightLayout->addWidget(figures);

  auto* timeRow = new QWidget(right);
  auto* timeLayout = new QHBoxLayout(timeRow);
  jst_ = new QRadioButton(QString::fromLatin1("JST"), timeRow);
  jst_->setObjectName("ctl554");
  utc_ = new QRadioButton(QString::fromLatin1("UTC"), timeRow);
  utc_->setObjectName("ctl555");
  (state.utc == 1 ? utc_ : jst_)->setChecked(true);
  timeLayout->addWidget(jst_);
  timeLayout->addWidget(utc_);
  rightLayout->addWidget(timeRow);
  QCheckBox* force = Option(925, "モードを強制的に変更する", state.forceMode);
  force->setToolTip(U("MODEを強制的に変更したい場合は、チェックして右にMODEを入力してください"));
  auto* modeRow = new QWidget(right);
  auto* modeLayout = new QHBoxLayout(modeRow);
  modeLayout->setContentsMargins(0, 0, 0, 0);
  auto* modeLabel = new QLabel(U("モード"), modeRow);
  modeLabel->setObjectName("ctl1052");
  auto* mode = new QLineEdit(FromCp932(state.modeText), modeRow);
  mode->setObjectName("ctl1051");
  controls_[1051] = mode;
  controls_[1052] = modeLabel;
  // Option created the box with the dialog as parent; adding it to this layout moves it into the
  // row beside the mode text it controls.
  modeLayout->addWidget(force);
  modeLayout->addWidget(modeLabel);
  modeLayout->addWidget(mode);
  const auto forceChanged = [mode, modeLabel, force] {
    mode->setEnabled(force->isChecked());
    modeLabel->setEnabled(force->isChecked());
  };
  connect(force, &QCheckBox::toggled, this, forceChanged);
  // Sets the starting state of the mode box, because toggled is sent only when the check changes.
  forceChanged();
  rightLayout->addWidget(modeRow);
  rightLayout->addWidget(Option(926, "周波数順に出力する", state.bandOrder));
  rightLayout->addWidget(Option(1188, "備考出力する", state.remarks));
  rightLayout->addWidget(Option(1189, "オペレータを備考に出力する", state.op));
  QCheckBox* swl = Option(927, "SWLログ(UrRSTを相手局に)", 0);  // cleared at every start
  swl->setToolTip(U("SWL種目の人はチェックしてください\r\nUr RST欄に記入した受信局の相手局を印刷できます"));
  rightLayout->addWidget(swl);
  rightLayout->addWidget(Option(1829, "1でも出力", state.factorEvenIfOne));
  rightLayout->addWidget(Option(1190, "ナンバー無い時－を出力", state.noNumberDash));
  auto* limit = new QPushButton(U("ログ出力の\r\nモード周波数限定").replace(QString::fromLatin1("\r\n"), QString::fromLatin1("\n")), right);
  limit->setObjectName("ctl890");
  limit->setToolTip(U("参加部門・種目外のQSOがある場合、0点にできます"));
  controls_[890] = limit;
  connect(limit, &QPushButton::clicked, this, &CDlgELogJARL::OnModeFreqLimit);
  rightLayout->addWidget(limit);
  auto* save = new QPushButton(U("保存"), right);
  save->setObjectName("ctl1972");
  controls_[1972] = save;
  connect(save, &QPushButton::clicked, this, &CDlgELogJARL::OnSaveFields);
  auto* open = new QPushButton(U("開く"), right);
  open->setObjectName("ctl1922");
  controls_[1922] = open;
  connect(open, &QPushButton::clicked, this, &CDlgELogJARL::OnOpenFields);
  rightLayout->addWidget(save);
  rightLayout->addWidget(open);
  rightLayout->addStretch();

  // The page is handed over only now that its layout is complete; the scroll area then owns it.
  scroll->setWidget(page);
  outer->addWidget(scroll);
  outer->addWidget(MakeOkCancelButtons(this));
  // Has to come after all rows are built, since it uses the controls 395, 1908 and 1901 without
  // testing for null.
  UpdateAgeAndLicenseDateFields();
  resize(900, 700);
}

// An unknown id gives null. Several callers use the result unchecked, so a number may only be
// changed together with all its uses.
QWidget* CDlgELogJARL::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

QLabel* CDlgELogJARL::Label(int id) const {
  const auto it = labels_.find(id);
  return it == labels_.end() ? nullptr : it->second;
}

void CDlgELogJARL::UpdateAgeAndLicenseDateFields() {
  // The qbx:: prefix is needed: the member function of the same name would hide the free function
  // that holds the rules. That function decides from format, contest and the category code as
  // typed.
  const ELogAgeLicenseFields f =
      qbx::UpdateAgeAndLicenseDateFields(state_.format, state_.contest, Text(Control(395)));
  Control(1908)->setEnabled(f.licenseEnabled);
  Label(1908)->setEnabled(f.licenseEnabled);
  // An empty text means that the caption stays as it is, not that it is cleared.
  if (!f.licenseLabel.empty()) Label(1908)->setText(FromCp932(f.licenseLabel));
  Control(1901)->setEnabled(f.ageEnabled);
  Label(1901)->setEnabled(f.ageEnabled);
}

// Copies the whole form into the caller's state without checking anything. The change stays even
// if the dialog is cancelled later, because there is no copy to go back to.
void CDlgELogJARL::ReadBack() {
  ELogDialogState& s = state_;
  s.contestName = Text(Control(393));
  s.catName = Text(Control(394));
  s.catCode = Text(Control(395));
  s.call = Text(Control(397));
  s.opCall = Text(Control(396));
  s.address = Text(Control(436));
  s.tel = Text(Control(437));
  s.name = Text(Control(438));
  s.email = Text(Control(439));
  s.license = Text(Control(440));
  s.power = Text(Control(441));
  s.powerMeasured = measured_->isChecked() ? 1 : 0;
  s.place = Text(Control(443));
  s.powerSupply = Text(Control(444));
  s.equipment = Text(Control(445));
  s.comments = Text(comments_);
  s.multiOp = Text(Control(447));
  s.clubReg = Text(Control(448));
  s.clubName = Text(Control(449));
  s.oath = Text(oath_);
  s.date = Text(Control(451));
  s.sign = Text(Control(452));
  s.licenseDate = Text(Control(1908));
  s.age = Text(Control(1901));
  s.utc = utc_->isChecked() ? 1 : 0;
  // The cast result is used unchecked, so the ids passed here must belong to boxes made by Option.
  const auto option = [this](int id) { return qobject_cast<QCheckBox*>(Control(id))->isChecked() ? 1 : 0; };
  s.forceMode = option(925);
  s.modeText = Text(Control(1051));
  s.bandOrder = option(926);
  s.remarks = option(1188);
  s.op = option(1189);
  // Starts unchecked whatever the state held, so the stored value is always the choice made in
  // this run.
  s.swl = option(927);
  s.factorEvenIfOne = option(1829);
  s.noNumberDash = option(1190);
}

// Puts texts back into the form, but not all of them: the oath, date, licence date, forced mode
// text, radio buttons and checks keep what they show. Setting box 395 also refreshes the age and
// licence boxes through its signal.
void CDlgELogJARL::Show(const ELogDialogState& s) {
  const std::pair<int, const std::string*> boxes[] = {
      {393, &s.contestName}, {395, &s.catCode}, {394, &s.catName},     {397, &s.call},      {396, &s.opCall},
      {436, &s.address},     {438, &s.name},    {439, &s.email},       {440, &s.license},   {437, &s.tel},
      {441, &s.power},       {1901, &s.age},    {443, &s.place},       {444, &s.powerSupply}, {445, &s.equipment},
      {452, &s.sign},        {447, &s.multiOp}, {448, &s.clubReg},     {449, &s.clubName}};
  for (const auto& [id, text] : boxes)
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) edit->setText(FromCp932(*text));
  comments_->setPlainText(FromCp932(s.comments));
}

void CDlgELogJARL::accept() {
  // Has to run before the check, which looks at the state and not at the form. When the check
  // refuses, the dialog stays open and the state already holds the typed values.
  ReadBack();
  if (!ELogDialogAccepts(state_, *links_.box)) return;
  QDialog::accept();
}

void CDlgELogJARL::OnGetContestName() {
  const std::vector<std::string> names = links_.officialNames ? links_.officialNames() : std::vector<std::string>{};
  if (!names.empty()) {
    // The first name is the fallback: it is used when there is just one, when no chooser is set,
    // and when the chooser returns nothing or an index outside the list.
    std::size_t chosen = 0;
    if (names.size() > 1 && links_.chooseName) {
      const std::optional<int> index = links_.chooseName(names);
      if (index && *index >= 0 && static_cast<std::size_t>(*index) < names.size()) chosen = static_cast<std::size_t>(*index);
    }
    qobject_cast<QLineEdit*>(Control(393))->setText(FromCp932(names[chosen]));
    if (links_.setOfficialName) links_.setOfficialName(names[chosen]);
  }
  // Runs also when no official name was found and the box was left alone.
  if (links_.redrawScore) links_.redrawScore();
}

// The typed values are not read back here, and done() goes past the check that OK makes. The
// result code tells the caller that the figures must be recounted before the dialog is shown
// again.
void CDlgELogJARL::OnModeFreqLimit() {
  if (links_.outputLimit) links_.outputLimit();
  links_.box->Show(J("点数を再計算するため、「JARL電子ﾛｸﾞｼｰﾄ出力」を再度指定してください"), kAppCaption,
                   MB_OK | MB_ICONINFORMATION);
  done(kELogLimit);
}

void CDlgELogJARL::OnSaveFields() {
  ELogDialogState current = state_;
  // The form is read first so that the file gets what is on screen. The check made on OK is not
  // applied, so a half-filled form can be saved.
  ReadBack();
  current = state_;
  WriteELogFieldFile(current, links_.files);
}

void CDlgELogJARL::OnOpenFields() {
  // Puts the typed values into the state before the file is read, so that anything the read leaves
  // alone keeps what the user entered. When reading fails, the boxes are not touched.
  ReadBack();
  if (!ReadELogFieldFile(state_, links_.files)) return;
  Show(state_);
  qobject_cast<QLineEdit*>(Control(440))->setText(FromCp932(state_.license));
  // Makes the state equal to the form again: texts cut by a box's length limit are stored as cut,
  // and values that Show does not display return to what their controls hold.
  ReadBack();
}

// Asks about saving, then ends the dialog as cancelled whatever the answer. Yes stores the typed
// values in the settings without the check that OK makes, and only when a settings store was
// given.
void CDlgELogJARL::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
    return;
  }
  if (links_.box->Show(J("記入した値を保存しますか?"), kAppCaption, MB_YESNO | MB_ICONQUESTION) == IDYES &&
      links_.ini) {
    ELogDialogState typed = state_;
    ELogDialogState& s = state_;
    ReadBack();
    typed = s;
    SaveELogSettings(*links_.ini, typed);
  }
  // Set before reject(), so that a further close event goes straight to QDialog and the question
  // is not asked twice. The present event is ignored because reject() ends the dialog.
  closing_ = true;
  event->ignore();
  reject();
}

// Any result other than OK or the limit code is reported as cancel. The state may have changed
// even then, since saving, opening, a refused OK and the closing question all read the form into
// it.
int QtELogDialog::Run(ELogDialogState& state) {
  CDlgELogJARL dialog(state, links_, parent_);
  const int result = dialog.exec();
  if (result == QDialog::Accepted) return kELogOk;
  if (result == kELogLimit) return kELogLimit;
  return kELogCancel;
}

}  // namespace qbx
