/*
 * Shows what the sub operator link holds and passes the main operator's clicks, chat lines and
 * connection settings to NetworkComponent. Refresh is the way in: it redraws the chat, the slot
 * captions and the call bar from the link's state. Edits to the port and addresses reach the
 * network object at once, but go to the ini file only in ReportDestroyed. That teardown runs once,
 * from closing or from the destructor, and empties links_, so later events find null links and do
 * nothing.
 */
#include "net/ui/DlgSubOPserver.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "net/NetworkComponent.h"
#include "net/SubOpRoles.h"
#include "net/SubOpTextBox.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "settings/appearance/FontFamilies.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {

namespace {

// Auto-default is turned off so that Enter typed in an edit cannot press one of these buttons.
QPushButton* ServerButton(QWidget* parent, const QString& text, int id) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QStringLiteral("button%1").arg(id));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

CDlgSubOPserver::CDlgSubOPserver(SubOpServerWindowLinks links, const ChildWindowRequest& request)
    : ReportingChildWindow(nullptr, Qt::Tool), links_(std::move(links)) {
  setWindowTitle(QStringLiteral("Main operator"));
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  for (int i = 0; i < 8; ++i) {
    QPushButton* b = ServerButton(this, {}, 1830 + i);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(24);
    slots_[static_cast<std::size_t>(i)] = b;
    // Four slots per row: slot 5 lands in row 1, column 1, counting from 0.
    grid->addWidget(b, i / 4, i % 4);
    QObject::connect(b, &QPushButton::clicked, this, [this, i] {
      // The server is looked up at each click because it may be absent. A slot that yields no
      // call, or an empty one, moves the focus to the Call box and leaves its text alone.
      if (!links_.network || !links_.network->Server()) return;
      const std::optional<std::string> call = links_.network->Server()->TakeCallSlot(static_cast<std::size_t>(i));
      if (call && !call->empty()) {
        if (links_.takeCall) links_.takeCall(*call);
      } else if (links_.focusCallBox) {
        links_.focusCallBox();
      }
    });
  }
  chat_ = new QTextEdit(this);
  chat_->setObjectName(QStringLiteral("edit1840"));
  chat_->setReadOnly(true);
  chat_->setAcceptRichText(false);
  // The button colour as background marks the box as read-only beside the white input line.
  QPalette pal = chat_->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  chat_->setPalette(pal);
  input_ = new QLineEdit(this);
  input_->setObjectName(QStringLiteral("edit1839"));
  // This limit counts UTF-16 units, but a kanji takes two bytes in CP932: 200 of them pass here
  // and become 400 bytes. HandleKey therefore cuts the text again after converting it.
  input_->setMaxLength(254);
  roger_ = ServerButton(this, U("了解"), 1859);
  clear_ = ServerButton(this, QStringLiteral("CLR"), 1842);
  clear_->setToolTip(U("チャット受信画面クリア"));
  purge_ = ServerButton(this, U("15分以前削除"), 1860);
  purge_->setToolTip(U("15分を経過したコールサインをボタンから削除"));
  listen_ = ServerButton(this, U("待受"), 1841);
  listen_->setToolTip(U("sub OPからの通信接続待ち開始"));
  port_ = new QLineEdit(this);
  port_->setObjectName(QStringLiteral("edit1843"));
  port_->setToolTip(U("sub OPと通信のport番号(sub OP側と番号を同じにする)"));
  font_ = ServerButton(this, QStringLiteral("Font"), 1863);
  address_ = new QLineEdit(this);
  address_->setObjectName(QStringLiteral("editServerAddress"));
  address_->setMaxLength(64);
  address_->setPlaceholderText(U("全て"));
  address_->setToolTip(U("待ち受けるこのPCのIPアドレス(空欄: 全てのインターフェース)"));
  allow_ = new QLineEdit(this);
  allow_->setObjectName(QStringLiteral("editServerAllow"));
  allow_->setMaxLength(512);
  allow_->setPlaceholderText(U("全て"));
  allow_->setToolTip(U("接続を許すsub OPのIPアドレス、カンマ区切り(空欄: 全て)"));

  auto* inputRow = new QHBoxLayout;
  inputRow->addWidget(input_, 1);
  inputRow->addWidget(roger_);
  inputRow->addWidget(clear_);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(purge_);
  buttonRow->addWidget(listen_);
  buttonRow->addWidget(new QLabel(QStringLiteral("Port"), this));
  buttonRow->addWidget(port_);
  buttonRow->addWidget(font_);
  auto* accessRow = new QHBoxLayout;
  accessRow->addWidget(new QLabel(QStringLiteral("IP"), this));
  accessRow->addWidget(address_, 1);
  accessRow->addWidget(new QLabel(U("許可"), this));
  accessRow->addWidget(allow_, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  layout->addLayout(grid);
  layout->addWidget(chat_, 1);
  layout->addLayout(inputRow);
  layout->addLayout(buttonRow);
  layout->addLayout(accessRow);

  // The filter sees Enter and Escape before the edits do, so HandleKey decides about them
  // whichever box has the focus.
  for (QWidget* w : {static_cast<QWidget*>(input_), static_cast<QWidget*>(port_), static_cast<QWidget*>(chat_),
                     static_cast<QWidget*>(address_), static_cast<QWidget*>(allow_)})
    w->installEventFilter(this);
  QObject::connect(roger_, &QPushButton::clicked, this, [this] { SendText(J("了解です ")); });
  QObject::connect(clear_, &QPushButton::clicked, this, [this] {
    if (links_.clearChat) links_.clearChat();
  });
  QObject::connect(purge_, &QPushButton::clicked, this, [this] {
    if (links_.network && links_.network->Server()) links_.network->Server()->PurgeOldCallSlots();
  });
  QObject::connect(listen_, &QPushButton::clicked, this, [this] { OnListen(); });
  QObject::connect(font_, &QPushButton::clicked, this, [this] {
    if (!links_.ini || !links_.fontChooser) return;
    // The fonts are applied again only when the font command reports success; otherwise the window
    // stays as it is.
    if (const FontFamilyRow* row = FontFamilyOf("SubOPserver"))
      if (RunFontCommand(*links_.ini, *links_.fontChooser, *row)) ApplyFonts();
  });

  const DesignSize size = ScaledDesignSize(402, 260, request.scaleX, request.scaleY);
  setFixedSize(size.width, size.height);

  // The port edit shows the server port; each change stores it (not a number: listening fails).
  if (links_.network) port_->setText(QString::number(links_.network->ServerPort()));
  // Connected after the first setText, so filling the box does not write back to the network
  // object. " 7000 " is trimmed and stored as 7000, while an empty box or "70a" stores -1.
  QObject::connect(port_, &QLineEdit::textChanged, this, [this](const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    if (links_.network) links_.network->SetServerPort(ok ? port : -1);
  });
  // The listening address and the allowed peers: each change applies to the next listen and
  // the next connection.
  if (links_.network) {
    address_->setText(FromCp932(links_.network->ServerAddress()));
    allow_->setText(FromCp932(links_.network->ServerAllow()));
  }
  // As with the port, the boxes are filled before the signals are connected. Spaces around the
  // text are dropped, so a box holding only blanks counts as empty.
  QObject::connect(address_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (links_.network) links_.network->SetServerAddress(ToCp932(text.trimmed()));
  });
  QObject::connect(allow_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (links_.network) links_.network->SetServerAllow(ToCp932(text.trimmed()));
  });
  // Calls still in the server's table are dropped before the Refresh below reads the captions, so
  // the window opens with empty slots.
  if (links_.network && links_.network->Server()) links_.network->Server()->Slots().Clear();
  // Paired with the SetRunning(false) in ReportDestroyed, which clears the role again.
  if (links_.roles) links_.roles->SetRunning(SubOpRole::kServer, true);
  ApplyFonts();
  // The call bar, replacing an open one.
  bar_ = new CDlgSubOPmainCallRST(links_.bar);
  bar_->show();
  Refresh();
}

// After a close this does nothing, since reported_ is already set; otherwise the whole teardown
// happens here.
CDlgSubOPserver::~CDlgSubOPserver() { ReportDestroyed(); }

// Only the window manager is let go. The ini file and the network object stay linked, so the
// teardown can still save the port and addresses.
void CDlgSubOPserver::Detach() {
  links_.windows = nullptr;
}

// The order matters: the bar goes first, then the role and settings, then the report to the window
// manager, and links_ is emptied last because each earlier step uses it.
void CDlgSubOPserver::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  if (bar_) {
    // Detach stores the bar's place and empties its links before it is deleted. The bar has no
    // parent widget, so nothing else here would delete it, and the QPointer turns null if it is
    // already gone.
    bar_->Detach();
    delete bar_.data();
  }
  if (links_.roles) links_.roles->SetRunning(SubOpRole::kServer, false);
  if (links_.ini && links_.network) {
    const int port = links_.network->ServerPort();
    // A port of -1, left by text that was no number, is not written, so the ini file keeps its
    // previous value.
    if (port >= 0 && port <= 65535) WriteIntSetting(*links_.ini, "SubOP", "ServerPort", port);
    WriteTextSetting(*links_.ini, "SubOP", "ServerAddress", links_.network->ServerAddress());
    WriteTextSetting(*links_.ini, "SubOP", "ServerAllow", links_.network->ServerAllow());
  }
  if (links_.windows)
    links_.windows->OnChildWindowDestroyed(ChildWindowId::kSubOpServer, 0, WindowRectOf(this), isMinimized());
  // From here on the window reaches nothing of the program.
  links_ = {};
}

void CDlgSubOPserver::closeEvent(QCloseEvent* event) {
  // The close must be reported before ReportDestroyed, which empties links_.
  if (links_.windows) links_.windows->OnChildWindowClosed(ChildWindowId::kSubOpServer, 0);
  event->accept();
  ReportDestroyed();
  hide();
}

void CDlgSubOPserver::ApplyFonts() {
  if (!links_.ini) return;
  const double scaleY = links_.screenScaleY ? links_.screenScaleY() : 1.0;
  // A missing or non-positive screen scale counts as 1.0, so the chat font cannot vanish.
  const QFont chatFont = WindowFont(*links_.ini, "SubOPserver", scaleY > 0 ? scaleY : 1.0);
  chat_->setFont(chatFont);
  input_->setFont(chatFont);
  QFont slotFont = WindowFont(*links_.ini, "SubOPserverCall", 1.0);
  // The slot text takes 19/20 of the button's minimum height: 24 * 19 / 20 is 22 in integer
  // arithmetic.
  slotFont.setPixelSize(std::max(1, slots_[0]->minimumHeight() * 19 / 20));
  for (QPushButton* b : slots_) b->setFont(slotFont);
  // ShowChat skips a version it has already shown. Setting the marker to the all-ones start value
  // forces a full rewrite in the new font although the text has not changed.
  shownChat_ = ~std::uint64_t{0};
  ShowChat();
}

void CDlgSubOPserver::ShowChat() {
  // The box is rebuilt from all runs when the version differs. An unchanged version returns early,
  // which also leaves the operator's scroll position alone.
  if (!links_.chat || links_.chat->Version() == shownChat_) return;
  shownChat_ = links_.chat->Version();
  chat_->clear();
  QTextCursor cursor(chat_->document());
  QTextCharFormat plain;
  plain.setForeground(QColor(0, 0, 0));
  QTextCharFormat marked;
  marked.setForeground(QColor(250, 0, 0));
  marked.setFontWeight(QFont::Bold);
  for (const SubOpTextBox::Run& run : links_.chat->Runs()) {
    QString text = FromCp932(run.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Texts from the peer are plain text, never markup.
    cursor.insertText(text, run.highlight ? marked : plain);
  }
  // Rebuilding loses the old position, so the view moves to the newest text at the bottom.
  chat_->verticalScrollBar()->setValue(chat_->verticalScrollBar()->maximum());
}

void CDlgSubOPserver::Refresh() {
  // A closed window may still be told to refresh; by then its links and its bar are gone.
  if (reported_) return;
  ShowChat();
  if (links_.network && links_.network->Server()) {
    const CallSlotTable& table = links_.network->Server()->Slots();
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->setText(FromCp932(table.Caption(i)));
  }
  if (bar_) bar_->ShowTexts();
}

void CDlgSubOPserver::OnListen() {
  if (!links_.network) return;
  const bool ok = links_.network->ListenSubOpServer();
  // The green colour reflects the last attempt: a failed listen removes it, even if an earlier one
  // had succeeded.
  listen_->setStyleSheet(ok ? QStringLiteral("background-color: rgb(0, 250, 0);") : QString());
}

void CDlgSubOPserver::SendText(const std::string& text) {
  // With no server the text is dropped without a message, and HandleKey still clears the input
  // line.
  if (links_.network && links_.network->Server()) links_.network->Server()->SendSubOpText(text);
}

// True means the key is consumed. Escape is swallowed everywhere, so it gets no default handling.
// Enter sends only from the chat input and is swallowed in the other boxes, where changes have
// already been applied as they were typed.
bool CDlgSubOPserver::HandleKey(QObject* target, int key) {
  if (key == Qt::Key_Escape) return true;
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  if (target == input_) {
    SendText(CutCp932(ToCp932(input_->text()), 254));
    input_->clear();
  }
  return true;
}

void CDlgSubOPserver::keyPressEvent(QKeyEvent* event) {
  // The window passes itself as the target, so Enter arriving here is swallowed and sends nothing.
  if (!HandleKey(this, event->key())) QWidget::keyPressEvent(event);
}

bool CDlgSubOPserver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && HandleKey(watched, static_cast<QKeyEvent*>(event)->key())) return true;
  return QWidget::eventFilter(watched, event);
}

}  // namespace qbx
