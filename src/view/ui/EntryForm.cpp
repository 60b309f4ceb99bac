#include "view/ui/EntryForm.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>

#include "platform/Cp932.h"
#include "platform/ui/Cp932BoxValidator.h"
#include "platform/ui/QtConvert.h"
#include "view/EntryView.h"
#include "view/ViewMessages.h"
#include "view/ui/DirectionPicture.h"
#include "view/ui/EntryFormCursors.h"
#include "view/ui/ElidingButton.h"
#include "view/ui/QsoListView.h"

namespace qbx {

namespace {
// Characters of the first `bytes` bytes of a CP932 text.
int CharsOf(const std::string& cp932, int bytes) {
  bytes = std::min<int>(bytes, static_cast<int>(cp932.size()));
  return static_cast<int>(FromCp932(cp932.substr(0, SjisSafeCutLength(cp932, static_cast<std::size_t>(bytes)))).size());
}
}  // namespace

CEntryForm::CEntryForm(CEntryView& view, QWidget* parent) : QWidget(parent), view_(view) {
  setObjectName("EntryForm");
  // The list shows the view's list model; the model tells it of every change.
  list_ = new QsoListView(view_.List().Model(), &view_.List(), this);
  list_->SetAfterHeaderClick([this] { view_.FocusCallBox(); });
  list_->horizontalHeader()->setStretchLastSection(true);
  layout_ = DetectKeyboardLayout();
  controls_[kCtlQsoList] = list_;

  // The controls sit at the rectangles of the form's layout (LayoutForm), not in a Qt layout.
  // The button row: the dupe check, register, cancel, the points and the clock (local time, or
  // UTC with a "z", set every second by the view's timer), CQ.
  AddButton(kCtlCheck, QString::fromUtf8("ﾃﾞｭﾌﾟﾁｪｯｸ(Ent)"));
  AddButton(kCtlRegister, QString::fromUtf8("登録(F1)"));
  AddButton(kCtlCancel, QString::fromUtf8("取消(F3)"));
  AddEdit(kCtlCount, true);
  AddEdit(kCtlEndTimerField, true);
  controls_[kCtlEndTimerField]->setFocusPolicy(Qt::NoFocus);
  static_cast<QLineEdit*>(controls_[kCtlEndTimerField])->setAlignment(Qt::AlignCenter);
  AddButton(kCtlCq, "CQ");
  // The entry row: the run box, Call, 487, received, the sent-number box, sent.
  AddEdit(kCtlPartialFileBox, true);
  AddEdit(kCtlCallBox, false);
  AddEdit(kCtlSmallBox487, true);
  AddEdit(kCtlNumberBox, false);
  AddEdit(kCtlSentNumberBox, true);
  AddEdit(kCtlSentBox, false);
  // The contest row: band, mode, the contest button, the multipliers, the operator.
  AddEdit(kCtlBand, true);
  AddEdit(kCtlMode, true);
  AddButton(kCtlContestName, QString());
  AddEdit(kCtlMultiBox, true);
  operator_ = new QComboBox(this);
  operator_->setObjectName("ctl683");
  operator_->addItem(QString::fromUtf8("個人局"));
  operator_->view()->setMinimumWidth(kOperatorDroppedWidth);
  controls_[kCtlOperator] = operator_;
  // The remarks row: the remark-settings box, remarks and the six remark buttons, whose
  // captions come from the start-up.
  AddEdit(kCtlRemarkSetBox, true);
  AddEdit(kCtlRemarks, false);
  for (int i = 0; i < 6; ++i) {
    QPushButton* b = AddButton(kRemarkButtons[i], QString());
    connect(b, &QPushButton::clicked, this, [this, i] { view_.RemarkButtons().OnRemarkButton(i); });
  }
  // The status row: the status line, the direction arrow, the information line.
  AddEdit(kCtlStatus, true);
  arrow_ = new DirectionPicture([this] { return view_.Lines().ShownBearing(); }, [this] { return view_.Lines().ShownBearingExact(); },
                                this);
  arrow_->setObjectName(QString("ctl%1").arg(kCtlDirection));
  controls_[kCtlDirection] = arrow_;
  AddEdit(kCtlStatus2, true);
  ApplyCursors();
  list_->lower();
  PlaceControls(FormDesignLayout());

  // The boxes' fonts come from the font families ([Font] Disp, Dupe, Freq, Button, List), set
  // by the start-up and the font commands.

  // Each box holds what the record keeps (CP932 bytes), so what is seen is what is logged.
  for (const auto& [ctl, bytes] : {std::pair{kCtlCallBox, kCallBoxChars}, std::pair{kCtlNumberBox, kNumberBoxChars},
                                   std::pair{kCtlSentBox, kSentBoxChars}, std::pair{kCtlRemarks, kRemarksChars}}) {
    auto* edit = static_cast<QLineEdit*>(controls_[ctl]);
    edit->setValidator(new Cp932BoxValidator(static_cast<std::size_t>(bytes), edit));
  }

  connect(static_cast<QPushButton*>(controls_[kCtlRegister]), &QPushButton::clicked, this,
          [this] { view_.Registration().OnRegisterButton(); });
  connect(static_cast<QPushButton*>(controls_[kCtlCheck]), &QPushButton::clicked, this, [this] { view_.OnCheckCall(); });
  connect(static_cast<QPushButton*>(controls_[kCtlCq]), &QPushButton::clicked, this, [this] { view_.Running().OnCqButton(); });
  connect(static_cast<QPushButton*>(controls_[kCtlCancel]), &QPushButton::clicked, this,
          [this] { view_.OnCancelButton(); });
  // The right mouse button: the view's table for the contest button, the operator box, the
  // register button and the mode box; the button-like boxes post their messages and show no
  // edit menu.
  for (int ctl : {kCtlContestName, kCtlOperator, kCtlRegister, kCtlMode}) {
    controls_[ctl]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(controls_[ctl], &QWidget::customContextMenuRequested, this, [this, ctl] { view_.OnContextMenu(ctl); });
  }
  for (int ctl : kButtonLikeBoxes) {
    controls_[ctl]->setContextMenuPolicy(Qt::PreventContextMenu);
  }
  // A click gives the focus, which makes the box act (the view moves the focus back at once).
  for (int ctl : {kCtlEndTimerField, kCtlPartialFileBox, kCtlSentNumberBox, kCtlRemarkSetBox, kCtlMultiBox})
    controls_[ctl]->setFocusPolicy(Qt::ClickFocus);
  controls_[kCtlSmallBox487]->setFocusPolicy(Qt::NoFocus);
  connect(operator_, &QComboBox::currentTextChanged, this, [this](const QString& t) { view_.Operator().OnOperatorChanged(ToCp932(t)); });

  view_.AttachWindow(this);
}

CEntryForm::~CEntryForm() {
  view_.Layout().SetFormLayoutActive(0);
  view_.AttachWindow(nullptr);
}

QLineEdit* CEntryForm::AddEdit(int ctl, bool readOnly) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString("ctl%1").arg(ctl));
  edit->setReadOnly(readOnly);
  controls_[ctl] = edit;
  if (!readOnly) {
    connect(edit, &QLineEdit::textEdited, this, [this, ctl](const QString& t) { view_.OnBoxTextChanged(ctl, ToCp932(t)); });
  }
  edit->installEventFilter(this);
  return edit;
}

void CEntryForm::SetColumnWidths(const std::vector<int>& widths) {
  for (std::size_t i = 0; i < widths.size() && i < static_cast<std::size_t>(list_->model()->columnCount()); ++i)
    if (widths[i] > 0) list_->setColumnWidth(static_cast<int>(i), widths[i]);
}

QSize CEntryForm::sizeHint() const {
  // The client size the form is laid out for.
  const EntryFormSize& size = view_.Layout().FormSize();
  if (size.mode == kFormStretchMode) return {size.width, size.height};
  return {kFormDesignWidth, kFormDesignHeight};
}

QSize CEntryForm::minimumSizeHint() const { return {100, 100}; }

QPushButton* CEntryForm::AddButton(int ctl, const QString& caption) {
  // The contest button's caption may be a long user-contest file name: it never widens the form.
  auto* button = ctl == kCtlContestName ? new ElidingButton(caption, this) : new QPushButton(caption, this);
  button->setObjectName(QString("ctl%1").arg(ctl));
  button->setFocusPolicy(Qt::NoFocus);
  controls_[ctl] = button;
  return button;
}

QWidget* CEntryForm::Control(int ctl) const {
  auto it = controls_.find(ctl);
  return it == controls_.end() ? nullptr : it->second;
}

void CEntryForm::Post(unsigned message) {
  if (queue_) queue_->Post(PostedMessage{kEntryViewWindow, message, 0, 0, {}});
}

bool CEntryForm::eventFilter(QObject* watched, QEvent* event) {
  int ctl = 0;
  for (const auto& [id, w] : controls_)
    if (w == watched) ctl = id;
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The mode box: a left click opens the mode picker through the view's message.
    if (ctl == kCtlMode && mouse->button() == Qt::LeftButton) {
      if (queue_) Post(WM_MODE_SELECT);
      else view_.OnModeBoxClick();
      return true;
    }
    if (mouse->button() == Qt::RightButton &&
        std::find(std::begin(kButtonLikeBoxes), std::end(kButtonLikeBoxes), ctl) != std::end(kButtonLikeBoxes)) {
      if (ctl == kCtlPartialFileBox) Post(WM_ADD_PARTIAL_FILE);
      else if (ctl == kCtlEndTimerField) Post(WM_TOGGLE_DUPE_UTC);
      return true;  // the press is not passed on
    }
  }
  if (event->type() == QEvent::Paint) {
    // Every coloured box asks for its colours when it paints.
    const std::span<const int> coloured = ColouredFormBoxes();
    if (std::find(coloured.begin(), coloured.end(), ctl) != coloured.end()) ApplyColours(ctl);
  } else if (event->type() == QEvent::FocusOut) {
    if (ctl == kCtlRemarks) RefreshColours();
  }
  if (event->type() == QEvent::FocusIn) {
    view_.OnBoxFocused(ctl);
    RefreshColours();
  } else if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
             (ctl == kCtlCallBox || ctl == kCtlNumberBox || ctl == kCtlSentBox || ctl == kCtlRemarks)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const KeyFocus focus = ctl == kCtlCallBox     ? KeyFocus::CallBox
                           : ctl == kCtlNumberBox ? KeyFocus::RcvdBox
                           : ctl == kCtlSentBox   ? KeyFocus::SentBox
                                                  : KeyFocus::RemarksBox;
    if (RouteQtKey(*key, layout_, [&](const KeyEvent& e) { return view_.Keys().PreTranslateKey(e, focus); })) return true;
    // Accelerators of the main frame that reach the form first.
    if (event->type() == QEvent::KeyPress && (key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_Z) {
      view_.OnUndoEntry();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QLabel* CEntryForm::ColourOverlay(QLineEdit* edit, bool create) {
  const QString name = edit->objectName() + "colours";
  if (auto* label = edit->findChild<QLabel*>(name)) return label;
  if (!create) return nullptr;
  auto* label = new QLabel(edit);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setStyleSheet("QLabel { background: transparent; }");
  auto* layout = new QHBoxLayout(edit);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->addWidget(label);
  return label;
}

void CEntryForm::SetControlTextColours(int ctl, const std::string& text, int firstChars, std::uint32_t firstColour,
                                       std::uint32_t restColour) {
  auto* edit = qobject_cast<QLineEdit*>(Control(ctl));
  if (!edit) return;
  const QString shown = FromCp932(text);
  if (edit->text() != shown) edit->setText(shown);
  // The box keeps the text (selection, copy) and the label over it paints the colours.
  edit->setStyleSheet("QLineEdit { color: transparent; }");
  const qsizetype split = std::clamp<qsizetype>(firstChars, 0, shown.size());
  const QString html = QString("<span style=\"color:%1\">%2</span><span style=\"color:%3; font-size:90%\">%4</span>")
                           .arg(QColorOfColorRef(firstColour).name(), shown.left(split).toHtmlEscaped(),
                                QColorOfColorRef(restColour).name(), shown.mid(split).toHtmlEscaped());
  QLabel* label = ColourOverlay(edit, true);
  label->setText(html);
  label->show();
  edit->deselect();
}

void CEntryForm::SetControlText(int ctl, const std::string& text) {
  QWidget* w = Control(ctl);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (QLabel* label = ColourOverlay(edit, false); label && !label->isHidden()) {
      label->hide();
      edit->setStyleSheet(QString());
    }
    if (const QString shown = FromCp932(text); edit->text() != shown) edit->setText(shown);
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    button->setText(FromCp932(text));
  }
}

void CEntryForm::MoveFocus(int ctl, int selStart, int selEnd) {
  QWidget* w = Control(ctl);
  if (!w) return;
  w->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (selStart < 0) {
      edit->deselect();
      edit->end(false);
    } else {
      const std::string text = ToCp932(edit->text());
      const int from = CharsOf(text, selStart);
      const int to = CharsOf(text, selEnd);
      edit->setSelection(from, to - from);
    }
  }
}

void CEntryForm::SetStatus(int ctl, const std::string& text, StatusColour) {
  auto* edit = qobject_cast<QLineEdit*>(Control(ctl));
  if (!edit) return;
  const QString shown = FromCp932(text);
  if (edit->text() != shown) edit->setText(shown);
  // The line's mark (a dupe, a multiplier error) is the view's: the colours follow it.
  RefreshColours();
}

void CEntryForm::SetColourSettings(const ColourSettings& colours) {
  colours_ = colours;
  RefreshColours();
}

void CEntryForm::RefreshColours() {
  for (int ctl : ColouredFormBoxes()) ApplyColours(ctl);
}

void CEntryForm::ApplyColours(int ctl) {
  QWidget* box = Control(ctl);
  if (!box) return;
  const BoxColours c = EntryFormBoxColours(ctl, view_.Layout().FormColours(Control(kCtlRemarks)->hasFocus()), colours_);
  const StandardColours& standard = Standard();
  const QColor text = c.text ? QColorOfColorRef(*c.text) : standard.text;
  const QColor base = c.background ? QColorOfColorRef(*c.background) : standard.base;
  // A combo box shows its field in the button colour.
  const bool combo = qobject_cast<QComboBox*>(box) != nullptr;
  const QColor button = c.background ? base : standard.button;
  const QPalette& current = box->palette();
  const auto same = [&current](QPalette::ColorRole role, const QColor& colour) {
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      if (current.color(g, role) != colour) return false;
    return true;
  };
  if (same(QPalette::Text, text) && same(QPalette::Base, base) && (!combo || same(QPalette::Button, button))) return;
  QPalette p = current;
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Base, base);
  if (combo) p.setColor(QPalette::Button, button);
  box->setPalette(p);
}

const CEntryForm::StandardColours& CEntryForm::Standard() {
  if (!standard_) {
    const QPalette p = style()->standardPalette();
    standard_ = StandardColours{p.color(QPalette::Text), p.color(QPalette::Base), p.color(QPalette::Button)};
  }
  return *standard_;
}

void CEntryForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::StyleChange) {
    standard_.reset();
    // A style set while the form is still being built waits for the boxes: the colours read
    // the Remarks box's focus.
    if (Control(kCtlRemarks)) RefreshColours();
  }
  QWidget::changeEvent(event);
}

void CEntryForm::RepaintArrow() {
  if (arrow_) arrow_->update();
}

void CEntryForm::SetArrowColours(std::uint32_t ordinary, std::uint32_t exact) {
  if (arrow_) arrow_->SetColours(ordinary, exact);
}

void CEntryForm::SetQsoListBackground(std::uint32_t colour) {
  QPalette p = list_->palette();
  p.setColor(QPalette::Base, QColorOfColorRef(colour));
  list_->setPalette(p);
  list_->viewport()->update();
}

void CEntryForm::LayoutForm() {
  FormPlacement current = FormDesignLayout();
  for (FormControlPlace& c : current) {
    if (QWidget* w = Control(c.id)) {
      const QRect g = w->geometry();
      c.rect = FormRect{g.top(), g.left(), g.left() + g.width(), g.top() + g.height()};
    }
  }
  const QWidget* top = window();
  PlaceControls(view_.Layout().PlaceForm(current, logicalDpiY(), top && top->isMinimized()));
  update();
}

void CEntryForm::PlaceControls(const FormPlacement& placement) {
  for (const FormControlPlace& c : placement) {
    if (QWidget* w = Control(c.id))
      w->setGeometry(c.rect.left, c.rect.top, std::max(0, c.rect.right - c.rect.left),
                     std::max(0, c.rect.bottom - c.rect.top));
  }
}

void CEntryForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (view_.Layout().OnFormResized(width(), height())) LayoutForm();
  update();
}

bool CEntryForm::RestoreWindowSize() {
  if (!view_.Layout().RestoreFormDesignSize()) return false;
  LayoutForm();
  updateGeometry();
  return true;
}

void CEntryForm::ApplyCursors() {
  // The boxes that act as buttons show the pointing hand; the status lines and 487 the arrow.
  for (int ctl : {kCtlBand, kCtlMode, kCtlCount, kCtlEndTimerField, kCtlMultiBox, kCtlPartialFileBox,
                  kCtlSentNumberBox, kCtlRemarkSetBox})
    controls_[ctl]->setCursor(ButtonBoxCursor());
  for (int ctl : {kCtlStatus2, kCtlStatus, kCtlSmallBox487}) controls_[ctl]->setCursor(Qt::ArrowCursor);
}

// The rows come from the view's list model, which the list follows by itself.
void CEntryForm::ShowLastQsoRow() { list_->ScrollToLastRow(); }

int CEntryForm::FirstSelectedQsoNumber() { return list_->FirstSelectedQsoNumber(); }

std::vector<int> CEntryForm::SelectedQsoNumbers() { return list_->SelectedQsoNumbers(); }

void CEntryForm::SelectQsoNumbers(const std::vector<int>& numbers) { list_->SelectQsoNumbers(numbers); }

void CEntryForm::SelectAllQsoRows(bool select) {
  if (select) list_->OnSelectAllQsos();
  else list_->OnDeselectAllQsos();
}

void CEntryForm::ShowQsoRow(int row) { list_->ScrollToRow(row); }

void CEntryForm::SetOperatorItems(const std::vector<std::string>& items) {
  const QString chosen = operator_->currentText();
  {
    const QSignalBlocker quiet(operator_);
    operator_->clear();
    for (const std::string& item : items) operator_->addItem(FromCp932(item));
    operator_->setCurrentIndex(std::max(0, operator_->findText(chosen)));
  }
  if (operator_->currentText() != chosen) view_.Operator().OnOperatorChanged(ToCp932(operator_->currentText()));
}

void CEntryForm::Beep() { QApplication::beep(); }

void CEntryForm::SetRemarkButtonTooltips(const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size() && i < 6; ++i)
    if (QWidget* b = Control(kRemarkButtons[i])) b->setToolTip(FromCp932(texts[i]));
}

namespace {

// Swallows the tooltip requests of the control it watches.
class TooltipBlocker : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

}  // namespace

void CEntryForm::ShowTooltips(bool on) {
  if (!tooltipBlocker_) tooltipBlocker_ = new TooltipBlocker(this);
  for (const auto& [ctl, w] : controls_) {
    w->removeEventFilter(tooltipBlocker_);
    if (!on) w->installEventFilter(tooltipBlocker_);
  }
  if (!on) QToolTip::hideText();
}

void CEntryForm::SetControlToolTip(int ctl, const std::string& text) {
  if (QWidget* w = Control(ctl)) {
    const QString tip = FromCp932(text);
    if (w->toolTip() != tip) w->setToolTip(tip);
  }
}

void CEntryForm::CloseInputMethod(int ctl) {
  QWidget* w = Control(ctl);
  if (!w || !w->testAttribute(Qt::WA_InputMethodEnabled)) return;
  w->setAttribute(Qt::WA_InputMethodEnabled, false);
  // A box that has the focus hands the change to the input method at once.
  if (w->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

}  // namespace qbx
