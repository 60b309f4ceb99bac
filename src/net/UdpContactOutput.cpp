/*
 * Sends logged QSOs through one datagram socket, using an on/off state, address and port held in
 * memory, so that a send reads no settings. InitUdpOutput fills that state and must have run with
 * the output on before anything goes out. The settings command edits the stored values, saves them
 * and runs InitUdpOutput again, which keeps the copy in step with the store.
 */
#include "net/UdpContactOutput.h"

#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/TcpClient.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

constexpr const char* kSection = "UDPout";
constexpr std::size_t kAddressMax = 64;

}  // namespace

UdpOutputSettings UdpOutputSettings::Load(const IniStore& ini) {
  UdpOutputSettings s;
  s.enable = ReadIntSetting(ini, kSection, "Enable");
  s.port = ReadIntSetting(ini, kSection, "Port");
  s.address = ReadTextSetting(ini, kSection, "Adr");
  return s;
}

void UdpOutputSettings::Save(IniStore& ini) const {
  WriteIntSetting(ini, kSection, "Enable", enable);
  WriteIntSetting(ini, kSection, "Port", port);
  WriteTextSetting(ini, kSection, "Adr", CutCp932(address, kAddressMax));
}

std::optional<int> ParseUdpPort(const std::string& text) {
  // Five digits at most keep the value within 99999, so the int cannot overflow. "00080" gives 80,
  // while "+80" and " 80" are refused.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 65535) return std::nullopt;
  return value;
}

UdpContactOutput::UdpContactOutput(IniStore& ini, IMessageBox& box, IUdpSocketFactory& sockets,
                                   std::function<ContactInfoContext()> context)
    : ini_(ini), box_(box), sockets_(sockets), context_(std::move(context)) {}

UdpContactOutput::~UdpContactOutput() = default;

void UdpContactOutput::InitUdpOutput() {
  const UdpOutputSettings s = UdpOutputSettings::Load(ini_);
  enabled_ = s.enable;
  // An open socket is left alone here, so switching off also needs CloseUdpOutput.
  if (enabled_ != 1) return;
  // The old socket goes before the new one is made; the assignment alone would have both alive for
  // a moment.
  socket_.reset();
  socket_ = sockets_.CreateUdpSocket(*this);
  failureSaid_ = false;
  address_ = ParseDottedIpv4(s.address);
  port_ = s.port;
}

void UdpContactOutput::CloseUdpOutput() { socket_.reset(); }

void UdpContactOutput::SendContactInfo(const CQsoData& qso) {
  // The port is checked at each send because InitUdpOutput takes the stored number unchecked.
  if (enabled_ != 1 || !socket_ || !address_ || port_ < 1 || port_ > 65535) return;
  const ContactInfoContext context = context_ ? context_() : ContactInfoContext{};
  (void)socket_->SendTo(ContactInfoDatagram(qso, context), *address_, port_);
}

void UdpContactOutput::OnUdpError(const std::string& reason) {
  if (failureSaid_ || reason.empty()) return;
  // Set before the box opens, so that an error arriving while it is up adds no second box.
  failureSaid_ = true;
  box_.Show(J("UDP出力を送れません: ") + reason, "", MB_OK | MB_ICONEXCLAMATION);
}

void UdpContactOutput::OnUdpOutputSettings() {
  if (!dialog_) return;
  const int wasOn = enabled_;
  const UdpOutputSettings stored = UdpOutputSettings::Load(ini_);
  UdpOutputDialogValues values;
  values.enabled = enabled_ == 1;
  values.address = stored.address;
  values.port = std::to_string(stored.port);
  values.ownCall = context_ ? context_().ownCall : std::string();
  if (!dialog_->Run(values)) return;
  // Checked before anything is written or applied, even when the output is being switched off.
  const std::optional<int> port = ParseUdpPort(values.port);
  if (!port) {
    box_.Show(J("ポート番号は1から65535の数字で入力してください。\r\n設定は変更されません。"), "",
              MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  UdpOutputSettings s;
  s.enable = values.enabled ? 1 : 0;
  s.port = *port;
  s.address = CutCp932(values.address, kAddressMax);
  s.Save(ini_);
  enabled_ = s.enable;
  // InitUdpOutput returns early when the output is off, so the socket is closed here. When it
  // stays on, the call below still runs, to take up a new address or port.
  if (enabled_ != 1 && wasOn == 1) CloseUdpOutput();
  if (enabled_ == 1) InitUdpOutput();
}

bool UdpContactOutput::OnCommand(int command) {
  if (command != kCmdUdpOutputSettings) return false;
  OnUdpOutputSettings();
  return true;
}

}  // namespace qbx
