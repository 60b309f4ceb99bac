// The system's printers: the printer chosen with the printer set-up (the default printer
// before), its preview, its set-up dialog, and a PDF file. A job's pages are drawn by the
// caller's painter onto the paged device it is handed, with the printable area in device
// pixels; the painter turns the pages itself and says whether the device could be opened.
#pragma once

#include <functional>
#include <string>

class QPagedPaintDevice;
class QRect;
class QString;
class QWidget;

namespace qbx {

class IPrinterDevice {
 public:
  using PagePainter = std::function<bool(QPagedPaintDevice& device, const QRect& area)>;
  virtual ~IPrinterDevice() = default;
  // A printer to print on: the system has one, or one was set up.
  virtual bool HasPrinter() const = 0;
  // Pages fromPage .. toPage onto the printer; false when it could not be opened.
  virtual bool Print(int fromPage, int toPage, const PagePainter& paint) = 0;
  // The preview window (modal) on the printer's paper; it paints as often as it needs.
  virtual void Preview(QWidget* parent, const QString& title, const PagePainter& paint) = 0;
  // The printer set-up dialog (modal); later jobs print with what it set.
  virtual void Setup(QWidget* parent) = 0;
  // A job written to a PDF file at path (A4 portrait, no margins, 600 dpi) with the document
  // name; the file is complete when this returns. False when the pages could not be drawn.
  virtual bool WritePdf(const std::string& path, const std::string& docName, const PagePainter& paint) = 0;
};

}  // namespace qbx
