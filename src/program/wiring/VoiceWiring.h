// The voice side of the keyer: the voice keyer, the QSO recorder and the voice memo, the memo
// window and the settings commands of the voice keyer and the recorder.
#pragma once

#include <span>

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace qbx {

struct ProgramParts;
class StationRigSelect;
class KeyingWiring;
struct ProgramPlace;
class IVoiceKeyerView;
class VoiceComponents;

class VoiceWiring {
 public:
  // The voice components (before the view, which sends and records with them).
  VoiceWiring(ProgramParts& parts, const ProgramPlace& place, KeyingWiring& keying);
  ~VoiceWiring();
  VoiceWiring(const VoiceWiring&) = delete;
  VoiceWiring& operator=(const VoiceWiring&) = delete;

  // What the voice keyer asks of the entry view and of the station's rig select.
  void BindView(StationRigSelect& station);
  // The memo window (its F2 and Ctrl+F2 go through the entry form's keys).
  void WireMemoWindow();
  // The voice menu commands; false for any other command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // Opens (true) or closes the memo window.
  void ShowMemoWindow(bool show);

  VoiceComponents& Voice() { return *voice_; }

 private:
  void OnRecordingSettings();

  ProgramParts& p_;
  std::unique_ptr<IVoiceKeyerView> voiceView_;
  std::unique_ptr<VoiceComponents> voice_;
  QPointer<QWidget> soundPlayWindow_;
};

}  // namespace qbx
