/*
 * Turns the button table of a selection dialog model into radio buttons and keeps their colours in
 * step with the model's month. A click on a radio goes straight to the model by control number,
 * and the panel itself stores no choice. The month button changes the month in the same model and
 * then asks the panel to recolour, so both must be built on one model.
 */
#include "contest/ui/ContestRadioPanel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qbx {

namespace {

QString GroupTitle(SelectionGroup g) {
  switch (g) {
    case SelectionGroup::kJarl: return QString::fromUtf8(" JARL 国内コンテスト ");
    case SelectionGroup::kDomestic: return QString::fromUtf8(" 国内コンテスト ");
    case SelectionGroup::kDx: return QString::fromUtf8(" DX コンテスト ");
    case SelectionGroup::kMain: break;
  }
  return {};
}

}  // namespace

ContestRadioPanel::ContestRadioPanel(SelectionDialogModel& model, QColor highlight,
                                     QWidget* parent)
    : QWidget(parent), model_(model), highlight_(highlight) {
  auto* outer = new QVBoxLayout(this);
  auto* group = new QButtonGroup(this);  // one choice across all groups
  group->setExclusive(true);

  // Groups in table order; within a group, one column layout per column number.
  std::vector<SelectionGroup> order;
  // Indexing creates a missing entry with a null pointer, which is how the loop below recognises a
  // new column.
  std::map<SelectionGroup, std::map<int, QVBoxLayout*>> columns;
  std::map<SelectionGroup, QHBoxLayout*> rows;
  for (const SelectionButton* b : model_.Buttons()) {
    if (!rows.count(b->group)) {
      order.push_back(b->group);
      QWidget* box = nullptr;
      if (b->group == SelectionGroup::kMain) {
        box = new QWidget(this);
      } else {
        auto* gb = new QGroupBox(GroupTitle(b->group), this);
        gb->setObjectName(QStringLiteral("group%1").arg(static_cast<int>(b->group)));
        box = gb;
      }
      rows[b->group] = new QHBoxLayout(box);
      outer->addWidget(box);
    }
    // Taken by reference so that the new layout is stored in the map. Columns stand from left to
    // right in the order they first appear in the table, not by number.
    auto& col = columns[b->group][b->column];
    if (!col) {
      col = new QVBoxLayout();
      col->setSpacing(2);
      rows[b->group]->addLayout(col);
    }
    auto* radio = new QRadioButton(QString::fromUtf8(model_.Caption(*b)), this);
    radio->setObjectName(QStringLiteral("c%1").arg(b->control));
    radio->setAutoFillBackground(false);
    group->addButton(radio, b->control);
    col->addWidget(radio);
    radios_[b->control] = radio;
    const int control = b->control;
    // clicked comes from the user's action and not from setChecked, so the initial mark below does
    // not reach the model as a click.
    connect(radio, &QRadioButton::clicked, this, [this, control] { model_.Click(control); });
  }
  for (auto& [g, cols] : columns) {
    for (auto& [n, col] : cols) col->addStretch(1);
  }
  // The marked button must be one of model_.Buttons(), since only those have a radio in the map.
  if (const SelectionButton* marked = model_.InitiallyMarked()) {
    radios_[marked->control]->setChecked(true);
  }
  ApplyHighlight();
}

QRadioButton* ContestRadioPanel::Radio(int control) const {
  auto it = radios_.find(control);
  return it == radios_.end() ? nullptr : it->second;
}

void ContestRadioPanel::ApplyHighlight() {
  for (auto& [control, radio] : radios_) {
    // Each pass starts from the panel's own palette, so a radio that was coloured for the previous
    // month loses its highlight.
    QPalette pal = palette();
    if (model_.IsHighlighted(control)) {
      pal.setColor(QPalette::WindowText, highlight_);
      pal.setColor(QPalette::ButtonText, highlight_);
    }
    radio->setPalette(pal);
  }
  update();
}

// Reads the colour back from the radio, so it tells what ApplyHighlight last set rather than what
// the model says now. An unknown control gives false.
bool ContestRadioPanel::IsDrawnHighlighted(int control) const {
  const QRadioButton* r = Radio(control);
  return r && r->palette().color(QPalette::WindowText) == highlight_;
}

MonthButton::MonthButton(SelectionDialogModel& model, ContestRadioPanel& panel, QWidget* parent)
    : QObject(parent), model_(model), panel_(panel) {
  button_ = new QPushButton(QString::fromUtf8("?月"), parent);
  button_->setObjectName(QStringLiteral("c1605"));
  button_->setAutoDefault(false);
  // With this policy a right click emits customContextMenuRequested, which serves as the step
  // back.
  button_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(button_, &QPushButton::clicked, this, [this] {
    model_.NextMonth();
    Refresh();
  });
  connect(button_, &QPushButton::customContextMenuRequested, this, [this] {
    model_.PreviousMonth();
    Refresh();
  });
  // Sets the first real caption in place of "?月" and colours the panel, which must already hold
  // its radios.
  Refresh();
}

void MonthButton::Refresh() {
  button_->setText(QString::fromUtf8(model_.MonthCaption()));
  panel_.ApplyHighlight();
}

}  // namespace qbx
