/*
 * Turns print commands into jobs for a printer device. A job is first prepared by Printing, which
 * may refuse it; then the device receives the callback from Pages() and calls it with an opened
 * paged device, and PrintPages draws from there. The device object is created on first need and
 * shared by the later commands.
 */
#include "print/ui/QtPrintCommands.h"

#include <cerrno>

#include <QPagedPaintDevice>
#include <QPainter>

#include "app/FileDialog.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/WindowServices.h"
#include "platform/ui/MediaModule.h"
#include "platform/ui/PrinterDevice.h"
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
    // True says that the id was recognised, not that the job succeeded; failures are told to the
    // operator further down.
    case print_cmd::kPrint: OnFilePrint(); return true;
    case print_cmd::kPrintPreview: OnFilePrintPreview(); return true;
    case print_cmd::kPrintSetup: OnFilePrintSetup(); return true;
    case print_cmd::kPrintToPdf: OnPrintToPdf(); return true;
    case print_cmd::kPrintFontData: printing_.OnPrintFontData(); return true;
    case print_cmd::kPrintFontForm: printing_.OnPrintFontForm(); return true;
    default: return false;
  }
}

IPrinterDevice* QtPrintCommands::Printer(const char* title) {
  // Only a success is kept. After a failure printer_ stays null, so the next command asks for the
  // module again.
  if (printer_) return printer_.get();
  std::string error;
  if (const MediaModuleTable* module = MediaModule(&error)) printer_.reset(module->newPrinter());
  if (printer_) return printer_.get();
  if (beep_) beep_();
  box_.Show(J("印刷できませんでした") + "\r\n" + error, J(title), MB_OK | MB_ICONEXCLAMATION);
  return nullptr;
}

IPrinterDevice::PagePainter QtPrintCommands::Pages() {
  // The callback captures this, so the object must outlive any job that still holds it.
  return [this](QPagedPaintDevice& device, const QRect& area) { return PrintPages(device, area); };
}

bool QtPrintCommands::PrintPages(QPagedPaintDevice& device, const QRect& area) {
  QPainter painter;
  // A failure here comes before OnBeginPrinting, so there is nothing to end.
  if (!painter.begin(&device)) return false;
  QtCanvas canvas(painter, PrintRect{0, 0, area.width(), area.height()});
  printing_.OnBeginPrinting(canvas);
  // The count is read after OnBeginPrinting, which has the canvas to measure with. A count of 0
  // still gives one page.
  const int pages = printing_.PageCount() < 1 ? 1 : printing_.PageCount();
  for (int page = 1; page <= pages; ++page) {
    // The device already stands on its first page; a count of 3 calls newPage twice, before pages
    // 2 and 3.
    if (page > 1) device.newPage();
    printing_.OnPrint(canvas, page);
  }
  painter.end();
  printing_.OnEndPrinting();
  return true;
}

bool QtPrintCommands::WritePdf(const std::string& path) {
  IPrinterDevice* printer = Printer("PDFに出力");
  if (!printer) return false;
  // The temporary file lies in the target's folder, so the rename stays on one file system, and an
  // existing PDF keeps its content until the new one is complete.
  const std::string temporary = path + ".qbxtmp";
  const bool ok = printer->WritePdf(temporary, FileNameOf(path), Pages());
  if (ok && FileExists(temporary) && RenameFile(temporary, path)) return true;
  // Saved at once, because the deletion and the beep below may change errno.
  const int error = errno;
  DeleteFileAt(temporary);
  if (beep_) beep_();
  box_.Show(WithSystemReason(J("fileが開けません"), error), J("PDFに出力"),
            MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void QtPrintCommands::OnFilePrint() {
  IPrinterDevice* printer = Printer("印刷");
  if (!printer) return;
  // With no printer at all, the job goes to a PDF file.
  if (!printer->HasPrinter()) {
    // This must come before the preparation, since OnPrintToPdf prepares the job itself and would
    // otherwise do it twice.
    OnPrintToPdf();
    return;
  }
  PrintInfo info;
  if (!printing_.OnPreparePrinting(info)) return;
  if (!printer->Print(1, info.maxPage, Pages())) {
    if (beep_) beep_();
    box_.Show(J("印刷できませんでした"), J("印刷"), MB_OK | MB_ICONEXCLAMATION);
  }
}

void QtPrintCommands::OnFilePrintPreview() {
  PrintInfo info;
  info.preview = true;
  // A refused preparation ends the command without a message from here and before the module is
  // loaded.
  if (!printing_.OnPreparePrinting(info)) return;
  if (IPrinterDevice* printer = Printer("印刷プレビュー"))
    printer->Preview(Parent(), QString::fromUtf8("印刷プレビュー"), Pages());
}

void QtPrintCommands::OnFilePrintSetup() {
  if (IPrinterDevice* printer = Printer("プリンタの設定")) printer->Setup(Parent());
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
    // The log's path supplies the proposed folder and name; without a log the dialog gets neither.
    request.initialFolder = FolderOf(log);
    request.proposedName = FileStemOf(log);
  }
  const std::optional<std::string> path = dialog_.Ask(request);
  if (!path || path->empty()) return;
  WritePdf(*path);
}

}  // namespace qbx
