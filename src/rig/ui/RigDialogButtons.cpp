#include "rig/ui/RigDialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "view/WindowPlacement.h"
#include "view/ui/WindowPlacementQt.h"

namespace qbx {

OkCancelRow AddOkCancelRow(QDialog* dialog, QBoxLayout* layout) {
  OkCancelRow r;
  r.ok = new QPushButton(QStringLiteral("OK"), dialog);
  r.ok->setObjectName(QStringLiteral("ctl1"));
  r.ok->setDefault(true);
  r.cancel = new QPushButton(QString::fromUtf8("キャンセル"), dialog);
  r.cancel->setObjectName(QStringLiteral("ctl2"));
  QObject::connect(r.ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(r.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  r.row = new QHBoxLayout;
  r.row->addStretch();
  r.row->addWidget(r.ok);
  r.row->addWidget(r.cancel);
  if (layout) layout->addLayout(r.row);
  return r;
}

void ClampWindowToScreen(QWidget* window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!window || !screen) return;
  const QPoint origin = ScreenOrigin();
  const QRect available = screen->availableVirtualGeometry().translated(-origin);
  const WinRect workArea{available.left(), available.top(), available.right() + 1, available.bottom() + 1};
  const QRect full = screen->virtualGeometry();
  const WinRect before = WindowRectOf(window);
  const WinRect after = ClampWindowToScreen(before, workArea, full.width(), full.height());
  if (after == before) return;
  const QSize margins = window->frameGeometry().size() - window->size();
  window->move(after.left + origin.x(), after.top + origin.y());
  window->resize(std::max(1, after.Width() - margins.width()), std::max(1, after.Height() - margins.height()));
}

}  // namespace qbx
