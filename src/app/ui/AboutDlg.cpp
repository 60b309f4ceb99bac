/*
 * Builds the version dialog from top to bottom out of texts and link actions handed in by the
 * caller. The dialog decides nothing about the links itself: a click runs the caller's function.
 * The labels kept in members can be fetched by number through Box, and the same numbers appear in
 * their object names, so the two must be changed together.
 */
#include "app/ui/AboutDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ProgramAddresses.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

QLabel* LinkLabel(const QString& text, std::function<void()> action, QWidget* parent) {
  // The "#" target only makes the text a link; the click is handled by the connection below.
  // Escaping keeps characters such as & or < in the text from being read as markup.
  auto* label = new QLabel(QString("<a href=\"#\" style=\"color: rgb(20,20,255); text-decoration: underline\">%1</a>")
                               .arg(text.toHtmlEscaped()),
                           parent);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setCursor(Qt::PointingHandCursor);
  QObject::connect(label, &QLabel::linkActivated, label, [action = std::move(action)] {
    // Calling an empty std::function would throw, so a link without an action does nothing.
    if (action) action();
  });
  return label;
}

}  // namespace

CAboutDlg::CAboutDlg(const AboutBoxTexts& t, std::function<void()> onNews, std::function<void()> onMail,
                     QWidget* parent)
    : QDialog(parent) {
  setObjectName("dialog100");
  setWindowTitle(U("QUELBRIX のバージョン情報"));
  auto* layout = new QVBoxLayout(this);
  // The dialog is each label's parent and deletes it, so the members are plain pointers.
  auto add = [&](const std::string& cp932, const char* name) {
    auto* label = new QLabel(FromCp932(cp932), this);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
  };
  version_ = add(t.version, "box1978");
  dxcc_ = add(t.dxcc, "box2003");
  os_ = add(t.os, "box741");
  settings_ = add(t.settings, "box1821");
  news_ = LinkLabel(U("QUELBRIX 最新情報"), std::move(onNews), this);
  news_->setObjectName("box511");
  layout->addWidget(news_);
  mail_ = LinkLabel(QString::fromUtf8(kContactMail), std::move(onMail), this);
  mail_->setObjectName("box512");
  layout->addWidget(mail_);
  // The notice has no member or object name, so Box can't return it.
  layout->addWidget(new QLabel(FromCp932(t.notice), this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

QLabel* CAboutDlg::Box(int id) const {
  switch (id) {
    case 1978: return version_;
    case 2003: return dxcc_;
    case 741: return os_;
    case 1821: return settings_;
    case 511: return news_;
    case 512: return mail_;
    // An unknown number gives null, which callers must expect.
    default: return nullptr;
  }
}

}  // namespace qbx
