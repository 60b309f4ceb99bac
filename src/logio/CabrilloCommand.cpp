/*
 * Runs a Cabrillo export from the recount to the saved settings. WriteCabrillo recounts the bands,
 * takes the claimed score, builds a dialog state from stored values and presets, and hands
 * RunExport the dialog step, a function that makes the text and one that saves the mode
 * assignments. All three work on the same state by reference, so what the operator edits reaches
 * both the file and the settings. CabrilloDialogAccepts holds the checks for the dialog's OK and
 * may itself change that state. CabrilloEnableMatrix only answers which controls apply.
 */
#include "logio/CabrilloCommand.h"

#include <algorithm>
#include <memory>

#include "app/AppStartup.h"
#include "app/OneOf.h"
#include "app/Version.h"
#include "app/ContestIds.h"
#include "logio/CabrilloContestNames.h"
#include "logio/ExportHelpers.h"
#include "logio/FileCommandGate.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"
#include "settings/catalogue/SettingsLoad.h"

namespace qbx {

namespace {

// The spelling is the name of the section in the stored settings; changing it would cut off the
// values already saved.
constexpr char kSection[] = "Gabrillo";

int ModeIndexOfMode(ModeCode mode) {
  switch (mode) {
    case kModeCW: return 0;
    case kModeSSB: return 1;
    case kModeFM: return 2;
    case kModeRTTY: return 3;
    // The modes named above never get here. Those from kModeJT65 up to the last one share index 4,
    // and whatever remains, a code past the end included, gets 5.
    default: return mode >= kModeJT65 && mode < kModeCount ? 4 : 5;
  }
}

std::string Get(IniStore& ini, const char* key) { return ReadTextSetting(ini, kSection, key); }

bool IsPlainAscii(std::string_view text) {
  // Only the first 1023 bytes are looked at. Empty text passes, while tab, CR and LF do not.
  text = text.substr(0, 1023);
  return std::all_of(text.begin(), text.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 32 && u <= 127;
  });
}

}  // namespace

std::string CabrilloCreatedBy() { return "QUELBRIX V" + GetProgramVersion() + " by QQ1QQQ"; }

// Works in layers: first the stored values, then what the log and the entry form suggest, last the
// contest's own preset. A later layer overwrites an earlier one, so the order of the blocks
// decides which value the dialog shows.
CabrilloDialogState LoadCabrilloDialogState(IniStore& ini, const CabrilloPresetInput& in) {
  CabrilloDialogState s;
  s.version = in.version;
  s.contest = in.contest;
  CabrilloOptions& v = s.values;
  v.version = in.version;
  v.operators = Get(ini, "OP");
  v.callsign = Get(ini, "Call");
  v.address[0] = Get(ini, "Adr");
  v.address[1] = Get(ini, "Adr2");
  v.address[2] = Get(ini, "Adr3");
  v.soapbox[0] = Get(ini, "Soap");
  v.soapbox[1] = Get(ini, "Soap2");
  v.soapbox[2] = Get(ini, "Soap3");
  v.name = Get(ini, "Name");
  v.email = Get(ini, "Email");
  v.island = Get(ini, "Island");
  // A negative slot becomes 0. One above 4 is kept, but it has no club text and
  // CabrilloDialogAccepts stores none for it.
  s.clubSel = std::max(0, ReadIntSetting(ini, kSection, "ClubSel"));
  const char* clubKeys[5] = {"Club", "Club1", "Club2", "Club3", "Club4"};
  for (int i = 0; i < 5; ++i) s.clubs[i] = Get(ini, clubKeys[i]);
  v.club = s.clubSel < 5 ? s.clubs[s.clubSel] : std::string();
  v.power = ReadIntSetting(ini, kSection, "Power");
  v.overlay = in.contest == kContestAllAsianDx ? 0 : ReadIntSetting(ini, kSection, "Overlay");
  s.catOp = ReadIntSetting(ini, kSection, "Cat_OP");
  // Both versions keep this index under one key, so a choice saved from the V2.0 dialog can be too
  // high here; V3.0 then starts at the first category.
  if (in.version == 3 && s.catOp > 2) s.catOp = 0;
  v.assisted = in.contest == kContestCqWwVhf || in.contest == kContestCqWwVhfDigital
                   ? 0
                   : ReadIntSetting(ini, kSection, "Cat_ASSIST");
  v.dxpedition = ReadIntSetting(ini, kSection, "Cat_Ped");
  v.tx = ReadIntSetting(ini, kSection, "TX");
  v.time = 2;
  v.station = 0;
  CabrilloModeNames& n = v.names;
  n.psk31 = Get(ini, "PSK31");
  n.qpsk = Get(ini, "QPSK");
  n.mfsk = Get(ini, "MFSK");
  n.gmsk = Get(ini, "GMSK");
  n.fsk = Get(ini, "FSK");
  n.dstar = Get(ini, "D_STAR");
  n.jt65 = Get(ini, "JT65");
  n.ft8 = Get(ini, "FT8");
  n.ft4 = Get(ini, "FT4");
  n.fst4 = Get(ini, "FST4");
  n.ft2 = Get(ini, "FT2");
  v.assign.mode0 = ReadIntSetting(ini, kSection, "ModeAssignMode0");
  v.assign.mode1 = ReadIntSetting(ini, kSection, "ModeAssignMode1");
  v.assign.name0 = Get(ini, "ModeAssignName0");
  v.assign.name1 = Get(ini, "ModeAssignName1");

  // Presets of the log and the contest.
  v.band = in.logBandCategory >= 0 ? in.logBandCategory : LogBandCategoryOf(in.currentBand);
  v.mode = in.logModeCategory >= 0 ? in.logModeCategory : ModeIndexOfMode(in.currentMode);
  v.claimedScore = in.claimedScore;
  v.createdBy = CabrilloCreatedBy();
  v.realFrequency = true;
  // JST is not remembered: each export starts in UTC and the operator has to choose JST anew.
  v.jst = false;
  if (OneOf(in.contest, {7, 9, 10, 18, 37, 72, 73, 81, 96, 100, 132, 133, 154, 168, 190, 194, 208, 213, 222, 244,
                           245}))
    v.section = "DX";
  const CabrilloNamePreset preset = CabrilloContestNamePreset(in.contest, in.currentMode, in.version);
  s.presetName = preset.name;
  if (!preset.name.empty()) v.contestName = preset.name;
  // A negative number in the preset means that the contest sets nothing, and the value from before
  // stays.
  if (preset.jidx >= 0) v.jidx = preset.jidx;
  if (preset.yu >= 0) v.yu = preset.yu;
  // Comes after the log's own mode category and so wins over it.
  if (preset.modeIndex >= 0) v.mode = preset.modeIndex;
  const auto& table = CabrilloCategoryTable(in.version);
  // An index outside the version's table gives empty text instead of a read past its end.
  v.categoryText = s.catOp >= 0 && static_cast<std::size_t>(s.catOp) < table.size() ? table[s.catOp] : "";
  return s;
}

// Stops at the first check that fails, so the operator sees one message at a time. The club is
// stored only after the last check, so a refused OK writes no setting.
bool CabrilloDialogAccepts(CabrilloDialogState& s, IniStore& ini, IMessageBox& box, const std::function<void()>& beep) {
  CabrilloOptions& v = s.values;
  auto warn = [&box](const std::string& text) { box.Show(text, kAppCaption, MB_OK | MB_ICONEXCLAMATION); };
  const std::pair<int, const std::string*> assigns[] = {{v.assign.mode0, &v.assign.name0},
                                                        {v.assign.mode1, &v.assign.name1}};
  for (const auto& [mode, name] : assigns) {
    // 0 means no replacement, so the choice is the mode code plus one: 1 stands for mode 0, and
    // the message takes the one off again.
    if (mode > 0 && name->empty()) {
      warn(J("Digitalモードの表記(２文字)欄にて、モード") + ModeText(static_cast<ModeCode>(mode - 1)) +
           J("の置き換えが指定されているのに置き換え文字欄が空白です。\r\n置き換えが不要でしたら、「指定無し」を選択してください。"));
      return false;
    }
  }
  const std::string score = std::to_string(v.claimedScore);
  // The table holds pointers only, so the score text must live as long as the loop. Its order
  // decides which field is reported first.
  const std::pair<const std::string*, const char*> fields[] = {
      {&v.contestName, "コンテスト名"}, {&v.name, "名前"},
      {&v.email, "e-mail"},             {&v.operators, "Operators"},
      {&v.address[0], "Address 1行目"}, {&v.address[1], "Address 2行目"},
      {&v.address[2], "Address 3行目"}, {&v.soapbox[0], "Soapbox 1行目"},
      {&v.soapbox[1], "Soapbox 2行目"}, {&v.soapbox[2], "Soapbox 3行目"},
      {&v.island, "Island Name"},        {&v.club, "Club"},
      {&v.callsign, "Callsign"},         {&v.section, "ARRL Section/Location"},
      {&score, "Claimed score"},
  };
  for (const auto& [text, label] : fields) {
    if (!IsPlainAscii(*text)) {
      warn(J(std::string(label) + "に日本語を使用しないでください"));
      return false;
    }
  }
  // The sponsors' readers refuse a file whose CONTEST line is empty.
  if (v.contestName.find_first_not_of(' ') == std::string::npos) {
    warn(J("コンテスト名を入力してください。\r\nCabrilloの「CONTEST:」は空にできません。"));
    return false;
  }
  if (v.jst) {
    if (beep) beep();
    // Yes goes back to UTC and carries on. Any other answer leads to a second question, and only a
    // Yes there keeps JST; otherwise the dialog stays open with JST still chosen.
    const int answer = box.Show(J("時刻にJSTが選択されています。\r\nCabrilloの時刻は、UTCと規定されているので、\r\n"
                                  "JSTでログを提出すると失格になる可能性があります。\r\n\r\n時刻選択をUTCに変更して作成しますか?"),
                                kAppCaption, MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) {
      v.jst = false;
    } else if (box.Show(J("JSTでCabrilloファイルを作成しますが、宜しいですね?"), kAppCaption, MB_YESNO | MB_ICONQUESTION) !=
               IDYES) {
      return false;
    }
  }
  // The cut is made in the state itself, so the file and the stored slot get the same text.
  v.club = v.club.substr(0, 255);
  const char* clubKeys[5] = {"Club", "Club1", "Club2", "Club3", "Club4"};
  // With a slot outside 0 to 4 the club text serves this export alone and is not stored.
  if (s.clubSel >= 0 && s.clubSel < 5) {
    s.clubs[s.clubSel] = v.club;
    WriteTextSetting(ini, kSection, clubKeys[s.clubSel], v.club);
  }
  return true;
}

void SaveCabrilloModeAssign(IniStore& ini, const CabrilloDialogState& s) {
  IniStore::Batch batch(ini);
  WriteIntSetting(ini, kSection, "ModeAssignMode0", s.values.assign.mode0);
  WriteIntSetting(ini, kSection, "ModeAssignMode1", s.values.assign.mode1);
  // Only the stored copy is cut to 32 bytes; the state keeps the whole name.
  WriteTextSetting(ini, kSection, "ModeAssignName0", s.values.assign.name0.substr(0, 32));
  WriteTextSetting(ini, kSection, "ModeAssignName1", s.values.assign.name1.substr(0, 32));
}

// The club texts are missing here because CabrilloDialogAccepts has stored the edited one, and the
// mode assignments because SaveCabrilloModeAssign writes them at another moment.
void SaveCabrilloValues(IniStore& ini, const CabrilloDialogState& s) {
  const CabrilloOptions& v = s.values;
  IniStore::Batch batch(ini);
  WriteTextSetting(ini, kSection, "OP", v.operators);
  WriteTextSetting(ini, kSection, "Call", v.callsign);
  WriteTextSetting(ini, kSection, "Adr", v.address[0]);
  WriteTextSetting(ini, kSection, "Adr2", v.address[1]);
  WriteTextSetting(ini, kSection, "Adr3", v.address[2]);
  WriteTextSetting(ini, kSection, "Soap", v.soapbox[0]);
  WriteTextSetting(ini, kSection, "Soap2", v.soapbox[1]);
  WriteTextSetting(ini, kSection, "Soap3", v.soapbox[2]);
  WriteTextSetting(ini, kSection, "Name", v.name);
  // Not the same list as the one that presets "DX" when the dialog opens: 97 is only here and 7
  // only there, so the two cannot be merged.
  if (OneOf(s.contest, {9, 18, 37, 72, 73, 97, 100, 133, 154, 208})) WriteTextSetting(ini, kSection, "ARRL", v.section);
  WriteIntSetting(ini, kSection, "ClubSel", s.clubSel);
  WriteIntSetting(ini, kSection, "Power", v.power);
  WriteIntSetting(ini, kSection, "Overlay", v.overlay);
  WriteIntSetting(ini, kSection, "Cat_OP", s.catOp);
  WriteIntSetting(ini, kSection, "Cat_ASSIST", v.assisted);
  WriteIntSetting(ini, kSection, "Cat_Ped", v.dxpedition);
  WriteIntSetting(ini, kSection, "Cat_Time", v.time);
  WriteTextSetting(ini, kSection, "Island", v.island);
  WriteTextSetting(ini, kSection, "Email", v.email);
  WriteIntSetting(ini, kSection, "TX", v.tx);
  const CabrilloModeNames& n = v.names;
  WriteTextSetting(ini, kSection, "PSK31", n.psk31);
  WriteTextSetting(ini, kSection, "GMSK", n.gmsk);
  WriteTextSetting(ini, kSection, "MFSK", n.mfsk);
  WriteTextSetting(ini, kSection, "QPSK", n.qpsk);
  WriteTextSetting(ini, kSection, "FSK", n.fsk);
  WriteTextSetting(ini, kSection, "D_STAR", n.dstar);
  WriteTextSetting(ini, kSection, "JT65", n.jt65);
  WriteTextSetting(ini, kSection, "FT8", n.ft8);
  WriteTextSetting(ini, kSection, "FT4", n.ft4);
  WriteTextSetting(ini, kSection, "FST4", n.fst4);
  WriteTextSetting(ini, kSection, "FT2", n.ft2);
}

namespace {

// The dialog as the frame's options step: runs on the state the command prepared.
class CabrilloOptionsStep : public IExportOptions {
 public:
  CabrilloOptionsStep(ICabrilloDialog& dialog, CabrilloDialogState& state) : dialog_(dialog), state_(state) {}
  // Nothing to load: the state needs the recounted score and the log's categories, so
  // WriteCabrillo fills it before the frame starts.
  void Load(IniStore&) override {}
  bool Run() override { return dialog_.Run(state_); }
  void Save(IniStore& ini) override { SaveCabrilloValues(ini, state_); }

 private:
  // Both are borrowed and must outlive the step; WriteCabrillo keeps the state as a local until
  // RunExport has returned.
  ICabrilloDialog& dialog_;
  CabrilloDialogState& state_;
};

}  // namespace

void CabrilloRecount(CabrilloCommandEnv& env, int contest) {
  // Band and mode are noted before anything moves, because the recount steers the entry form
  // itself through setBand and setMode.
  const BandCode band = env.band();
  const ModeCode mode = env.mode();
  auto both = [&env](BandCode b) {
    env.scoring->RecalcBandPoints(b);
    if (env.multiCaption) env.multiCaption(b);
  };
  env.scoring->RecalcEveryBand([&env](BandCode b) { env.setBand(b); },
                               [&env](BandCode b) {
                                 if (env.multiCaption) env.multiCaption(b);
                               });
  if (contest == kContestArrl10m) {
    env.setBand(kBand28);
    for (int m = 0; m <= 4; ++m) {
      // The mode has to be set before the recount, so that each pass runs with its own mode on the
      // form.
      env.setMode(static_cast<ModeCode>(m));
      both(kBand28);
    }
    env.setMode(mode);
  }
  env.setBand(band);
  // Runs once more after band and mode are back, so that the points and the caption belong to the
  // band the operator had.
  both(band);
  if (env.refreshAll) env.refreshAll();
}

FileCommandOutcome WriteCabrillo(int version, CabrilloCommandEnv& env) {
  IniStore& ini = *env.files.ini;
  const int contest = env.contest();
  FileCommand command(env.files, {"CabrilloLog", J("Cabrillo形式ログ出力のファイル名を入力してください"),
                                  "LOG Files(*.log)|*.log|LOG Files(*.cbr)|*.cbr|All Files(*.*)|*.*||", "log", "41"});
  // Declared at function level so that the hold lasts through the recount, the dialog and the
  // writing of the file, and ends on return.
  std::unique_ptr<FileCommandGate::Hold> hold;
  if (env.files.gate) hold = std::make_unique<FileCommandGate::Hold>(*env.files.gate);

  // Only a warning: the export goes on after it. Without the callback nothing is shown.
  if (env.myLocationIsJapan && env.myLocationIsJapan() == 0) {
    env.files.box->Show(J("海外運用に設定されています。日本国内で運用の場合は「設定」「海外運用設定」ダイアログで"
                          "「日本に設定」ボタンを押してください。"),
                        kAppCaption, MB_OK | MB_ICONEXCLAMATION);
  }
  // Has to come before the claimed score, which is taken from the scoring it brings up to date. It
  // also puts band and mode back, so the presets below see the operator's own.
  CabrilloRecount(env, contest);
  const QsoList& log = env.log();
  CabrilloPresetInput in;
  in.version = version;
  in.contest = contest;
  in.logBandCategory = GetLogBandCategory(log);
  in.logModeCategory = GetLogModeCategory(log);
  in.currentBand = env.band();
  in.currentMode = env.mode();
  in.claimedScore = CabrilloClaimedScore(contest, ini.GetInt("Point", "twice", 0), *env.scoring);
  CabrilloDialogState state = LoadCabrilloDialogState(ini, in);
  CabrilloOptionsStep options(*env.dialog, state);

  return command.RunExport(
      &options,
      [&]() -> std::optional<std::string> {
        // Works on a copy, so the picked mode stays out of the state that is saved later. The
        // version is set again from the command, whatever the dialog left in the values.
        CabrilloOptions o = state.values;
        o.version = version;
        if (contest == kContestTaraSkirmish) {
          env.files.box->Show(J("TARA Skirmish Digital Prefix Contestはモードごとに\r\n部門が異なるので、"
                                "モードを指定してください。\r\n(複数部門のログ提出可能)"),
                              kAppCaption, MB_OK | MB_ICONEXCLAMATION);
          const std::optional<ModeCode> picked = env.pickMode ? env.pickMode() : std::nullopt;
          // -1 tells the writer that no mode was picked; the export is not stopped for it.
          o.pickedMode = picked ? *picked : -1;
        }
        std::vector<CabrilloQtcLine> qtc;
        // For other contests, or without the callback, the list stays empty. The own call is cut
        // to 20 bytes for the lookup.
        if ((contest == kContestWaeDx || contest == kContestWaeDxRtty) && env.qtcLines)
          qtc = env.qtcLines(o.callsign.substr(0, 20));
        return CabrilloText(o, contest, log, qtc, *env.scoring);
      },
      [&](const std::string&) { SaveCabrilloModeAssign(ini, state); });
}

}  // namespace qbx

namespace qbx {

// Starts from the defaults of CabrilloEnables, and each case changes only what differs, so a
// contest not named keeps them. Any version other than 2 is treated as V3.0.
CabrilloEnables CabrilloEnableMatrix(int contest, int version) {
  CabrilloEnables e;
  const bool v2 = version == 2;
  e.v3Only = !v2;
  switch (contest) {
    case kContestJapanIntlDx:
      // The two versions are opposites here: V2.0 has jidx alone in place of category, power and
      // band, and V3.0 has those three without jidx. Overlay and mode are off in both.
      e.jidx = v2; e.category = !v2; e.overlay = false; e.power = !v2; e.band = !v2; e.mode = false;
      break;
    case kContestRsgbIotaOld:
    case kContestRsgbIota:
      e.time = true; e.iota = true; e.section = false;
      break;
    case kContestYuDxOldRstItu:
    case kContestYuDxOldItuOnly:
    case kContestProCw:
    case kContestYuDx2013To2018:
      e.yu = true; e.category = e.overlay = e.power = e.band = e.mode = false;
      break;
    case kContestDlDxRtty:
      // Differs from the group above in leaving power and mode enabled.
      e.yu = true; e.category = e.overlay = e.band = false;
      break;
    case kContestJarlWwRtty:
      // In V2.0 yu stands in for the four category controls, in V3.0 they come back and yu goes.
      // Overlay is not touched and stays enabled in both.
      e.yu = v2; e.category = !v2; e.power = !v2; e.band = !v2; e.mode = !v2;
      break;
    case kContestUkEiDx: e.time = true; break;
    default: break;
  }
  return e;
}

}  // namespace qbx
