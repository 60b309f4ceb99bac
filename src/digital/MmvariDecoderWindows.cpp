/*
 * Keeps up to two model and window pairs, of which the open calls leave one alive, and routes the
 * host's events to the model that exists. A pair is built model first, since its window is made
 * with a reference to the model, and taken down in the reverse order. Row heights are read from
 * the settings when a window opens and written back when it closes. Nothing opens without an open
 * host, and calls that need a model do nothing while there is none.
 */
#include "digital/MmvariDecoderWindows.h"

#include <variant>

#include "digital/MmvariScan.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

MmvariDecoderWindows::MmvariDecoderWindows(IniStore& ini, IMessageBox& box, IMmvariDecoderWindowFactory& factory,
                                           MmvariScan& scan)
    : ini_(ini), box_(box), factory_(factory), scan_(scan) {}

// Writes no row height and leaves the scan alone; an owner that wants both calls CloseAll or
// SetHost(nullptr) first.
MmvariDecoderWindows::~MmvariDecoderWindows() {
  // Windows first: they hold their models.
  channelWindow_.reset();
  modeWindow_.reset();
}

// The models hold a reference to the old host, so they must be gone before host_ changes. Setting
// the same host again leaves an open window untouched.
void MmvariDecoderWindows::SetHost(IMmvariDecoderHost* host) {
  if (host == host_) return;
  CloseAll();
  host_ = host;
}

// The model is told as well because ScanFlag reads the model's ScanOn and not the state of scan_.
void MmvariDecoderWindows::StopScan() {
  scan_.StopVariScan();
  if (channelModel_) channelModel_->ScanStopped();
}

// The order matters: the scan stop and the row height both need the model, and the window refers
// to the model until it is destroyed.
void MmvariDecoderWindows::CloseMultiChannel() {
  if (!channelModel_) return;
  if (channelModel_->ScanOn()) StopScan();
  WriteIntSetting(ini_, "MMVARI", "LINE_HEIGHT", channelModel_->RowHeight());
  channelWindow_.reset();
  channelModel_.reset();
}

void MmvariDecoderWindows::CloseMultiMode() {
  if (!modeModel_) return;
  WriteIntSetting(ini_, "MMVARI", "LINE_HEIGHT_MM", modeModel_->RowHeight());
  modeWindow_.reset();
  modeModel_.reset();
}

void MmvariDecoderWindows::CloseAll() {
  CloseMultiChannel();
  CloseMultiMode();
  // A scan started before (from the settings dialog) does not outlive the host either.
  scan_.StopVariScan();
}

// An open window of the same kind is closed too, so a second call gives a fresh pair. That close
// stores the row height which is read back a few lines further on.
void MmvariDecoderWindows::OpenMultiChannelWindow() {
  if (!host_ || !host_->HostOpen()) return;
  CloseMultiMode();
  CloseMultiChannel();
  MmvariMultiChannelLinks links;
  // The callbacks look into links_ when they run, so links set after the opening still take
  // effect. Without a rig link the frequency is 0, which stands for no rig frequency.
  links.rigMhz = [this] { return links_.rigMhz ? links_.rigMhz() : 0.0; };
  links.addSpot = [this](const std::string& call, const std::string& mode, double mhz) {
    if (links_.addSpot) links_.addSpot(call, mode, mhz);
  };
  links.pickCall = [this](const std::string& call) {
    if (links_.pickCall) links_.pickCall(call);
  };
  links.startScan = [this] { scan_.StartVariScan(); };
  links.stopScan = [this] { scan_.StopVariScan(); };
  // The model lives before its window is made and after it is destroyed, so a change can arrive
  // with no window to refresh.
  links.changed = [this](int channel) {
    if (channelWindow_) channelWindow_->Refresh(channel);
  };
  channelModel_ = std::make_unique<MmvariMultiChannel>(*host_, std::move(links));
  channelModel_->SetRowHeight(ReadIntSetting(ini_, "MMVARI", "LINE_HEIGHT"));
  channelWindow_ = factory_.MakeMultiChannelWindow(*channelModel_, *this);
  // The model must not stay behind without a window, or the other methods would take the window
  // for open.
  if (!channelWindow_) {
    channelModel_.reset();
    box_.Show(J("MMVARI MULTIが開けません"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Opened only now, so that changes the model reports while opening can reach the window.
  channelModel_->Open();
  ApplyMultiWindowFont();
  channelWindow_->Refresh(0);
}

void MmvariDecoderWindows::OpenMultiModeWindow() {
  if (!host_ || !host_->HostOpen()) return;
  CloseMultiChannel();
  CloseMultiMode();
  modeModel_ = std::make_unique<MmvariMultiMode>(ini_, *host_, [this](int row) {
    if (modeWindow_) modeWindow_->Refresh(row);
  });
  modeModel_->SetRowHeight(ReadIntSetting(ini_, "MMVARI", "LINE_HEIGHT_MM"));
  modeWindow_ = factory_.MakeMultiModeWindow(*modeModel_, *this);
  if (!modeWindow_) {
    modeModel_.reset();
    box_.Show(J("MMVARI MULTI MODEが開けません"), "Quelbrix", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  modeModel_->Open();
  ApplyMultiWindowFont();
  // Rows count from 0 here, so -1 asks for every row, where the multi-channel window uses 0.
  modeWindow_->Refresh(-1);
}

// The stored rectangle is rewritten between closing and reopening. The row height survives, as
// closing writes it and opening reads it.
void MmvariDecoderWindows::ResetMultiChannelWindowPosition() {
  if (!channelModel_) return;
  CloseMultiChannel();
  for (const auto& [key, value] :
       {std::pair{"mmvarimleft", 0}, {"mmvarimtop", 0}, {"mmvarimright", 830}, {"mmvarimbottom", 205}})
    WriteIntSetting(ini_, "Settings", key, value);
  OpenMultiChannelWindow();
}

void MmvariDecoderWindows::ResetMultiModeWindowPosition() {
  if (!modeModel_) return;
  CloseMultiMode();
  for (const auto& [key, value] :
       {std::pair{"mmvarimmleft", 0}, {"mmvarimmtop", 0}, {"mmvarimmright", 830}, {"mmvarimmbottom", 188}})
    WriteIntSetting(ini_, "Settings", key, value);
  OpenMultiModeWindow();
}

// Text that arrives while the modem transmits is dropped. The property is accepted as a bool or as
// a 32-bit number; a value of another type counts as not transmitting.
void MmvariDecoderWindows::OnChannelText(int channel, std::string_view text) {
  if (!host_) return;
  const MmvariValue tx = host_->Modem().Get(mmvari::kTransmitting, kMmvariNotIndexed);
  const bool* flag = std::get_if<bool>(&tx);
  const std::int32_t* number = std::get_if<std::int32_t>(&tx);
  if ((flag && *flag) || (number && *number != 0)) return;
  if (channelModel_) {
    channelModel_->OnChannelText(channel, text);
  } else if (modeModel_) {
    modeModel_->OnChannelText(channel, text);
  }
}

void MmvariDecoderWindows::ShowChannelFrequency(int channel, int carrierHz) {
  if (channelModel_) channelModel_->ShowChannelFrequency(channel, carrierHz);
}

void MmvariDecoderWindows::FollowMainCarrier() {
  if (modeModel_) modeModel_->FollowMainCarrier();
}

// The charset is set per channel from 1 up; channel 0 belongs to the host window and is left as it
// is.
void MmvariDecoderWindows::ApplyMultiWindowFont() {
  if (!host_) return;
  IMmvariModem& modem = host_->Modem();
  if (channelWindow_) {
    channelWindow_->ApplyFont();
    for (int ch = 1; ch <= kMultiChannelCount; ++ch) modem.Set(kMmvariCharset, std::int32_t{1}, ch);
  }
  if (modeWindow_) {
    modeWindow_->ApplyFont();
    for (int ch = 1; ch <= kMultiModeRows; ++ch) modem.Set(kMmvariCharset, std::int32_t{1}, ch);
  }
}

void MmvariDecoderWindows::SpreadMultiChannelCarriers() {
  if (channelModel_) channelModel_->SpreadCarriers();
}

void MmvariDecoderWindows::RestartScanIfOn() {
  if (ScanFlag() == 1) scan_.StartVariScan();
}

// A scan started elsewhere, such as from the settings dialog, does not count: without a channel
// model the answer is 0.
int MmvariDecoderWindows::ScanFlag() const { return channelModel_ && channelModel_->ScanOn() ? 1 : 0; }

// Model and window stay alive here, so a later opening or CloseAll still finds them and stores the
// row height. The scan is stopped whether or not the button started it.
void MmvariDecoderWindows::OnMultiChannelCloseBox() {
  if (!channelModel_) return;
  channelModel_->SwitchChannelsOff();
  StopScan();
}

void MmvariDecoderWindows::OnMultiModeCloseBox() {
  if (modeModel_) modeModel_->SwitchChannelsOff();
}

}  // namespace qbx
