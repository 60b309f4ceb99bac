/*
 * Gives the 4-button window its captions, tips and click actions, and reads and writes its
 * dialog's settings. The faces and the click table are worked out separately from the same two
 * inputs, the operating mode and the third-button option, so a change to one needs the matching
 * change in the other. Nothing is kept between calls: texts and captions are read from the
 * settings each time.
 */
#include "digital/RttyButtonPad.h"

#include <algorithm>

#include "digital/RttyMessages.h"
#include "digital/RttySettings.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"

namespace qbx {

namespace {

constexpr const char* kCaptionKeys[4] = {"RYbtBTname1", "RYbtBTname2", "RYbtBTname3", "RYbtBTname4"};

std::string Text(const IniStore& ini, int n) {  // n 1-8
  // Relies on the eight button messages being consecutive in the enumeration: n = 3 gives kBt1 +
  // 2.
  return ReadRttyMessage(ini, static_cast<RttyMessage>(static_cast<int>(RttyMessage::kBt1) + n - 1));
}

std::string LeftRight(const std::string& l, const std::string& r) { return J("左:") + l + "\r\n" + J("右:") + r; }

}  // namespace

RttyButtonFaces RttyButtonFacesOf(const IniStore& ini, int sp, int qtcOption) {
  const std::array<std::string, 4> captions = LoadRttySettings(ini).buttonCaptions;
  RttyButtonFaces f;
  const std::string registerCaption = J("登録");
  if (sp == 1) {
    f.title = "S&P";
    f.captions = {captions[0], captions[1], registerCaption, J("取消")};
    f.tips[0] = LeftRight(Text(ini, 1), Text(ini, 2));
    f.tips[1] = LeftRight(Text(ini, 3), Text(ini, 4));
  } else {
    // Any sp other than 1 counts as run, here and in the click table.
    f.title = "Run";
    f.topGreen = true;
    f.captions = {"RUN", captions[2], qtcOption == 1 ? captions[3] : registerCaption, J("取消")};
    f.tips[0] = J("左:Run 右:Call?/NR?");
    f.tips[1] = LeftRight(Text(ini, 5), Text(ini, 6));
  }
  // The third button sends texts only in run with the option on; in S&P it registers whatever the
  // option says.
  if (sp != 1 && qtcOption == 1)
    f.tips[2] = LeftRight(ReadRttyMessageForDialog(ini, RttyMessage::kBt7), Text(ini, 8));
  else
    f.tips[2] = J("左:登録\r\n右:強制登録");
  f.tips[3] = J("左:取消\r\n右:停止");
  return f;
}

RttyPadAction RttyPadClick(int button, bool right, int sp, int qtcOption, int currentBox) {
  using A = RttyPadAction;
  const bool run = sp != 1;
  switch (button) {
    case 0:
      if (!run) return right ? A::kSendBt2 : A::kSendBt1;
      if (!right) return A::kSequence;
      // The right click asks for what the current box lacks: the call in box 0, the number in box
      // 1. In any other box it does nothing.
      return currentBox == 0 ? A::kSendCallQ : currentBox == 1 ? A::kSendNr : A::kNone;
    case 1:
      if (!run) return right ? A::kSendBt4 : A::kSendBt3;
      return right ? A::kSendBt6 : A::kSendBt5;
    case 2:
      if (run && qtcOption == 1) return right ? A::kSendBt8 : A::kSequenceQtc;
      return right ? A::kRegisterForced : A::kRegister;
    case 3: return right ? A::kStopTx : A::kCancel;
    default: return A::kNone;
  }
}

RttyButtonSettings ReadRttyButtonSettings(const IniStore& ini, int qtcOption) {
  const RttySettings settings = LoadRttySettings(ini);
  RttyButtonSettings s;
  s.transparency = settings.buttonOpacity;
  s.tooltip = settings.buttonTooltip;
  s.qtcOption = qtcOption;
  // Reads all eight texts by the common rule; the seventh is then replaced below, so that step has
  // to stay after the loop.
  for (int i = 0; i < 8; ++i) s.texts[i] = Text(ini, i + 1);
  // The dialog shows its own default of the seventh text while the key is absent.
  s.texts[6] = ReadRttyMessageForDialog(ini, RttyMessage::kBt7);
  s.captions = settings.buttonCaptions;
  return s;
}

void WriteRttyButtonSettings(IniStore& ini, const RttyButtonSettings& s) {
  IniStore::Batch batch(ini);
  // An opacity of 50 is stored as 96 and one of 300 as 255.
  ini.WriteInt("RTTY", "RttyBtTransp", std::clamp(s.transparency, 96, 255));
  for (int i = 0; i < 8; ++i)
    ini.WriteString("RTTY", "RYbtBT" + std::to_string(i + 1), CutCp932(s.texts[i], kRttyMessageMax));
  for (int i = 0; i < 4; ++i) ini.WriteString("RTTY", kCaptionKeys[i], CutCp932(s.captions[i], kRttyCaptionMax));
  ini.WriteInt("RTTY", "RYbtTooltip", s.tooltip);
  ini.WriteInt("RTTY", "4bt_3rd_noregist", s.qtcOption);
}

}  // namespace qbx
