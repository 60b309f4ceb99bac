// The print loop of the program: print to the printer chosen with the printer set-up (no
// further dialog), print preview, printer set-up, and "PDFに出力" to a file the operator
// names. Without any printer, print writes a PDF file as well. Each job runs the print
// path's preparation, then the beginning of printing, pages 1 .. page count with a new page
// between, and the end. The printers are the sound and printing module's, loaded at the first
// print command; without the module each print command says why it cannot print.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "platform/ui/PrinterDevice.h"
#include "print/Printing.h"

class QPagedPaintDevice;
class QRect;

namespace qbx {

class IFileDialog;
class IMessageBox;

class QtPrintCommands {
 public:
  QtPrintCommands(Printing& printing, IFileDialog& dialog, IMessageBox& box, std::function<void()> beep,
                  std::function<std::string()> logPath, std::function<QWidget*()> parent);
  ~QtPrintCommands();

  // Runs a print command; false when the id is not one of them.
  bool OnCommand(int command);

  void OnFilePrint();
  void OnFilePrintPreview();
  void OnFilePrintSetup();
  void OnPrintToPdf();

  // The pages of the prepared job onto a printer or PDF file with that printable area (device
  // pixels); false when the device could not be opened.
  bool PrintPages(QPagedPaintDevice& device, const QRect& area);
  // A prepared job written to a PDF file (temporary file, then renamed); false on failure.
  bool WritePdf(const std::string& path);

 private:
  // The module's printers; null (with the reason told under that title) when it cannot be loaded.
  IPrinterDevice* Printer(const char* title);
  IPrinterDevice::PagePainter Pages();
  QWidget* Parent() const { return parent_ ? parent_() : nullptr; }

  Printing& printing_;
  IFileDialog& dialog_;
  IMessageBox& box_;
  std::function<void()> beep_;
  std::function<std::string()> logPath_;
  std::function<QWidget*()> parent_;
  std::unique_ptr<IPrinterDevice> printer_;
};

}  // namespace qbx
