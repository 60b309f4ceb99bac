/*
 * Builds the Cabrillo settings form from a CabrilloDialogState and writes the edited values back
 * into it. The constructor creates the edits and lists and files them in a map under numeric ids;
 * ReadBack fetches them by the same ids, so an id must match in both places. OK runs ReadBack
 * first and then the core's checks on the state, and a refusal keeps the window open. The adapter
 * at the end runs the dialog on a copy, which replaces the caller's state only after an accepted
 * OK.
 */
#include "logio/ui/DlgGabrillo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "app/AppStartup.h"
#include "app/ContestIds.h"
#include "contest/ui/OkCancelButtons.h"
#include "logio/CabrilloContestNames.h"
#include "logio/CabrilloWriter.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// The position in this list is the value kept in the options (v.jidx): "AB" is 0, "28" is 1.
// Reordering or inserting an entry would change the meaning of an index already held.
const std::vector<const char*>& JidxEntries() {
  static const std::vector<const char*> t = {
      "AB = SINGLE-OP ALL-BAND HIGH-POWER",           "28 = SINGLE-OP  28MHz Single-BAND HIGH-POWER",
      "21 = SINGLE-OP  21MHz Single-BAND HIGH-POWER", "14 = SINGLE-OP  14MHz Single-BAND HIGH-POWER",
      " 7 = SINGLE-OP   7MHz Single-BAND HIGH-POWER", "3.5 = SINGLE-OP 3.5MHz Single-BAND HIGH-POWER",
      "1.8 = SINGLE-OP 1.8MHz Single-BAND HIGH-POWER", "MOP = MULTI-OP (SINGLE-TX ALL-BAND HIGH-POWER)",
      "ABL = SINGLE-OP ALL-BAND LOW-POWER",           "28L = SINGLE-OP  28MHz SINGLE-BAND LOW-POWER",
      "21L = SINGLE-OP  21MHz SINGLE-BAND LOW-POWER", "14L = SINGLE-OP  14MHz SINGLE-BAND LOW-POWER",
      " 7L = SINGLE-OP   7MHz SINGLE-BAND LOW-POWER", "3.5L = SINGLE-OP 3.5MHz SINGLE-BAND LOW-POWER",
      "1.8L = SINGLE-OP 1.8MHz SINGLE-BAND LOW-POWER", "MM  = MARITIME-MOBILE (No award eligible)"};
  return t;
}
// These lists also work by position: the options hold the index and not the text, so overlay 0 is
// "None" and 4 is "OPEN". New entries can go at the end without shifting the others.
const std::vector<const char*> kOverlayEntries = {"None",        "ROOKIE",  "BAND-LIMITED", "TB-WIRES",
                                                  "OPEN",        "RESTRICTED", "NOVICE-TECH", "OVER-50",
                                                  "CLASSIC",     "SINGLE-ELEMENT ANTENNA", "YOUTH"};
const std::vector<const char*> kAssistedEntries = {" ", "NON-ASSISTED", "ASSISTED"};
const std::vector<const char*> kPedEntries = {"NON-DXPEDITION", "DXPEDITION"};
const std::vector<const char*> kTimeEntries = {"6-HOURS", "12-HOURS", "24-HOURS"};
// The last entry is a blank that can be chosen and reads back as 5, unlike a list with nothing
// selected, which reads back as -1.
const std::vector<const char*> kTxEntries = {"ONE", "TWO", "LIMITED", "UNLIMITED", "SWL", ""};
const std::vector<const char*> kStationEntries = {"FIXED", "MOBILE", "PORTABLE", "ROVER", "EXPEDITION",
                                                  "HQ",    "SCHOOL", "DISTRIBUTED", "EXPLORER"};

// Gives the widget's text in CP932, the encoding the option strings use, since the constructor
// decodes them with FromCp932. A null pointer or another kind of widget gives an empty string,
// because qobject_cast then returns null.
std::string FieldText(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return ToCp932(e->text());
  if (auto* c = qobject_cast<QComboBox*>(w)) return ToCp932(c->currentText());
  return {};
}
// Returns -1 both for a list with nothing selected and for a widget that is not a combo box, so
// callers must treat negative values as no choice.
int Index(QWidget* w) {
  auto* c = qobject_cast<QComboBox*>(w);
  return c ? c->currentIndex() : -1;
}

}  // namespace

// Adds a labelled line edit and registers it under its id; form_ must exist by then. With
// maxLength 0 Qt's own limit stays. With a limit, a longer initial text is cut as the dialog
// opens, and ReadBack returns the cut text.
QLineEdit* CDlgGabrillo::Edit(int id, const char* label, const std::string& text, int maxLength) {
  auto* edit = new QLineEdit(FromCp932(text), this);
  edit->setObjectName(QString("ctl%1").arg(id));
  if (maxLength > 0) edit->setMaxLength(maxLength);
  form_->addRow(U(label), edit);
  controls_[id] = edit;
  return edit;
}

// Items are decoded as Latin-1, so Japanese entries can't be passed here; the caller adds them
// itself through U().
QComboBox* CDlgGabrillo::List(int id, const char* label, const std::vector<const char*>& items, int index) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(QString("ctl%1").arg(id));
  for (const char* item : items) combo->addItem(QString::fromLatin1(item));
  // An index outside the list selects nothing instead of a wrong entry: 2 in the two-entry
  // DXpedition list becomes -1, and ReadBack then stores -1.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  form_->addRow(U(label), combo);
  controls_[id] = combo;
  return combo;
}

// Keeps references to state, ini and box, so they must outlive the dialog. The order matters: the
// form layout comes before the first Edit or List call, and the enabling at the end needs its
// controls already registered.
CDlgGabrillo::CDlgGabrillo(CabrilloDialogState& state, IniStore& ini, IMessageBox& box, QWidget* parent)
    : QDialog(parent), state_(state), ini_(ini), box_(box) {
  const CabrilloOptions& v = state.values;
  setWindowTitle(state.version == 2 ? U("Cabrillo format log file V2.0") : U("Cabrillo format log file V3.0"));
  setObjectName("CDlgGabrillo");
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* inner = new QWidget(scroll);
  form_ = new QFormLayout(inner);
  scroll->setWidget(inner);
  outer->addWidget(scroll);

  Edit(501, "Callsign", v.callsign, 15);
  Edit(502, "ARRL Section/Location", v.section);
  List(503, "OP", CabrilloCategoryTable(state.version), state.catOp);
  List(504, "Band", CabrilloBandTexts(), v.band);
  List(505, "Power", CabrilloPowerTexts(), v.power);
  List(506, "Mode", CabrilloModeTexts(), v.mode);
  QLineEdit* score = Edit(507, "Claimed score", std::to_string(v.claimedScore));
  score->setValidator(nullptr);
  List(508, "Overlay", kOverlayEntries, v.overlay);
  // The contest-name candidates, sorted; a choice copies the name into the contest name.
  auto* names = new QComboBox(this);
  names->setObjectName("ctl510");
  std::vector<std::string> sorted;
  for (const char* n : CabrilloContestNameTable()) sorted.emplace_back(n);
  // Plain byte order; it also decides which candidate the prefix search below meets first.
  std::sort(sorted.begin(), sorted.end());
  for (const std::string& n : sorted) names->addItem(QString::fromStdString(n));
  // A combo box selects its first item when it is filled, so this clears it; otherwise a contest
  // nobody chose would appear selected.
  names->setCurrentIndex(-1);
  form_->addRow(U("コンテスト名候補"), names);
  controls_[510] = names;
  QLineEdit* contestName = Edit(309, "ｺﾝﾃｽﾄ名入力", v.contestName);
  // textActivated fires on a user's choice only, so the preselection below leaves the contest name
  // from the state as it is. The list itself is never read back; only the edit counts.
  connect(names, &QComboBox::textActivated, contestName, [contestName](const QString& text) { contestName->setText(text); });
  if (!state.presetName.empty()) {
    // Takes the first candidate that begins with the preset name, so a preset that is the common
    // start of several names shows just the first of them.
    for (int i = 0; i < names->count(); ++i)
      if (names->itemText(i).startsWith(QString::fromStdString(state.presetName))) {
        names->setCurrentIndex(i);
        break;
      }
  }
  auto* createdBy = Edit(511, "Created by", v.createdBy);
  // Shown for information: ReadBack skips this field, so the value in the state stays unchanged.
  createdBy->setReadOnly(true);
  Edit(512, "Name", v.name);
  Edit(514, "Operators", v.operators);
  Edit(515, "Address", v.address[0], 74);
  Edit(516, "", v.address[1], 74);
  Edit(517, "", v.address[2], 74);
  Edit(513, "Soapbox", v.soapbox[0], 74);
  Edit(518, "", v.soapbox[1], 74);
  Edit(519, "", v.soapbox[2], 74);
  List(520, " JIDX contest category (V2.0 only)", JidxEntries(), v.jidx);
  List(521, "Time", kTimeEntries, v.time);
  List(522, "Assisted", kAssistedEntries, v.assisted);
  Edit(523, "Island Name", v.island);
  List(524, "DX Pedition", kPedEntries, v.dxpedition);
  List(525, " YU/JARTS/DL-DX category ", CabrilloYuCategoryTexts(), v.yu);
  Edit(526, "e-mail", v.email);
  List(527, "TX", kTxEntries, v.tx);
  List(528, "Station", kStationEntries, v.station);

  auto* timeRow = new QHBoxLayout;
  utc_ = new QRadioButton("UTC", this);
  utc_->setObjectName("ctl828");
  jst_ = new QRadioButton("JST", this);
  jst_->setObjectName("ctl829");
  // The group makes the two buttons exclusive, so checking one clears the other.
  auto* group = new QButtonGroup(this);
  group->addButton(utc_);
  group->addButton(jst_);
  (v.jst ? jst_ : utc_)->setChecked(true);
  timeRow->addWidget(utc_);
  timeRow->addWidget(jst_);
  form_->addRow(U("時刻指定"), timeRow);
  realFreq_ = new QCheckBox(U("QSOした実周波数を入れる"), this);
  realFreq_->setObjectName("ctl925");
  realFreq_->setChecked(v.realFrequency);
  form_->addRow(realFreq_);

  auto* club = new QComboBox(this);
  club->setObjectName("ctl1892");
  club->setEditable(true);
  for (const std::string& c : state.clubs) club->addItem(FromCp932(c));
  club->setCurrentIndex(std::clamp(state.clubSel, 0, 4));
  // Picking an entry writes its index to the state at once, without waiting for ReadBack. Typed
  // text doesn't pass through here; ReadBack takes the visible text as the club.
  connect(club, &QComboBox::activated, this, [this](int index) { state_.clubSel = index; });
  form_->addRow(U("Club"), club);
  controls_[1892] = club;

  const CabrilloModeNames& n = v.names;
  Edit(1352, "PSK", n.psk31);
  Edit(1353, "QPSK", n.qpsk);
  Edit(1354, "MFSK", n.mfsk);
  Edit(1355, "GMSK", n.gmsk);
  Edit(1358, "FSK", n.fsk);
  Edit(1359, "D-STAR", n.dstar);
  Edit(1356, "JT65", n.jt65);
  Edit(1360, "FT8", n.ft8);
  Edit(1363, "FT4", n.ft4);
  Edit(1364, "FST4", n.fst4);
  Edit(1365, "FT2", n.ft2);
  // Entry 0 stands for no assignment, so mode m sits at index m + 1 and the last valid index is
  // kModeCount, not kModeCount - 1.
  std::vector<const char*> modes = {"指定無し"};
  for (int m = 0; m < kModeCount; ++m) modes.push_back(ModeText(static_cast<ModeCode>(m)));
  for (auto [combo, edit, index, name] : {std::tuple{1774, 1361, v.assign.mode0, &v.assign.name0},
                                          std::tuple{1775, 1362, v.assign.mode1, &v.assign.name1}}) {
    // Created empty because the first entry is Japanese and List decodes Latin-1. The index is set
    // after filling, and the clamp turns -1 into 0, no assignment.
    QComboBox* c = List(combo, "", {}, -1);
    for (const char* m : modes) c->addItem(U(m));
    c->setCurrentIndex(std::clamp(index, 0, kModeCount));
    Edit(edit, "", *name, 32);
    // Connected only after the index is set. UpdateAssignNames uses both name edits, and during
    // the first pass the second one doesn't exist yet, so an earlier signal would reach a null
    // pointer.
    connect(c, &QComboBox::currentIndexChanged, this, [this] { UpdateAssignNames(); });
  }
  UpdateAssignNames();

  // The controls of the contest and version.
  const CabrilloEnables e = CabrilloEnableMatrix(state.contest, state.version);
  const std::pair<int, bool> enables[] = {
      {525, e.yu},      {520, e.jidx},    {503, e.category}, {508, e.overlay}, {505, e.power}, {504, e.band},
      {506, e.mode},    {521, e.time},    {524, e.iota},     {523, e.iota},    {502, e.section},
      {526, e.v3Only},  {527, e.v3Only},  {522, e.v3Only}};
  // Disabling only blocks input: ReadBack still reads these controls, so their values survive in
  // the state. An id listed here must be registered above, as the map would otherwise yield null.
  for (const auto& [id, on] : enables) controls_[id]->setEnabled(on);

  outer->addWidget(MakeOkCancelButtons(this));
  resize(560, 640);
}

// Uses find, since operator[] would insert a null entry for an unknown id. The time buttons and
// the frequency box are not in the map and are matched separately; any other id gives null.
QWidget* CDlgGabrillo::Control(int id) const {
  const auto it = controls_.find(id);
  if (it != controls_.end()) return it->second;
  if (id == 828) return utc_;
  if (id == 829) return jst_;
  if (id == 925) return realFreq_;
  return nullptr;
}

// A name can be edited only while its list has a real mode, index 1 or more. Disabling keeps the
// text, which is still read back.
void CDlgGabrillo::UpdateAssignNames() {
  controls_[1361]->setEnabled(Index(controls_[1774]) > 0);
  controls_[1362]->setEnabled(Index(controls_[1775]) > 0);
}

// The reverse of the constructor, writing straight into state_ without checking anything; the
// checks follow in accept.
void CDlgGabrillo::ReadBack() {
  CabrilloOptions& v = state_.values;
  v.callsign = FieldText(controls_[501]);
  v.section = FieldText(controls_[502]);
  state_.catOp = Index(controls_[503]);
  const auto& table = CabrilloCategoryTable(state_.version);
  // The category is kept as text besides its index. With no valid selection, version 3 clears the
  // text while version 2 leaves the earlier one in place.
  if (state_.catOp >= 0 && static_cast<std::size_t>(state_.catOp) < table.size()) v.categoryText = table[state_.catOp];
  else if (state_.version == 3) v.categoryText.clear();
  v.band = Index(controls_[504]);
  v.power = Index(controls_[505]);
  v.mode = Index(controls_[506]);
  // Parsing stops at the first character that is not part of the number: "12300 pts" gives 12300,
  // and an empty field gives 0.
  v.claimedScore = std::strtoll(FieldText(controls_[507]).c_str(), nullptr, 10);
  v.overlay = Index(controls_[508]);
  v.contestName = FieldText(controls_[309]);
  v.name = FieldText(controls_[512]);
  v.operators = FieldText(controls_[514]);
  v.address[0] = FieldText(controls_[515]);
  v.address[1] = FieldText(controls_[516]);
  v.address[2] = FieldText(controls_[517]);
  v.soapbox[0] = FieldText(controls_[513]);
  v.soapbox[1] = FieldText(controls_[518]);
  v.soapbox[2] = FieldText(controls_[519]);
  v.jidx = Index(controls_[520]);
  v.time = Index(controls_[521]);
  v.assisted = Index(controls_[522]);
  v.island = FieldText(controls_[523]);
  v.dxpedition = Index(controls_[524]);
  v.yu = Index(controls_[525]);
  v.email = FieldText(controls_[526]);
  v.tx = Index(controls_[527]);
  v.station = Index(controls_[528]);
  v.jst = jst_->isChecked();
  v.realFrequency = realFreq_->isChecked();
  v.club = FieldText(controls_[1892]);
  CabrilloModeNames& n = v.names;
  n.psk31 = FieldText(controls_[1352]);
  n.qpsk = FieldText(controls_[1353]);
  n.mfsk = FieldText(controls_[1354]);
  n.gmsk = FieldText(controls_[1355]);
  n.fsk = FieldText(controls_[1358]);
  n.dstar = FieldText(controls_[1359]);
  n.jt65 = FieldText(controls_[1356]);
  n.ft8 = FieldText(controls_[1360]);
  n.ft4 = FieldText(controls_[1363]);
  n.fst4 = FieldText(controls_[1364]);
  n.ft2 = FieldText(controls_[1365]);
  v.assign.mode0 = Index(controls_[1774]);
  v.assign.mode1 = Index(controls_[1775]);
  v.assign.name0 = FieldText(controls_[1361]);
  v.assign.name1 = FieldText(controls_[1362]);
}

// Overrides QDialog::accept so that OK closes the window only when the checks pass. After a
// refusal state_ already holds the entered values, and the next OK reads the controls again.
void CDlgGabrillo::accept() {
  ReadBack();
  if (!CabrilloDialogAccepts(state_, ini_, box_, [] { QApplication::beep(); })) {
    // The JST question may have switched to UTC before a later refusal: the boxes show it.
    const bool jst = state_.values.jst;
    jst_->setChecked(jst);
    utc_->setChecked(!jst);
    return;
  }
  // The checks can change the time reference on the accepted path too, so the buttons are set from
  // the state here as well.
  jst_->setChecked(state_.values.jst);
  utc_->setChecked(!state_.values.jst);
  QDialog::accept();
}

bool QtCabrilloDialog::Run(CabrilloDialogState& state) {
  // The dialog edits this copy, including the club index it writes immediately, so Cancel leaves
  // the caller's state untouched. It is declared before the dialog because the dialog holds a
  // reference to it.
  CabrilloDialogState working = state;
  CDlgGabrillo dialog(working, ini_, box_, parent_);
  // Contests whose sponsors take several names: the operator picks one.
  if (!state.presetName.empty() &&
      (state.contest == kContestAsiaPacificSprintDmcRtty ||
       state.contest == kContestArrlRttyRoundup || state.contest == kContestEaDxRttyPsk63 ||
       state.contest == kContestRussianWwDigital))
    box_.Show(J("複数のコンテスト名候補が見つかりました。コンテスト名を選択してください。"), kAppCaption,
              MB_OK | MB_ICONEXCLAMATION);
  // The message above appears before the window opens, when the constructor has already
  // preselected a candidate.
  if (dialog.exec() != QDialog::Accepted) return false;
  state = working;
  return true;
}

}  // namespace qbx
