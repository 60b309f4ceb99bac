// The modem's decoder windows (multi-channel and multi-mode) and its frequency scan: the scan
// on the view's timer 20 and the rig, the decoders' spots into the frequency list, a picked
// call into the entry form, the window menu's position resets, and the RTTY windows' closing.
// The modem's host window joins through SetHost.
#pragma once

#include "app/MenuCommandIds.h"

#include <span>

#include <memory>

namespace qbx {

struct ProgramParts;
class RigComponent;
class DigitalWiring;
class IMmvariDecoderHost;
class MmvariDecoderWindows;
class MmvariHostForDecoders;
class MmvariScan;
class MmvariWiring;
class NoMmvariDecoderHost;
class QtMmvariDecoderWindowFactory;


class MmvariDecoderWiring {
 public:
  // After the view and the RTTY windows are wired (rig: the view's rig component the scan
  // moves).
  MmvariDecoderWiring(ProgramParts& parts, MmvariWiring& mmvari, RigComponent& rig, DigitalWiring& digital);
  ~MmvariDecoderWiring();
  MmvariDecoderWiring(const MmvariDecoderWiring&) = delete;
  MmvariDecoderWiring& operator=(const MmvariDecoderWiring&) = delete;

  // The host window as it opens (null as it goes: the decoder windows close and the scan stops).
  void SetHost(IMmvariDecoderHost* host);
  // Joins the program's host window: its openings and closing, its links to the decoder
  // windows and its mode picker.
  void JoinHost(MmvariWiring& mmvari);
  MmvariDecoderWindows& Windows() { return *windows_; }
  MmvariScan& Scan() { return *scan_; }
  QtMmvariDecoderWindowFactory& Factory() { return *factory_; }
  // The two position resets; false for another command.
  bool OnCommand(int command);
  // The commands OnCommand carries out.
  static std::span<const int> Commands();
  // Before the view goes.
  void Detach();

 private:
  ProgramParts& p_;
  DigitalWiring& digital_;
  std::unique_ptr<NoMmvariDecoderHost> noHost_;
  std::unique_ptr<MmvariHostForDecoders> joined_;
  std::unique_ptr<MmvariScan> scan_;
  std::unique_ptr<QtMmvariDecoderWindowFactory> factory_;
  std::unique_ptr<MmvariDecoderWindows> windows_;
  IMmvariDecoderHost* host_ = nullptr;
};

}  // namespace qbx
