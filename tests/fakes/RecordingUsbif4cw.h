// The USB keying interface's library as a recorder: every call noted as "WriteData FD",
// "SetWPM 30", "SetPTTParam 1 254" ...; opening returns `handle`.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "keying/Usbif4cw.h"

namespace qbx::test {

// Logs calls to the keying library as text, in the order they take the lock. Each override formats
// its arguments and passes the line to Note, which appends under a mutex, so calls may come from a
// different thread than the one reading. Tests read through Calls or Log and start afresh with
// Clear.
class RecordingUsbif4cw : public IUsbif4cwLibrary {
 public:
  int Open(int device) override {
    Note("Open " + std::to_string(device));
    return handle;
  }
  void WriteData(int, int, int value) override {
    char hex[8];
    // Only the low byte is kept, as two upper-case digits: 0x1FD and 0xFD both give "FD".
    std::snprintf(hex, sizeof hex, "%02X", value & 0xFF);
    Note(std::string("WriteData ") + hex);
  }
  void SetWpm(int, int wpm) override { Note("SetWPM " + std::to_string(wpm)); }
  void SetPttParam(int, int lead, int tail) override {
    Note("SetPTTParam " + std::to_string(lead) + " " + std::to_string(tail));
  }
  int GetVersion(int) override {
    Note("GetVersion");
    return version;
  }
  void SetCallbackWindow(int, int) override { Note("SetCallbackWindow"); }
  void SetPaddle(int, int reverse) override { Note("SetPaddle " + std::to_string(reverse)); }
  void PutChar(int, int c) override { Note(std::string("PutChar ") + static_cast<char>(c)); }
  void TxCancel(int) override { Note("TxCancel"); }
  void Close(int) override { Note("Close"); }

  // Returns a copy, so the caller can walk it while further calls are being noted.
  std::vector<std::string> Calls() const {
    std::lock_guard<std::mutex> g(lock_);
    return calls_;
  }
  // The calls joined with ", ".
  std::string Log() const {
    std::string s;
    // Works on the copy from Calls and takes no lock itself; locking here as well would lock the
    // non-recursive mutex twice.
    for (const std::string& c : Calls()) s += (s.empty() ? "" : ", ") + c;
    return s;
  }
  void Clear() {
    std::lock_guard<std::mutex> g(lock_);
    calls_.clear();
  }

  int handle = 1;
  int version = 12;

 private:
  void Note(std::string s) {
    std::lock_guard<std::mutex> g(lock_);
    calls_.push_back(std::move(s));
  }
  // Mutable so that the const Calls can lock it.
  mutable std::mutex lock_;
  std::vector<std::string> calls_;
};

}  // namespace qbx::test
