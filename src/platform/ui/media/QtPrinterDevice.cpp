/*
 * Runs print, preview, set-up and PDF jobs by handing a painter callback a printer and the
 * rectangle it may paint. Print, preview and set-up share one printer, made on first use, so each
 * starts from the settings the one before it left. A PDF job builds its own printer and leaves the
 * shared one as it was.
 */
#include "platform/ui/media/QtPrinterDevice.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace qbx {

namespace {

// The rectangle is in device pixels at the printer's resolution: A4 without margins at 600 dpi is
// about 4960 by 7016.
bool PaintOn(QPrinter& printer, const IPrinterDevice::PagePainter& paint) {
  return paint(printer, printer.pageLayout().paintRectPixels(printer.resolution()));
}

}  // namespace

QtPrinterDevice::QtPrinterDevice() = default;
QtPrinterDevice::~QtPrinterDevice() = default;

QPrinter& QtPrinterDevice::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool QtPrinterDevice::HasPrinter() const { return printer_ || !QPrinterInfo::availablePrinters().isEmpty(); }

bool QtPrinterDevice::Print(int fromPage, int toPage, const PagePainter& paint) {
  QPrinter& printer = Printer();
  // The range is only stored on the shared printer; the painter has to read it from there.
  printer.setFromTo(fromPage, toPage);
  return PaintOn(printer, paint);
}

void QtPrinterDevice::Preview(QWidget* parent, const QString& title, const PagePainter& paint) {
  QPrintPreviewDialog preview(&Printer(), parent);
  preview.setWindowTitle(title);
  // Capturing paint by reference holds because exec returns only after the dialog has closed.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* printer) { PaintOn(*printer, paint); });
  preview.exec();
}

void QtPrinterDevice::Setup(QWidget* parent) {
  QPageSetupDialog setup(&Printer(), parent);
  setup.exec();
}

bool QtPrinterDevice::WritePdf(const std::string& path, const std::string& docName, const PagePainter& paint) {
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(QString::fromStdString(path));
  pdf.setResolution(600);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  pdf.setDocName(QString::fromStdString(docName));
  return PaintOn(pdf, paint);
}

}  // namespace qbx
