// The program's one serial layer: a port interface, its termios implementation and the port
// factory that opens ports by their "COMn" names. "COMn" is the device named by the settings
// key [SerialPorts] COMn, else /dev/ttyUSB<n-1>. Rig control, the keying ports and paddle,
// the WinKeyer and the station accessories all open their ports through a factory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qbx {

class IniStore;

struct SerialSettings {
  int baud = 9600;      // 300 .. 230400
  int stopBits = 1;     // 1 or 2 (8 data bits, no parity)
  bool rtsCts = false;  // hardware handshake: RTS raised while open, CTS gates output
};

class ISerialPort {
 public:
  virtual ~ISerialPort() = default;

  // Line settings: raw, 8 data bits, no parity; false when the device refuses them.
  virtual bool Configure(const SerialSettings& settings) = 0;
  // Reads what has arrived, at most out.size() bytes, waiting at most timeoutMs for the first;
  // 0 when nothing came (or the wait was woken), -1 when the port failed.
  virtual int Read(std::span<std::uint8_t> out, int timeoutMs) = 0;
  // Writes every byte; false when the port failed.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  // Ends a Read that is waiting now (from another thread); it returns 0.
  virtual void WakeReader() = 0;

  // Modem lines and break; false when the device refuses (a pseudo-terminal has no lines).
  virtual bool SetDtr(bool on) = 0;
  virtual bool SetRts(bool on) = 0;
  virtual bool GetCts(bool& on) = 0;
  virtual bool GetDsr(bool& on) = 0;
  virtual bool SetBreak(bool on) = 0;

  // Drops what waits in both directions.
  virtual bool Purge() = 0;
  // Drops only what has been received and not read (what was written keeps going).
  virtual bool PurgeInput() = 0;
  // Waits until everything written has left; false when it has not within a bound (a line
  // held by its handshake).
  virtual bool Drain() = 0;
  // Clears the port's error state (nothing to clear on POSIX ports).
  virtual void ClearErrors() = 0;
};

// Opens ports by name ("COM3"); nullptr when the port is unknown, missing or busy.
class ISerialPortFactory {
 public:
  virtual ~ISerialPortFactory() = default;
  virtual std::unique_ptr<ISerialPort> Open(const std::string& comName) = 0;
  // "COMn" for every configured or default device that exists, ascending.
  virtual std::vector<std::string> ListSerialPortNames() = 0;
};

// A termios device opened read-write, exclusive (TIOCEXCL), without becoming the controlling
// terminal; nullptr when it cannot be opened.
std::unique_ptr<ISerialPort> OpenTermiosPort(const std::string& devicePath);

// The number of a "COMn" name (n >= 1), else 0.
int ComPortNumber(std::string_view comName);
// The device of "COMn": [SerialPorts] COMn (a CP932 path), else /dev/ttyUSB<n-1>; empty for a
// name that is no COM name.
std::string ComPortDevice(const IniStore& ini, int number);

// The factory over termios devices, resolving names through the settings file.
class TermiosPortFactory : public ISerialPortFactory {
 public:
  explicit TermiosPortFactory(const IniStore& ini) : ini_(ini) {}
  std::unique_ptr<ISerialPort> Open(const std::string& comName) override;
  std::vector<std::string> ListSerialPortNames() override;

 private:
  const IniStore& ini_;
};

constexpr int kMaxComPorts = 256;

// True when the name is one of the factory's listed ports (exact match).
bool IsComPortPresent(ISerialPortFactory& factory, const std::string& comName);
// The numbers of the listed ports, ascending, at most kMaxComPorts.
std::vector<int> EnumComPorts(ISerialPortFactory& factory);

}  // namespace qbx
