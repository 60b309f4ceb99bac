/*
 * Edits the S-meter settings of two rigs on two tabs and tries them out on the open meters. Build
 * fills the pages from the view, with the numbers refreshed from the settings file when there is
 * one; the apply button carries the chosen page back into the view, and accept writes it to both.
 * selectedRig_ decides which page is enabled, applied, previewed and stored, so it has to follow
 * the tab. Both tests share one timer, which sets the meters to zero after the display time. The
 * three switches are stored by RunSmeterSetDialog once the dialog has returned OK, not by accept.
 */
#include "rig/ui/DlgSmeterSet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "contest/TextChecks.h"
#include "contest/ui/OkCancelButtons.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/QtTimerService.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

constexpr int kTestTimer = 1;

// Only the length is limited, so values end at 999; other characters than digits can still be
// typed and are dealt with when the edit is read.
QLineEdit* DigitsEdit(QWidget* parent, int id) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("ctl%1").arg(id));
  edit->setMaxLength(3);
  return edit;
}

// An edit's number: an empty or non-numeric text gives 0.
int NumberOf(const QLineEdit* edit) {
  // Blanks around the number and a sign are accepted: " 42" gives 42 and "-5" gives -5.
  bool ok = false;
  const int value = edit->text().trimmed().toInt(&ok);
  return ok ? value : 0;
}

}  // namespace

CDlgSmeterSet::CDlgSmeterSet(const SmeterSwitches& values, const SmeterSetServices& services, QWidget* parent)
    : QDialog(parent), s_(services) {
  Build(values);
}

// With ini and meters left null, the dialog neither reads nor writes a settings file, and the
// tests only run their timer.
CDlgSmeterSet::CDlgSmeterSet(const SmeterSwitches& values, IRigSettingsWindows* windows,
                             StationSettings::RigCtl* view, QWidget* parent)
    : QDialog(parent) {
  s_.windows = windows;
  s_.rigctl = view;
  Build(values);
}

CDlgSmeterSet::~CDlgSmeterSet() {
  // The handler holds a pointer to this dialog, and a timer service passed in may live longer, so
  // the handler is taken away here. The meters need resetting only if the dialog is destroyed
  // without having gone through done(), which sets ended_.
  if (s_.timers) {
    s_.timers->KillTimer(kTestTimer);
    s_.timers->SetHandler(nullptr);
  }
  // The meters go back to the active rig.
  if (s_.meters && !ended_) s_.meters->SetPreviewRig(0);
}

void CDlgSmeterSet::Build(const SmeterSwitches& values) {
  setObjectName(QStringLiteral("dlg324"));
  setWindowTitle(QString::fromUtf8("S meterの設定"));
  if (!s_.rigctl) {
    // No view: the pages work on a copy of the defaults.
    StoreSmeterSettings(ownRigctl_, 1, SmeterRigSettings{});
    s_.rigctl = &ownRigctl_;
  }
  if (!s_.timers) {
    ownTimers_ = std::make_unique<QtTimerService>();
    s_.timers = ownTimers_.get();
  }
  // This comes after the choice of the timer service, so the handler reaches the dialog's own
  // timer as well as a passed one.
  s_.timers->SetHandler([this](int id) { OnTimer(id); });
  StationSettings::RigCtl& view = *s_.rigctl;

  auto* layout = new QVBoxLayout(this);
  // The tabs with their pages; the numbers of both rigs are read with their ranges and
  // fallbacks into the view.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("ctl1806"));
  for (int rig = 1; rig <= 2; ++rig) {
    if (s_.ini) {
      const SmeterRigSettings read = ReadSmeterSettings(*s_.ini, rig);
      // Only the numbers are replaced from the settings file. Starting from the view's settings
      // keeps its picture names, which the page below then receives.
      SmeterRigSettings kept = SmeterSettingsOf(view, rig);
      for (SmeterNumber n : kSmeterNumbers) SmeterValueRef(kept, n) = SmeterValue(read, n);
      StoreSmeterSettings(view, rig, kept);
    }
    const SmeterRigSettings current = SmeterSettingsOf(view, rig);
    auto* page = new CDlgSmeterSetTab(s_.folder, current.analogPicture, current.barPicture, s_.files, s_.box, tabs_);
    page->SetNumbers(current);
    pages_[rig - 1] = page;
    tabs_->addTab(page, rig == 1 ? QStringLiteral("Rig1") : QStringLiteral("Rig2"));
  }
  // Any active rig other than 1, including the default 0, opens the tab of rig 2.
  selectedRig_ = s_.activeRig == 1 ? 1 : 2;
  tabs_->setCurrentIndex(selectedRig_ - 1);
  // Connected only after the tabs are added and the first one is chosen: OnTabChanged calls
  // UpdateEnabling, which uses boxes and edits that do not exist yet at this point.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });
  layout->addWidget(tabs_);

  auto check = [&](int id, const char* label, int value) {
    auto* box = new QCheckBox(QString::fromUtf8(label), this);
    box->setObjectName(QStringLiteral("ctl%1").arg(id));
    box->setChecked(value == 1);
    layout->addWidget(box);
    return box;
  };
  vertical_ = check(925, "垂直メータを表示する", values.vertical);
  analog_ = check(926, "アナログメータを表示する", values.analog);
  fixAspect_ = check(1188, "縦横比固定", values.fixAspect);
  // clicked is emitted for the user's clicks but not by setChecked, so filling the box in Build
  // opens no meter window. The enabling is updated first because it is needed even without a
  // windows service.
  connect(vertical_, &QAbstractButton::clicked, this, [this](bool on) {
    UpdateEnabling();
    if (!s_.windows) return;
    if (on) {
      s_.windows->ShowSmeterV();
    } else {
      s_.windows->CloseVerticalSmeter();
    }
  });
  connect(analog_, &QAbstractButton::clicked, this, [this](bool on) {
    UpdateEnabling();
    if (!s_.windows) return;
    if (on) {
      s_.windows->ShowSmeterA();
    } else {
      s_.windows->CloseAnalogSmeter();
    }
  });
  connect(fixAspect_, &QAbstractButton::clicked, this, [this](bool on) {
    // Written to the view before the pictures are updated, so the update finds the new setting.
    s_.rigctl->SmeterFixV = on ? 1 : 0;
    if (s_.meters) s_.meters->UpdateSmeterPictures();
  });

  // The test.
  auto* testRow = new QGridLayout;
  testRow->addWidget(new QLabel(QString::fromUtf8("テストデータ値"), this), 0, 0);
  testValue_ = DigitsEdit(this, 1768);
  testRow->addWidget(testValue_, 0, 1);
  testRow->addWidget(new QLabel(QString::fromUtf8("表示時間(秒)"), this), 0, 2);
  displayTime_ = DigitsEdit(this, 1769);
  displayTime_->setText(QStringLiteral("5"));
  testRow->addWidget(displayTime_, 0, 3);
  test_ = new QPushButton(QString::fromUtf8("表示テスト/適用"), this);
  test_->setObjectName(QStringLiteral("ctl1767"));
  // Keeps Enter in one of the edits from pressing the test button, which a dialog's push buttons
  // would otherwise allow.
  test_->setAutoDefault(false);
  testRow->addWidget(test_, 0, 4);
  layout->addLayout(testRow);
  connect(test_, &QPushButton::clicked, this, [this] { OnTest(); });

  auto* multiGroup = new QGroupBox(QString::fromUtf8("複数針の同時表示テスト (数値はリグから送られるデータ)"), this);
  auto* multiGrid = new QGridLayout(multiGroup);
  for (int i = 0; i < kSmeterMultiCount; ++i) {
    multi_[i] = DigitsEdit(multiGroup, 1828 + i);
    // Eight boxes to a row: box 9 has id 1837 and stands in row 1, column 1. The button below
    // takes row 2 across all eight columns.
    multiGrid->addWidget(multi_[i], i / 8, i % 8);
  }
  multiButton_ = new QPushButton(QString::fromUtf8("複数針表示"), multiGroup);
  multiButton_->setObjectName(QStringLiteral("ctl1827"));
  multiButton_->setAutoDefault(false);
  multiGrid->addWidget(multiButton_, 2, 0, 1, 8);
  layout->addWidget(multiGroup);
  connect(multiButton_, &QPushButton::clicked, this, [this] { OnMultiTest(); });

  AddOkCancelRow(this, layout);
  for (CDlgSmeterSetTab* page : pages_) page->setVisible(page == Page(selectedRig_));
  UpdateEnabling();
  displaySeconds_ = 5;
}

QAbstractButton* CDlgSmeterSet::Check(int id) const {
  switch (id) {
    case 925: return vertical_;
    case 926: return analog_;
    case 1188: return fixAspect_;
    default: return nullptr;
  }
}

QLineEdit* CDlgSmeterSet::Edit(int id) const {
  if (id == 1768) return testValue_;
  if (id == 1769) return displayTime_;
  // The index is id - 1828, so 1828 is the first needle box; ids past the last box fall through to
  // null.
  if (id >= 1828 && id < 1828 + kSmeterMultiCount) return multi_[id - 1828];
  return nullptr;
}

QPushButton* CDlgSmeterSet::Button(int id) const { return id == 1767 ? test_ : id == 1827 ? multiButton_ : nullptr; }

SmeterSwitches CDlgSmeterSet::Values() const {
  SmeterSwitches v;
  v.vertical = vertical_->isChecked() ? 1 : 0;
  v.analog = analog_->isChecked() ? 1 : 0;
  v.fixAspect = fixAspect_->isChecked() ? 1 : 0;
  return v;
}

// The chosen page's groups follow the meter boxes; the aspect box belongs to the vertical meter.
void CDlgSmeterSet::UpdateEnabling() {
  const bool bar = vertical_->isChecked();
  const bool analog = analog_->isChecked();
  // Only the chosen page is adjusted. The other one keeps its old state until OnTabChanged makes
  // it the chosen page and calls this again.
  CDlgSmeterSetTab* page = Page(selectedRig_);
  page->EnableAnalog(analog);
  page->EnableBar(bar);
  // Settings and test controls used by both kinds of meter stay open while at least one meter is
  // ticked.
  page->EnableCommon(bar || analog);
  fixAspect_->setEnabled(bar);
  testValue_->setEnabled(bar || analog);
  displayTime_->setEnabled(bar || analog);
  test_->setEnabled(bar || analog);
  for (QLineEdit* edit : multi_) edit->setEnabled(bar || analog);
}

void CDlgSmeterSet::OnTabChanged(int index) {
  // selectedRig_ must change first, as Page() and UpdateEnabling below work from it.
  selectedRig_ = index == 1 ? 2 : 1;
  for (CDlgSmeterSetTab* page : pages_) page->setVisible(page == Page(selectedRig_));
  UpdateEnabling();
  if (s_.meters) {
    s_.meters->SetPreviewRig(selectedRig_);
    s_.meters->UpdateSmeterPictures();
  }
}

// The chosen page into the view (not the settings file), shown at once by the open meters.
void CDlgSmeterSet::ApplyPage() {
  // The whole page goes into the view, the picture names included. The preview rig is set before
  // the pictures are updated, so that they are updated for the rig whose page was just stored.
  StoreSmeterSettings(*s_.rigctl, selectedRig_, Page(selectedRig_)->Values());
  s_.rigctl->SmeterFixV = fixAspect_->isChecked() ? 1 : 0;
  if (s_.meters) {
    s_.meters->SetPreviewRig(selectedRig_);
    s_.meters->UpdateSmeterPictures();
  }
}

void CDlgSmeterSet::StartTestTimer() {
  s_.timers->SetTimer(kTestTimer, 1000);
  elapsed_ = 0;
  // The display time is read once per test, so editing it during a test has no effect until the
  // next one.
  displaySeconds_ = NumberOf(displayTime_);
}

void CDlgSmeterSet::OnTest() {
  const std::string text = ToCp932(testValue_->text());
  // Applying comes before the check of the test value, so the button still applies the page when
  // that value is not a number. It also lets the meters have the new settings before they get the
  // value.
  ApplyPage();
  if (IsAllDigits(text) != 1) return;
  const int value = NumberOf(testValue_);
  StartTestTimer();
  if (s_.meters) {
    s_.meters->UpdateSmeters(value, 1);
    s_.meters->UpdateVerticalSmeter(value);
  }
}

void CDlgSmeterSet::OnMultiTest() {
  SmeterMultiValues values{};
  // Empty boxes count as 0. Unlike OnTest, this does not apply the page: edits not yet applied
  // stay out of the view.
  for (int i = 0; i < kSmeterMultiCount; ++i) values[i] = NumberOf(multi_[i]);
  if (s_.meters) s_.meters->UpdateSmeterPictures();
  StartTestTimer();
  if (s_.meters) s_.meters->UpdateSmeterMulti(values);
}

void CDlgSmeterSet::OnTimer(int id) {
  if (id != kTestTimer) return;
  ++elapsed_;
  // With a display time of 5 the meters are cleared on the fifth tick. A time of 0 or an empty
  // edit clears them on the first, so a test lasts about one second at least.
  if (elapsed_ < displaySeconds_) return;
  elapsed_ = 0;
  if (s_.meters) {
    s_.meters->UpdateVerticalSmeter(0);
    s_.meters->UpdateSmeters(0, 0);
  }
  s_.timers->KillTimer(kTestTimer);
}

// OK: the chosen tab's rig into the view and the settings file; the other tab's edits reach
// the view only through "表示テスト/適用".
void CDlgSmeterSet::accept() {
  const int rig = selectedRig_;
  CDlgSmeterSetTab* page = Page(rig);
  // Starts from the view's settings, so a picture name not replaced below is kept.
  SmeterRigSettings s = SmeterSettingsOf(*s_.rigctl, rig);
  const SmeterRigSettings values = page->Values();
  for (SmeterNumber n : kSmeterNumbers) {
    SmeterValueRef(s, n) = SmeterValue(values, n);
    if (s_.ini) WriteIntSetting(*s_.ini, "RIGCTL", SmeterKey(n, rig), SmeterValue(values, n));
  }
  // With nothing selected in the list, for example because the picture is not in the folder, both
  // the view and the settings file keep the name they had.
  if (const std::string analog = page->SelectedAnalog(); !analog.empty()) {
    s.analogPicture = analog;
    if (s_.ini) WriteTextSetting(*s_.ini, "RIGCTL", SmeterAnalogPictureKey(rig), analog);
  }
  if (const std::string bar = page->SelectedBar(); !bar.empty()) {
    s.barPicture = bar;
    if (s_.ini) WriteTextSetting(*s_.ini, "RIGCTL", SmeterBarPictureKey(rig), bar);
  }
  StoreSmeterSettings(*s_.rigctl, rig, s);
  if (s_.meters) s_.meters->UpdateSmeterPictures();
  // QDialog::accept calls done(), so the preview ends and the timer stops there for OK too.
  QDialog::accept();
}

// Closing in any way ends the preview: the meters show the active rig again. A test still
// running leaves the meters at its value.
void CDlgSmeterSet::done(int result) {
  s_.timers->KillTimer(kTestTimer);
  // ended_ makes the return to the active rig happen once; the destructor then leaves the meters
  // alone.
  if (s_.meters && !ended_) {
    ended_ = true;
    s_.meters->SetPreviewRig(0);
    s_.meters->UpdateSmeterPictures();
  }
  QDialog::done(result);
}

SmeterSwitches ViewSmeterSwitches(const StationSettings::RigCtl& rigctl) {
  // The values are given by position, so they must follow the field order of SmeterSwitches:
  // vertical, analog, aspect.
  return SmeterSwitches{rigctl.SmeterV, rigctl.SmeterA, rigctl.SmeterFixV};
}

void StoreSmeterSwitches(IniStore& ini, StationSettings::RigCtl& rigctl, const SmeterSwitches& values) {
  rigctl.SmeterA = values.analog;
  rigctl.SmeterV = values.vertical;
  rigctl.SmeterFixV = values.fixAspect;
  WriteIntSetting(ini, "RIGCTL", "SmeterA", values.analog);
  WriteIntSetting(ini, "RIGCTL", "SmeterV", values.vertical);
  WriteIntSetting(ini, "RIGCTL", "SmeterFixV", values.fixAspect);
}

bool RunSmeterSetDialog(const SmeterSetServices& services, QWidget* parent) {
  CDlgSmeterSet dialog(ViewSmeterSwitches(*services.rigctl), services, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The boxes can still be read here, as the dialog object lives until the function returns.
  if (services.ini) StoreSmeterSwitches(*services.ini, *services.rigctl, dialog.Values());
  return true;
}

bool RunSmeterSetDialog(IniStore& ini, StationSettings::RigCtl& rigctl, IRigSettingsWindows* windows,
                        QWidget* parent) {
  // No meters and no active rig are passed on, so this form has no preview and opens on the tab of
  // rig 2.
  SmeterSetServices s;
  s.ini = &ini;
  s.rigctl = &rigctl;
  s.windows = windows;
  return RunSmeterSetDialog(s, parent);
}

}  // namespace qbx
