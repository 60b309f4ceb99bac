/*
 * Builds a grid of start and end frequencies for thirteen bands and edits one mode's ranges at a
 * time. The selected mode picks the defaults, the ini section and the in-memory array, so mode_
 * must match the texts on screen when they are applied. Loading goes from the ini store, with
 * built-in defaults for empty texts, into the line edits. Applying goes the other way, writing the
 * texts to the ini store and the parsed numbers to the cluster settings.
 */
#include "cluster/ui/DlgTelnetModeFreq.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"
#include "settings/catalogue/SpotRangeDefaults.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {
namespace {

// Indexed by the Mode values 0 to 2, so the order must stay CW, RTTY, FM.
constexpr const char* kSections[3] = {"CWModeTelnet", "RTTYModeTelnet", "FMModeTelnet"};
constexpr const char* kBandNames[CDlgTelnetModeFreq::kBands] = {"1.9", "3.5", "7",  "10",  "14",  "18",  "21",
                                                                 "24",  "28",  "50", "144", "430", "1200"};
constexpr int kTextMax = 63;

// A mode that is neither CW nor RTTY falls through to FM, here and in Ranges, so the two helpers
// agree on the mode.
void DefaultRange(int mode, int band, std::string& low, std::string& high) {
  if (mode == CDlgTelnetModeFreq::kCw) DefaultCwSpotRange(band, low, high);
  else if (mode == CDlgTelnetModeFreq::kRtty) DefaultRttySpotRange(band, low, high);
  else DefaultFmSpotRange(band, low, high);
}

std::array<SpotRange, kSettingsBandCount>& Ranges(ClusterSettings& c, int mode) {
  if (mode == CDlgTelnetModeFreq::kCw) return c.CWModeTelnet;
  if (mode == CDlgTelnetModeFreq::kRtty) return c.RTTYModeTelnet;
  return c.FMModeTelnet;
}

// Each band has two keys that differ only in their last letter: "S" for the start and "E" for the
// end.
std::string KeyOf(int band, const char* end) { return std::string(SettingsBandKey(band)) + end; }

}  // namespace

CDlgTelnetModeFreq::CDlgTelnetModeFreq(IniStore& ini, ClusterSettings& cluster, QWidget* parent)
    : QDialog(parent), ini_(ini), cluster_(cluster) {
  setWindowTitle(QString::fromUtf8("モード判定周波数の設定"));
  auto* layout = new QVBoxLayout(this);
  auto* modes = new QHBoxLayout;
  const char* names[3] = {"CW", "RTTY", "FM"};
  for (int m = 0; m < 3; ++m) {
    radios_[static_cast<std::size_t>(m)] = new QRadioButton(QString::fromUtf8(names[m]), this);
    modes->addWidget(radios_[static_cast<std::size_t>(m)]);
    // The clicked signal fires for user clicks and not for setChecked, so LoadModeRanges can check
    // the radio without calling itself again. Clicking the mode already shown also reloads it and
    // drops its edits.
    connect(radios_[static_cast<std::size_t>(m)], &QRadioButton::clicked, this, [this, m] { LoadModeRanges(m); });
  }
  layout->addLayout(modes);
  auto* grid = new QGridLayout;
  for (int b = 0; b < kBands; ++b) {
    starts_[static_cast<std::size_t>(b)] = new QLineEdit(this);
    ends_[static_cast<std::size_t>(b)] = new QLineEdit(this);
    starts_[static_cast<std::size_t>(b)]->setMaxLength(kTextMax);
    ends_[static_cast<std::size_t>(b)]->setMaxLength(kTextMax);
    grid->addWidget(new QLabel(QString::fromUtf8(kBandNames[b]), this), b, 0);
    grid->addWidget(starts_[static_cast<std::size_t>(b)], b, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("～"), this), b, 2);
    grid->addWidget(ends_[static_cast<std::size_t>(b)], b, 3);
  }
  layout->addLayout(grid);
  auto* note = new QLabel(QString::fromUtf8("CW,RTTY,FM以外はSSBと見なします。"), this);
  note->setStyleSheet("color: rgb(200, 30, 30);");
  layout->addWidget(note);
  auto* apply = new QPushButton(QString::fromUtf8("適用"), this);
  auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
  apply->setDefault(true);
  connect(apply, &QPushButton::clicked, this, [this] { OnApply(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(apply);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // As setChecked emits no clicked signal, the first load has to be called directly, after the
  // line edits it fills exist.
  radios_[kCw]->setChecked(true);
  LoadModeRanges(kCw);
}

void CDlgTelnetModeFreq::LoadModeRanges(int mode) {
  if (mode < 0 || mode > 2) return;
  mode_ = mode;
  radios_[static_cast<std::size_t>(mode)]->setChecked(true);
  for (int b = 0; b < kBands; ++b) {
    std::string low, high;
    DefaultRange(mode, b, low, high);
    std::string start = ReadTextSetting(ini_, kSections[mode], KeyOf(b, "S"));
    std::string end = ReadTextSetting(ini_, kSections[mode], KeyOf(b, "E"));
    // Each end falls back on its own: a stored start with an empty end shows the stored start
    // beside the default end.
    if (start.empty()) start = low;
    if (end.empty()) end = high;
    starts_[static_cast<std::size_t>(b)]->setText(FromCp932(start));
    ends_[static_cast<std::size_t>(b)]->setText(FromCp932(end));
  }
}

void CDlgTelnetModeFreq::OnApply() {
  auto& ranges = Ranges(cluster_, mode_);
  IniStore::Batch batch(ini_);
  for (int b = 0; b < kBands; ++b) {
    // setMaxLength counts characters, while this cut counts CP932 bytes: 40 double-byte characters
    // fit the box but make 80 bytes, of which 63 are kept.
    const std::string start = ToCp932(starts_[static_cast<std::size_t>(b)]->text()).substr(0, kTextMax);
    const std::string end = ToCp932(ends_[static_cast<std::size_t>(b)]->text()).substr(0, kTextMax);
    ini_.WriteString(kSections[mode_], KeyOf(b, "S"), start);
    ini_.WriteString(kSections[mode_], KeyOf(b, "E"), end);
    // A text that is no number counts as 0; an empty one is the built-in range, as the
    // start-up reads it.
    std::string low, high;
    DefaultRange(mode_, b, low, high);
    // atof reads the leading number and ignores the rest, so "7.01 MHz" gives 7.01. Clearing a box
    // stores an empty text but puts the default into the live range, which matches what
    // LoadModeRanges shows next time.
    ranges[static_cast<std::size_t>(b)].start = std::atof((start.empty() ? low : start).c_str());
    ranges[static_cast<std::size_t>(b)].end = std::atof((end.empty() ? high : end).c_str());
  }
  batch.Commit();
}

}  // namespace qbx
