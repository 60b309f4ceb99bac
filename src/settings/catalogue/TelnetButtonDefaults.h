// Built-in labels ([TelnetSendBtnName] "1"-"11", UTF-8 source text) and commands
// ([TelnetSendBtn] "1"-"11") of the telnet windows' eleven macro buttons.
#pragma once

namespace qbx {

constexpr int kTelnetMacroButtons = 11;

// Button k (1-11); the empty text for another k.
const char* DefaultTelnetButtonLabelUtf8(int k);
const char* DefaultTelnetButtonCommandText(int k);

}  // namespace qbx
