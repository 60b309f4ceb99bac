/*
 * Builds the rig control settings dialog, a scrolling page of group boxes, and turns the state of
 * its controls back into a RigSettings value. Controls are kept in a map under numeric ids, and
 * filling, enabling, event handling and collecting all work through those ids. The constructor
 * creates the controls, fills them from the incoming values, connects the signals and then sets
 * what is usable according to the rig control switch. OK collects everything into result_. Some
 * clicks take effect earlier: AtOnce, PickBand and OnIcomAddress write to the settings store or
 * the view straight away, and Cancel does not take that back.
 */
#include "rig/ui/DlgRigSet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "app/BandCode.h"
#include "app/ModeCode.h"
#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"
#include "rig/RigSettingsChecks.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ui/OkCancelButtons.h"
#include "rig/ui/RigDialogButtons.h"

namespace qbx {
namespace {

// The spins whose buttons stay usable with rig control off (their edits do not).
constexpr int kSpins[6] = {933, 937, 950, 953, 957, 960};

// These follow the 26 mode names in the four mode lists, so LSB is row 26 and USB3's counterpart
// USBD3 is row 33. The row number itself is the stored value, so inserting or reordering entries
// would change the meaning of saved settings.
const char* const kRigModeExtra[8] = {"LSB", "USB", "LSBD1", "USBD1", "LSBD2", "USBD2", "LSBD3", "USBD3"};

}  // namespace

// values_ keeps the incoming settings as the base for Values(), while result_ starts as a copy and
// is replaced on OK. The steps below depend on their order: filling needs the controls, and the
// signals are connected after filling so that it does not set off the handlers.
CDlgRigSet::CDlgRigSet(const RigSettings& values, const RigSetDialogServices& services, QWidget* parent)
    : QDialog(parent), values_(values), result_(values), s_(services) {
  setObjectName(QStringLiteral("dlg210"));
  setWindowTitle(QStringLiteral("Rig Control Setting"));
  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);
  // Appends a titled box to the page and returns its grid. The optional pointer hands out the box
  // itself, for a title that changes later.
  auto grid = [&](const char* title, QGroupBox** out = nullptr) {
    auto* box = new QGroupBox(U(title), page);
    auto* g = new QGridLayout(box);
    pageLayout->addWidget(box);
    if (out) *out = box;
    return g;
  };
  int row = 0;

  // The two rigs, side by side.
  auto* rigs = grid("RIG 1 / RIG 2");
  row = 0;
  for (int rig = 0; rig < 2; ++rig) {
    // Each rig takes a label column and a field column, so rig 0 uses columns 0 and 1 and rig 1
    // uses 2 and 3. Ids are mostly the rig 1 id plus this index; the CTS boxes, 938 and 941, are
    // an exception.
    const int c = rig * 2;
    rigs->addWidget(new QLabel(U(rig == 0 ? "RIG 1" : "RIG 2")), row, c);
    rigs->addWidget(new QLabel(U("COM port")), row + 1, c);
    rigs->addWidget(AddCombo(912 + rig), row + 1, c + 1);
    rigs->addWidget(new QLabel(U("RIG")), row + 2, c);
    rigs->addWidget(AddCombo(914 + rig), row + 2, c + 1);
    rigs->addWidget(AddCheck(1884 + rig, "表示名"), row + 3, c);
    rigs->addWidget(AddEdit(1886 + rig), row + 3, c + 1);
    rigs->addWidget(new QLabel(U("baud rate (bps)")), row + 4, c);
    rigs->addWidget(AddCombo(916 + rig), row + 4, c + 1);
    rigs->addWidget(AddCheck(1813 + rig, "Transverter offset (MHz)"), row + 5, c);
    rigs->addWidget(AddEdit(922 + rig), row + 5, c + 1);
    rigs->addWidget(AddCombo(1811 + rig), row + 6, c + 1);
    rigs->addWidget(AddCheck(987 + rig, "DTR,RTSをON"), row + 7, c);
    rigs->addWidget(AddCheck(925 + rig, "仮想周波数設定"), row + 8, c);
    rigs->addWidget(AddButton(928 + rig, rig == 0 ? "V_freq1" : "V_freq2"), row + 8, c + 1);
    rigs->addWidget(AddCheck(rig == 0 ? 938 : 941, "CTS変化で初期化"), row + 9, c);
  }
  auto* noRig = grid("RIG 無し");
  noRig->addWidget(AddCheck(927, "仮想周波数設定"), 0, 0);
  noRig->addWidget(AddButton(930, "V_freq_Non"), 0, 1);

  auto* out = grid("Rig1選択時　出力");
  out->addWidget(AddCombo(944), 0, 0);
  {
    auto* a = new QWidget(page);
    auto* l = new QHBoxLayout(a);
    auto* rts = AddRadio(1165, "RTS");
    auto* dtr = AddRadio(1166, "DTR");
    // Radio buttons with the same parent exclude one another. Each pair gets its own holder
    // widget, so that choosing RTS or DTR does not clear High or Low beside it.
    rts->setParent(a);
    dtr->setParent(a);
    l->addWidget(rts);
    l->addWidget(dtr);
    out->addWidget(a, 0, 1);
    auto* b = new QWidget(page);
    auto* lb = new QHBoxLayout(b);
    for (int id : {1167, 1168}) {
      auto* r = AddRadio(id, id == 1167 ? "High" : "Low");
      r->setParent(b);
      lb->addWidget(r);
    }
    out->addWidget(b, 0, 2);
  }
  auto* none = grid("Rig無 選択時");
  {
    auto* a = new QWidget(page);
    auto* l = new QHBoxLayout(a);
    for (int id : {1169, 1170}) {
      auto* r = AddRadio(id, id == 1169 ? "=Rig1" : "=Rig2");
      r->setParent(a);
      l->addWidget(r);
    }
    none->addWidget(a, 0, 0);
  }
  auto* keys = grid("DTR端子制御キー", &group1630_);
  group1630_->setObjectName(QStringLiteral("ctl1630"));
  {
    const char* labels[4] = {"割当無", "Home", "\\", "無変換"};
    for (int i = 0; i < 4; ++i) keys->addWidget(AddRadio(1626 + i, labels[i]), 0, i);
  }
  auto* phones = grid("Headphone切替(SO2R)");
  phones->addWidget(AddCombo(1625), 0, 0);
  phones->addWidget(AddCheck(1739, "Logic\n逆"), 0, 1);

  auto* omni = grid("OmniRig");
  omni->addWidget(AddButton(1968, "起動"), 0, 0);
  omni->addWidget(AddButton(1969, "停止"), 0, 1);
  omni->addWidget(AddButton(1904, "設定"), 0, 2);
  omni->addWidget(AddButton(1966, "CW 設定"), 0, 3);
  omni->addWidget(AddCheck(1882, "RIG3\nOmniRig1"), 0, 4);
  omni->addWidget(AddCheck(1883, "RIG4\nOmniRig2"), 0, 5);

  struct Poll {
    const char* title;
    int check, edit, spin, value;
  };
  // Each row ties a check box, number field and spin to one value. The unit is 100 ms, so the
  // range of 1 to 600 means 0.1 to 60 seconds.
  const Poll polls[4] = {{"ICOM周波数取得", 936, 935, 937, values.icomTime},
                         {"YAESU周波数取得", 931, 932, 933, values.yaesuTime},
                         {"Ten-Tec周波数取得", 949, 948, 950, values.tentecTime},
                         {"Kenwood周波数取得", 952, 951, 953, values.kenwoodTime}};
  for (const Poll& p : polls) {
    auto* g = grid(p.title);
    g->addWidget(AddCheck(p.check, "定期的に取得"), 0, 0);
    g->addWidget(AddSpin(p.edit, p.spin, 1, 600, p.value), 0, 1);
    g->addWidget(new QLabel(U("x100m秒")), 0, 2);
  }
  auto* dig = grid("YAESU DIGﾓｰﾄﾞ");
  {
    auto* a = new QWidget(page);
    auto* l = new QHBoxLayout(a);
    for (int id : {964, 965}) {
      auto* r = AddRadio(id, id == 964 ? "RTTY" : "PSK");
      r->setParent(a);
      l->addWidget(r);
    }
    dig->addWidget(a, 0, 0);
    dig->addWidget(AddCheck(2042, "YAESU 読込\n間隔あける"), 0, 1);
  }
  auto* fil = grid("ICOM filter");
  {
    const char* labels[5] = {"指定無", "FIL0", "FIL1", "FIL2", "FIL3"};
    for (int i = 0; i < 5; ++i) fil->addWidget(AddRadio(1770 + i, labels[i]), 0, i);
  }
  auto* modes = grid("リグの実モード設定(QUELBRIX→リグ)");
  {
    const char* labels[4] = {"RTTY", "PSK", "QPSK/GMSK他", "JT65/FT8他"};
    for (int i = 0; i < 4; ++i) {
      modes->addWidget(new QLabel(U(labels[i])), i, 0);
      modes->addWidget(AddCombo(1552 + i), i, 1);
    }
  }

  auto* misc = grid("");
  row = 0;
  const std::pair<int, const char*> checks[] = {
      {919, "リグコントロールを行う"},
      {918, "リグを自動選択する"},
      {962, "リグのモードを読んでQUELBRIXに設定する"},
      {924, "備考欄に周波数を記録する"},
      {1023, "CWモードはCW-Rにする"},
      {997, "四捨五入"},
      {1025, "通信エラー表示する"},
      {1043, "周波数リストkHz表示"},
      {934, "YAESU新リグ/Kenwood ハードフローコントロールしない"},
      {1188, "Kenwood/Elecraft/YAESU新リグ VFO B無視"},
      {945, "Ctrl+Tでリグ選択時に「Rig無」をスキップする"},
      {946, "Bandmap周波数と一致するCall自動取込"},
      {947, "JA局を除く ）"},
      {955, "周波数リストを自動的にソートする"},
      {954, "Newマルチ局を確認してBandmapへ表示"},
      {958, "Running modeのCQ周波数を記憶する"},
      {956, "データ登録時RITクリアする"},
      {1775, "リグ内蔵キーヤに速度設定"},
      {1913, "鮮度表示"},
  };
  for (const auto& [id, label] : checks) misc->addWidget(AddCheck(id, label), row++, 0);
  misc->addWidget(new QLabel(U("表示桁")), row, 0);
  misc->addWidget(AddCombo(942), row++, 1);
  misc->addWidget(AddSpin(959, 960, 1, 100, values.freshnessTime), row++, 1);
  misc->addWidget(new QLabel(U("Bandmapﾃﾞｰﾀ消去時間 (分)")), row, 0);
  misc->addWidget(AddSpin(920, 921, 2, 500, values.delTime), row++, 1);
  misc->addWidget(new QLabel(U("同一周波数と見なす(上書時) Hz以内")), row, 0);
  misc->addWidget(AddSpin(939, 940, 0, 5000, values.freqSame), row++, 1);
  misc->addWidget(new QLabel(U("読込wait (ms)")), row, 0);
  misc->addWidget(AddSpin(1679, 957, 1, 500, values.readWait), row++, 1);
  // Hamlib's rig daemon (the "Hamlib (rigctld)" model): host and port.
  misc->addWidget(new QLabel(U("rigctld ホスト")), row, 0);
  misc->addWidget(AddEdit(kRigctldHostEdit), row++, 1);
  misc->addWidget(new QLabel(U("rigctld ポート")), row, 0);
  misc->addWidget(AddSpin(kRigctldPortEdit, kRigctldPortSpin, 1, 65535, values.rigctldPort), row++, 1);
  Edit(kRigctldHostEdit)->setText(FromCp932(values.rigctldHost));
  const std::pair<int, const char*> buttons[] = {
      {1912, "Rig Voice\n再生設定"}, {1914, "Rig Command\n設定"}, {943, "Ctrl+F9の\n周波数設定"},
      {1185, "Up/Down\nstep設定"},  {1786, "デジタルモード"},      {1764, "Sメータ"},
      {1809, "設定"},                {1964, "設定"}};
  for (const auto& [id, label] : buttons) misc->addWidget(AddButton(id, label), row++, 1);
  auto* note = new QLabel(U("定期的に取得する場合は、RigのﾄﾗﾝｼｰﾌﾞﾓｰﾄﾞをOFFに設定の事"), page);
  note->setObjectName(QStringLiteral("ctl1026"));
  note->setStyleSheet(QStringLiteral("color: rgb(150, 30, 30)"));
  pageLayout->addWidget(note);

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  const OkCancelRow okCancel = AddOkCancelRow(this, layout);
  // OK and Cancel are entered in the map without Register, which would rename them. They have to
  // be there because DisableRigControls greys everything in the map and then brings these two back
  // by id.
  controls_[1] = okCancel.ok;
  controls_[2] = okCancel.cancel;

  // ---- filling ----
  if (s_.models) {
    for (int i = 0; i < s_.models->Count(); ++i) {
      const RigModel* m = s_.models->Model(i);
      // The first missing or unnamed model ends the list, so models behind such a gap are not
      // offered.
      if (m == nullptr || m->name.empty()) break;
      Combo(914)->addItem(FromCp932(m->name));
      Combo(915)->addItem(FromCp932(m->name));
    }
    // Sorting breaks the link between row and model number. From here on a model is selected and
    // read back by its name.
    Combo(914)->model()->sort(0);
    Combo(915)->model()->sort(0);
    for (int rig = 0; rig < 2; ++rig) {
      const RigModel* m = s_.models->Model(values.rigs[rig].model);
      Combo(914 + rig)->setCurrentIndex(m ? Combo(914 + rig)->findText(FromCp932(m->name)) : -1);
    }
  }
  const int portCombos[4] = {912, 913, 944, 1625};
  const int portValues[4] = {values.rigs[0].com, values.rigs[1].com, values.rigOutCom, values.headphoneCom};
  for (int i = 0; i < 4; ++i) {
    QComboBox* c = Combo(portCombos[i]);
    c->addItem(QStringLiteral("None"));
    for (int p : s_.ports) c->addItem(QStringLiteral("COM%1").arg(p));
    int r = 0;
    // A stored port that the system does not list leaves the box without a selection. PortOf()
    // reads that as "keep the old port", so an unplugged adapter does not lose its setting.
    c->setCurrentIndex(FindPortIndex(s_.ports, portValues[i], r) ? r : -1);
  }
  for (int rig = 0; rig < 2; ++rig) {
    QComboBox* band = Combo(1811 + rig);
    band->addItem(U("全バンド"));
    for (int b = 0; b <= 22; ++b) band->addItem(FromCp932(BandText(static_cast<BandCode>(b), false)));
    // Row 0 stands for all bands and is stored as -1, so the row is the band code plus 1: band 3
    // is row 4. Values() subtracts the 1 again.
    band->setCurrentIndex(values.rigs[rig].trvBand + 1);
    QComboBox* baud = Combo(916 + rig);
    for (std::int32_t bps : RigBaudTable()) {
      // A zero marks the end of the usable baud rates. The setting holds the row in this list, not
      // the rate.
      if (bps == 0) break;
      baud->addItem(QString::number(bps));
    }
    baud->setCurrentIndex(values.rigs[rig].baud);
    Edit(922 + rig)->setText(FromCp932(TransverterText(values.rigs[rig].trv)));
    Edit(1886 + rig)->setText(FromCp932(values.rigs[rig].name));
    SetChecked(1813 + rig, values.rigs[rig].trvOn == 1);
    SetChecked(987 + rig, values.rigs[rig].dtrOn == 1);
    SetChecked(rig == 0 ? 938 : 941, values.rigs[rig].ctsTx == 1);
    SetChecked(1884 + rig, values.rigs[rig].enableName == 1);
    Button(928 + rig)->setText(FromCp932(BandText(static_cast<BandCode>(values.rigs[rig].freqVir), false)));
  }
  Button(930)->setText(FromCp932(BandText(static_cast<BandCode>(values.freqVirNo), false)));
  for (const char* digits : {"1Hz", "10Hz", "100Hz", "1kHz", "10kHz", "100kHz"}) Combo(942)->addItem(U(digits));
  Combo(942)->setCurrentIndex(values.freqDigit);
  for (int i = 0; i < 4; ++i) {
    QComboBox* c = Combo(1552 + i);
    for (int m = 0; m < 26; ++m) c->addItem(FromCp932(ModeText(static_cast<ModeCode>(m))));
    for (const char* extra : kRigModeExtra) c->addItem(U(extra));
    c->setCurrentIndex(values.rigModeRows[static_cast<std::size_t>(i)]);
  }
  SetChecked(934, values.flowControl == 1);
  const std::pair<int, int> ticks[] = {
      {919, values.onOff},         {918, values.autoSelect},   {924, values.remFreq},      {962, values.modeChange},
      {997, values.freqRound},     {1023, values.rigCwr},      {1043, values.flistKhz},    {1025, values.errorDisp},
      {946, values.autoCall},      {947, values.autoCallNoJa}, {954, values.qsoWindowMulFlag},
      {955, values.autoSort},      {956, values.ritClr},       {1188, values.ignoreVfoB},  {1739, values.logicRev},
      {1775, values.keyerSpeed},   {1882, values.tx3},         {1883, values.tx4},         {958, values.enableCqFreq},
      {1913, values.freshness},    {2042, values.freadwait}};
  // Exactly 1 ticks a box; other stored values leave it clear.
  for (const auto& [id, v] : ticks) SetChecked(id, v == 1);
  // A flag of 1 selects the second button of its pair: digRtty 1 is PSK, rigOutRts 1 is DTR,
  // rigOutHigh 1 is Low and nonTxRig1 1 is =Rig2. Values() reads them back the same way round, so
  // both places must change together.
  SetChecked(values.digRtty == 1 ? 965 : 964, true);
  SetChecked(values.rigOutRts == 1 ? 1166 : 1165, true);
  SetChecked(values.rigOutHigh == 1 ? 1168 : 1167, true);
  SetChecked(values.nonTxRig1 == 1 ? 1170 : 1169, true);
  // An out-of-range key or filter number falls back to the first button, so one button of the
  // group is selected from the start.
  SetChecked(1626 + (values.rtsKey >= 0 && values.rtsKey <= 3 ? values.rtsKey : 0), true);
  SetChecked(1770 + (values.icomFil >= 0 && values.icomFil <= 4 ? values.icomFil : 0), true);

  // ---- actions ----
  for (int id : {919, 925, 926, 927, 931, 936, 949, 952, 934, 945, 956, 1775, 1884, 1885, 1913, 1813, 1814}) {
    // clicked comes from the user and not from setChecked, so the code can tick these boxes
    // without AtOnce writing anything.
    connect(Button(id), &QAbstractButton::clicked, this, [this, id](bool on) { AtOnce(id, on); });
  }
  for (int rig = 0; rig < 2; ++rig) {
    // Unlike clicked, currentIndexChanged also fires when code changes the row, which is why this
    // connection waits until the model lists are filled and sorted.
    connect(Combo(914 + rig), &QComboBox::currentIndexChanged, this, [this, rig](int) { OnModelChanged(rig + 1); });
    connect(Edit(922 + rig), &QLineEdit::textChanged, this, [this, rig](const QString& t) {
      // Typing a nonzero offset makes the band list usable at once. Going back to zero does not
      // grey it here; AtOnce works out the state afresh when the offset box is clicked.
      if (std::atof(t.toLatin1().constData()) != 0) SetEnabled(1811 + rig, true);
    });
  }
  connect(Button(1165), &QAbstractButton::clicked, this, [this] { UpdateGroup1630(true); });
  connect(Button(1166), &QAbstractButton::clicked, this, [this] { UpdateGroup1630(false); });
  for (int which = 0; which < 3; ++which) {
    connect(Button(928 + which), &QAbstractButton::clicked, this, [this, which] { PickBand(which); });
  }
  connect(Button(1968), &QAbstractButton::clicked, this, [this] { OnOmniStart(); });
  connect(Button(1969), &QAbstractButton::clicked, this, [this] { OnOmniStop(); });
  connect(Button(1904), &QAbstractButton::clicked, this, [this] { OnOmniSettings(); });
  for (int id : {943, 1185, 1764, 1786, 1809, 1912, 1914, 1964, 1966}) {
    connect(Button(id), &QAbstractButton::clicked, this, [this, id] {
      // The dialog is looked up at the time of the click, and an id with no entry or an empty
      // function does nothing.
      auto it = s_.subDialogs.find(id);
      if (it != s_.subDialogs.end() && it->second) it->second(this);
    });
  }

  if (values.onOff == 1) {
    EnableRigControls();
  } else {
    DisableRigControls();
  }
  // EnableRigControls sets this button from the check box, so the line has to follow it for the
  // view's flag to decide when the dialog opens.
  SetEnabled(1809, s_.view != nullptr && s_.view->station.rigctl.KeyerSpeed == 1);
  // Cleared last, because the enabling pass above calls OnModelChanged, which must not open the
  // ICOM address question while the dialog is still being built.
  initialising_ = false;
}

void CDlgRigSet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once, so the fit to the screen is made on the first show only
  // and does not undo a later move by the user. Without a view the fit is on.
  if (placed_) return;
  placed_ = true;
  const int autoFit = s_.view != nullptr ? s_.view->entry.settings.WindowAutoFit : 1;
  if (autoFit == 1) ClampWindowToScreen(this);
}

// Makes a control reachable by number. An id used twice would replace the earlier control in the
// map, and that one would no longer be filled, enabled or read.
void CDlgRigSet::Register(int id, QWidget* w) {
  w->setObjectName(QStringLiteral("ctl%1").arg(id));
  controls_[id] = w;
}

// The dialog is only a temporary parent here; adding the control to a layout moves it to the
// widget that owns the layout.
QAbstractButton* CDlgRigSet::AddCheck(int id, const char* label) {
  auto* b = new QCheckBox(U(label), this);
  Register(id, b);
  return b;
}

QAbstractButton* CDlgRigSet::AddRadio(int id, const char* label) {
  auto* b = new QRadioButton(U(label), this);
  Register(id, b);
  return b;
}

QPushButton* CDlgRigSet::AddButton(int id, const char* label) {
  auto* b = new QPushButton(U(label), this);
  // Keeps Enter in a field from pressing one of the many page buttons instead of OK.
  b->setAutoDefault(false);
  Register(id, b);
  return b;
}

QComboBox* CDlgRigSet::AddCombo(int id) {
  auto* c = new QComboBox(this);
  Register(id, c);
  return c;
}

QLineEdit* CDlgRigSet::AddEdit(int id) {
  auto* e = new QLineEdit(this);
  Register(id, e);
  return e;
}

// Joins a text field and a spin box in both directions and registers them under separate ids.
// Values() reads the spin, so the stored number lies within lo and hi whatever the field shows.
QSpinBox* CDlgRigSet::AddSpin(int editId, int spinId, int lo, int hi, int value) {
  // The number box and its up-down buttons are two controls, each enabled on its own.
  auto* holder = new QWidget(this);
  auto* l = new QHBoxLayout(holder);
  l->setContentsMargins(0, 0, 0, 0);
  auto* edit = AddEdit(editId);
  auto* spin = new QSpinBox(this);
  spin->setRange(lo, hi);
  spin->setValue(value < lo ? lo : value > hi ? hi : value);
  spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  Register(spinId, spin);
  // The first value is set before the signals are connected, so the field has to be filled by
  // hand, with the value already limited.
  edit->setText(QString::number(spin->value()));
  connect(spin, &QSpinBox::valueChanged, edit, [edit](int v) { edit->setText(QString::number(v)); });
  // textEdited reports typing and not setText, so the two connections do not call each other in a
  // loop. With a range of 1 to 600 and the spin at 50, typing 700 sets the spin to 600, which then
  // rewrites the field to 600. Text that is not a number leaves the spin alone.
  connect(edit, &QLineEdit::textEdited, spin, [spin](const QString& t) {
    bool ok = false;
    const int v = t.toInt(&ok);
    if (ok) spin->setValue(v);
  });
  l->addWidget(edit);
  l->addWidget(spin);
  return spin;
}

// Unknown ids give null, and the typed lookups below also give null for a control of another
// class. SetEnabled, Checked and SetChecked accept that quietly; direct uses of Combo, Edit,
// Button and Spin need the id to exist.
QWidget* CDlgRigSet::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}
QAbstractButton* CDlgRigSet::Button(int id) const { return qobject_cast<QAbstractButton*>(Control(id)); }
QComboBox* CDlgRigSet::Combo(int id) const { return qobject_cast<QComboBox*>(Control(id)); }
QLineEdit* CDlgRigSet::Edit(int id) const { return qobject_cast<QLineEdit*>(Control(id)); }
QSpinBox* CDlgRigSet::Spin(int id) const { return qobject_cast<QSpinBox*>(Control(id)); }

void CDlgRigSet::SetEnabled(int id, bool on) {
  if (QWidget* w = Control(id)) w->setEnabled(on);
}
bool CDlgRigSet::Checked(int id) const {
  const QAbstractButton* b = Button(id);
  return b != nullptr && b->isChecked();
}
void CDlgRigSet::SetChecked(int id, bool on) {
  if (QAbstractButton* b = Button(id)) b->setChecked(on);
}

// Greys every registered control and then brings back a short list. The rig control switch, 919,
// has to be on that list, or control could not be turned on again, and so do OK and Cancel.
void CDlgRigSet::DisableRigControls() {
  for (auto& [id, w] : controls_) w->setEnabled(false);
  for (int id : {1, 2, 919, 924, 942, 1185}) SetEnabled(id, true);
  for (int id : kSpins) SetEnabled(id, true);
}

// Makes the page usable and sets the controls that depend on others. Several ticks are read again
// from the store rather than from values_, because AtOnce writes them on each click, so turning
// rig control off and on keeps the latest choice. Without a store they are cleared.
void CDlgRigSet::EnableRigControls() {
  const IniStore* ini = s_.ini;
  auto stored = [ini](const char* key) { return ini ? ReadIntSetting(*ini, "RIGCTL", key) : 0; };
  for (int id : {912, 913, 914, 915, 916, 917, 918, 920, 921, 924, 997, 1043, 1913}) SetEnabled(id, true);
  SetEnabled(959, Checked(1913));
  OnModelChanged(1);
  OnModelChanged(2);
  for (int id : {962, 987, 988, 1023, 927, 1025}) SetEnabled(id, true);
  // The tick must be set before the next line, which enables the band button from it.
  SetChecked(927, stored("ChkVirRigNo") == 1);
  SetEnabled(930, Checked(927));
  for (int id : {945, 939, 940, 942, 964, 965, 931, 2042, 949, 936, 952, 943, 944, 1165, 1166, 1167, 1168, 1169,
                 1170, 938, 941, 946, 947, 954, 955, 1552, 1553, 1554, 1555, 956, 1764, 1679, 957, 1188, 1625, 1739,
                 1912, 958, 1968, 1969, 1914, 934, 933, 937, 950, 953, 960}) {
    SetEnabled(id, true);
  }
  // Row i here belongs to key i below, so the two tables must stay in the same order. Only the
  // number field follows the tick; the spins were enabled in the list above.
  const std::pair<int, int> polls[4] = {{931, 932}, {936, 935}, {949, 948}, {952, 951}};
  const char* pollKeys[4] = {"YaesuGet", "IcomGet", "TentecGet", "KenwoodGet"};
  for (int i = 0; i < 4; ++i) {
    SetChecked(polls[i].first, stored(pollKeys[i]) == 1);
    SetEnabled(polls[i].second, Checked(polls[i].first));
  }
  SetChecked(945, stored("SkipNONTX") == 1);
  UpdateGroup1630(s_.view == nullptr || s_.view->station.rigout.RTS == 0);
  // The keys the entry form already gives another use are not offered.
  int tabCan = 0, pttKey = 0, tabUndo = 0, xferRun = 0;
  // Without a view the four values stay 0 and no key is held back.
  if (s_.view) {
    tabCan = ini ? ReadIntSetting(*ini, "CurrentData", "TabCanMode") : 0;
    tabUndo = ini ? ReadIntSetting(*ini, "CurrentData", "TabUndoMode") : 0;
    pttKey = ini ? ReadIntSetting(*ini, "CW", "PTT_Key_CtrlX") : 0;
    xferRun = s_.view->station.rtty.XferRun;
  }
  SetEnabled(1626, true);
  // A key is greyed when one of the other functions uses it: TabCanMode 2 with the rest at 0
  // removes just 1628. Greying does not clear a selection, so a key chosen earlier stays selected
  // and Values() still returns it.
  SetEnabled(1627, tabCan != 3 && pttKey != 1 && tabUndo != 3);
  SetEnabled(1628, tabCan != 2 && pttKey != 2 && tabUndo != 2);
  SetEnabled(1629, tabCan != 4 && pttKey != 3 && xferRun != 1 && tabUndo != 4);
  SetEnabled(1775, true);
  SetEnabled(1809, Checked(1775));
  SetEnabled(1786, true);
  SetEnabled(1964, Checked(956));
  for (int id : {1966, 1770, 1771, 1772, 1773, 1774, 1904, 1813, 1814}) SetEnabled(id, true);
  for (int id : {kRigctldHostEdit, kRigctldPortEdit, kRigctldPortSpin}) SetEnabled(id, true);
  for (int rig = 0; rig < 2; ++rig) {
    // The offset field follows its check box. The band list also needs a nonzero offset, taken
    // here from the values the dialog was opened with.
    const bool on = Checked(1813 + rig);
    SetEnabled(922 + rig, on);
    SetEnabled(1811 + rig, on && values_.rigs[static_cast<std::size_t>(rig)].trv != 0);
    SetEnabled(1884 + rig, true);
    SetEnabled(1886 + rig, Checked(1884 + rig));
  }
  SetEnabled(1882, true);
  SetEnabled(1883, true);
}

// The title names the line that the output does not use: choosing RTS (1165) passes true and shows
// the DTR title, choosing DTR (1166) passes false and shows RTS.
void CDlgRigSet::UpdateGroup1630(bool dtr) {
  if (group1630_) group1630_->setTitle(U(dtr ? "DTR端子制御キー" : "RTS端子制御キー"));
}

// Finds the model number by name, since the sorted rows say nothing about it. The search starts at
// 1 because 0 is also the answer when no name matches or there is no model list.
int CDlgRigSet::ModelOf(int comboId) const {
  if (s_.models == nullptr) return 0;
  const std::string name = ToCp932(Combo(comboId)->currentText());
  for (int i = 1; i < s_.models->Count(); ++i) {
    const RigModel* m = s_.models->Model(i);
    if (m != nullptr && m->name == name) return i;
  }
  return 0;
}

// Sets the virtual frequency controls for the chosen model; rig is 1 or 2. With "None" the box is
// usable and its button follows the stored tick. With a real model both are greyed, though the box
// still shows the stored tick.
void CDlgRigSet::OnModelChanged(int rig) {
  const int i = rig - 1;
  const std::string name = ToCp932(Combo(914 + i)->currentText());
  const int chkId = 925 + i, buttonId = 928 + i;
  const int storedChk = s_.ini ? ReadIntSetting(*s_.ini, "RIGCTL", "ChkVirRig" + std::to_string(rig)) : 0;
  if (name == "None") {
    SetEnabled(chkId, true);
    SetChecked(chkId, storedChk == 1);
    SetEnabled(buttonId, storedChk == 1);
    return;
  }
  SetEnabled(chkId, false);
  SetEnabled(buttonId, false);
  SetChecked(chkId, storedChk == 1);
  if (name == J("ICOM手動設定")) {
    if (!initialising_) OnIcomAddress(rig);
  } else if (name == "Omni-Rig1" || name == "Omni-Rig2") {
    // Row 0 of the port list is "None", which PortOf() turns into port 0.
    Combo(912 + i)->setCurrentIndex(0);  // an OmniRig rig has no port
  }
}

// Shows the stored address as text and writes the parsed answer back immediately. If the question
// is cancelled, the stored address stays.
void CDlgRigSet::OnIcomAddress(int rig) {
  if (!s_.ini || !s_.askIcomAddress) return;
  const std::string key = "ICOMAdrRig" + std::to_string(rig);
  std::string text = IcomAddressText(ReadIntSetting(*s_.ini, "RIGCTL", key));
  if (s_.askIcomAddress(text, this)) WriteIntSetting(*s_.ini, "RIGCTL", key, ParseIcomAddress(text));
}

void CDlgRigSet::PickBand(int which) {
  if (!s_.ini || !s_.pickBand) return;
  static const char* keys[3] = {"FreqVirRig1", "FreqVirRig2", "FreqVirRigNo"};
  const int band = s_.pickBand(ReadIntSetting(*s_.ini, "RIGCTL", keys[which]), this);
  // Answers outside the band codes 0 to 22, such as -1, leave both the caption and the store as
  // they were.
  if (band < 0 || band > 22) return;
  Button(928 + which)->setText(FromCp932(BandText(static_cast<BandCode>(band), false)));
  WriteIntSetting(*s_.ini, "RIGCTL", keys[which], band);
}

// Handles a click that must act before OK. Depending on the id it greys dependent controls, writes
// the flag to the store, changes the live view, or does several of these. Boxes that only grey
// something here are saved through Values().
void CDlgRigSet::AtOnce(int id, bool on) {
  IniStore* ini = s_.ini;
  StationSettings::RigCtl* view = s_.view ? &s_.view->station.rigctl : nullptr;
  auto store = [ini, on](const char* key) {
    if (ini) WriteIntSetting(*ini, "RIGCTL", key, on ? 1 : 0);
  };
  switch (id) {
    case 919:
      if (on) {
        EnableRigControls();
      } else {
        DisableRigControls();
      }
      break;
    case 925:
    case 926:
    case 927:
      // The band button's id is the check box's plus 3: 925 goes with 928, 926 with 929 and 927
      // with 930.
      SetEnabled(id + 3, on);
      store(id == 925 ? "ChkVirRig1" : id == 926 ? "ChkVirRig2" : "ChkVirRigNo");
      break;
    case 931:
      SetEnabled(932, on);
      store("YaesuGet");
      if (view) view->YaesuGet = on ? 1 : 0;  // the poll timer follows at the next OK
      break;
    case 936:
      SetEnabled(935, on);
      store("IcomGet");
      break;
    case 949:
      SetEnabled(948, on);
      store("TentecGet");
      break;
    case 952:
      SetEnabled(951, on);
      store("KenwoodGet");
      break;
    case 934: store("FlowControl"); break;
    case 945:
      store("SkipNONTX");
      if (view) view->SkipNONTX = on ? 1 : 0;
      break;
    case 956: SetEnabled(1964, on); break;
    case 1775:
      SetEnabled(1809, on);
      if (view) view->KeyerSpeed = on ? 1 : 0;
      break;
    case 1884:
    case 1885:
      // The name field's id is the check box's plus 2, so 1884 controls 1886 and 1885 controls
      // 1887.
      SetEnabled(id + 2, on);
      if (view) (id == 1884 ? view->EnableNameRig1 : view->EnableNameRig2) = on ? 1 : 0;
      break;
    case 1913:
      SetEnabled(959, on);
      if (s_.view) s_.view->cluster.bandMap.Freshness = on ? 1 : 0;
      break;
    case 1813:
    case 1814: {
      const int rig = id - 1813;
      SetEnabled(922 + rig, on);
      // atof gives 0 for empty or non-numeric text, so the band list stays greyed until a real
      // offset is entered.
      const double trv = std::atof(ToCp932(Edit(922 + rig)->text().left(31)).c_str());
      SetEnabled(1811 + rig, on && trv != 0);
      break;
    }
    default: break;
  }
}

void CDlgRigSet::OnOmniStart() {
  if (!s_.omni) return;
  if (s_.omni->Connected()) {
    if (s_.box) s_.box->Show(J("既にOmniRigは起動しています"), "Quelbrix", MB_OK);
    return;
  }
  s_.omni->ConnectOmniRig();
}

// Ends the link first and then the server process. The forced-end message appears only when the
// kill reports success. Without a link the process is still tried, with a message of its own.
void CDlgRigSet::OnOmniStop() {
  if (!s_.omni) return;
  if (s_.omni->Connected()) {
    s_.omni->DisconnectOmniRigEvents();
    // A server still running after the link ended is ended by force.
    if (KillProcessByName("OmniRig.exe") && s_.box) {
      s_.box->Show(J("OmniRigを正常終了させることができなかったので強制終了させました"), "Quelbrix", MB_OK);
    }
    return;
  }
  if (KillProcessByName("OmniRig.exe") && s_.box) s_.box->Show(J("OmniRigを強制終了させました"), "Quelbrix", MB_OK);
}

void CDlgRigSet::OnOmniSettings() {
  if (!s_.omni) return;
  if (!s_.omni->Connected()) {
    // Without a message box nobody can agree to start the server, so that counts as No.
    if (!s_.box || s_.box->Show(J("OmniRigが動作していません。OmniRigを起動しますか?"), "Quelbrix",
                                MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return;
    }
    if (!s_.omni->ConnectOmniRig()) return;
  }
  // Reached only with a connection, either one that already existed or the one just made.
  s_.omni->ToggleOmniRigDialog();
}

// Turns a row back into a port number. With ports 3 and 7 listed, row 0 gives 0, row 1 gives 3,
// row 2 gives 7, and no selection gives the old port. It relies on s_.ports being the same list
// that filled the box.
int CDlgRigSet::PortOf(int comboId, int old) const {
  const int row = Combo(comboId)->currentIndex();
  if (row < 0) return old;  // a stored port the system no longer lists
  if (row == 0) return 0;
  return static_cast<std::size_t>(row) <= s_.ports.size() ? s_.ports[static_cast<std::size_t>(row - 1)] : old;
}

// Starts from a copy of the incoming settings, so a field without a control here passes through
// unchanged. Greyed controls are read like the others, so turning rig control off does not reset
// the rest of the settings.
RigSettings CDlgRigSet::Values() const {
  RigSettings v = values_;
  for (int rig = 0; rig < 2; ++rig) {
    RigSettings::Rig& r = v.rigs[static_cast<std::size_t>(rig)];
    r.model = ModelOf(914 + rig);
    r.com = PortOf(912 + rig, r.com);
    // No selection keeps the old baud row, whereas the mode and digit lists further down fall back
    // to row 0.
    r.baud = Combo(916 + rig)->currentIndex() < 0 ? r.baud : Combo(916 + rig)->currentIndex();
    r.trv = std::atof(ToCp932(Edit(922 + rig)->text().left(19)).c_str());
    r.trvBand = Combo(1811 + rig)->currentIndex() - 1;
    r.trvOn = Checked(1813 + rig) ? 1 : 0;
    r.dtrOn = Checked(987 + rig) ? 1 : 0;
    r.ctsTx = Checked(rig == 0 ? 938 : 941) ? 1 : 0;
    r.enableName = Checked(1884 + rig) ? 1 : 0;
    r.name = ToCp932(Edit(1886 + rig)->text());
  }
  v.rigOutCom = PortOf(944, v.rigOutCom);
  v.headphoneCom = PortOf(1625, v.headphoneCom);
  v.rigOutRts = Checked(1166) ? 1 : 0;
  v.rigOutHigh = Checked(1168) ? 1 : 0;
  v.nonTxRig1 = Checked(1170) ? 1 : 0;
  v.rtsKey = 0;
  // Takes the number of the selected button, so 1628 gives 2. If none is selected, the 0 set
  // before the loop remains. The filter loop below works the same way.
  for (int i = 0; i < 4; ++i) v.rtsKey = Checked(1626 + i) ? i : v.rtsKey;
  v.icomFil = 0;
  for (int i = 0; i < 5; ++i) v.icomFil = Checked(1770 + i) ? i : v.icomFil;
  v.logicRev = Checked(1739) ? 1 : 0;
  v.onOff = Checked(919) ? 1 : 0;
  v.autoSelect = Checked(918) ? 1 : 0;
  v.modeChange = Checked(962) ? 1 : 0;
  v.digRtty = Checked(965) ? 1 : 0;
  v.ignoreVfoB = Checked(1188) ? 1 : 0;
  v.flowControl = Checked(934) ? 1 : 0;
  v.rigCwr = Checked(1023) ? 1 : 0;
  v.errorDisp = Checked(1025) ? 1 : 0;
  v.ritClr = Checked(956) ? 1 : 0;
  v.keyerSpeed = Checked(1775) ? 1 : 0;
  v.tx3 = Checked(1882) ? 1 : 0;
  v.tx4 = Checked(1883) ? 1 : 0;
  v.skipNonTx = Checked(945) ? 1 : 0;
  for (int i = 0; i < 4; ++i) v.rigModeRows[static_cast<std::size_t>(i)] = std::max(0, Combo(1552 + i)->currentIndex());
  v.yaesuGet = Checked(931) ? 1 : 0;
  v.icomGet = Checked(936) ? 1 : 0;
  v.tentecGet = Checked(949) ? 1 : 0;
  v.kenwoodGet = Checked(952) ? 1 : 0;
  // These ids are the spins, not the text fields beside them, which may hold unfinished typing.
  v.yaesuTime = Spin(933)->value();
  v.icomTime = Spin(937)->value();
  v.tentecTime = Spin(950)->value();
  v.kenwoodTime = Spin(953)->value();
  v.readWait = Spin(957)->value();
  v.freadwait = Checked(2042) ? 1 : 0;
  v.remFreq = Checked(924) ? 1 : 0;
  v.freqDigit = std::max(0, Combo(942)->currentIndex());
  v.freqRound = Checked(997) ? 1 : 0;
  v.freqSame = Spin(940)->value();
  v.flistKhz = Checked(1043) ? 1 : 0;
  v.delTime = Spin(921)->value();
  v.autoSort = Checked(955) ? 1 : 0;
  v.autoCall = Checked(946) ? 1 : 0;
  v.autoCallNoJa = Checked(947) ? 1 : 0;
  v.enableCqFreq = Checked(958) ? 1 : 0;
  v.qsoWindowMulFlag = Checked(954) ? 1 : 0;
  v.freshness = Checked(1913) ? 1 : 0;
  v.freshnessTime = Spin(960)->value();
  v.rigctldHost = ToCp932(Edit(kRigctldHostEdit)->text().trimmed().left(255));
  // A host left blank becomes the local machine, so the stored host is never empty.
  if (v.rigctldHost.empty()) v.rigctldHost = "127.0.0.1";
  v.rigctldPort = Spin(kRigctldPortSpin)->value();
  return v;
}

void CDlgRigSet::accept() {
  // Collected before QDialog::accept() ends the dialog, so a caller woken by it finds the new
  // values. After Cancel, result_ still holds the settings the dialog was opened with.
  result_ = Values();
  QDialog::accept();
}

}  // namespace qbx
