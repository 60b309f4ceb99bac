/*
 * Turns a request in the classic "label|pattern|" form into a Qt file dialog, runs it and returns
 * the chosen path. QtFileDialog::Ask fills the dialog from the request and leaves Qt's defaults
 * where a field is empty. Title and filter arrive in CP932: the title is cut before it is
 * converted, the filter is converted before QtFilterFromClassic splits it.
 */
#include "view/ui/MainFrameFileDialog.h"

#include <QFileDialog>

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/ui/QtConvert.h"

namespace qbx {

std::string QtFilterFromClassic(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < filter.size()) {
    std::size_t bar = filter.find('|', start);
    if (bar == std::string::npos) bar = filter.size();
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::string out;
  // Parts are read as label and pattern pairs, so "Logs|*.lg8|" gives one entry and a label
  // without a pattern after it is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty()) continue;
    // File names match without regard to letter case: each ASCII letter of a pattern
    // becomes a class of both cases ("*.log" -> "*.[lL][oO][gG]"), so "X.LOG" is offered too.
    std::string patterns;
    std::string spec = parts[i + 1];
    // "*.*" means every file; Qt's "*.*" would want a dot in the name.
    for (std::size_t at = spec.find("*.*"); at != std::string::npos; at = spec.find("*.*", at + 1)) {
      // Rewritten where "*.*" stands alone between separators: "*.*;*.md" becomes "*;*.md", while
      // "a*.*" stays as it is.
      const bool whole = (at + 3 == spec.size() || spec[at + 3] == ';' || spec[at + 3] == ',') &&
                         (at == 0 || spec[at - 1] == ';' || spec[at - 1] == ',');
      if (whole) spec.replace(at, 3, "*");
    }
    for (char c : spec) {
      if (c == ';' || c == ',') {
        patterns += ' ';
      } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
        // Setting bit 0x20 gives the lower case: 'L' (0x4C) becomes 'l' (0x6C), and subtracting
        // 0x20 leads back.
        const char lower = static_cast<char>(c | 0x20);
        patterns += std::string("[") + lower + static_cast<char>(lower - 0x20) + "]";
      } else {
        patterns += c;
      }
    }
    if (!out.empty()) out += ";;";
    out += parts[i] + " (" + patterns + ")";
  }
  return out;
}

std::string FileDialogTitle(const std::string& titleCp932) { return CutCp932(titleCp932, kFileDialogTitleMax); }

std::optional<std::string> QtFileDialog::Ask(const FileDialogRequest& request) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.title.empty()) dialog.setWindowTitle(FromCp932(FileDialogTitle(request.title)));
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
  // In CP932 the second byte of a character can be 0x7C, the code of '|'; in UTF-8 it cannot, so
  // the split is made on the converted text.
  const std::string filter = QtFilterFromClassic(Cp932ToUtf8(request.filter));
  if (!filter.empty()) dialog.setNameFilter(QString::fromStdString(filter));
  if (!request.initialFolder.empty() && IsDirectory(request.initialFolder))
    dialog.setDirectory(QString::fromStdString(request.initialFolder));
  if (!request.proposedName.empty()) dialog.selectFile(QString::fromStdString(request.proposedName));
  if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace qbx
