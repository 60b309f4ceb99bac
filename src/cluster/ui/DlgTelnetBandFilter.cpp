/*
 * Lets the user pick, for each band of the band-command list, which macro button's command goes
 * out on a band change, and whether this happens at all. The constructor fills the lists from two
 * sources: the captions come from the settings file, the choices from the loaded cluster settings.
 * The tick box enables or greys the lists. Nothing is kept until Store runs, which updates the
 * settings in memory and then the file.
 */
#include "cluster/ui/DlgTelnetBandFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "cluster/TelnetSettings.h"
#include "contest/ui/OkCancelButtons.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/ViewSettings.h"

namespace qbx {
namespace {

constexpr const char* kBandNames[kBandCommandBandCount] = {"1.8MHz", "3.5MHz", "7MHz",   "14MHz",  "21MHz",
                                                            "28MHz",  "50MHz",  "144MHz", "430MHz", "1200MHz"};

}  // namespace

CDlgTelnetBandFilter::CDlgTelnetBandFilter(const IniStore& ini, const ClusterSettings& cluster, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("Send Telnet Data"));
  auto* layout = new QVBoxLayout(this);
  enable_ = new QCheckBox(QString::fromUtf8("Band切替時にコマンドを送る"), this);
  enable_->setChecked(cluster.telnetSetting.BANDFIL_ENABLE == 1);
  layout->addWidget(enable_);
  auto* grid = new QGridLayout;
  const TelnetSettings stored = LoadTelnetSettings(ini);
  for (int b = 0; b < kBandCommandBandCount; ++b) {
    auto* list = new QComboBox(this);
    list->addItem(QString::fromUtf8("None"));
    // Entry 0 is None, so entry 1 stands for button 4 (label index 3) and entry 8 for button 11
    // (label index 10).
    for (int k = 4; k <= 11; ++k) list->addItem(FromCp932(stored.buttonLabels[static_cast<std::size_t>(k - 1)]));
    const int choice = cluster.telnetSetting.BandFilterButton[static_cast<std::size_t>(b)];
    // A choice outside 0 to 8 leaves the list with nothing selected, and Store then reads -1 for
    // that band.
    list->setCurrentIndex(choice >= 0 && choice <= 8 ? choice : -1);
    lists_[static_cast<std::size_t>(b)] = list;
    grid->addWidget(new QLabel(QString::fromUtf8(kBandNames[b]), this), b, 0);
    grid->addWidget(list, b, 1);
  }
  layout->addLayout(grid);
  connect(enable_, &QCheckBox::toggled, this, [this](bool on) { EnableLists(on); });
  EnableLists(enable_->isChecked());
  AddOkCancelRow(this, layout);
}

void CDlgTelnetBandFilter::EnableLists(bool on) {
  for (QComboBox* list : lists_) list->setEnabled(on);
}

void CDlgTelnetBandFilter::Store(IniStore& ini, ClusterSettings& cluster) const {
  BandCommandChoices choices{};
  for (int b = 0; b < kBandCommandBandCount; ++b) choices[static_cast<std::size_t>(b)] = lists_[static_cast<std::size_t>(b)]->currentIndex();
  auto& t = cluster.telnetSetting;
  t.BANDFIL_ENABLE = enable_->isChecked() ? 1 : 0;
  t.BANDFILBTN = BandFilterButtonsText(choices);
  // Comes after the new BANDFILBTN text is in place, because t is the one thing it gets to work
  // from.
  DeriveBandFilterButtons(t);
  IniStore::Batch batch(ini);
  ini.WriteInt("TelnetSetting", "BANDFIL_ENABLE", t.BANDFIL_ENABLE);
  ini.WriteString("TelnetSetting", "BANDFILBTN", t.BANDFILBTN);
  batch.Commit();
}

}  // namespace qbx
