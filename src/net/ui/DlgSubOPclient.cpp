/*
 * Builds the sub operator's window and ties it to the program through links_, whose pointers and
 * callbacks are tested before use. Keys typed in the boxes pass through eventFilter to HandleKey,
 * which hands chat to the network client and calls and reports to calls_. Received text comes the
 * other way: Refresh copies the receive box when its version has changed. Texts are turned between
 * Qt strings and CP932 at this boundary. ReportDestroyed ends the window's dealings once, on
 * closing or destruction, and then empties links_.
 */
#include "net/ui/DlgSubOPclient.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "net/NetworkComponent.h"
#include "net/SubOpCallBar.h"
#include "net/SubOpRoles.h"
#include "net/SubOpTextBox.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

// The id becomes part of the object name, as in "button1861", so a button can be found by it.
// Auto-default is off so that Enter, which HandleKey gives its own meaning, does not press a
// button as a dialog's default.
QPushButton* Button(QWidget* parent, const QString& text, int id, const char* tip = nullptr) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QStringLiteral("button%1").arg(id));
  b->setAutoDefault(false);
  if (tip) b->setToolTip(U(tip));
  return b;
}

constexpr int kCmdDeleteCalls = 33383;
constexpr int kCmdEditCall = 33384;
constexpr int kCmdResendCall = 33386;

}  // namespace

// Gives the whole width a box needs to show the text, frame included. The text's advance gets 4
// pixels of inner margin, the box's own text margins and 1 pixel more; the style then adds its
// frame. With an advance of 60 and no text margins, the style is given 65. The result depends on
// the box's current font, so it must be asked for again after a font change.
int BoxWidthFor(const QLineEdit* box, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = box->contentsRect();
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QMargins margins = box->textMargins();
  // QLineEdit's own inner margin: two pixels either side of the text.
  const int textWidth = box->fontMetrics().horizontalAdvance(text) + 4 + margins.left() + margins.right() + 1;
  const int height = box->fontMetrics().height();
  return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, height), box).width();
}

CDlgSubOPclient::CDlgSubOPclient(SubOpClientWindowLinks links, const ChildWindowRequest& request)
    : ReportingChildWindow(nullptr, Qt::Tool), links_(std::move(links)) {
  setWindowTitle(QStringLiteral("Sub Operator"));
  call_ = new QLineEdit(this);
  call_->setObjectName(QStringLiteral("edit1844"));
  myRst_ = new QLineEdit(this);
  myRst_->setObjectName(QStringLiteral("edit1845"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("list1846"));
  list_->setColumnCount(2);
  list_->setHeaderLabels({QStringLiteral("Call"), QStringLiteral("Counter")});
  list_->setColumnWidth(0, 120);
  list_->setColumnWidth(1, 50);
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  receive_ = new QPlainTextEdit(this);
  receive_->setObjectName(QStringLiteral("edit1847"));
  receive_->setReadOnly(true);
  chat_ = new QLineEdit(this);
  chat_->setObjectName(QStringLiteral("edit1848"));
  // This limit counts characters, not CP932 bytes, so HandleKey cuts the text again before
  // sending.
  chat_->setMaxLength(254);
  highlight_ = Button(this, QStringLiteral("A"), 1861, "main OPに送る文字色変更");
  // A click leaves the keyboard focus where it is; the handler then puts it in the chat box.
  highlight_->setFocusPolicy(Qt::NoFocus);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("edit1851"));
  QPushButton* saveMemo = Button(this, U("メモ保存"), 1852, "メモをファイルに保存");
  QPushButton* clearReceive = Button(this, QStringLiteral("CLR"), 1853, "チャット受信画面クリア");
  QPushButton* clearMemo = Button(this, QStringLiteral("CLR"), 1854, "メモ画面クリア");
  QPushButton* callWrong = Button(this, U("Call 誤り"), 1856);
  QPushButton* numberWrong = Button(this, U("MyNuml 誤り"), 1857);
  connect_ = Button(this, U("接続"), 1849, "main OPと通信開始");
  address_ = new QLineEdit(this);
  address_->setObjectName(QStringLiteral("edit1850"));
  address_->setToolTip(U("main OPのPCのコンピュータ名もしくはIPアドレス"));
  address_->setMaxLength(35);
  port_ = new QLineEdit(this);
  port_->setObjectName(QStringLiteral("edit109"));
  port_->setToolTip(U("main OPと通信のport番号(main OP側と番号を同じにする)"));
  request_ = Button(this, U("QSOデータ取得"), 1855, "main OPから全QSOデータを取得");
  QPushButton* font = Button(this, QStringLiteral("Font"), 1864, "チャット・メモ画面フォント設定");

  auto* left = new QGridLayout;
  left->addWidget(new QLabel(QStringLiteral("Call"), this), 0, 0);
  left->addWidget(call_, 0, 1);
  left->addWidget(new QLabel(QStringLiteral("MyRST"), this), 1, 0);
  left->addWidget(myRst_, 1, 1);
  left->addWidget(list_, 2, 0, 1, 2);
  auto* chatRow = new QHBoxLayout;
  chatRow->addWidget(chat_, 1);
  chatRow->addWidget(highlight_);
  chatRow->addWidget(clearReceive);
  auto* middle = new QVBoxLayout;
  middle->addWidget(receive_, 1);
  middle->addLayout(chatRow);
  auto* memoButtons = new QGridLayout;
  memoButtons->setSpacing(2);
  memoButtons->addWidget(saveMemo, 0, 0);
  memoButtons->addWidget(clearMemo, 0, 1);
  memoButtons->addWidget(callWrong, 1, 0);
  memoButtons->addWidget(numberWrong, 1, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(memo_, 1);
  right->addLayout(memoButtons);
  // The connection's row runs under all three columns, so that its boxes are not squeezed.
  auto* linkRow = new QHBoxLayout;
  linkRow->addWidget(new QLabel(QStringLiteral("IP"), this));
  linkRow->addWidget(address_, 2);
  linkRow->addWidget(new QLabel(QStringLiteral("Port"), this));
  linkRow->addWidget(port_);
  linkRow->addWidget(connect_);
  linkRow->addWidget(request_);
  linkRow->addWidget(font);
  linkRow->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 2);
  columns->addLayout(middle, 4);
  columns->addLayout(right, 3);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  layout->addLayout(columns, 1);
  layout->addLayout(linkRow);

  // The filter sees a key before the box does. Without it the text boxes would handle Enter and
  // the arrows themselves, and keyPressEvent would get only the keys they leave over.
  for (QWidget* w : {static_cast<QWidget*>(call_), static_cast<QWidget*>(myRst_), static_cast<QWidget*>(chat_),
                     static_cast<QWidget*>(memo_), static_cast<QWidget*>(list_), static_cast<QWidget*>(receive_),
                     static_cast<QWidget*>(address_), static_cast<QWidget*>(port_)})
    w->installEventFilter(this);

  // Runs for changes made by the program too, so call_->clear() also refills an open partial list,
  // with an empty text.
  QObject::connect(call_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (links_.partialOpen && links_.partialOpen() && links_.fillPartial)
      links_.fillPartial(CutCp932(ToCp932(text), 19));
  });
  QObject::connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
  QObject::connect(list_, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(U("削除"))->setData(kCmdDeleteCalls);
    menu.addAction(U("編集"))->setData(kCmdEditCall);
    menu.addAction(U("mainOPへ送信"))->setData(kCmdResendCall);
    QAction* chosen = menu.exec(list_->viewport()->mapToGlobal(at));
    // Null when the menu is dismissed without a choice.
    if (!chosen) return;
    switch (chosen->data().toInt()) {
      case kCmdDeleteCalls: DeleteSelected(); break;
      case kCmdEditCall: EditSelected(); break;
      case kCmdResendCall: ResendSelected(); break;
      default: break;
    }
  });
  // The client holds the highlight state and ShowHighlight reads it back, so without a client the
  // colour stays black.
  QObject::connect(highlight_, &QPushButton::clicked, this, [this] {
    if (links_.network && links_.network->Client())
      links_.network->Client()->SetChatHighlight(!links_.network->Client()->ChatHighlight());
    ShowHighlight();
    chat_->setFocus();
  });
  QObject::connect(saveMemo, &QPushButton::clicked, this, [this] { SaveMemo(); });
  // The displayed text is not touched here; ShowReceive brings it up to date once the receive
  // box's version has moved on.
  QObject::connect(clearReceive, &QPushButton::clicked, this, [this] {
    if (links_.clearReceive) links_.clearReceive();
  });
  QObject::connect(clearMemo, &QPushButton::clicked, this, [this] {
    if (!links_.box) return;
    // "No" is the default button, so a stray Enter keeps the memo.
    if (links_.box->Show(J("本当に消去していいですか?"), "QUELBRIX", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
      memo_->clear();
  });
  QObject::connect(callWrong, &QPushButton::clicked, this, [this] { AppendMemo(J("コールサイン誤り ")); });
  QObject::connect(numberWrong, &QPushButton::clicked, this, [this] { AppendMemo(J("MyRST誤り ")); });
  QObject::connect(connect_, &QPushButton::clicked, this, [this] {
    if (links_.box)
      links_.box->Show(J("メインオペレータのQUELBRIXにNetwork接続します。\r\nメインオペレータのServerを起動してください"),
                       "QUELBRIX", MB_OK | MB_ICONEXCLAMATION);
    if (links_.network) links_.network->ConnectSubOpClient();
  });
  QObject::connect(request_, &QPushButton::clicked, this, [this] {
    if (links_.network && links_.network->Client()) links_.network->Client()->SendSubOpRequestAll();
  });
  QObject::connect(font, &QPushButton::clicked, this, [this] {
    if (!links_.ini || !links_.fontChooser) return;
    // The fonts are applied again only when the command reports success, and ApplyFonts then takes
    // them from the settings.
    if (const FontFamilyRow* row = FontFamilyOf("SubOPclient"))
      if (RunFontCommand(*links_.ini, *links_.fontChooser, *row)) ApplyFonts();
  });

  const DesignSize size = ScaledDesignSize(700, 283, request.scaleX, request.scaleY);
  setFixedSize(size.width, size.height);

  // The boxes are filled before their textChanged handlers are connected, so showing the current
  // address and port does not send them back to the network component.
  if (links_.network) {
    port_->setText(QString::number(links_.network->ClientPort()));
    address_->setText(FromCp932(links_.network->ClientAddress()));
    // The rows exist only if the network already has a client at this point; otherwise calls_
    // stays empty and the call list's actions do nothing.
    if (links_.network->Client()) calls_.emplace(*links_.network->Client());
  }
  // Each edit goes to the network component at once, but the settings are written only in
  // ReportDestroyed.
  QObject::connect(address_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (links_.network) links_.network->SetClientAddress(CutCp932(ToCp932(text), 35));
  });
  QObject::connect(port_, &QLineEdit::textChanged, this, [this](const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // Text that is no number is passed on as -1. ReportDestroyed writes only 0 to 65535, so a port
    // of -1 or 70000 at closing leaves the stored one as it was.
    if (links_.network) links_.network->SetClientPort(ok ? port : -1);
  });
  if (calls_) calls_->Open();
  QPalette pal = list_->palette();
  // The list takes the dialog colour only when system colours are reported off; otherwise the
  // palette keeps its own base colour.
  if (links_.systemColours && !links_.systemColours() && links_.dialogColour)
    pal.setColor(QPalette::Base, QColorOfColorRef(links_.dialogColour()));
  list_->setPalette(pal);
  // Matched by the false in ReportDestroyed.
  if (links_.roles) links_.roles->SetRunning(SubOpRole::kClient, true);
  // The fonts come first because they set the box widths; the rows, the highlight and the default
  // report are then shown in a finished window.
  ApplyFonts();
  ShowRows();
  ShowHighlight();
  ResetMyRst();
  Refresh();
  call_->setFocus();
}

// Has an effect only if the window is destroyed without having been closed. The child widgets
// still exist in the destructor's body, so the memo can be read and saved.
CDlgSubOPclient::~CDlgSubOPclient() { ReportDestroyed(); }

// The order matters: the memo, the role, the settings and the placement all go through links_,
// which is emptied last.
void CDlgSubOPclient::ReportDestroyed() {
  if (reported_) return;
  // Set before the work, because saving the memo is given the message box, and a second call that
  // comes in meanwhile must return at once.
  reported_ = true;
  SaveMemo();
  if (links_.roles) links_.roles->SetRunning(SubOpRole::kClient, false);
  if (links_.ini && links_.network) {
    const int port = links_.network->ClientPort();
    if (port >= 0 && port <= 65535) WriteIntSetting(*links_.ini, "SubOP", "ClientPort", port);
    WriteTextSetting(*links_.ini, "SubOP", "ClientIP", links_.network->ClientAddress());
  }
  if (links_.windows)
    links_.windows->OnChildWindowDestroyed(ChildWindowId::kSubOpClient, 0, WindowRectOf(this), isMinimized());
  // Built on the network's client, so it is dropped along with the links; the handlers that test
  // calls_ then do nothing.
  calls_.reset();
  // From here on the window reaches nothing of the program.
  links_ = {};
}

// The close is reported first, since ReportDestroyed empties links_. Hiding comes last, so that
// the rectangle and the minimized state are recorded from a window still in place.
void CDlgSubOPclient::closeEvent(QCloseEvent* event) {
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kSubOpClient, 0);
  event->accept();
  ReportDestroyed();
  hide();
}

// Two fonts are in use: one for the chat and memo texts, scaled to the screen, and one for the
// call, the report and the list, whose pixel size comes from the call box's height.
void CDlgSubOPclient::ApplyFonts() {
  if (!links_.ini) {
    // Without settings the fonts stay as they are, but the boxes still need their minimum widths.
    FitBoxes();
    return;
  }
  // A missing scale, or one that is zero or negative, counts as 1.
  const double scaleY = links_.screenScaleY && links_.screenScaleY() > 0 ? links_.screenScaleY() : 1.0;
  const QFont text = WindowFont(*links_.ini, "SubOPclient", scaleY);
  receive_->setFont(text);
  chat_->setFont(text);
  memo_->setFont(text);
  QFont callFont = WindowFont(*links_.ini, "SubOPclientCall", 1.0);
  // Integer arithmetic: a height of 20 gives 18 pixels, 22 gives 19. The floor of 1 is there
  // because Qt refuses a pixel size of zero or less.
  callFont.setPixelSize(std::max(1, call_->sizeHint().height() * 18 / 20));
  call_->setFont(callFont);
  myRst_->setFont(callFont);
  list_->setFont(callFont);
  // Last, because the widths are measured with the fonts just set.
  FitBoxes();
}

void CDlgSubOPclient::FitBoxes() {
  for (QLineEdit* box : {call_, myRst_, address_, port_}) box->setMinimumWidth(BoxWidthFor(box, BoxSample(box)));
}

// The text each box must be able to show in full, used only for measuring. A box not named here
// gets an empty sample, and so little more than its margins and frame.
QString CDlgSubOPclient::BoxSample(const QLineEdit* box) const {
  if (box == call_) return QStringLiteral("JA1ZZZ/1");
  if (box == myRst_) return QStringLiteral("59913M");
  if (box == address_) return QStringLiteral("192.168.100.100");
  if (box == port_) return QStringLiteral("65535");
  return {};
}

// Rebuilds the list in the order of calls_->Rows(), so a list index is also a row index in calls_.
// Deleting, editing and resending rely on this; sorting the list by itself would make them act on
// the wrong calls. A rebuild also drops the selection.
void CDlgSubOPclient::ShowRows() {
  list_->clear();
  if (!calls_) return;
  for (const SubOpCallRow& row : calls_->Rows())
    list_->addTopLevelItem(new QTreeWidgetItem({FromCp932(row.call), QString::fromStdString(row.Counter())}));
}

void CDlgSubOPclient::ShowReceive() {
  // An unchanged version leaves the box alone; setting the text again would lose the reader's
  // selection and scroll position.
  if (!links_.receive || links_.receive->Version() == shownReceive_) return;
  shownReceive_ = links_.receive->Version();
  QString text = FromCp932(links_.receive->Text());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  receive_->setPlainText(text);
  // Setting the text puts the view back at the top, so it is moved down to the newest lines.
  receive_->verticalScrollBar()->setValue(receive_->verticalScrollBar()->maximum());
}

void CDlgSubOPclient::Refresh() {
  // After closing, links_ is empty and the connection would look lost, so a late call changes
  // nothing.
  if (reported_) return;
  ShowReceive();
  const bool connected = links_.connected && links_.connected();
  connect_->setStyleSheet(connected ? QStringLiteral("background-color: rgb(0, 250, 0);") : QString());
}

void CDlgSubOPclient::ShowHighlight() {
  // Read from the client each time, so the window keeps no copy that could differ from what is
  // sent.
  const bool on = links_.network && links_.network->Client() && links_.network->Client()->ChatHighlight();
  const QString colour = on ? QStringLiteral("rgb(250, 0, 0)") : QStringLiteral("rgb(0, 0, 0)");
  highlight_->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
  chat_->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
}

void CDlgSubOPclient::ResetMyRst() {
  myRst_->setText(QString::fromStdString(DefaultMyRst(links_.phoneMode && links_.phoneMode())));
  // The caret goes behind the default report with nothing selected, so typing adds to it instead
  // of replacing it.
  myRst_->end(false);
}

void CDlgSubOPclient::AppendMemo(const std::string& text) {
  QString t = FromCp932(text);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QTextCursor cursor = memo_->textCursor();
  // Moving to the end also drops a selection, which insertText would otherwise replace. Inserting
  // through the cursor, unlike setting the whole text, keeps the memo's undo history.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(t);
  memo_->setTextCursor(cursor);
  FocusMemoEnd();
}

void CDlgSubOPclient::FocusMemoEnd() {
  QTextCursor cursor = memo_->textCursor();
  cursor.movePosition(QTextCursor::End);
  memo_->setTextCursor(cursor);
  memo_->setFocus();
}

std::string CDlgSubOPclient::SaveMemo() {
  // Once links_ has been emptied this returns an empty string and saves nothing.
  if (!links_.clock || !links_.box) return {};
  return SaveSubOpMemo(links_.folder, ToCp932(memo_->toPlainText()), *links_.clock, *links_.box);
}

// The selected items need not come in row order, so the lowest index is searched for: with rows 4,
// 1 and 3 selected the result is 1. With nothing selected it is -1.
int CDlgSubOPclient::FirstSelectedRow() const {
  int first = -1;
  for (QTreeWidgetItem* item : list_->selectedItems()) {
    const int row = list_->indexOfTopLevelItem(item);
    if (row >= 0 && (first < 0 || row < first)) first = row;
  }
  return first;
}

void CDlgSubOPclient::DeleteSelected() {
  if (!calls_) return;
  // All indexes are gathered before anything is removed, since removing rows one at a time would
  // shift those after them. They are in no particular order.
  std::vector<std::size_t> rows;
  for (QTreeWidgetItem* item : list_->selectedItems())
    if (const int row = list_->indexOfTopLevelItem(item); row >= 0) rows.push_back(static_cast<std::size_t>(row));
  calls_->DeleteRows(rows);
  ShowRows();
}

void CDlgSubOPclient::EditSelected() {
  const int row = FirstSelectedRow();
  // The test for a negative row must come before the cast below, which would turn -1 into a huge
  // index.
  if (!calls_ || row < 0 || !links_.dialogs) return;
  if (calls_->EditRow(static_cast<std::size_t>(row), *links_.dialogs)) ShowRows();
}

void CDlgSubOPclient::ResendSelected() {
  const int row = FirstSelectedRow();
  if (calls_ && row >= 0) calls_->ResendRow(static_cast<std::size_t>(row));
}

// True means the key is used up and reaches neither the box nor the base class; false lets it go
// on. The target decides what Enter does and whether the arrows are left to the box.
bool CDlgSubOPclient::HandleKey(QObject* target, int key) {
  // Used up without effect, so that the base class cannot act on it.
  if (key == Qt::Key_Escape) return true;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // F3 starts the entry afresh. Muhenkan does the same when TabCanMode is 4 and Henkan when it is
  // 5; the setting is read at the key press, so a change counts from the next one.
  if (key == Qt::Key_F3 ||
      (key == Qt::Key_Muhenkan && links_.ini && ReadIntSetting(*links_.ini, "CurrentData", "TabCanMode") == 4) ||
      (key == Qt::Key_Henkan && links_.ini && ReadIntSetting(*links_.ini, "CurrentData", "TabCanMode") == 5)) {
    call_->clear();
    ResetMyRst();
    call_->setFocus();
    return true;
  }
  // The arrows move the partial-check list's selection; the memo and the call list keep them.
  if ((key == Qt::Key_Up || key == Qt::Key_Down) && target != memo_ && target != list_ && target != receive_) {
    // Used up even when no link is set, so the caret does not move in a single-line box either.
    const auto& move = key == Qt::Key_Up ? links_.prevPartial : links_.nextPartial;
    if (move) move();
    return true;
  }
  if (!enter) return false;
  if (target == chat_) {
    // Chat is cut to 254 bytes: 200 double-byte characters would make 400 bytes, of which 127
    // characters fit.
    if (links_.network && links_.network->Client())
      links_.network->Client()->SendSubOpChat(CutCp932(ToCp932(chat_->text()), 254));
    chat_->clear();
  } else if (target == call_) {
    std::optional<std::string> pick;
    // The pick is read before call_ is cleared, because clearing refills the partial list. It
    // stays empty while that list is closed.
    if (links_.partialOpen && links_.partialOpen() && links_.selectedPartialCall) pick = links_.selectedPartialCall();
    if (calls_) {
      // The rows are redrawn only when EnterCall reports true, and the bottom one is then brought
      // into view. The call box is emptied either way.
      if (calls_->EnterCall(ToCp932(call_->text()), pick)) {
        ShowRows();
        list_->scrollToItem(list_->topLevelItem(list_->topLevelItemCount() - 1));
      }
    }
    call_->clear();
  } else if (target == memo_) {
    // The line break goes to the end of the memo, wherever the caret was, and the caret follows
    // it.
    QTextCursor cursor = memo_->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\n"));
    memo_->setTextCursor(cursor);
  } else if (target == myRst_) {
    if (calls_) calls_->EnterMyRst(ToCp932(myRst_->text()));
    // The default report comes back whether or not there are rows to take the one typed.
    ResetMyRst();
  }
  // Enter in the call list, the address or the port also ends here, used up without effect.
  return true;
}

// Gets keys pressed while the window itself has the focus, and those a child lets through. The
// window matches none of the boxes, so Enter does nothing here and the arrows move the partial
// list.
void CDlgSubOPclient::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(this, event->key())) QWidget::keyPressEvent(event);
}

bool CDlgSubOPclient::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are looked at; other events, and keys HandleKey declines, go on to the box as
  // usual.
  if (event->type() == QEvent::KeyPress && HandleKey(watched, static_cast<QKeyEvent*>(event)->key())) return true;
  return QWidget::eventFilter(watched, event);
}

}  // namespace qbx
