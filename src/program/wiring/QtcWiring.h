// The QTC traffic of the running program: the component behind the view's QTC questions
// (built before the view), its QTC file beside the log, and the CW/phone QTC window as the
// maker of its child-window slot.
#pragma once

#include <QPointer>
#include <memory>

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class CDlgQTC;
class QtcTraffic;

class QtcWiring {
 public:
  QtcWiring(ProgramParts& parts, ScoringWiring& scoring);
  ~QtcWiring();
  QtcWiring(const QtcWiring&) = delete;
  QtcWiring& operator=(const QtcWiring&) = delete;

  QtcTraffic& Traffic() { return *traffic_; }
  // Once the windows exist: the QTC window's maker, the score's QTC counts, the Cabrillo
  // log's QTC lines.
  void WireWindows();
  // The window while it exists (else null).
  CDlgQTC* Window() const;

 private:
  ProgramParts& p_;
  ScoringWiring& scoring_;
  std::unique_ptr<QtcTraffic> traffic_;
  QPointer<CDlgQTC> window_;
};

}  // namespace qbx
