/*
 * Moves the dialog's values between the form, the ini store and the 23 texts of a .ry file. One
 * table drives both loading and saving of the plain options, and another drives both directions of
 * the .ry exchange, so the two sides of each pair stay in step. The view's options are the
 * exception: they come in as an argument but are saved to [RTTY].
 */
#include "digital/RttySettingsForm.h"

#include "digital/RttyMessages.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

struct OptionKey {
  const char* key;
  int RttySettingsForm::*field;
};

// An option listed here is loaded and saved with no further code.
constexpr OptionKey kOptions[] = {
    {"TimeStamp", &RttySettingsForm::timeStamp},     {"AutoDupe", &RttySettingsForm::autoDupe},
    {"RttyLog", &RttySettingsForm::rttyLog},         {"Stop_while_CQ", &RttySettingsForm::stopWhileCq},
    {"CopyNotepad", &RttySettingsForm::copyNotepad}, {"Rembps", &RttySettingsForm::remBps},
    {"RST_spc", &RttySettingsForm::rstSpacing},      {"XferRun", &RttySettingsForm::xferRun},
    {"XBtn", &RttySettingsForm::xBtn},               {"4bt_on", &RttySettingsForm::buttonsOn},
    {"TXdelay", &RttySettingsForm::txDelay},         {"TxFontReduce", &RttySettingsForm::txFontReduce},
    {"RxTopDisp", &RttySettingsForm::rxTopDisp},
};

// The .ry file's order of the message boxes: CQ .. M4, CALLQ.
constexpr RttyMessage kRyMessages[11] = {RttyMessage::kCq, RttyMessage::kUr, RttyMessage::kMy, RttyMessage::kB4,
                                         RttyMessage::kNr, RttyMessage::kTu, RttyMessage::kM1, RttyMessage::kM2,
                                         RttyMessage::kM3, RttyMessage::kM4, RttyMessage::kCallQ};

}  // namespace

RttySettingsForm LoadRttySettingsForm(const IniStore& ini, const RttyViewOptions& view, bool rigControl) {
  RttySettingsForm f;
  // The enum value is the array index. Captions exist for the first ten messages only, so NOW,
  // CALLQ and DE have a text but no caption.
  for (int i = 0; i < 13; ++i) f.texts[i] = ReadRttyMessageForDialog(ini, static_cast<RttyMessage>(i));
  for (int i = 0; i < 10; ++i) f.captions[i] = ReadRttyCaption(ini, static_cast<RttyMessage>(i));
  for (const OptionKey& o : kOptions) f.*o.field = ReadIntSetting(ini, "RTTY", o.key);
  // The dialog offers the 4-button window checked while the key is absent.
  if (!SettingStored(ini, "RTTY", "4bt_on")) f.buttonsOn = 1;
  f.view = view;
  f.pttCw = ReadIntSetting(ini, "MMVARI", "PTTCW");
  // The 0 goes into the form itself, so pressing OK with it unchanged replaces the stored 2.
  if (f.pttCw == 2 && !rigControl) f.pttCw = 0;
  f.pttKenwood = ReadIntSetting(ini, "MMVARI", "PTTKenwood");
  f.fldigi = ReadIntSetting(ini, "RTTY", "Fldigi");
  f.fldigiHost = ReadTextSetting(ini, "RTTY", "FldigiHost");
  f.fldigiPort = ReadIntSetting(ini, "RTTY", "FldigiPort");
  f.fldigiPath = ReadTextSetting(ini, "RTTY", "FldigiPath");
  return f;
}

void SaveRttySettingsForm(IniStore& ini, const RttySettingsForm& f) {
  // Lives until the function returns, so every write below belongs to the one batch.
  IniStore::Batch batch(ini);
  // Only the stored copy is cut. The form keeps its longer text and can differ from what a fresh
  // load returns.
  for (int i = 0; i < 13; ++i)
    ini.WriteString("RTTY", RttyMessageRowOf(static_cast<RttyMessage>(i)).key, CutCp932(f.texts[i], kRttyMessageMax));
  for (int i = 0; i < 10; ++i)
    ini.WriteString("RTTY", RttyMessageRowOf(static_cast<RttyMessage>(i)).captionKey,
                    CutCp932(f.captions[i], kRttyCaptionMax));
  for (const OptionKey& o : kOptions) ini.WriteInt("RTTY", o.key, f.*o.field);
  ini.WriteInt("RTTY", "AutoColor", f.view.autoColor);
  ini.WriteInt("RTTY", "AutoUline", f.view.autoUline);
  ini.WriteInt("RTTY", "CallList_on", f.view.callListOn);
  ini.WriteInt("RTTY", "KeySendTogether", f.view.keySendTogether);
  ini.WriteInt("MMVARI", "PTTCW", f.pttCw);
  ini.WriteInt("MMVARI", "PTTKenwood", f.pttKenwood);
  ini.WriteInt("RTTY", "Fldigi", f.fldigi);
  ini.WriteString("RTTY", "FldigiHost", CutCp932(f.fldigiHost, 255));
  ini.WriteInt("RTTY", "FldigiPort", f.fldigiPort);
  ini.WriteString("RTTY", "FldigiPath", f.fldigiPath);
}

RyTexts RyTextsOf(const RttySettingsForm& f) {
  RyTexts t;
  // Slots 0-10 follow the file's order, not the enum's: CALLQ is texts[11] in the form but slot 10
  // here. The captions then fill slots 11-20.
  for (int i = 0; i < 11; ++i) t[i] = f.texts[static_cast<int>(kRyMessages[i])];
  for (int i = 0; i < 10; ++i) t[11 + i] = f.captions[i];
  t[kRyNowLine] = f.texts[static_cast<int>(RttyMessage::kNow)];
  t[kRyDeLine] = f.texts[static_cast<int>(RttyMessage::kDe)];
  return t;
}

// The inverse of RyTextsOf. It replaces texts and captions and leaves the options alone; nothing
// is cut until the form is saved.
void ApplyRyTexts(RttySettingsForm& f, const RyTexts& t) {
  for (int i = 0; i < 11; ++i) f.texts[static_cast<int>(kRyMessages[i])] = t[i];
  for (int i = 0; i < 10; ++i) f.captions[i] = t[11 + i];
  f.texts[static_cast<int>(RttyMessage::kNow)] = t[kRyNowLine];
  f.texts[static_cast<int>(RttyMessage::kDe)] = t[kRyDeLine];
}

}  // namespace qbx
