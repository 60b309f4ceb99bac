// The printers on Qt PrintSupport: one printer kept from the first job or set-up on (high
// resolution), so that what the set-up chose holds for the later jobs.
#pragma once

#include <memory>

#include "platform/ui/PrinterDevice.h"

class QPrinter;

namespace qbx {

class QtPrinterDevice : public IPrinterDevice {
 public:
  QtPrinterDevice();
  ~QtPrinterDevice() override;
  bool HasPrinter() const override;
  bool Print(int fromPage, int toPage, const PagePainter& paint) override;
  void Preview(QWidget* parent, const QString& title, const PagePainter& paint) override;
  void Setup(QWidget* parent) override;
  bool WritePdf(const std::string& path, const std::string& docName, const PagePainter& paint) override;

 private:
  QPrinter& Printer();
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace qbx
