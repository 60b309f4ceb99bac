/*
 * Turns a set of band check boxes into an AR-Cluster filter command. RunArClusterFilter opens the
 * dialog, and accept refuses to close it while the checked bands give an empty command. The text
 * is then built from the boxes while the dialog object still exists.
 */
#include "cluster/ui/DlgTelnetRBNset.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppStartup.h"
#include "contest/ui/OkCancelButtons.h"
#include "platform/Cp932.h"
#include "platform/WindowServices.h"
#include "platform/ui/QtConvert.h"

namespace qbx {
namespace {

// The position links a text to its box and to its flag in ArFilterBands, so the order must match
// the bands BuildArClusterFilter expects.
constexpr const char* kBandTexts[kArFilterBandCount] = {
    "1.801～1.820MHz", "3.510～3.530MHz",   "7.010～7.040MHz",     "14.050～14.080MHz", "21.050～21.080MHz",
    "28.050～28.080MHz", "50.050～50.090MHz", "144.050～144.090MHz", "430.050MHz以上"};

}  // namespace

CDlgTelnetRBNset::CDlgTelnetRBNset(IMessageBox* box, QWidget* parent) : QDialog(parent), box_(box) {
  setWindowTitle(U("TELNET AR cluster JA Filter Setting"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      U("これは、国内コンテスト用にAR-ClusterにJA局のフィルタ設定するコマンド文字列を自動生成するものです。"), this));
  layout->addWidget(new QLabel(U("CWのみです。\nJD1も含まれます。\n必要に応じて、生成後の文字を修正してください。"), this));
  for (int i = 0; i < kArFilterBandCount; ++i) {
    boxes_[static_cast<std::size_t>(i)] = new QCheckBox(U(kBandTexts[i]), this);
    layout->addWidget(boxes_[static_cast<std::size_t>(i)]);
  }
  auto* note = new QLabel(U("注：AR-Cluster以外では\n　　動作しません"), this);
  note->setStyleSheet("color: rgb(250, 0, 0);");
  layout->addWidget(note);
  AddOkCancelRow(this, layout);
}

ArFilterBands CDlgTelnetRBNset::Checked() const {
  ArFilterBands checked{};
  for (int i = 0; i < kArFilterBandCount; ++i)
    checked[static_cast<std::size_t>(i)] = boxes_[static_cast<std::size_t>(i)]->isChecked();
  return checked;
}

void CDlgTelnetRBNset::accept() {
  if (BuildArClusterFilter(Checked()).empty()) {
    // A filter without its band clause would pass every band.
    if (box_) box_->Show(J("フィルタを作る周波数を選択してください"), kAppCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  QDialog::accept();
}

std::string RunArClusterFilter(IMessageBox* box, QWidget* parent, const std::function<bool(CDlgTelnetRBNset&)>& run) {
  CDlgTelnetRBNset dialog(box, parent);
  // A run callback decides the result itself and need not go through accept, so a true from it
  // with no band checked can still return an empty text. OnSetFilter treats that like a cancel.
  const bool ok = run ? run(dialog) : dialog.exec() == QDialog::Accepted;
  if (!ok) return {};
  return BuildArClusterFilter(dialog.Checked());
}

}  // namespace qbx
