/*
 * Two dialogs that edit one session's scan settings: the scan itself, and the antenna switching
 * opened from it. Neither keeps a copy of the settings. Some clicks go into the scan at once
 * through Apply, while the remaining controls are read only in Store, which runs on OK. Store
 * starts from the scan's current settings, lays the controls over them, hands the whole set back
 * and writes it to the ini store. Cancel therefore drops what Store would have read, but not what
 * Apply has already set.
 */
#include "cluster/ui/DlgSkimmerSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "platform/Cp932.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// Reads the leading digits only: "12abc" gives 12, "0.5" gives 0, and an empty box gives 0.
// Callers that need a lower limit apply it themselves.
int Number(const QLineEdit* box) { return std::atoi(box->text().toStdString().c_str()); }

// OK is the default button, so Enter in an edit box accepts too. Accepting emits the accepted
// signal, to which each dialog connects its Store.
void AddOkCancel(QDialog* dialog, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(U("OK"), dialog);
  auto* cancel = new QPushButton(U("キャンセル"), dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
}

// The dialog's band boxes in their order: 136 kHz, then 1.9 MHz .. 248 GHz.
BandCode BandOfPosition(int i) { return i == 0 ? kBand136K : static_cast<BandCode>(i - 1); }

// Dialog line c (0 DTR, 1 RTS, 2 TXD) as the scan numbers its lines (0 RTS, 1 DTR, 2 TXD).
int ScanLine(int c) { return c == 0 ? 1 : c == 1 ? 0 : 2; }
// Gives a reference into the pattern, so the same function reads a line and sets it. The order of
// c is that of the grid's columns.
int& Bit(SkimmerAntennaPattern& p, int c) { return c == 0 ? p.dtr : c == 1 ? p.rts : p.txd; }

}  // namespace

// ---- the scan settings ----

CDlgSkimmerSet::CDlgSkimmerSet(SkimmerScan& scan, int session, SkimmerDialogLinks links, QWidget* parent)
    : QDialog(parent), scan_(scan), n_(session), l_(std::move(links)) {
  setWindowTitle(U("CW Skimmer scan setting"));
  const SkimmerScanSettings& s = scan_.Settings(n_);
  auto* layout = new QVBoxLayout(this);

  auto* modeGroup = new QGroupBox(U("Scan mode"), this);
  auto* modeLayout = new QVBoxLayout(modeGroup);
  static const char* const kModes[4] = {"Scanしない", "常にScanする", "Rig1がアクティブの時はScanしない",
                                        "Rig2がアクティブの時はScanしない"};
  for (int m = 0; m < 4; ++m) {
    modes_[static_cast<std::size_t>(m)] = new QRadioButton(U(kModes[m]), modeGroup);
    modeLayout->addWidget(modes_[static_cast<std::size_t>(m)]);
  }
  // A stored mode outside 0 to 3 is pulled to the nearest button, so that one is always checked.
  modes_[static_cast<std::size_t>(std::clamp(s.mode, 0, 3))]->setChecked(true);
  layout->addWidget(modeGroup);

  auto* numbers = new QGridLayout;
  pitch_ = new QLineEdit(QString::number(s.pitch), this);
  interval_ = new QLineEdit(QString::number(s.interval), this);
  numbers->addWidget(new QLabel(U("Scanステップ(kHz)"), this), 0, 0);
  numbers->addWidget(pitch_, 0, 1);
  numbers->addWidget(new QLabel(U("Scan間隔(秒)"), this), 1, 0);
  numbers->addWidget(interval_, 1, 1);
  layout->addLayout(numbers);

  skip_ = new QCheckBox(U("運用中のバンドはScanしない"), this);
  skip_->setChecked(s.skip != 0);
  layout->addWidget(skip_);

  auto* bandGroup = new QGroupBox(U("Scanするバンド"), this);
  auto* bandGrid = new QGridLayout(bandGroup);
  for (int i = 0; i < kBandCount; ++i) {
    // Position and band code differ: position 7 is code 6 and stands in grid row 1, column 1.
    // bands_ is indexed by code. Positions from 1 up cover the codes 0 to kBandCount - 2, so
    // kBand136K has to be the last code for Store to find a box at each.
    const BandCode band = BandOfPosition(i);
    auto* box = new QCheckBox(FromCp932(BandText(band, false)), bandGroup);
    box->setChecked(s.bands[static_cast<std::size_t>(band)] != 0);
    // clicked comes only from the user, not from setChecked, so filling the boxes above changes no
    // settings.
    QObject::connect(box, &QCheckBox::clicked, this, [this, band](bool on) {
      Apply([band, on](SkimmerScanSettings& v) { v.bands[static_cast<std::size_t>(band)] = on ? 1 : 0; });
    });
    bands_[static_cast<std::size_t>(band)] = box;
    bandGrid->addWidget(box, i / 6, i % 6);
  }
  layout->addWidget(bandGroup);
  layout->addWidget(new QLabel(U("Scanする周波数範囲は、BandMapのCWの表示設定範囲です"), this));

  auto* antennaRow = new QHBoxLayout;
  antenna_ = new QCheckBox(U("アンテナ切替をする"), this);
  // With the antenna option off the box is unchecked and disabled whatever is stored, and Store
  // then writes 0.
  antenna_->setChecked(l_.antennaOption && s.antenna != 0);
  antennaButton_ = new QPushButton(U("ANT切替設定"), this);
  antennaButton_->setEnabled(l_.antennaOption && s.antenna != 0);
  antenna_->setEnabled(l_.antennaOption);
  QObject::connect(antenna_, &QCheckBox::clicked, this, [this](bool on) {
    Apply([on](SkimmerScanSettings& v) { v.antenna = on ? 1 : 0; });
    antennaButton_->setEnabled(on);
  });
  QObject::connect(antennaButton_, &QPushButton::clicked, this, [this] { OnAntennaSettings(); });
  antennaRow->addWidget(antenna_);
  antennaRow->addWidget(antennaButton_);
  layout->addLayout(antennaRow);
  AddOkCancel(this, layout);
  QObject::connect(this, &QDialog::accepted, this, [this] { Store(); });
}

// Changes one value at once: the current settings are copied, altered and handed back whole, so
// the other values stay as they are.
void CDlgSkimmerSet::Apply(const std::function<void(SkimmerScanSettings&)>& change) {
  SkimmerScanSettings s = scan_.Settings(n_);
  change(s);
  scan_.SetSettings(n_, s);
}

void CDlgSkimmerSet::Store() {
  // Read afresh, not kept from the constructor: the antenna dialog may have stored its port and
  // patterns meanwhile, and they must survive this OK.
  SkimmerScanSettings s = scan_.Settings(n_);
  s.pitch = Number(pitch_);
  // An empty or non-numeric box reads as 0 and so ends at the minimum interval.
  s.interval = std::max(kSkimmerMinInterval, Number(interval_));
  for (int m = 0; m < 4; ++m)
    if (modes_[static_cast<std::size_t>(m)]->isChecked()) s.mode = m;
  s.skip = skip_->isChecked() ? 1 : 0;
  for (int b = 0; b < kBandCount; ++b) s.bands[static_cast<std::size_t>(b)] = bands_[static_cast<std::size_t>(b)]->isChecked() ? 1 : 0;
  s.antenna = l_.antennaOption && antenna_->isChecked() ? 1 : 0;
  scan_.SetSettings(n_, s);
  if (l_.ini) s.Write(*l_.ini, n_);
  // Restarted only after SetSettings, so that the scan begins again with the new values.
  scan_.RestartSkimmerScan(n_);
  if (l_.updateSameBandLine) l_.updateSameBandLine();
}

// The dialog lives only for this call. When the runAntennaDialog link is set it stands in for
// exec, and its true result is turned into accept, which runs Store just as the OK button does.
void CDlgSkimmerSet::OnAntennaSettings() {
  CDlgSkimmerANTset dialog(scan_, n_, l_, this);
  if (l_.runAntennaDialog) {
    if (l_.runAntennaDialog(dialog)) dialog.accept();
  } else {
    dialog.exec();
  }
}

// ---- the antenna switching ----

CDlgSkimmerANTset::CDlgSkimmerANTset(SkimmerScan& scan, int session, SkimmerDialogLinks links, QWidget* parent)
    : QDialog(parent), scan_(scan), n_(session), l_(std::move(links)) {
  setWindowTitle(U("CW Skimmer アンテナ切替設定"));
  const SkimmerScanSettings& s = scan_.Settings(n_);
  // Kept so that Store can tell whether the user picked another port.
  initialPort_ = s.port;
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  port_ = new QComboBox(this);
  port_->addItem(U("None"));
  // The item's index is the port number that gets stored: 0 for None, 1 to 30 for the COM ports,
  // and 31 for Network, which kSkimmerPortNetwork has to match. Adding or moving an item would
  // shift the stored values.
  for (int i = 1; i <= 30; ++i) port_->addItem(QStringLiteral("COM%1").arg(i));
  port_->addItem(U("Network"));
  port_->setCurrentIndex(std::clamp(s.port, 0, kSkimmerPortNetwork));
  QObject::connect(port_, &QComboBox::activated, this, [this](int) { OnPortChosen(); });
  top->addWidget(new QLabel(U("ポート"), this));
  top->addWidget(port_);
  space_ = new QRadioButton(U("Space"), this);
  mark_ = new QRadioButton(U("Mark"), this);
  (s.logicHigh == 1 ? space_ : mark_)->setChecked(true);
  // Space stands for logicHigh 1 and Mark for 0. The choice takes effect at once, and the test
  // buttons are redrawn after it.
  QObject::connect(space_, &QRadioButton::clicked, this, [this] { Apply([](SkimmerScanSettings& v) { v.logicHigh = 1; }); ShowLineStates(); });
  QObject::connect(mark_, &QRadioButton::clicked, this, [this] { Apply([](SkimmerScanSettings& v) { v.logicHigh = 0; }); ShowLineStates(); });
  top->addWidget(space_);
  top->addWidget(mark_);
  layout->addLayout(top);

  auto* gridBox = new QWidget(this);
  auto* grid = new QGridLayout(gridBox);
  // The 23 rows are laid out in three blocks of 8, 8 and 7, each four grid columns wide: a label
  // and three boxes. Dialog row 10 falls in the second block, at x = 4 and y = 10 - 8 + 1 = 3.
  static constexpr int kColumnStart[3] = {0, 8, 16};
  static constexpr int kColumnEnd[3] = {8, 16, 23};
  for (int col = 0; col < 3; ++col) {
    const int x = col * 4;
    grid->addWidget(new QLabel(U("DTR"), gridBox), 0, x + 1);
    grid->addWidget(new QLabel(U("RTS"), gridBox), 0, x + 2);
    grid->addWidget(new QLabel(U("TXD"), gridBox), 0, x + 3);
    for (int r = kColumnStart[col]; r < kColumnEnd[col]; ++r) {
      const int y = r - kColumnStart[col] + 1;
      // r is the place in the dialog, row the place in the stored patterns. labels_ and grid_ go
      // by r, s.patterns by row.
      const int row = SkimmerPatternRowOfDialogRow(r);
      auto* label = new QLabel(gridBox);
      labels_[static_cast<std::size_t>(r)] = label;
      grid->addWidget(label, y, x);
      for (int c = 0; c < 3; ++c) {
        auto* box = new QCheckBox(gridBox);
        // A copy, because Bit needs a pattern it may change and the settings here are const.
        SkimmerAntennaPattern p = s.patterns[static_cast<std::size_t>(row)];
        box->setChecked(Bit(p, c) != 0);
        grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = box;
        grid->addWidget(box, y, x + 1 + c);
      }
    }
  }
  layout->addWidget(gridBox);

  auto* options = new QHBoxLayout;
  sameBand_ = new QCheckBox(U("同一バンドでTXD"), this);
  sameBand_->setChecked(s.sameBandTxd != 0);
  QObject::connect(sameBand_, &QCheckBox::clicked, this, [this](bool on) {
    Apply([on](SkimmerScanSettings& v) { v.sameBandTxd = on ? 1 : 0; });
    EnableTxdColumn();
  });
  oneBand_ = new QCheckBox(U("１バンドでアンテナ切替"), this);
  oneBand_->setChecked(s.oneBand != 0);
  // RelabelRows has to run before EnableTxdColumn, which builds on the enabled state it sets. The
  // warnings appear only on switching on, when the number of scanned bands is not exactly one; the
  // option stays on regardless.
  QObject::connect(oneBand_, &QCheckBox::clicked, this, [this](bool on) {
    Apply([on](SkimmerScanSettings& v) { v.oneBand = on ? 1 : 0; });
    RelabelRows();
    EnableTxdColumn();
    if (!on) return;
    const int bands = scan_.EnabledBandCount(n_);
    if (bands == 0 && l_.warn) l_.warn(J("スキャンするバンドが指定されていません"));
    if (bands > 1 && l_.warn)
      l_.warn(J("１バンドでアンテナ切替える設定であるにも関わらず、\r\nスキャンバンドが複数指定されています。\r\n"
                "スキャンするバンドを１つにしてください"));
  });
  count_ = new QLineEdit(QString::number(std::clamp(s.antennaCount, 1, kSkimmerMaxAntennas)), this);
  countUp_ = new QToolButton(this);
  countUp_->setArrowType(Qt::UpArrow);
  countDown_ = new QToolButton(this);
  countDown_->setArrowType(Qt::DownArrow);
  // The limited count goes to the settings but not back into the box, so the user can clear the
  // box and type anew: an empty box counts as 1 for the moment. Until the constructor is done,
  // ready_ keeps this from acting.
  const auto takeCount = [this](int typed) {
    if (!ready_) return;
    const int count = std::clamp(typed, 1, kSkimmerMaxAntennas);
    Apply([count](SkimmerScanSettings& v) { v.antennaCount = count; });
    RelabelRows();
    EnableTxdColumn();
  };
  QObject::connect(count_, &QLineEdit::textChanged, this, [this, takeCount] { takeCount(Number(count_)); });
  // When editing ends, the box shows the count really stored, so an entry beyond the maximum turns
  // into the maximum.
  QObject::connect(count_, &QLineEdit::editingFinished, this, [this] {
    count_->setText(QString::number(scan_.Settings(n_).antennaCount));
  });
  // The arrows only change the text; textChanged then stores the count. At the limit the text
  // stays the same and nothing happens.
  QObject::connect(countUp_, &QToolButton::clicked, this, [this] {
    count_->setText(QString::number(std::min(kSkimmerMaxAntennas, scan_.Settings(n_).antennaCount + 1)));
  });
  QObject::connect(countDown_, &QToolButton::clicked, this, [this] {
    count_->setText(QString::number(std::max(1, scan_.Settings(n_).antennaCount - 1)));
  });
  options->addWidget(sameBand_);
  options->addWidget(oneBand_);
  options->addWidget(new QLabel(U("アンテナ数"), this));
  options->addWidget(count_);
  options->addWidget(countUp_);
  options->addWidget(countDown_);
  layout->addLayout(options);

  auto* server = new QGridLayout;
  host_ = new QLineEdit(FromCp932(s.host), this);
  netPort_ = new QLineEdit(QString::number(s.netPort), this);
  connect_ = new QPushButton(U("Server接続"), this);
  text_ = new QLineEdit(this);
  send_ = new QPushButton(U("送信"), this);
  QObject::connect(connect_, &QPushButton::clicked, this, [this] {
    if (l_.connectServer) l_.connectServer(n_);
    ShowLineStates();
  });
  // The text goes out in code page 932 with a line feed added.
  QObject::connect(send_, &QPushButton::clicked, this, [this] {
    if (l_.sendText) l_.sendText(n_, ToCp932(text_->text()) + "\n");
  });
  server->addWidget(new QLabel(U("Server"), this), 0, 0);
  server->addWidget(host_, 0, 1);
  server->addWidget(new QLabel(U("Port"), this), 0, 2);
  server->addWidget(netPort_, 0, 3);
  server->addWidget(connect_, 0, 4);
  server->addWidget(text_, 1, 1, 1, 3);
  server->addWidget(send_, 1, 4);
  layout->addLayout(server);

  auto* testRow = new QHBoxLayout;
  static const char* const kTests[3] = {"DTR", "RTS", "TXD"};
  for (int c = 0; c < 3; ++c) {
    tests_[static_cast<std::size_t>(c)] = new QPushButton(U(kTests[c]), this);
    // Needed for the palette colour that ShowLineStates sets to fill the button.
    tests_[static_cast<std::size_t>(c)]->setAutoFillBackground(true);
    QObject::connect(tests_[static_cast<std::size_t>(c)], &QPushButton::clicked, this, [this, c] { OnTestLine(c); });
    testRow->addWidget(tests_[static_cast<std::size_t>(c)]);
  }
  layout->addLayout(testRow);
  AddOkCancel(this, layout);
  QObject::connect(this, &QDialog::accepted, this, [this] { Store(); });

  // The rows are labelled and enabled first, as the TXD column depends on them; ready_ comes last
  // and opens the way for changes of the count.
  RelabelRows();
  EnableTxdColumn();
  ShowLineStates();
  OnPortChosen();
  ready_ = true;
}

void CDlgSkimmerANTset::Apply(const std::function<void(SkimmerScanSettings&)>& change) {
  SkimmerScanSettings s = scan_.Settings(n_);
  change(s);
  scan_.SetSettings(n_, s);
}

// Only enables or disables the server controls. The chosen port itself is not stored before OK.
void CDlgSkimmerANTset::OnPortChosen() {
  const bool network = port_->currentIndex() == kSkimmerPortNetwork;
  for (QWidget* w : std::initializer_list<QWidget*>{host_, netPort_, connect_, text_, send_}) w->setEnabled(network);
}

// Sets labels and enabling for one of two modes. By band, each row carries its band name and is
// enabled. With antennas switched on one band, rows 1 to kSkimmerMaxAntennas read Scan1, Scan2 and
// so on, and only those up to RotationCount are enabled: with a count of 3, row 3 can be edited,
// while row 4 and row 0 cannot.
void CDlgSkimmerANTset::RelabelRows() {
  const SkimmerScanSettings& s = scan_.Settings(n_);
  const bool one = s.oneBand != 0;
  for (int r = 0; r < kSkimmerPatternRows; ++r) {
    QLabel* label = labels_[static_cast<std::size_t>(r)];
    const int row = SkimmerPatternRowOfDialogRow(r);
    bool enabled = true;
    if (one) {
      const bool scanRow = r >= 1 && r <= kSkimmerMaxAntennas;
      label->setText(scanRow ? QStringLiteral("Scan%1").arg(r) : FromCp932(BandText(static_cast<BandCode>(row), false)));
      enabled = scanRow && r <= s.RotationCount();
      label->setStyleSheet(QString());
    } else {
      label->setText(FromCp932(BandText(static_cast<BandCode>(row), false)));
      // The bands the session scans are drawn in blue.
      label->setStyleSheet(s.bands[static_cast<std::size_t>(row)] ? QStringLiteral("color: rgb(0, 0, 250);") : QString());
    }
    label->setEnabled(enabled);
    // This covers the TXD box too, whatever the same-band option says, so callers run
    // EnableTxdColumn afterwards.
    for (QCheckBox* box : grid_[static_cast<std::size_t>(r)]) box->setEnabled(enabled);
  }
  sameBand_->setEnabled(!one);
  count_->setEnabled(one);
  countUp_->setEnabled(one);
  countDown_->setEnabled(one);
}

// Takes the DTR box as the sign of whether the row is on. TXD can be edited only in such a row,
// and only while the same-band option does not claim that line.
void CDlgSkimmerANTset::EnableTxdColumn() {
  const SkimmerScanSettings& s = scan_.Settings(n_);
  for (int r = 0; r < kSkimmerPatternRows; ++r) {
    QCheckBox* txd = grid_[static_cast<std::size_t>(r)][2];
    const bool rowOn = grid_[static_cast<std::size_t>(r)][0]->isEnabled();
    txd->setEnabled(rowOn && s.sameBandTxd == 0);
  }
}

void CDlgSkimmerANTset::ShowLineStates() {
  // Yellow serves when no link gives a colour.
  const ColorRef selected = l_.selectedColour ? l_.selectedColour() : MakeColorRef(255, 255, 0);
  for (int c = 0; c < 3; ++c) {
    QPushButton* b = tests_[static_cast<std::size_t>(c)];
    const bool pressed = scan_.TestLinePressed(n_, ScanLine(c));
    b->setProperty("pressed", pressed);
    QPalette pal = b->palette();
    // A released button takes its colour from the default palette, since its own may still hold
    // the highlight from before.
    pal.setColor(QPalette::Button, pressed ? QColorOfColorRef(selected) : QPalette().color(QPalette::Button));
    b->setPalette(pal);
    b->update();
  }
}

// A false result means the line could not be switched: the user is warned, if a link is there for
// it, and the buttons stay as drawn.
void CDlgSkimmerANTset::OnTestLine(int c) {
  if (!scan_.ToggleTestLine(n_, ScanLine(c))) {
    if (l_.warn) {
      // Goes by the stored port, not the one shown in the box, because a newly chosen port counts
      // only after OK.
      const bool network = scan_.Settings(n_).port == kSkimmerPortNetwork;
      l_.warn(J(network ? "CW Skimmerのアンテナ切替のServerが接続されていません\r\nServerを起動してServer接続ボタンを押してください"
                        : "CW Skimmerのアンテナ切替COMポートがOpenされていません\r\n一旦OKボタンを押してOpenしてください"));
    }
    return;
  }
  ShowLineStates();
}

void CDlgSkimmerANTset::Store() {
  // The antenna count is already in these settings through Apply, so its box is not read again
  // here.
  SkimmerScanSettings s = scan_.Settings(n_);
  s.port = port_->currentIndex();
  // For a COM port or None, the server name and number stored before are kept.
  if (s.port == kSkimmerPortNetwork) {
    s.netPort = Number(netPort_);
    s.host = ToCp932(host_->text());
    if (l_.storeServer) l_.storeServer(n_, s.host, s.netPort);
  }
  s.logicHigh = space_->isChecked() ? 1 : 0;
  s.sameBandTxd = sameBand_->isChecked() ? 1 : 0;
  s.oneBand = oneBand_->isChecked() ? 1 : 0;
  s.antennaCount = std::clamp(s.antennaCount, 1, kSkimmerMaxAntennas);
  for (int r = 0; r < kSkimmerPatternRows; ++r) {
    SkimmerAntennaPattern& p = s.patterns[static_cast<std::size_t>(SkimmerPatternRowOfDialogRow(r))];
    // Disabled boxes are stored as well, so a row that is out of use in the present mode keeps its
    // pattern.
    for (int c = 0; c < 3; ++c) Bit(p, c) = grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->isChecked() ? 1 : 0;
  }
  scan_.SetSettings(n_, s);
  // Follows SetSettings because the open call is given only the session number. A port that is
  // unchanged and already open is left alone; one that is not open is tried again even if the
  // choice is the same.
  if (s.port != initialPort_ || !scan_.HasAntennaPort(n_)) {
    if (!scan_.OpenSkimmerAntennaPort(n_) && l_.warn) l_.warn(J("CW Skimmerのアンテナ切替COMポートのOpenエラー"));
  }
  // Reached whether or not the port opened, so the choice is kept in the ini store after a failure
  // too.
  if (l_.ini) s.Write(*l_.ini, n_);
}

}  // namespace qbx
