/*
 * Builds the settings tabs from the SetEtcControls table and ties each control to the model by
 * page and id. Input goes to the model as it is made; check boxes and radio buttons then call
 * Refresh, which asks the model again what is enabled. controls_ and edits_ find the widgets again
 * by the same page and id. The spin arrows, the folder button and accept also use links_.settings,
 * and accept uses links_.ini, so both pointers must be set. Cancel leaves without running the
 * model's Ok.
 */
#include "settings/ui/DlgSetEtc.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/QtConvert.h"

namespace qbx {

namespace {

// Makes the key of controls_, such as 4/1684, or 6/847/up with a suffix.
std::string KeyOf(int page, int id, const char* suffix) {
  std::string k = std::to_string(page) + "/" + std::to_string(id);
  if (suffix) k += std::string("/") + suffix;
  return k;
}

}  // namespace

CDlgSetEtc::CDlgSetEtc(SetEtcModel& model, SetEtcDialogLinks links, int startPage, const std::string& caption,
                       QWidget* parent)
    : QDialog(parent), model_(model), links_(std::move(links)) {
  setWindowTitle(QString::fromStdString(caption));
  auto* top = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("c1609");
  // Pages count from 1 and tabs from 0, so page 1 is tab 0.
  for (int page = 1; page <= kSetEtcPageCount; ++page) tabs_->addTab(BuildPage(page), U(SetEtcTabCaption(page)));
  tabs_->setCurrentIndex(SetEtcStartTab(startPage));
  // A tab change checks the key options again (the PTT keys may have changed meanwhile).
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int) { Refresh(); });
  top->addWidget(tabs_);
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* ok = new QPushButton(U("OK"), this);
  ok->setObjectName("c1");
  ok->setDefault(true);
  auto* cancel = new QPushButton(U("ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("c2");
  connect(ok, &QPushButton::clicked, this, &CDlgSetEtc::accept);
  connect(cancel, &QPushButton::clicked, this, &CDlgSetEtc::reject);
  row->addWidget(ok);
  row->addWidget(cancel);
  top->addLayout(row);
  // Needed once all pages exist, because building a control does not set its enabled state.
  Refresh();
}

// Stores the widget under the key that Control looks up, and names it in the form p6c847_up.
// Registering the same page, id and suffix twice would keep only the later widget.
void CDlgSetEtc::Register(QWidget* w, int page, int id, const char* suffix) {
  w->setObjectName(QString::fromStdString("p" + std::to_string(page) + "c" + std::to_string(id) +
                                          (suffix ? std::string("_") + suffix : std::string())));
  controls_[KeyOf(page, id, suffix)] = w;
}

QWidget* CDlgSetEtc::Control(int page, int id, const char* suffix) const {
  const auto it = controls_.find(KeyOf(page, id, suffix));
  return it == controls_.end() ? nullptr : it->second;
}

QWidget* CDlgSetEtc::BuildPage(int page) {
  auto* w = new QWidget(tabs_);
  auto* grid = new QGridLayout(w);
  int n = 0;
  for (const EtcControl& c : SetEtcControls()) {
    if (c.page != page) continue;
    QWidget* control = BuildControl(c, w);
    // Radio groups and edits take a whole row; boxes two to a row.
    const bool wide = c.kind != EtcKind::Check && c.kind != EtcKind::InverseCheck;
    // n counts half rows: n / 2 is the row and n % 2 the column. After a single check box n is 1,
    // so a wide control moves on to 2 and takes row 1, leaving the half beside the box empty.
    if (wide && n % 2 == 1) ++n;
    grid->addWidget(control, n / 2, wide ? 0 : n % 2, 1, wide ? 2 : 1);
    n += wide ? 2 : 1;
  }
  // Rounds up to a full row, so the extras start below the table's controls: n = 5 becomes 6,
  // which is row 3.
  if (n % 2 == 1) ++n;
  int row = n / 2;
  if (page == 3) {
    auto* note = new QLabel(U("注：PTT ON機能と同じキーに割当できません （PTTはCW設定画面で変更)"), w);
    grid->addWidget(note, row++, 0, 1, 2);
  } else if (page == 6) {
    for (auto [id, text] : {std::pair{1975, links_.cq1Text}, std::pair{1976, links_.cq2Text}}) {
      auto* edit = new QLineEdit(QString::fromStdString(text), w);
      edit->setReadOnly(true);
      edit->setEnabled(false);
      // Reachable through Control but not put in edits_, so accept does not send these fixed texts
      // to the model.
      Register(edit, 6, id);
      grid->addWidget(edit, row++, 0, 1, 2);
    }
    grid->addWidget(new QLabel(U("CQ2の周波数はBand Map Main上を右クリック[CQ2の周波数設定]"), w), row++, 0, 1, 2);
  } else if (page == 7) {
    auto* lookup = new QPushButton(U("Tessmark"), w);
    Register(lookup, 7, 1888);
    connect(lookup, &QPushButton::clicked, this, [this] {
      if (links_.lookupProgram) links_.lookupProgram();
    });
    grid->addWidget(lookup, row++, 0);
  }
  // The empty row after the last one takes the spare height and keeps the controls together at the
  // top.
  grid->setRowStretch(row, 1);
  return w;
}

// Returns the widget to put in the page's grid. For spin boxes and edits that is a holder, while
// the control inside it is the registered one, so disabling the control leaves its label as it is.
// Values are set before the signals are connected, so building a page writes nothing to the model.
QWidget* CDlgSetEtc::BuildControl(const EtcControl& c, QWidget* parent) {
  const int page = c.page;
  const int id = c.id;
  switch (c.kind) {
    case EtcKind::Check:
    case EtcKind::InverseCheck: {
      auto* box = new QCheckBox(U(c.label), parent);
      // Both kinds show the model's value directly; no inversion is done here for InverseCheck.
      box->setChecked(model_.Value(page, id) != 0);
      Register(box, page, id);
      connect(box, &QCheckBox::toggled, this, [this, page, id](bool on) {
        // Ignores a toggle raised while Refresh is running, which would otherwise write to the
        // model and start Refresh again.
        if (refreshing_) return;
        model_.SetValue(page, id, on ? 1 : 0);
        Refresh();
      });
      return box;
    }
    case EtcKind::Radio: {
      auto* group = new QGroupBox(U(c.label), parent);
      // The suffix keeps the group's key apart from its options, which are registered under their
      // own ids without one.
      Register(group, page, id, "group");
      auto* layout = new QVBoxLayout(group);
      auto* buttons = new QButtonGroup(group);
      const int value = model_.Value(page, id);
      for (int i = 0; i < static_cast<int>(c.options.size()); ++i) {
        auto* radio = new QRadioButton(U(c.options[i].label), group);
        // The model's value is the option's index, not its id. An index outside the list leaves
        // all options unchecked.
        radio->setChecked(i == value);
        Register(radio, page, c.options[i].id);
        buttons->addButton(radio, i);
        layout->addWidget(radio);
      }
      // idClicked comes from clicks and not from setChecked, so this handler needs no refreshing_
      // test.
      connect(buttons, &QButtonGroup::idClicked, this, [this, page, id](int index) {
        model_.SetValue(page, id, index);
        Refresh();
      });
      return group;
    }
    case EtcKind::UpDown: {
      auto* holder = new QWidget(parent);
      auto* row = new QHBoxLayout(holder);
      row->setContentsMargins(0, 0, 0, 0);
      auto* spin = new QSpinBox(holder);
      // The range goes first, because setValue clamps to it. A model value outside it is shown
      // clamped, but the model keeps its own until the user changes the box.
      spin->setRange(c.lo, c.hi);
      spin->setValue(model_.Value(page, id));
      Register(spin, page, id);
      connect(spin, &QSpinBox::valueChanged, this, [this, page, id](int v) { model_.SetValue(page, id, v); });
      row->addWidget(spin);
      row->addWidget(new QLabel(U(c.label), holder));
      row->addStretch();
      return holder;
    }
    case EtcKind::TimeEdit:
    case EtcKind::IntEdit:
    case EtcKind::PathEdit: {
      auto* holder = new QWidget(parent);
      auto* row = new QHBoxLayout(holder);
      row->setContentsMargins(0, 0, 0, 0);
      auto* edit = new QLineEdit(FromCp932(model_.Text(page, id)), holder);
      if (c.kind == EtcKind::PathEdit) edit->setMaxLength(259);
      else edit->setMaxLength(15);
      Register(edit, page, id);
      edits_[{page, id}] = edit;
      // Reports the user's edits only, so texts that OnSpin or the folder button put in the box
      // are not sent back to the model.
      connect(edit, &QLineEdit::textEdited, this,
              [this, page, id](const QString& text) { model_.SetText(page, id, ToCp932(text)); });
      row->addWidget(edit);
      // The interval and rig-voice edits have arrows that act on the text.
      if (page == 6 && (id == 848 || id == 852)) {
        // Each arrow pair has an id of its own: 847 for edit 848 and 851 for edit 852. The click
        // handler passes the edit's id.
        const int spinId = id == 848 ? 847 : 851;
        for (bool up : {true, false}) {
          auto* arrow = new QToolButton(holder);
          arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
          Register(arrow, page, spinId, up ? "up" : "down");
          connect(arrow, &QToolButton::clicked, this, [this, id, up] { OnSpin(id, up); });
          row->addWidget(arrow);
        }
      }
      if (c.kind == EtcKind::PathEdit) {
        auto* choose = new QPushButton(U("指定"), holder);
        Register(choose, page, 1605);
        connect(choose, &QPushButton::clicked, this, [this] {
          std::string folder;
          // Without a picker, or when it returns false, nothing changes.
          if (!links_.browseFolder || !links_.browseFolder(folder)) return;
          model_.ChooseBackupFolder(folder, *links_.settings);
          // Shows the text the model now holds, not the picked string itself. The path edit must
          // be stored under page 4, id 1684, as a missing key would give a null pointer.
          edits_[{4, 1684}]->setText(FromCp932(model_.Text(4, 1684)));
        });
        row->addWidget(choose);
      }
      if (c.label && *c.label) row->addWidget(new QLabel(U(c.label), holder));
      row->addStretch();
      return holder;
    }
  }
  // A kind that the switch does not handle gets an empty widget, so BuildPage still has something
  // to place.
  return new QWidget(parent);
}

// Passes the box's present text to the model first, so the step starts from what the user sees,
// then shows the model's result.
void CDlgSetEtc::OnSpin(int editId, bool up) {
  QLineEdit* edit = edits_[{6, editId}];
  model_.SetText(6, editId, ToCp932(edit->text()));
  model_.SpinTime(editId, up, *links_.settings);
  edit->setText(FromCp932(model_.Text(6, editId)));
  // Only edit 848 is reported, with the value read from the settings after SpinTime has run.
  if (editId == 848 && links_.repeatIntervalChanged)
    links_.repeatIntervalChanged(links_.settings->entry.currentData.CQREPEAT10);
}

// Sets only enabled states, not values or texts. A radio row is handled in two steps, the group as
// a whole and then each option, as single options can be barred. The 847 arrows take the state of
// edit 848; the other extra controls are asked for under their own ids.
void CDlgSetEtc::Refresh() {
  refreshing_ = true;
  for (const EtcControl& c : SetEtcControls()) {
    if (c.kind == EtcKind::Radio) {
      const bool on = model_.Enabled(c.page, c.id);
      if (QWidget* g = Control(c.page, c.id, "group")) g->setEnabled(on);
      for (int i = 0; i < static_cast<int>(c.options.size()); ++i)
        if (QWidget* r = Control(c.page, c.options[i].id)) r->setEnabled(model_.OptionEnabled(c.page, c.id, i));
      continue;
    }
    if (QWidget* w = Control(c.page, c.id)) w->setEnabled(model_.Enabled(c.page, c.id));
  }
  // The controls that follow another besides their own row.
  for (auto [page, id, suffix] : {std::tuple{4, 1605, (const char*)nullptr}, std::tuple{6, 847, "up"},
                                  std::tuple{6, 847, "down"}, std::tuple{6, 851, "up"}, std::tuple{6, 851, "down"},
                                  std::tuple{7, 1888, (const char*)nullptr}})
    if (QWidget* w = Control(page, id, suffix)) w->setEnabled(model_.Enabled(page, id == 847 ? 848 : id));
  refreshing_ = false;
}

void CDlgSetEtc::accept() {
  // The edits' texts as they stand (a paste does not always report an edit).
  for (auto& [key, edit] : edits_) model_.SetText(key.first, key.second, ToCp932(edit->text()));
  // Has to follow the loop above, since Ok works on the model. The result is stored before the
  // dialog closes, so AfterOk is ready when the caller regains control.
  after_ = model_.Ok(*links_.settings, *links_.ini);
  QDialog::accept();
}

}  // namespace qbx
