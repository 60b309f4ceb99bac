#include "print/ui/QtPrintCommands.h"

#include <cerrno>

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/FileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "print/PrintCommands.h"
#include "print/ui/QtCanvas.h"

namespace qbx {

QtPrintCommands::QtPrintCommands(Printing& printing, IFileDialog& dialog, IMessageBox& box, std::function<void()> beep,
                                 std::function<std::string()> logPath, std::function<QWidget*()> parent)
    : printing_(printing),
      dialog_(dialog),
      box_(box),
      beep_(std::move(beep)),
      logPath_(std::move(logPath)),
      parent_(std::move(parent)) {}

QtPrintCommands::~QtPrintCommands() = default;

bool QtPrintCommands::OnCommand(int command) {
  switch (command) {
    case print_cmd::kPrint: OnFilePrint(); return true;
    case print_cmd::kPrintPreview: OnFilePrintPreview(); return true;
    case print_cmd::kPrintSetup: OnFilePrintSetup(); return true;
    case print_cmd::kPrintToPdf: OnPrintToPdf(); return true;
    case print_cmd::kPrintFontData: printing_.OnPrintFontData(); return true;
    case print_cmd::kPrintFontForm: printing_.OnPrintFontForm(); return true;
    default: return false;
  }
}

QPrinter& QtPrintCommands::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool QtPrintCommands::PrintPages(QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
  QtCanvas canvas(painter, PrintRect{0, 0, area.width(), area.height()});
  printing_.OnBeginPrinting(canvas);
  const int pages = printing_.PageCount() < 1 ? 1 : printing_.PageCount();
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.newPage();
    printing_.OnPrint(canvas, page);
  }
  painter.end();
  printing_.OnEndPrinting();
  return true;
}

bool QtPrintCommands::WritePdf(const std::string& path) {
  const std::string temporary = path + ".qbxtmp";
  bool ok = false;
  {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QString::fromStdString(temporary));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setDocName(QString::fromStdString(FileNameOf(path)));
    ok = PrintPages(pdf);
  }
  if (ok && FileExists(temporary) && RenameFile(temporary, path)) return true;
  const int error = errno;
  DeleteFileAt(temporary);
  if (beep_) beep_();
  box_.Show(WithSystemReason(J("fileが開けません"), error), J("PDFに出力"),
            MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void QtPrintCommands::OnFilePrint() {
  // With no printer at all, the job goes to a PDF file.
  if (QPrinterInfo::availablePrinters().isEmpty() && !printer_) {
    OnPrintToPdf();
    return;
  }
  PrintInfo info;
  if (!printing_.OnPreparePrinting(info)) return;
  QPrinter& printer = Printer();
  printer.setFromTo(1, info.maxPage);
  if (!PrintPages(printer)) {
    if (beep_) beep_();
    box_.Show(J("印刷できませんでした"), J("印刷"), MB_OK | MB_ICONEXCLAMATION);
  }
}

void QtPrintCommands::OnFilePrintPreview() {
  PrintInfo info;
  info.preview = true;
  if (!printing_.OnPreparePrinting(info)) return;
  QPrintPreviewDialog preview(&Printer(), Parent());
  preview.setWindowTitle(QString::fromUtf8("印刷プレビュー"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [this](QPrinter* printer) { PrintPages(*printer); });
  preview.exec();
}

void QtPrintCommands::OnFilePrintSetup() {
  QPageSetupDialog setup(&Printer(), Parent());
  setup.exec();
}

void QtPrintCommands::OnPrintToPdf() {
  PrintInfo info;
  info.preview = true;  // no printer dialog either way
  if (!printing_.OnPreparePrinting(info)) return;
  FileDialogRequest request;
  request.save = true;
  request.title = J("PDFファイル名を入力してください");
  request.filter = "PDF Files(*.pdf)|*.pdf|All Files(*.*)|*.*||";
  request.defaultExt = "pdf";
  request.overwritePrompt = true;
  const std::string log = logPath_ ? logPath_() : std::string();
  if (!log.empty()) {
    request.initialFolder = FolderOf(log);
    request.proposedName = FileStemOf(log);
  }
  const std::optional<std::string> path = dialog_.Ask(request);
  if (!path || path->empty()) return;
  WritePdf(*path);
}

}  // namespace qbx
