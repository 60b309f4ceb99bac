// The RTTY QTC message settings: the phrases the two RTTY QTC windows send, their button
// captions and the two repeat options and the separator of the send window, as the settings
// dialog edits them ([RTTY] keys; texts CP932).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qbx {

class IniStore;

// The phrase and caption keys, in the dialog's order (NQTC first, upper-cased by the dialog).
inline constexpr std::array<std::string_view, 18> kRttyQtcTextKeys = {
    "NQTC",        "RQTC_QRV",    "RQTC_QRV_BT", "RQTC_SENDA", "RQTC_SEND",   "RQTC_RDY",
    "RQTC_RDY_BT", "RQTC_73",     "RQTC_73_BT",  "RQTC_SENDGRP", "SQTC_QRV",  "SQTC_QRV_BT",
    "SQTC_QSL",    "SQTC_QSL_BT", "SQTC_TNX",    "SQTC_TNX_BT", "SQTC_YES",   "SQTC_YES_BT"};
// Texts are kept up to this many bytes (never inside a double-byte character).
inline constexpr std::size_t kRttyQtcTextMax = 255;

struct RttyQtcSettingsForm {
  std::array<std::string, kRttyQtcTextKeys.size()> texts;  // in the order of kRttyQtcTextKeys
  int separator = 0;     // SEPA_CHAR: 0 "-", 1 a blank
  bool doubleSend = true;   // QTC_DSEND
  bool doubleGroup = true;  // QTC_DSEND_GRP

  std::string& Text(std::string_view key);
  const std::string& Text(std::string_view key) const;
  bool operator==(const RttyQtcSettingsForm&) const = default;
};

// The keys as they stand (defaults for missing ones).
RttyQtcSettingsForm LoadRttyQtcSettingsForm(const IniStore& ini);
// Writes the 18 texts (cut) and the three options.
void SaveRttyQtcSettingsForm(IniStore& ini, const RttyQtcSettingsForm& form);

// One [RTTY] QTC text or option read now (each window reads them when it needs them).
std::string ReadRttyQtcText(const IniStore& ini, std::string_view key);
int ReadRttyQtcOption(const IniStore& ini, std::string_view key);

}  // namespace qbx
