/*
 * Builds the contest selection dialog, lets the model track the choice and ends with a single
 * integer. That result is either what the model returns for OK or a code that tells the caller to
 * go on to another dialog or that the user cancelled. The radio panel and the month button share
 * the dialog's model, and everything sits in one scroll area so that the window can be smaller
 * than its content. The download button leaves the dialog open.
 */
#include "contest/ui/DlgContest.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "contest/ContestSelectFlow.h"
#include "contest/ui/ContestRadioPanel.h"
#include "platform/Cp932.h"
#include "platform/ui/QtDesktopOpener.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

constexpr int kPageScrollPixels = 20;

// Auto-default is off so that Enter keeps pressing OK instead of the button that has the focus.
QPushButton* CodeButton(const char* caption, int control, QColor colour, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QStringLiteral("c%1").arg(control));
  b->setAutoDefault(false);
  QPalette pal = b->palette();
  pal.setColor(QPalette::ButtonText, colour);
  b->setPalette(pal);
  return b;
}

}  // namespace

// services_ is declared before model_ and so is initialised first. The model has to read the clock
// and entity from the member, because the parameter has been moved from by then.
CDlgContest::CDlgContest(int initialContest, ContestDialogServices services, QWidget* parent)
    : QDialog(parent),
      services_(std::move(services)),
      model_(SelectionDialog::kContest, initialContest, services_.clock, services_.ownEntity) {
  setWindowTitle(QString::fromUtf8("コンテスト"));
  setSizeGripEnabled(true);
  const QColor highlight = QColorOfColorRef(services_.highlightColour);

  // Created without a parent, as setWidget below hands its ownership to the scroll area.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  panel_ = new ContestRadioPanel(model_, highlight, content);
  layout->addWidget(panel_);

  auto* userRow = new QHBoxLayout;
  userContest_ = CodeButton("その他の国内コンテスト(ﾕｰｻﾞ定義)", 1893, highlight, content);
  userRow->addWidget(userContest_);
  userRow->addWidget(new QLabel(
      QString::fromUtf8("上に表示されていないコンテストは、左のボタンを押して選択してください"), content));
  auto* download = CodeButton(
      "左のボタンでも見つからない場合はここをクリックしてダウンロードしてください", 1896,
      highlight, content);
  download->setStyleSheet(QStringLiteral("text-align: left"));
  userRow->addWidget(download);
  layout->addLayout(userRow);

  auto* bottom = new QHBoxLayout;
  auto* digital = CodeButton("RTTY/デジタル コンテスト", 774, highlight, content);
  auto* old = CodeButton("旧ルールコンテスト", 775, palette().color(QPalette::ButtonText), content);
  bottom->addWidget(digital);
  bottom->addWidget(old);
  bottom->addStretch(1);
  // Must come after the panel is built, because the month button's constructor already recolours
  // the panel's radios.
  month_ = new MonthButton(model_, *panel_, content);
  bottom->addWidget(month_->Button());
  auto* ok = new QPushButton(QStringLiteral("OK"), content);
  ok->setObjectName(QStringLiteral("c1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), content);
  cancel->setObjectName(QStringLiteral("c2"));
  cancel->setAutoDefault(false);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);

  scroll_ = new QScrollArea(this);
  scroll_->setWidget(content);
  scroll_->setWidgetResizable(true);
  scroll_->verticalScrollBar()->setSingleStep(1);
  scroll_->horizontalScrollBar()->setSingleStep(1);
  // Wheel events over the page arrive at the viewport, so the filter has to sit there for
  // eventFilter to see them.
  scroll_->viewport()->installEventFilter(this);
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  top->addWidget(scroll_);

  // done() closes the dialog with the given code as its result, without asking the model for the
  // selected contest.
  connect(userContest_, &QPushButton::clicked, this, [this] { done(kContestDialogUserContest); });
  connect(digital, &QPushButton::clicked, this, [this] { done(kContestDialogDigital); });
  connect(old, &QPushButton::clicked, this, [this] { done(kContestDialogOldRules); });
  connect(download, &QPushButton::clicked, this, [this] { OnDownloadPage(); });
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  // The design size; the window may shrink (and then scrolls) but not grow beyond it.
  const QSize design = content->sizeHint();
  // The maximum leaves room for a scroll bar on each axis. With a design size of 900 by 700 and a
  // bar of 16, the window opens at 902 by 702 and can grow to 918 by 718.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  resize(design + QSize(2, 2));
  setMaximumSize(design + QSize(bar + 2, bar + 2));
  if (services_.windowAutoFit == 1) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect avail = screen->availableVirtualGeometry();
      // Only ever shrinks: a width of 1400 becomes 1280 when 1280 is available, while a width of
      // 902 stays.
      resize(std::min(width(), avail.width()), std::min(height(), avail.height()));
    }
  }
}

CDlgContest::~CDlgContest() = default;

QPushButton* CDlgContest::MonthButtonWidget() const { return month_->Button(); }

void CDlgContest::OnOK() { done(model_.Ok()); }

// QDialog also sends Esc and the closing of the window through reject(), so this one override
// gives them the cancel code instead of QDialog's usual 0.
void CDlgContest::reject() { done(kContestDialogCancelled); }

void CDlgContest::OnDownloadPage() {
  std::string url = services_.ini.GetString("URL", "QQ7QQQ_DL", "");
  // An empty or outdated address in the ini is replaced by the current one, while any other
  // address the operator has set is kept.
  if (url.empty() || url == kContestDownloadPageOld) {
    services_.ini.WriteString("URL", "QQ7QQQ_DL", kContestDownloadPage);
  }
  url = services_.ini.GetString("URL", "QQ7QQQ_DL", kContestDownloadPage);
  // An injected opener gets the text just as the ini store returned it. The desktop opener gets it
  // converted from CP932 to UTF-8.
  const bool opened = services_.openUrl
                          ? services_.openUrl(url)
                          : QtDesktopOpener().OpenUrl(Cp932ToUtf8(url));
  if (!opened) {
    services_.box.Show(J("QQ7QQQ D/Lﾍﾟｰｼﾞを開けませんでした"), "Quelbrix",
                       MB_OK | MB_ICONEXCLAMATION);
  }
  // The focus moves to the user-defined contest button whether or not the page opened.
  userContest_->setFocus();
}

bool CDlgContest::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    QScrollBar* bar = scroll_->verticalScrollBar();
    // One wheel notch is 120 units and a positive delta means up, so a delta of 240 is two notches
    // and lowers the bar's value by 40 pixels.
    const int notches = wheel->angleDelta().y() / 120;
    if (notches != 0) bar->setValue(bar->value() - notches * kPageScrollPixels);
    // Consuming the event keeps the scroll area from scrolling a second time by its own step.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qbx
