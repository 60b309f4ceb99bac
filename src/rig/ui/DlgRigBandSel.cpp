/*
 * Shows a tool window with one button per stored rig preset, plus one button for the preset dialog
 * and one for the display dialog. The constructor reads the scale ratios and layout mode, creates
 * the 32 buttons once and lets LayoutButtons place, caption and enable them. A preset click goes
 * out through the callbacks in the services struct, and both dialogs end by asking the owner to
 * re-create the window. Closing or destroying the window saves the ratios and reports to the child
 * window list once, guarded by a flag.
 */
#include "rig/ui/DlgRigBandSel.h"

#include <QCloseEvent>
#include <QFont>
#include <QMoveEvent>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "platform/IniStore.h"
#include "platform/ui/QtConvert.h"
#include "rig/BandModePresets.h"
#include "rig/BandSelectLayout.h"
#include "rig/ui/DlgBandSelDisp.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/ui/WindowFonts.h"
#include "windows/ui/WindowPlacementQt.h"

namespace qbx {
namespace {

// A button's id is this base plus its index, so index 0 is 966, the settings button 996 and the
// display button 997. Button() reverses the sum.
constexpr int kFirstPresetId = 966;
constexpr int kSettingsIndex = 30, kDisplayIndex = 31;
// The window sizes of the layout count the frame and caption; the client area is this much
// smaller (units), which leaves the same margin right of and below the buttons as above them.
constexpr int kFrameWidthUnits = 12, kFrameHeightUnits = 32;
// Qt's logical pixels already follow the screen's scaling.
constexpr double kScreenScale = 1.0;

}  // namespace

CDlgRigBandSel::CDlgRigBandSel(ChildWindows* windows, const ChildWindowRequest& request,
                               const BandSelectServices& services)
    : QWidget(nullptr, Qt::Tool), windows_(windows), s_(services), number_(request.number) {
  setObjectName(QStringLiteral("dlg218"));
  setWindowTitle(QString::fromUtf8("リグバンド切替"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The store is dereferenced here and in LayoutButtons without a test, so services.ini must be
  // set before the window is built.
  const IniStore& ini = *s_.ini;
  ratioX_ = ReadIntSetting(ini, "Settings", "rigwinratex");
  ratioY_ = ReadIntSetting(ini, "Settings", "rigwinratey");
  if (ReadIntSetting(ini, "QSOWinColor", "System") != 1) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColorOfColorRef(static_cast<std::uint32_t>(ini.GetInt("QSOWinColor", "Dialog", 0))));
    setPalette(p);
    setAutoFillBackground(true);
  }
  for (int i = 0; i < 32; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("c%1").arg(kFirstPresetId + i));
    b->setFocusPolicy(Qt::NoFocus);
    buttons_[static_cast<std::size_t>(i)] = b;
    if (i < kBandSelectButtonCount) {
      // The lambda keeps the index, not the preset, so a click uses whatever presets_ holds after
      // the latest LayoutButtons. A pair stores band first, while the callback takes mode first.
      connect(b, &QPushButton::clicked, this, [this, i] {
        if (i < static_cast<int>(presets_.size()) && s_.selectBandButton) {
          const auto [band, mode] = presets_[static_cast<std::size_t>(i)];
          s_.selectBandButton(mode, band);
        }
      });
    }
  }
  buttons_[kSettingsIndex]->setText(QString::fromUtf8("設定"));
  buttons_[kDisplayIndex]->setText(QString::fromUtf8("表示変更"));
  connect(buttons_[kSettingsIndex], &QPushButton::clicked, this, &CDlgRigBandSel::OnSettings);
  connect(buttons_[kDisplayIndex], &QPushButton::clicked, this, &CDlgRigBandSel::OnDisplaySettings);
  layoutMode_ = ReadIntSetting(ini, "RIGCTL", "BandSelDispMode");
  LayoutButtons();
}

// A window destroyed without a close event still reports here, while its QWidget base exists and
// its rectangle can be read. After a close this does nothing more.
CDlgRigBandSel::~CDlgRigBandSel() { ReportDestroyed(); }

QPushButton* CDlgRigBandSel::Button(int id) const {
  const int i = id - kFirstPresetId;
  return i >= 0 && i < 32 ? buttons_[static_cast<std::size_t>(i)] : nullptr;
}

// Collects the presets afresh and rebuilds the window from them. When the layout comes back
// unsized, positions, captions and window size stay as they were, but the two fixed buttons are
// still enabled and given the font.
void CDlgRigBandSel::LayoutButtons() {
  inUse_.fill(false);
  presets_ = CollectStoredPresets(*s_.ini, kBandSelectPresetLimit);
  const BandSelectLayout l = LayoutBandSelect(layoutMode_, presets_);
  if (l.sized) {
    const auto x = [this](int units) { return BandSelectPixels(units, ratioX_, kScreenScale); };
    const auto y = [this](int units) { return BandSelectPixels(units, ratioY_, kScreenScale); };
    const auto place = [&](QPushButton* b, const BandSelectCell& cell) {
      b->setGeometry(x(BandButtonLeft(cell.column)), y(BandButtonTop(cell.row)), x(kBandButtonWidth),
                     y(kBandButtonHeight));
    };
    for (int k = 0; k < kBandSelectButtonCount; ++k) {
      QPushButton* b = buttons_[static_cast<std::size_t>(k)];
      // Layout cells and presets_ pair up by index, so the layout must not return more cells than
      // there are presets.
      if (k < static_cast<int>(l.presets.size())) {
        const auto [band, mode] = presets_[static_cast<std::size_t>(k)];
        b->setEnabled(true);
        inUse_[static_cast<std::size_t>(k)] = true;
        place(b, l.presets[static_cast<std::size_t>(k)]);
        b->setText(FromCp932(BandButtonCaption(band, mode, s_.show18)));
        b->show();
      } else {
        b->setEnabled(false);
        b->setText(QString());
        // QRect::right() is left + width - 1, so adding 1 gives the edge just past the previous
        // button: left 10 and width 50 give 59, then 60. For k = 0 the empty rectangle has right()
        // = -1, which puts the button at 0.
        const QRect before = k > 0 ? buttons_[static_cast<std::size_t>(k - 1)]->geometry() : QRect();
        b->setGeometry(before.right() + 1, before.bottom() + 1, 0, 0);
        b->hide();
      }
    }
    place(buttons_[kSettingsIndex], l.settings);
    place(buttons_[kDisplayIndex], l.display);
    // The lower bound of 1 keeps the fixed size positive even when a small ratio rounds the client
    // area down to nothing.
    layoutSize_ = QSize(std::max(1, x(l.width - kFrameWidthUnits)), std::max(1, y(l.height - kFrameHeightUnits)));
    setFixedSize(layoutSize_);
  }
  inUse_[kSettingsIndex] = inUse_[kDisplayIndex] = true;
  buttons_[kSettingsIndex]->setEnabled(true);
  buttons_[kDisplayIndex]->setEnabled(true);
  ApplyButtonFont();
}

void CDlgRigBandSel::ApplyButtonFont() {
  const IniStore& ini = *s_.ini;
  const QFont font = WindowFont(ini, "BandButton", kScreenScale);
  // Uses the flags LayoutButtons has just set, so it has to run after them. Buttons without a
  // preset keep their old font.
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (inUse_[i]) buttons_[i]->setFont(font);
  }
}

void CDlgRigBandSel::OnSettings() {
  // The window is re-created only after the dialog returned true, and an unset callback ends the
  // chain quietly.
  if (s_.runPresetDialog && s_.runPresetDialog(this) && s_.reopen) s_.reopen();
}

void CDlgRigBandSel::OnDisplaySettings() {
  int mode = layoutMode_;
  // The dialog edits a single ratio, offered from the horizontal one. On OK it replaces both axes,
  // so differing ratios become equal.
  int ratio = ratioX_;
  bool ok = false;
  if (s_.runDisplayDialog) {
    ok = s_.runDisplayDialog(this, mode, ratio);
  } else {
    CDlgBandSelDisp dialog(*s_.ini, mode, ratio, this);
    ok = dialog.exec() == QDialog::Accepted;
    mode = dialog.LayoutMode();
    ratio = dialog.Ratio();
  }
  if (!ok) return;
  WriteIntSetting(*s_.ini, "RIGCTL", "BandSelDispMode", mode);
  // The members must change along with the store, because ReportDestroyed writes them to the same
  // two keys. Otherwise the old window would put the old ratios back as it goes away.
  ratioX_ = ratioY_ = ratio;
  WriteIntSetting(*s_.ini, "Settings", "rigwinratex", ratio);
  WriteIntSetting(*s_.ini, "Settings", "rigwinratey", ratio);
  if (s_.reopen) s_.reopen();
}

// Reached from both closeEvent and the destructor, so the flag lets the first call alone save and
// report. After Detach() the ratios are still saved but nobody is told.
void CDlgRigBandSel::ReportDestroyed() {
  if (reported_) return;
  reported_ = true;
  if (s_.ini) {
    WriteIntSetting(*s_.ini, "Settings", "rigwinratex", ratioX_);
    WriteIntSetting(*s_.ini, "Settings", "rigwinratey", ratioY_);
  }
  if (windows_) windows_->OnChildWindowDestroyed(ChildWindowId::kRigBandSel, number_, WindowRectOf(this), isMinimized());
}

void CDlgRigBandSel::closeEvent(QCloseEvent* event) {
  if (windows_) windows_->OnChildWindowClosed(ChildWindowId::kRigBandSel, number_);
  event->accept();
  ReportDestroyed();
}

void CDlgRigBandSel::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Moves made while the window is hidden or minimized are not stored, so they cannot replace the
  // last visible position.
  if (isVisible() && !isMinimized() && s_.ini) {
    WriteChildWindowRect(*s_.ini, "rigwin", WindowRectOf(this), true);
  }
}

}  // namespace qbx
