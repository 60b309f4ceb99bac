/*
 * Holds the state of the general settings pages between opening and OK, with one slot for each
 * control of the table. Load fills the slots from the settings or the ini file, the getters and
 * setters work on the slots, and Enabled derives from them what can be changed. Ok walks the slots
 * in table order, converts each back to its stored form, writes it to the settings and the file,
 * and returns what the caller has to refresh. Load must come before Ok, because Ok compares with
 * values remembered there. SpinTime and ChooseBackupFolder change the settings at once, without
 * waiting for OK.
 */
#include "settings/etc/SetEtcPages.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/ContestIds.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "settings/catalogue/SettingsLoad.h"
#include "settings/catalogue/SettingsTable.h"
#include "settings/etc/SetEtcRules.h"

namespace qbx {

namespace {

// Text returns a reference, so an unknown control needs a string that outlives the call.
const std::string kEmpty;

std::string TenthsText(int tenths) {
  char buf[32];
  // One decimal shows tenths exactly: 5 gives "0.5" and 600 gives "60.0".
  std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
  return buf;
}

// A whole number typed into an edit; `fallback` when there is none.
int ParseInt(std::string_view text, int fallback) {
  // from_chars does not skip blanks itself, so they are passed over first.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  int n = 0;
  // Parsing stops at the first character that is not part of the number: " 12abc" gives 12. Empty
  // text, text without leading digits and a number too large for int give the fallback.
  const auto res = std::from_chars(text.data() + i, text.data() + text.size(), n);
  return res.ec == std::errc() ? n : fallback;
}

// Points at the live field, so writing through it changes the settings directly. Null means the
// catalogue has no int field for this key, and callers must check for it.
int* ViewInt(ViewSettings& settings, const EtcControl& c) {
  const SettingDef* def = FindSetting(c.section, c.key);
  return def != nullptr ? def->IntIn(settings) : nullptr;
}

// Takes the value held in memory first, as it may be newer than the file; the file serves keys
// without an int field.
int ReadViewInt(const ViewSettings& settings, const EtcControl& c, const IniStore& ini) {
  const SettingDef* def = FindSetting(c.section, c.key);
  if (const int* value = def != nullptr ? def->IntIn(settings) : nullptr) return *value;
  return ReadIntSetting(ini, c.section, c.key);
}

// The stored value of a radio group's index, and back (EscCWStopMode: the first option is 1).
int RadioToValue(const EtcControl& c, int index) {
  // The swap undoes itself for 0 and 1: index 0 is stored as 1, and a stored 1 selects index 0
  // again. On the way back, any other nonzero value also selects index 0.
  if (std::string_view(c.key) == "EscCWStopMode") return index == 0 ? 1 : 0;
  return index;
}
int ValueToRadio(const EtcControl& c, int value) {
  if (std::string_view(c.key) == "EscCWStopMode") return value == 0 ? 1 : 0;
  return value;
}

}  // namespace

const char* SetEtcTabCaption(int page) {
  static const char* const kCaptions[kSetEtcPageCount] = {"規約", "入力", "取消/Spaceキー", "ファイル",
                                                          "表示", "タイマー", "その他"};
  return page >= 1 && page <= kSetEtcPageCount ? kCaptions[page - 1] : "";
}

int SetEtcStartTab(int startPage) { return startPage >= 1 && startPage <= 6 ? startPage : 0; }

// The first name stands for the whole list: with names A and B the caption is "各種設定 A他", with A
// alone "各種設定 A".
std::string SetEtcCaption(const std::vector<std::string>& officialNames) {
  if (officialNames.empty()) return "各種設定";
  std::string caption = "各種設定 " + officialNames.front();
  if (officialNames.size() > 1) caption += "他";
  return caption;
}

// Slots keep the table's order, which Ok relies on, and point at its entries instead of copying
// them; the table lives as long as the program.
SetEtcModel::SetEtcModel(SetEtcContext context) : ctx_(std::move(context)) {
  for (const EtcControl& c : SetEtcControls()) slots_.push_back(Slot{&c, 0, {}});
}

SetEtcModel::Slot* SetEtcModel::Find(int page, int id) {
  for (Slot& s : slots_)
    if (s.control->page == page && s.control->id == id) return &s;
  return nullptr;
}

const SetEtcModel::Slot* SetEtcModel::Find(int page, int id) const {
  // The cast lets both overloads share one search; the other Find changes nothing, and the result
  // is const again.
  return const_cast<SetEtcModel*>(this)->Find(page, id);
}

// Can be called again to drop unsaved edits, since it overwrites the value or text of every slot
// and all remembered values.
void SetEtcModel::Load(const ViewSettings& settings, const IniStore& ini) {
  for (Slot& s : slots_) {
    const EtcControl& c = *s.control;
    const int v = c.store == EtcStore::File ? ReadIntSetting(ini, c.section, c.key) : ReadViewInt(settings, c, ini);
    switch (c.kind) {
      case EtcKind::Radio: s.value = ValueToRadio(c, v); break;
      case EtcKind::InverseCheck: s.value = v == 0 ? 1 : 0; break;
      case EtcKind::TimeEdit:
        s.value = v;
        s.text = TenthsText(v);
        break;
      case EtcKind::IntEdit:
        s.value = v;
        s.text = std::to_string(v);
        break;
      // A path is no number, so its text comes straight from the settings and v is not used.
      case EtcKind::PathEdit: s.text = settings.entry.currentData.BACKUPPATH; break;
      case EtcKind::UpDown: s.value = std::clamp(v, c.lo, c.hi); break;
      default: s.value = v;
    }
  }
  // The values the OK pass compares with.
  const auto& cd = settings.entry.currentData;
  keptDupeUtc_ = cd.DupeUTC;
  keptYearDisp_ = cd.YearDisp;
  kept1R8MHz_ = cd.k1R8MHz;
  // The count that OK falls back on when the edit holds no usable number.
  keptRepeatCount_ = ReadIntSetting(ini, "CurrentData", "CQREPEATN");
  oldQsoCache_ = cd.QSOcache;
  // What the rules read besides the pages.
  pttKeyCtrlX_ = settings.station.cw.PTT_Key_CtrlX;
  rtsKey_ = settings.station.rigout.RTSKEY;
  xferRun_ = settings.station.rtty.XferRun;
  rigVoice1_ = ReadIntSetting(ini, "RIGCTL", "RigVoiceEnableRig1");
  rigVoice2_ = ReadIntSetting(ini, "RIGCTL", "RigVoiceEnableRig2");
}

int SetEtcModel::Value(int page, int id) const {
  const Slot* s = Find(page, id);
  return s ? s->value : 0;
}

void SetEtcModel::SetValue(int page, int id, int value) {
  Slot* s = Find(page, id);
  if (!s) return;
  // Only UpDown controls are limited here; other kinds take the value as given, and Ok converts
  // it.
  if (s->control->kind == EtcKind::UpDown) value = std::clamp(value, s->control->lo, s->control->hi);
  s->value = value;
}

const std::string& SetEtcModel::Text(int page, int id) const {
  const Slot* s = Find(page, id);
  return s ? s->text : kEmpty;
}

// Changes the text alone. Value keeps the earlier number for time and integer edits until SpinTime
// or Load sets it, which is why Ok parses the text of those fields.
void SetEtcModel::SetText(int page, int id, std::string text) {
  if (Slot* s = Find(page, id)) s->text = std::move(text);
}

// Answers from the unsaved state of the pages, so a change to one control can alter the answer for
// others and the caller has to ask again. Ids not listed are enabled.
bool SetEtcModel::Enabled(int page, int id) const {
  switch (page) {
    case 1:
      switch (id) {
        case 344:
        case 345: return DupeOnceOptionsEnabled(ctx_.contest);
        case 343: return DupeModeEnabled(Checked(1, 344));
        case 794: return ctx_.contest == kContestFieldDay && ctx_.oldJarlRules != 0;
        case 795: return ctx_.contest == kContestFieldDay;
        case 1683: return Checked(1, 925);
        case 1188:
        case 1881:
        case 1882: return false;
        default: return true;
      }
    case 2:
      switch (id) {
        case 792:
        case 795: return Checked(2, 346);
        case 1188: return Checked(2, 353);
        case 1189:
        case 1190: return Checked(2, 348);
        // Either of the two automatic number inputs is enough to make this option useful.
        case 349: return Checked(2, 358) || Checked(2, 359);
        default: return true;
      }
    case 4:
      switch (id) {
        case 364: return false;
        case 852: return Checked(4, 359);
        case 1684:
        case 1605: return Checked(4, 360);
        default: return true;
      }
    case 5:
      switch (id) {
        case 365: return Checked(5, 361);
        case 356: return Checked(5, 355);
        case 1906: return false;
        default: return true;
      }
    case 6:
      switch (id) {
        case 852:
        case 851: return RigVoiceTimeEnabled(rigVoice1_, rigVoice2_);
        // The alternating CQ is not offered: shown and written back as it is.
        case 1188:
        case 859:
        case 854:
        case 856:
        case 857: return false;
        default: return true;
      }
    case 7:
      switch (id) {
        case 357: return ctx_.instanceIndex <= 0;
        case 358: return ctx_.instanceIndex <= 0 && !Checked(7, 357);
        // The end of a chain: with MultiRun ticked, 358 and 367 are both disabled; with it clear,
        // 367 still needs 358. A later instance, with an index above 0, can change none of the
        // three.
        case 367: return ctx_.instanceIndex <= 0 && !Checked(7, 357) && Checked(7, 358);
        case 363: return Checked(7, 362);
        case 361: return false;
        case 925:
        case 1888: return Checked(7, 366);
        default: return true;
      }
    default: return true;
  }
}

bool SetEtcModel::OptionEnabled(int page, int id, int option) const {
  if (!Enabled(page, id)) return false;
  if (page != 3) return true;
  KeyGroup group;
  switch (id) {
    case 1614: group = KeyGroup::Cancel; break;
    case 1617: group = KeyGroup::Undo; break;
    case 1623: group = KeyGroup::BandMapCall; break;
    default: return true;
  }
  SecondKeyState state;
  // The rule gets the current choices of all three groups, in the order cancel, undo, band map
  // call, so a choice in one group can affect the options of the others.
  state.codes = {Value(3, 1614), Value(3, 1617), Value(3, 1623)};
  state.pttKeyCtrlX = pttKeyCtrlX_;
  state.rtsKey = rtsKey_;
  state.xferRun = xferRun_;
  return SecondKeyOptionEnabled(state, group, static_cast<SecondKey>(option));
}

// Steps from the text as typed, then keeps text, slot and settings in step. The file is not
// written until OK. Ids other than the two time fields are ignored.
void SetEtcModel::SpinTime(int id, bool up, ViewSettings& settings) {
  Slot* s = Find(6, id);
  if (!s || (id != 848 && id != 852)) return;
  const SpinResult r = SpinTimeField(s->text, id == 848 ? SpinField::RepeatInterval : SpinField::RigVoiceTime, up);
  s->text = r.text;
  s->value = r.tenths;
  if (int* v = ViewInt(settings, *s->control)) *v = r.tenths;
}

void SetEtcModel::ChooseBackupFolder(std::string_view folder, ViewSettings& settings) {
  // The folder separator of this platform ends the path (a backslash would become part of the
  // folder's name).
  std::string path(folder);
  // Adds the separator only when it is absent: "/log" becomes "/log/", and "/log/" stays as it is.
  if (path.empty() || path.back() != '/') path += '/';
  // The setting holds at most 259 bytes; a longer choice is cut on a character boundary.
  path = CutCp932(path, 259);
  settings.entry.currentData.BACKUPPATH = path;
  SetText(4, 1684, path);
}

// Can run more than once for one Load, as the remembered values are renewed at the end. Disabled
// controls are stored too, apart from the two keys skipped below.
SetEtcAfterOk SetEtcModel::Ok(ViewSettings& settings, IniStore& ini) {
  SetEtcAfterOk after;
  after.oldQsoCache = oldQsoCache_;
  IniStore::Batch batch(ini);
  auto store = [&](const EtcControl& c, int value) {
    // The settings change before the checks at the end of each pass, so those checks see the new
    // value through cd.
    if (int* v = ViewInt(settings, c)) *v = value;
    WriteIntSetting(ini, c.section, c.key, value);
  };
  for (Slot& s : slots_) {
    const EtcControl& c = *s.control;
    const std::string_view key = c.key;
    // Keys a contest does not offer keep their values, in the settings and the file.
    if (c.page == 1 && (c.id == 344 || c.id == 345) && !DupeOnceOptionsEnabled(ctx_.contest)) continue;
    switch (c.kind) {
      case EtcKind::Check: store(c, s.value != 0 ? 1 : 0); break;
      case EtcKind::InverseCheck: store(c, s.value != 0 ? 0 : 1); break;
      case EtcKind::Radio: store(c, RadioToValue(c, s.value)); break;
      case EtcKind::UpDown: store(c, std::clamp(s.value, c.lo, c.hi)); break;
      case EtcKind::TimeEdit:
        // Works from the text, not the slot's value, because typing changes only the text.
        store(c, key == "CQVOICETIME" ? ClampRigVoiceTime(s.text) : ClampRepeatInterval(s.text));
        break;
      case EtcKind::IntEdit:
        if (key == "CQREPEATN") {
          // -1 marks text without a number. The result becomes the remembered count, so a later OK
          // falls back on the count stored here and not on the one first loaded.
          keptRepeatCount_ = ResolveRepeatCount(ParseInt(s.text, -1), keptRepeatCount_);
          store(c, keptRepeatCount_);
        } else {
          // CQ2_width is the only other integer edit in the table.
          store(c, ClampCq2Width(s.text));
        }
        break;
      case EtcKind::PathEdit:
        // The folder is taken only while it is chosen; else the stored path stays.
        if (settings.entry.currentData.BACKUPPATH_ASSIGN != 0) {
          settings.entry.currentData.BACKUPPATH = CutCp932(s.text, 259);
          WriteTextSetting(ini, "CurrentData", "BACKUPPATH", settings.entry.currentData.BACKUPPATH);
        }
        break;
    }
    const auto& cd = settings.entry.currentData;
    if (c.page == 2 && key == "JMode") {
      const std::string call = CutCp932(ctx_.callBox, 19);
      // A call already typed is never overwritten: switching JMode on fills only an empty box, and
      // switching it off clears only a lone J.
      if (cd.JMode != 0 && call.empty()) {
        after.setCallBox = true;
        after.callBoxText = "J";
        after.focusCallBox = true;
      } else if (cd.JMode == 0 && call == "J") {
        after.setCallBox = true;
        after.callBoxText.clear();
      }
    } else if (key == "EscCWStopMode") {
      after.cancelCaption = cd.EscCWStopMode == 1 ? "取消(F3)" : "取消(Esc)";
    } else if (key == "TopMost") {
      after.topMost = s.value != 0;
    } else if (key == "Tooltipmain") {
      after.tooltips = settings.entry.settings.Tooltipmain;
    } else if (c.page == 5 && (key == "DispDir" || key == "DispGL") && c.section == std::string_view("CurrentData")) {
      if (s.value == 0) after.resetBearing = true;
    } else if (key == "DimMonitor") {
      // DimMonitor merely marks the point in the table where DupeUTC and YearDisp have both been
      // stored; its own value plays no part.
      if (cd.DupeUTC != keptDupeUtc_ || cd.YearDisp != keptYearDisp_) after.refillQsoList = true;
    } else if (key == "DispSimilarQSO") {
      after.refillPartial = true;
    } else if (key == "1R8MHz") {
      if (cd.k1R8MHz != kept1R8MHz_) {
        after.refillQsoList = true;
        after.showBandText = true;
      }
    } else if (key == "CQ12enable") {
      if (cd.CQ12enable == 0) after.deleteCqMarkers = true;
    }
  }
  after.newQsoCache = settings.entry.currentData.QSOcache;
  // The settings in memory already hold the new values here, so a failed write is reported but
  // does not undo them.
  after.fileWritten = batch.Commit();
  // Later runs compare with what this one stored.
  kept1R8MHz_ = settings.entry.currentData.k1R8MHz;
  keptDupeUtc_ = settings.entry.currentData.DupeUTC;
  keptYearDisp_ = settings.entry.currentData.YearDisp;
  oldQsoCache_ = settings.entry.currentData.QSOcache;
  return after;
}

}  // namespace qbx
