/*
 * Carries out the export, import and merge commands of the log. OnCommand picks the method; an
 * export gives FileCommand a function that makes the text, an import gives RunReplacingImport a
 * parser that fills a QSO list. Both work with env_, which the constructor fills and which the
 * Cabrillo and e-log links receive as a copy. Dialogs and other links are set from outside, and a
 * command whose required link is unset returns without doing anything. The text importers count
 * their bad lines in a BadLineTally and tell the result after the import.
 */
#include "logio/LogIO.h"

#include "app/QuelbrixDoc.h"
#include "contest/QtcRemark.h"
#include "logio/AdifReader.h"
#include "logio/AdifWriter.h"
#include "logio/BadLineTally.h"
#include "logio/LogText.h"
#include "logio/OldLogImport.h"
#include "logio/ZlogImporters.h"
#include "logio/ReplacingImport.h"
#include "logio/TextImporters.h"
#include "logio/TxtLog.h"
#include "settings/catalogue/SettingsLoad.h"
#include "contest/ContestCatalogue.h"
#include "platform/Cp932.h"
#include "platform/IniStore.h"
#include "platform/WindowServices.h"

namespace qbx {

LogIO::LogIO(LogIOContext context) : c_(std::move(context)) {
  // env_ points into this object, and its functions capture this. A copied or moved LogIO would
  // carry links to the old one, so the object has to stay where it was built.
  env_.ini = &c_.ini;
  env_.dialog = &c_.dialog;
  env_.box = &c_.box;
  env_.beep = c_.beep;
  // Asked at each use instead of stored, because the document's path can change after
  // construction.
  env_.logPath = [this] { return c_.doc.GetPathName(); };
  env_.writer = [this](const std::string& path, std::string_view data) { return c_.doc.WriteWholeFile(path, data); };
  env_.openInViewer = c_.openInViewer;
  env_.gate = &gate_;
}

// The qbx:: reaches the free function; without it the member would find itself.
int LogIO::IsQtcOnlyRemark(const std::string& remarks) { return qbx::IsQtcOnlyRemark(remarks); }

// True means the id belongs to this class, not that something was written or read: a missing link
// or a cancelled dialog gives true as well.
bool LogIO::OnCommand(int command) {
  switch (command) {
    case logio_cmd::kLogTextWithRemarks: WriteLogText(1); return true;
    case logio_cmd::kLogTextPlain: WriteLogText(0); return true;
    case logio_cmd::kCabrilloV2: WriteCabrillo(2); return true;
    case logio_cmd::kCabrilloV3: WriteCabrillo(3); return true;
    case logio_cmd::kTxtLog:
    case logio_cmd::kTxtLogToolbar: WriteTxtLog(); return true;
    case logio_cmd::kCheckListJst: WriteCheckList(0); return true;
    case logio_cmd::kCheckListUtc: WriteCheckList(1); return true;
    case logio_cmd::kStationsWithoutGl: WriteStationsWithoutGl(); return true;
    case logio_cmd::kImportTxtLog: ImportTxtLog(); return true;
    case logio_cmd::kImportCabrillo: ImportCabrillo(); return true;
    case logio_cmd::kMergeLog: MergeLog(); return true;
    case logio_cmd::kImportOldLog: ImportOldLog(); return true;
    case logio_cmd::kImportJarlOrZlog: ImportJarlOrZlogText(); return true;
    case logio_cmd::kImportZlogAll: ImportZlogAll(); return true;
    case logio_cmd::kAdifExport: WriteAdif(); return true;
    case logio_cmd::kImportAdif: ImportAdif(); return true;
    case logio_cmd::kImportHamlogCsv: ImportHamlogCsv(); return true;
    case logio_cmd::kExportAccess: WriteAccessCsv(); return true;
    // Other ids are tried as e-log commands, but only once SetELogLinks has run; before that the
    // result is false.
    default: return elog_ && OnJarlELogCommand(command, *elog_);
  }
}

void LogIO::MergeLog() {
  LogMergeEnv env;
  env.doc = &c_.doc;
  env.dialog = &c_.dialog;
  env.box = &c_.box;
  env.beep = c_.beep;
  env.initialUpdate = merge_.initialUpdate;
  env.sortByTime = merge_.sortByTime;
  // The merge builds no FileCommand here, so it holds the gate itself, the same one the file
  // commands get through env_. The hold ends when the method returns.
  FileCommandGate::Hold hold(gate_);
  MergeLogFile(env);
}

void LogIO::WriteLogText(int withRemarks) {
  FileCommand command(env_, {"OldTxtLog", J("ログ出力のファイル名を入力してください"),
                             "Log Files(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "22"});
  command.RunExport(nullptr, [&]() -> std::optional<std::string> {
    // The link is tested before it is called, so an unset show18 counts as off.
    return LogTextOf(c_.doc.GetQsoList(), withRemarks == 1, c_.show18 && c_.show18());
  });
}

}  // namespace qbx

namespace qbx {

void LogIO::SetCabrilloLinks(CabrilloCommandEnv env) {
  // Replaces whatever files the caller put in, so that these commands share the gate, the boxes
  // and the writer with the rest.
  env.files = env_;
  // contest is copied into the function because env is moved away right after; a reference to env
  // would dangle. Without a contest link the check runs for contest 0.
  env.myLocationIsJapan = [this, contest = env.contest] { return CheckMyLocationIsJapan(contest ? contest() : 0); };
  cabrillo_ = std::move(env);
}

void LogIO::SetELogLinks(ELogCommandEnv env) {
  env.files = env_;
  env.myLocationIsJapan = [this, contest = env.contest] { return CheckMyLocationIsJapan(contest ? contest() : 0); };
  // From here on OnCommand also passes unknown ids to the e-log commands.
  elog_ = std::move(env);
}

int LogIO::CheckMyLocationIsJapan(int contest) {
  // The settings are read at every call, so a changed location counts at once. Missing entries are
  // handed over as a Japanese station: zones 45 and 25, AS, JA.
  return japanCheck_.CheckMyLocationIsJapan(contest, c_.ini.GetInt("MYLOC", "ITUZONE", 45),
                                            c_.ini.GetInt("MYLOC", "WWZONE", 25),
                                            c_.ini.GetString("MYLOC", "CONTINENT", "AS"),
                                            c_.ini.GetString("MYLOC", "ENTITY", "JA"));
}

void LogIO::WriteCabrillo(int version) {
  // cabrillo_ is empty until SetCabrilloLinks has run and must not be dereferenced before.
  if (!cabrillo_) return;
  qbx::WriteCabrillo(version, *cabrillo_);
}

}  // namespace qbx

namespace qbx {

namespace {

// The bad-line box when none is linked: every bad line goes on.
class GoOnBox : public ITxtFileErrorBox {
 public:
  bool AskContinue(const std::string&) override { return true; }
};

}  // namespace

void LogIO::WriteTxtLog() {
  if (!text_.dialogs) return;
  FileCommand command(env_, {"TxtLog", J("TXT形式ログ保存のファイル名を入力してください"),
                             "TXT Log Files(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "21"});
  // The two questions below come before RunExport, so the gate is taken here to cover them too.
  FileCommandGate::Hold hold(gate_);
  const int contest = text_.contest ? text_.contest() : 0;
  // The dialog starts on 1 for a DX contest and on 0 otherwise; an answer of 1 means UTC. No
  // answer ends the command before a file is asked for or written.
  const std::optional<int> utc = text_.dialogs->AskJstUtc(IsDxContest(contest) == 1 ? 1 : 0);
  if (!utc) return;
  const std::optional<TxtCommentChoice> comment =
      text_.dialogs->AskComment(ReadIntSetting(c_.ini, "CurrentData", "Add0TxtDate") == 1);
  if (!comment) return;
  // Stored as soon as the comment dialog is confirmed, so the choice stays even if the export is
  // given up afterwards.
  WriteIntSetting(c_.ini, "CurrentData", "Add0TxtDate", comment->zeroPadDate ? 1 : 0);
  TxtLogOptions options;
  options.utc = *utc == 1;
  options.zeroPadDate = comment->zeroPadDate;
  options.comment = comment->comment;
  options.show18 = c_.show18 && c_.show18();
  command.RunExport(nullptr, [&]() -> std::optional<std::string> { return TxtLogOf(c_.doc.GetQsoList(), options); });
}

void LogIO::WriteCheckList(int utc) {
  FileCommand command(env_, {"ChkList",
                             J(utc == 1 ? "Dupe Check list(UTC)用ファイル名を入力してください"
                                        : "Dupe Check list(JST)用ファイル名を入力してください"),
                             "Check List(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "23"});
  // No options step is needed, hence the nullptr; utc is already fixed by the command that was
  // chosen.
  command.RunExport(nullptr, [&]() -> std::optional<std::string> {
    return CheckListOf(c_.doc.GetQsoList(), utc == 1, c_.show18 && c_.show18());
  });
}

void LogIO::WriteStationsWithoutGl() {
  FileCommand command(env_, {"TxtLog", J("TXT形式ログ保存のファイル名を入力してください"),
                             "TXT Log Files(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "38"});
  command.RunExport(nullptr, [&]() -> std::optional<std::string> {
    return StationsWithoutGlOf(c_.doc.GetQsoList(), text_.hasLocator, c_.show18 && c_.show18());
  });
}

void LogIO::ImportTxtLog() {
  FileCommand command(env_, {"InTxt", J("読み込むTXT形式ファイルを指定してください"),
                             "Text Log Files(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "30"});
  // Declared before the tally, which may use it until the method ends. It stands in when no
  // bad-line box is linked.
  GoOnBox goOn;
  BadLineTally box(text_.badLines ? *text_.badLines : goOn);
  RunReplacingImport(command, c_.doc, StoppingImportParser([&](std::string_view bytes, QsoList& out, ImportReading& reading) {
    // The scan runs before the parser, so that a broken end is known first. Without a usable part
    // the parser is not called and out stays as it was handed in, while the result is still true:
    // false is for an import the user gives up, as in ImportAdif.
    if (const std::optional<std::string_view> whole = WholeLinesOf(bytes, ScanTxtLog(bytes), reading))
      ParseTxtLog(*whole, out, box);
    return true;
  }));
  // Has to follow the import, since the tally is complete only when the parser has run.
  TellCountedBadLines(command, box);
}

void LogIO::ImportCabrillo() {
  FileCommand command(env_, {"InCabrillo", J("読み込むCabrillo形式ファイルを指定してください"),
                             "Cabrillo Log Files(*.log)|*.log|Cabrillo Log Files(*.cbr)|*.cbr|All Files(*.*)|*.*||",
                             "log", "35"});
  GoOnBox goOn;
  BadLineTally box(text_.badLines ? *text_.badLines : goOn);
  // Works in the same order as ImportTxtLog, with the scan and the parser of the other format; a
  // change to the handling of broken ends belongs in both.
  RunReplacingImport(command, c_.doc, StoppingImportParser([&](std::string_view bytes, QsoList& out, ImportReading& reading) {
    if (const std::optional<std::string_view> whole = WholeLinesOf(bytes, ScanCabrillo(bytes), reading))
      ParseCabrillo(*whole, out, box);
    return true;
  }));
  TellCountedBadLines(command, box);
}

void LogIO::ImportOldLog() {
  FileCommand command(env_, {"InOldLog", J("読み込むPC-9801用 旧フォーマットファイルを指定してください"),
                             "Old Log Files(*.lg1,*.lg2)|*.lg1;*.lg2 ||", "lg1", "24"});
  // The parser asks for ChosenPath only when it runs, because the path is not known while the
  // command is being built. Whether it is an lg1 path decides how the bytes are read.
  RunReplacingImport(
      command, c_.doc,
      [&](std::string_view bytes, QsoList& out) {
        // A file shorter than its count says is damaged: nothing of it is taken.
        if (ParseOldLog(bytes, IsLg1Path(command.ChosenPath()), out)) return true;
        // False alone carries no reason, so the message goes out before it. The number in it is
        // the count the file itself claims, not the number of QSOs that were found.
        command.ReportDamagedFile(J(" (ファイルが途中で切れています: QSO ") + std::to_string(OldLogClaimedQsos(bytes)) +
                                  J("件分のデータがありません)"));
        return false;
      },
      OldLogImportedPath);
}

void LogIO::ImportJarlOrZlogText() {
  FileCommand command(env_, {"InZlog", J("読み込むJARL 電子ログまたはzLog TXT形式ファイルを指定してください"),
                             "Text Log Files(*.txt)|*.txt|All Files(*.*)|*.*||", "txt", "32"});
  GoOnBox goOn;
  BadLineTally box(text_.badLines ? *text_.badLines : goOn);
  JarlTextOptions options;
  options.zeroPointDupe = ReadIntSetting(c_.ini, "CurrentData", "JARLINPT0DUPE") == 1;
  // Without the link the preset year stays at the default of the options.
  if (text_.thisYear) options.presetYear = text_.thisYear();
  // Only handed over here: the question comes up, if at all, while the text is being parsed.
  // Without dialogs the function stays empty.
  if (text_.dialogs) options.askYear = [this](ZlogYearChoice preset) { return text_.dialogs->AskZlogYear(preset); };
  RunReplacingImport(command, c_.doc, [&](std::string_view bytes, QsoList& out) {
    ParseJarlOrZlogText(bytes, options, out, box);
    return true;
  });
  TellCountedBadLines(command, box);
}

void LogIO::ImportZlogAll() {
  FileCommand command(env_, {"InZlogAll", J("読み込むzLog all形式ファイルを指定してください"),
                             "zLog Files(*.all)|*.all|All Files(*.*)|*.*||", "all", "31"});
  GoOnBox goOn;
  BadLineTally box(text_.badLines ? *text_.badLines : goOn);
  RunReplacingImport(command, c_.doc, [&](std::string_view bytes, QsoList& out) {
    ZlogAllOptions options;
    // Asked inside the parser, so the dialog comes only when a file's bytes are there. It returns
    // options in every case; there is no way to cancel at this point.
    if (text_.dialogs) options = text_.dialogs->AskZlogAllOptions(options);
    // In the expression below, the call stands left of the ||, so it runs for each name. With
    // added on the left, the first new operator would keep all later ones out of the club list.
    bool added = false;
    ParseZlogAll(bytes, options, out, box,
                 [&](const std::string& name) { added = AddOperatorToClubList(c_.ini, name) || added; });
    // Refilled once after the whole parse, and only if some name was new.
    if (added && text_.refillOperators) text_.refillOperators();
    return true;
  });
  TellCountedBadLines(command, box);
}

namespace {

// The options step of the ADIF export: the stored flags in, the dialog, the flags out.
class AdifOptionsStep : public IExportOptions {
 public:
  // Both members are references: the step changes the very options that WriteAdif uses for the
  // text, so these must outlive the step.
  AdifOptionsStep(IAdifDialog& dialog, AdifOptions& options) : dialog_(dialog), options_(options) {}
  void Load(IniStore& ini) override { options_ = LoadAdifOptions(ini); }
  bool Run() override { return dialog_.Run(options_); }
  void Save(IniStore& ini) override { SaveAdifOptions(ini, options_); }

 private:
  IAdifDialog& dialog_;
  AdifOptions& options_;
};

}  // namespace

void LogIO::WriteAdif() {
  if (!adifDialog_) return;
  FileCommandSpec spec{"AdifLog", J("ADIF形式ログ出力のファイル名を入力してください"),
                       "LOG Files(*.adi)|*.adi|All Files(*.*)|*.*||", "adi", "40"};
  // Has to be set before the spec is moved into the command.
  spec.asIs = true;
  FileCommand command(env_, std::move(spec));
  AdifOptions options;
  // Puts the stored flags and the dialog's changes into options. The function below takes options
  // by reference and so sees them; a copy made here would hold the defaults.
  AdifOptionsStep step(*adifDialog_, options);
  const int contest = text_.contest ? text_.contest() : 0;
  command.RunExport(&step, [&]() -> std::optional<std::string> {
    const std::string note = AdifNonAsciiNote(c_.doc.GetQsoList(), options);
    // For information only: the text is made whatever the user answers.
    if (!note.empty()) command.Show(note, MB_OK | MB_ICONINFORMATION);
    return AdifText(c_.doc.GetQsoList(), options, contest, LoadAdifFrequencies(c_.ini));
  });
}

void LogIO::ImportAdif() {
  if (!adifImportDialog_) return;
  FileCommand command(env_, {"InAdif", J("読み込むadi形式ファイルを指定してください"),
                             "ADI Log Files(*.adi)|*.adi|All Files(*.*)|*.*||", "adi", "34"});
  GoOnBox goOn;
  BadLineTally box(text_.badLines ? *text_.badLines : goOn);
  RunReplacingImport(
      command, c_.doc,
      StoppingImportParser([&](std::string_view bytes, QsoList& out, ImportReading& reading) {
        // A file without one whole record gives nothing to choose options for.
        const AdifStreamEnd end = ScanAdifStream(bytes);
        // Returns before the dialog, so the stored choices stay untouched too, and out gets
        // nothing.
        if (end.complete == 0) return true;
        // Starts from the choices of the last import, which the dialog then shows and may change.
        AdifImportOptions o;
        o.rcvdSource = ReadIntSetting(c_.ini, "ADIFin", "Mynum");
        o.sentSource = ReadIntSetting(c_.ini, "ADIFin", "Urnum");
        o.dropLetter = ReadIntSetting(c_.ini, "ADIFin", "DelPWR");
        o.dropComment = ReadIntSetting(c_.ini, "ADIFin", "Delcom");
        // The encoding test, the sample and the parser all get this same part, so bytes from the
        // broken record on have no influence on any of them.
        const std::string_view whole = end.stopped ? bytes.substr(0, end.offset) : bytes;
        // Decided once for the whole part and passed on in o.utf8, so that the sample in the
        // dialog and the import read the text the same way.
        const bool utf8 = AdifTextIsUtf8(whole);
        if (!adifImportDialog_->Run(utf8 ? Utf8ToCp932(ReadAdifSample(whole)) : ReadAdifSample(whole), o))
          return false;
        // Reached only after the dialog was confirmed; a cancelled one has left above with the old
        // settings in place.
        WriteIntSetting(c_.ini, "ADIFin", "Mynum", o.rcvdSource);
        WriteIntSetting(c_.ini, "ADIFin", "Urnum", o.sentSource);
        WriteIntSetting(c_.ini, "ADIFin", "DelPWR", o.dropLetter);
        WriteIntSetting(c_.ini, "ADIFin", "Delcom", o.dropComment);
        // Cut after the dialog, since the text may come from there. Unlike the four choices above
        // it is not stored.
        o.fixedSent = CutCp932(o.fixedSent, 30);
        o.contest = text_.contest ? text_.contest() : 0;
        o.freqDigits = ReadIntSetting(c_.ini, "ADIFin", "WSJTX_fdigit");
        o.utf8 = utf8;
        AdifOperatorChoice op;
        op.ask = [this] { return adifImportDialog_->AskTakeOperator(); };
        bool added = false;
        // The call stands left of the || for the same reason as in ImportZlogAll: each name must
        // reach the club list.
        op.addToClubList = [&](const std::string& name) { added = AddOperatorToClubList(c_.ini, name) || added; };
        // Only the whole records before a broken one are read.
        ParseAdifFile(whole, o, op, box, out);
        if (added && text_.refillOperators) text_.refillOperators();
        // Passes on where the scan stopped, the same offset at which the parsed part ends, so the
        // report and the imported records agree.
        reading.stopped = end.stopped;
        reading.record = end.record;
        reading.offset = end.offset;
        return true;
      }),
      AdifImportedLogPath);
  TellCountedBadLines(command, box);
}

}  // namespace qbx
