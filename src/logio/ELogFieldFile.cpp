/*
 * Saves the dialog's text boxes to a plain text file and loads them back, one value per line,
 * known only by its position. Saving goes through ELogFieldLinesOf and ELogFieldFileText to the
 * export writer; loading goes from ReadWholeFile through ParseELogFieldFile to
 * ApplyELogFieldLines. The two order lists must change together, or saved values come back in the
 * wrong boxes.
 */
#include "logio/ELogFieldFile.h"

#include <cerrno>

#include "logio/ExportText.h"
#include "platform/Cp932.h"
#include "platform/Files.h"

namespace qbx {

namespace {

// A value of 127 bytes and its line feed make 128, so the longest line written is read back whole.
// kValueMax must stay below kLineRead for that.
constexpr std::size_t kLineRead = 128;
constexpr std::size_t kValueMax = 127;

// A CR is dropped only when an LF follows; a lone CR stays in the value.
std::string TextMode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    out += bytes[i];
  }
  return out;
}

FileCommandSpec Spec(bool save) {
  FileCommandSpec spec;
  spec.fpathKey = "JARLELOG";
  spec.ext = "jel";
  if (save) {
    spec.title = J("JARL電子ログ フォーマット保存のファイル名を入力してください");
    spec.filter = "JARL elog format file(*.jel)|*.jel|All Files(*.*)|*.*||";
    spec.failNumber = "10";
  } else {
    spec.title = J("読み込むJARL電子ログ フォーマットファイルを指定してください");
    spec.filter = "JARL elog format file(*.jel)|*.jel|All Files(*.*)|*.*|||";
    spec.failNumber = "11";
  }
  return spec;
}

}  // namespace

ELogFieldLines ELogFieldLinesOf(const ELogDialogState& s) {
  return {s.contestName, s.catCode,   s.catName, s.call,        s.opCall,  s.address,  s.name,
          s.email,       s.license,   s.tel,     s.power,       s.license, s.age,      s.place,
          s.powerSupply, s.equipment, s.comments, s.sign,       s.multiOp, s.clubReg,  s.clubName};
}

void ApplyELogFieldLines(const ELogFieldLines& l, ELogDialogState& s) {
  s.contestName = l[0];
  s.catCode = l[1];
  s.catName = l[2];
  s.call = l[3];
  s.opCall = l[4];
  s.address = l[5];
  s.name = l[6];
  s.email = l[7];
  s.license = l[8];
  s.tel = l[9];
  s.power = l[10];
  s.license = l[11];  // the licence class again: it wins over line 9
  s.age = l[12];
  s.place = l[13];
  s.powerSupply = l[14];
  s.equipment = l[15];
  s.comments = l[16];
  s.sign = l[17];
  s.multiOp = l[18];
  s.clubReg = l[19];
  s.clubName = l[20];
}

std::string ELogFieldFileText(const ELogFieldLines& lines) {
  std::string out;
  for (const std::string& line : lines) out += CutCp932(line, kValueMax) + "\n";
  return out;
}

// pos moves past everything consumed, dropped bytes included. With 200 bytes and a line feed, the
// first call takes 128 and returns 127, and the second returns the other 72.
std::string ReadELogFieldLine(std::string_view bytes, std::size_t& pos) {
  std::string line;
  while (pos < bytes.size()) {
    const char c = bytes[pos++];
    if (c == '\n') return line;
    line += c;
    if (line.size() == kLineRead) {
      line.pop_back();
      return line;
    }
  }
  return line;  // the end of the file: every byte kept
}

ELogFieldLines ParseELogFieldFile(std::string_view fileBytes) {
  const std::string text = TextMode(fileBytes);
  ELogFieldLines lines;
  std::size_t pos = 0;
  // Once pos is at the end, the remaining elements become empty; text after the last element is
  // ignored.
  for (std::string& line : lines) line = ReadELogFieldLine(text, pos);
  return lines;
}

bool WriteELogFieldFile(const ELogDialogState& s, const FileCommandEnv& env) {
  FileCommand command(env, Spec(true));
  const std::optional<std::string> path = command.AskPath(true);
  if (!path) return false;
  // Cleared so that a failed write does not report an error left over from an earlier call.
  errno = 0;
  if (!WriteExportText(env.writer, *path, ELogFieldFileText(ELogFieldLinesOf(s)))) {
    command.ReportOpenFailure(errno);
    return false;
  }
  command.StoreFolderOf(*path);
  return true;
}

bool ReadELogFieldFile(ELogDialogState& s, const FileCommandEnv& env) {
  FileCommand command(env, Spec(false));
  FileDialogRequest request = command.Request(false);
  request.proposedName = "*.jel";
  const std::optional<std::string> path = env.dialog->Ask(request);
  // Cancel and a failed read leave s as it was: the boxes are replaced only after the whole file
  // is in memory.
  if (!path || path->empty()) return false;
  errno = 0;
  const std::optional<std::string> bytes = ReadWholeFile(*path);
  if (!bytes) {
    command.ReportOpenFailure(errno);
    return false;
  }
  command.StoreFolderOf(*path);
  ApplyELogFieldLines(ParseELogFieldFile(*bytes), s);
  return true;
}

}  // namespace qbx
