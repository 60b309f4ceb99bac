/*
 * Runs the digital contest selection on one model shared by the radio panel and the month button.
 * The panel paints with the highlight colour given by the caller, and Selected() reads the result
 * from the model after OK.
 */
#include "contest/ui/DlgSelRTTYContest.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "contest/ui/ContestRadioPanel.h"
#include "contest/ui/OkCancelButtons.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

CDlgSelRTTYContest::CDlgSelRTTYContest(int currentContest, const IClock& clock,
                                       std::uint32_t highlightColour, QWidget* parent)
    : QDialog(parent), model_(SelectionDialog::kDigital, currentContest, clock, {}) {
  setWindowTitle(QStringLiteral("RTTY/PSK/Digital contest"));
  auto* layout = new QVBoxLayout(this);
  panel_ = new ContestRadioPanel(model_, QColorOfColorRef(highlightColour), this);
  layout->addWidget(panel_);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  // The month button takes the panel by reference, so panel_ has to be created before this line.
  month_ = new MonthButton(model_, *panel_, this);
  row->addWidget(month_->Button());
  row->addWidget(MakeOkCancelButtons(this));
  layout->addLayout(row);
}

QPushButton* CDlgSelRTTYContest::MonthButtonWidget() const { return month_->Button(); }

}  // namespace qbx
