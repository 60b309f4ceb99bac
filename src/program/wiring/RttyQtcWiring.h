// The RTTY QTC windows of the running program: the send and receive windows as the makers of
// their child-window slots, opened by the RTTY window's QTC buttons in the WAE RTTY contest;
// the capture of picked receive-pane lines; the QTC message settings dialog behind the RTTY
// settings; the refresh of open windows' texts; and the command that puts both windows back at
// their default place. The "$" macros and the engine are reached through the digital
// component.
#pragma once

#include "app/MenuCommandIds.h"

#include <span>

#include <QPointer>

class QDialog;
class QWidget;

namespace qbx {

struct ProgramParts;
class ScoringWiring;
class DigitalWiring;
class QtcWiring;
struct RttyQtcLinks;
class CDlgQTCReceive;
class CDlgQTCSend;


class RttyQtcWiring {
 public:
  // Once the windows, the digital modes and the QTC traffic exist.
  RttyQtcWiring(ProgramParts& parts, QtcWiring& qtc, ScoringWiring& scoring, DigitalWiring& digital);
  ~RttyQtcWiring();
  RttyQtcWiring(const RttyQtcWiring&) = delete;
  RttyQtcWiring& operator=(const RttyQtcWiring&) = delete;

  // Before the digital modes go.
  void Detach();

  // The RTTY window's QTC buttons: an open window is destroyed; in the WAE RTTY contest a new
  // one is opened.
  void OpenQtcSendWindow();
  void OpenQtcReceiveWindow();
  // The pick message asks first: 1 when the receive window captures (its capture is posted).
  int PostQtcCapture();
  // After the RTTY settings ended with OK: the open windows' captions, tips and colour.
  void RefreshQtcWindowTexts();
  // 元の位置(左上)へ戻す / "QTC": each open window, receive window first, destroyed, put at 10, 10 and
  // opened anew.
  void OnResetQtcWindowPositions();
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // The QTC message settings dialog (the RTTY settings' "QTC設定"): written on OK.
  bool RunQtcSettingsDialog(QWidget* parent);
  // The RTTY settings dialog gets its "QTC設定" button.
  void AddSettingsButton(QDialog& rttySettings);

  CDlgQTCSend* SendWindow() const;
  CDlgQTCReceive* ReceiveWindow() const;
  bool Capturing() const;

 private:
  // In the constructor, once the windows, the digital modes and the QTC traffic exist: the
  // slots' makers, the RTTY window's QTC buttons, the pick capture and the settings button.
  void WireWindows();
  RttyQtcLinks Links();
  bool InQtcContest() const;

  ProgramParts& p_;
  ScoringWiring& scoring_;
  DigitalWiring& digital_;
  QtcWiring& qtc_;
  QPointer<CDlgQTCSend> send_;
  QPointer<CDlgQTCReceive> receive_;
  bool capturing_ = false;
};

}  // namespace qbx
