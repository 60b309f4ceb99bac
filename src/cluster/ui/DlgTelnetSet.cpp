/*
 * Builds the Telnet settings dialog for one session and writes its contents back to the ini store
 * and the live cluster settings. The constructor fills the controls mostly from stored values, and
 * Store copies them back under the same keys. The tables of flags and areas drive both directions,
 * so a control's key and its settings field stay paired. Sub-dialogs for filters, band commands
 * and fonts run through the services in s_, whose ini and settings pointers must not be null.
 */
#include "cluster/ui/DlgTelnetSet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "cluster/ClusterCommandText.h"
#include "cluster/TelnetSettings.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {
namespace {

constexpr const char* kSection = "TelnetSetting";

// The flag boxes: id, key, text, the value shown while the key is absent (-1: the key's own
// default).
struct FlagBox {
  // Key of the box in boxes_; Store looks the box up again by this id, so ids must be unique
  // within kFlags.
  int id;
  const char* key;
  const char* text;
  int absentValue;
  // Pointer to the member that receives the box's state, which lets Store handle every row in one
  // loop. A new flag needs only a new row here, unless its id falls in the range EnableJaAreaBoxes
  // switches.
  int ClusterSettings::TelnetSetting::*field;
};
using TS = ClusterSettings::TelnetSetting;
constexpr FlagBox kFlags[] = {
    {CDlgTelnetSet::kNa, "CO_NA", "NA", -1, &TS::CO_NA},
    {CDlgTelnetSet::kSa, "CO_SA", "SA", -1, &TS::CO_SA},
    {CDlgTelnetSet::kAs, "CO_AS", "AS", -1, &TS::CO_AS},
    {CDlgTelnetSet::kOc, "CO_OC", "OC", -1, &TS::CO_OC},
    {CDlgTelnetSet::kEu, "CO_EU", "EU", -1, &TS::CO_EU},
    {CDlgTelnetSet::kAf, "CO_AF", "AF", -1, &TS::CO_AF},
    {CDlgTelnetSet::kNoJa, "CO_NOJA", "JAは流し込まない", -1, &TS::CO_NOJA},
    {CDlgTelnetSet::kJaOnly, "CO_JAONLY", "JAのみ流し込む", -1, &TS::CO_JAONLY},
    {CDlgTelnetSet::kNoDupe, "NoDupeONLY", "Dupe局は流し込まない", -1, &TS::NoDupeONLY},
    {CDlgTelnetSet::kNoMyCall, "CO_NOMYCALL", "自局は流し込まない", -1, &TS::CO_NOMYCALL},
    {CDlgTelnetSet::kNoRigSet, "NORIGSET", "クリック時に周波数・モード設定しない", -1, &TS::NORIGSET},
    {CDlgTelnetSet::kRemSet, "REMSET", "備考を取り込む", -1, &TS::REMSET},
    // The dialog shows Reporter off when the key is absent (the start-up reads it as on).
    {CDlgTelnetSet::kReporter, "Reporter", "スポット局を取り込む", 0, &TS::Reporter},
    {CDlgTelnetSet::kWpmSet, "CW_WPMSET", "備考のCW速度に合わせる", -1, &TS::CW_WPMSET},
};
// The JA areas, boxes 1884-1893: areas 1-9 then 0.
constexpr int TS::*kAreas[10] = {&TS::CO_JAAREA1, &TS::CO_JAAREA2, &TS::CO_JAAREA3, &TS::CO_JAAREA4,
                                 &TS::CO_JAAREA5, &TS::CO_JAAREA6, &TS::CO_JAAREA7, &TS::CO_JAAREA8,
                                 &TS::CO_JAAREA9, &TS::CO_JAAREA0};
constexpr const char* kFlistTexts[5] = {"データを流し込まない", "全ての局からの報告データを流し込む",
                                        "JAから報告データのみ流し込む", "アジアから報告データのみ流し込む",
                                        "アジア,オセアニアから報告データのみ流し込む"};
constexpr std::size_t kOffsetMax = 1024;

}  // namespace

// The services are moved into s_, so the body must read s_ and not the emptied parameter.
CDlgTelnetSet::CDlgTelnetSet(TelnetSetServices services, QWidget* parent) : QDialog(parent), s_(std::move(services)) {
  setWindowTitle(U("Telnetの設定"));
  IniStore& ini = *s_.ini;
  const TelnetSettings stored = LoadTelnetSettings(ini);
  auto* layout = new QHBoxLayout(this);

  auto* macroGroup = new QGroupBox(U("ボタン"), this);
  auto* macroGrid = new QGridLayout(macroGroup);
  for (int k = 1; k <= 11; ++k) {
    auto* label = new QLineEdit(FromCp932(stored.buttonLabels[static_cast<std::size_t>(k - 1)]), macroGroup);
    auto* command = new QLineEdit(FromCp932(stored.buttonCommands[static_cast<std::size_t>(k - 1)]), macroGroup);
    // This limit is in characters; Store cuts again after the conversion to CP932, where one
    // character can take two bytes.
    label->setMaxLength(static_cast<int>(kTelnetButtonLabelMax));
    command->setMaxLength(static_cast<int>(kTelnetButtonCommandMax));
    labels_[static_cast<std::size_t>(k - 1)] = label;
    commands_[static_cast<std::size_t>(k - 1)] = command;
    macroGrid->addWidget(new QLabel(QString::number(k), macroGroup), k - 1, 0);
    macroGrid->addWidget(label, k - 1, 1);
    macroGrid->addWidget(command, k - 1, 2);
    // Only macro rows 4 to 11 get a filter button, the same range that OnSetFilter accepts.
    if (k >= 4) {
      auto* setFil = new QPushButton(U("SET FIL"), macroGroup);
      connect(setFil, &QPushButton::clicked, this, [this, k] { OnSetFilter(k); });
      macroGrid->addWidget(setFil, k - 1, 3);
    }
  }
  layout->addWidget(macroGroup);

  auto* right = new QVBoxLayout;
  auto* flistGroup = new QGroupBox(U("周波数リストへの流し込み"), this);
  auto* flistLayout = new QVBoxLayout(flistGroup);
  auto* flistButtons = new QButtonGroup(this);
  const int flist = stored.freqListIntake;
  for (int v = 0; v < 5; ++v) {
    flist_[static_cast<std::size_t>(v)] = new QRadioButton(U(kFlistTexts[v]), flistGroup);
    flistButtons->addButton(flist_[static_cast<std::size_t>(v)], v);
    flistLayout->addWidget(flist_[static_cast<std::size_t>(v)]);
  }
  // A stored value outside 0 to 4 leaves all five radios clear, and Store then keeps the live
  // FLIST value.
  if (flist >= 0 && flist < 5) flist_[static_cast<std::size_t>(flist)]->setChecked(true);
  right->addWidget(flistGroup);

  auto* flags = new QGridLayout;
  int at = 0;
  for (const FlagBox& f : kFlags) {
    auto* box = new QCheckBox(U(f.text), this);
    // Only a row with an absentValue of 0 or more overrides the key's default. For Reporter with
    // no stored key, absent is true and 0 == 1 leaves the box clear; with a stored 1,
    // ReadIntSetting is used and the box is checked. Any value other than 1 shows as clear.
    const bool absent = f.absentValue >= 0 && !SettingStored(ini, kSection, f.key);
    box->setChecked((absent ? f.absentValue : ReadIntSetting(ini, kSection, f.key)) == 1);
    boxes_[f.id] = box;
    flags->addWidget(box, at / 2, at % 2);
    ++at;
  }
  right->addLayout(flags);
  auto* areas = new QHBoxLayout;
  for (int i = 0; i < 10; ++i) {
    // The index wraps so that area 0 comes last: i = 0 gives 1, i = 8 gives 9 and i = 9 gives 0.
    auto* box = new QCheckBox(QString::number((i + 1) % 10), this);
    // The areas are taken from the live settings, unlike the flags above, which are read from the
    // ini store.
    box->setChecked(s_.settings->cluster.telnetSetting.*kAreas[i] == 1);
    boxes_[kArea1 + i] = box;
    areas->addWidget(box);
  }
  right->addLayout(areas);
  // The boxes got their state before this connection, so the signal has not run yet and the next
  // line sets the enabled state by hand. Both need the flag and area boxes to be in boxes_
  // already.
  connect(boxes_[kJaOnly], &QCheckBox::toggled, this, [this](bool on) { EnableJaAreaBoxes(on); });
  EnableJaAreaBoxes(boxes_[kJaOnly]->isChecked());

  auto* offsetRow = new QHBoxLayout;
  const bool session = s_.session >= 0 && s_.session < kTelnetSessionCount;
  // A session number outside the valid range shows "0" instead of indexing past the stored
  // offsets.
  offset_ = new QLineEdit(FromCp932(session ? stored.freqOffsets[static_cast<std::size_t>(s_.session)] : "0"), this);
  offset_->setMaxLength(static_cast<int>(kOffsetMax));
  offsetRow->addWidget(new QLabel(U("周波数オフセット"), this));
  offsetRow->addWidget(offset_);
  offsetRow->addWidget(new QLabel(U("MHz"), this));
  right->addLayout(offsetRow);

  auto* fontRow = new QHBoxLayout;
  auto* receiveFont = new QPushButton(U("受信"), this);
  auto* buttonFont = new QPushButton(U("ボタン"), this);
  connect(receiveFont, &QPushButton::clicked, this, [this] { OnReceiveFont(); });
  connect(buttonFont, &QPushButton::clicked, this, [this] { OnButtonFont(); });
  fontRow->addWidget(new QLabel(U("フォント"), this));
  fontRow->addWidget(receiveFont);
  fontRow->addWidget(buttonFont);
  right->addLayout(fontRow);

  bandCommand_ = new QPushButton(U("Band切替時コマンド送信設定"), this);
  bandCommand_->setEnabled(s_.session == 0);  // the band-change command goes on session 0 only
  connect(bandCommand_, &QPushButton::clicked, this, [this] { OnBandCommandSettings(); });
  right->addWidget(bandCommand_);
  // The button exists only when the program supplies the callback, so its handler can call it
  // without a check.
  if (s_.skimmerScan) {
    auto* skimmer = new QPushButton(U("CW Skimmer\nScan設定"), this);
    connect(skimmer, &QPushButton::clicked, this, [this] { s_.skimmerScan(this, s_.session); });
    right->addWidget(skimmer);
  }

  auto* okRow = new QHBoxLayout;
  auto* ok = new QPushButton(U("OK"), this);
  auto* cancel = new QPushButton(U("キャンセル"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  okRow->addStretch();
  okRow->addWidget(ok);
  okRow->addWidget(cancel);
  right->addLayout(okRow);
  layout->addLayout(right);
}

// Uses find because operator[] would add a null entry for an unknown id; such an id returns null
// here.
QCheckBox* CDlgTelnetSet::CheckBox(int id) const {
  auto it = boxes_.find(id);
  return it == boxes_.end() ? nullptr : it->second;
}

// The area boxes and the boxes from kNa to kNoJa are enabled in opposition, as a JA-only intake
// makes the continent choices pointless. Disabling leaves the check marks alone, and Store still
// writes them. Each id in that range needs a box, since operator[] would yield a null pointer for
// a gap.
void CDlgTelnetSet::EnableJaAreaBoxes(bool jaOnly) {
  for (int i = 0; i < 10; ++i) boxes_[kArea1 + i]->setEnabled(jaOnly);
  for (int id = kNa; id <= kNoJa; ++id) boxes_[id]->setEnabled(!jaOnly);
}

// Puts the generated command into the macro's line edit only; it reaches the ini store when Store
// runs. An empty result, as after a cancel, leaves the present command untouched.
void CDlgTelnetSet::OnSetFilter(int k) {
  if (k < 4 || k > 11) return;
  const std::string text = RunArClusterFilter(s_.box, this, s_.runFilter);
  if (!text.empty()) commands_[static_cast<std::size_t>(k - 1)]->setText(FromCp932(text));
}

// An accepted band-command dialog is stored at once, so cancelling this dialog afterwards does not
// undo it.
void CDlgTelnetSet::OnBandCommandSettings() {
  CDlgTelnetBandFilter dialog(*s_.ini, s_.settings->cluster, this);
  const bool ok = s_.runBandFilter ? s_.runBandFilter(dialog) : dialog.exec() == QDialog::Accepted;
  if (ok) dialog.Store(*s_.ini, s_.settings->cluster);
}

// Does nothing when the font family row is not found or no font service was given; OnButtonFont
// follows the same rule.
void CDlgTelnetSet::OnReceiveFont() {
  if (const FontFamilyRow* row = FontFamilyOf("Telnet"); row && s_.fonts) RunFontCommand(*s_.ini, *s_.fonts, *row);
}

void CDlgTelnetSet::OnButtonFont() {
  if (const FontFamilyRow* row = FontFamilyOf("TelnetButton"); row && s_.fonts) RunFontCommand(*s_.ini, *s_.fonts, *row);
}

// Updates the ini store and the live settings side by side, so the running program and the next
// start see the same values. The ini writes are gathered in one batch, which the Commit at the end
// completes.
void CDlgTelnetSet::Store() {
  IniStore& ini = *s_.ini;
  ClusterSettings& cluster = s_.settings->cluster;
  IniStore::Batch batch(ini);
  for (int k = 1; k <= 11; ++k) {
    // Macros are numbered 1 to 11 in the ini keys but 0 to 10 in the arrays, so macro 4 is key "4"
    // and index 3.
    const std::size_t i = static_cast<std::size_t>(k - 1);
    const std::string label = CutCp932(ToCp932(labels_[i]->text()), kTelnetButtonLabelMax);
    const std::string command = CutCp932(ToCp932(commands_[i]->text()), kTelnetButtonCommandMax);
    ini.WriteString("TelnetSendBtnName", std::to_string(k), label);
    ini.WriteString("TelnetSendBtn", std::to_string(k), command);
    cluster.telnetButtons.Name[i] = label;
    cluster.telnetButtons.Command[i] = command;
  }
  const std::string offset = CutCp932(ToCp932(offset_->text()), kOffsetMax);
  ini.WriteString(kSection, "Freqoff" + std::to_string(s_.session), offset);
  // The live offset is the number at the start of the text: "-0.5" gives -0.5, and an empty text
  // gives 0.
  if (s_.session >= 0 && s_.session < 10)
    cluster.telnetSetting.Freqoff[static_cast<std::size_t>(s_.session)] = std::atof(offset.c_str());

  TS& t = cluster.telnetSetting;
  // The radio's position is the stored value. With none checked, t.FLIST keeps its earlier value
  // and the line below writes that back.
  for (int v = 0; v < 5; ++v)
    if (flist_[static_cast<std::size_t>(v)]->isChecked()) t.FLIST = v;
  ini.WriteInt(kSection, "FLIST", t.FLIST);
  for (const FlagBox& f : kFlags) {
    t.*f.field = boxes_[f.id]->isChecked() ? 1 : 0;
    ini.WriteInt(kSection, f.key, t.*f.field);
  }
  for (int i = 0; i < 10; ++i) {
    t.*kAreas[i] = boxes_[kArea1 + i]->isChecked() ? 1 : 0;
    // The key's digit uses the same wrap as the box captions: i = 0 writes CO_JAAREA1 and i = 9
    // writes CO_JAAREA0, matching the order of kAreas.
    ini.WriteInt(kSection, "CO_JAAREA" + std::to_string((i + 1) % 10), t.*kAreas[i]);
  }
  batch.Commit();
}

}  // namespace qbx
