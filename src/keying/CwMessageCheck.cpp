/*
 * Checks message texts byte by byte and builds the operator's report. Both line checks share
 * CheckLine and differ only in the letters allowed after '$'; CheckAllMessageLines picks one for
 * each field by its rule and puts the field's label before the fault.
 */
#include "keying/CwMessageCheck.h"

#include "platform/Cp932.h"

namespace qbx {

namespace {

constexpr std::size_t kFieldChars = 127;
constexpr std::size_t kReportBytes = 1024;

// The first fault decides the code, so one line never yields two faults.
int CheckLine(std::string_view text, std::string_view macros) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c > 0x7F) return 2;
    if (c == '$' && (i + 1 >= text.size() || macros.find(text[i + 1]) == std::string_view::npos)) return 1;
  }
  return 0;
}

// kDollarOnly uses the full set of message macros, but a code 2 is not reported for it.
enum class Rule { kMessage, kUserMacro, kDollarOnly };

struct CheckedField {
  const char* label;  // UTF-8, as the report shows it
  Rule rule;
};

// Matched to the texts by index, so the order here must stay that of CwCheckedTexts.
constexpr CheckedField kFields[18] = {
    {"CQ", Rule::kMessage},     {"Call+UR", Rule::kMessage}, {"My Call", Rule::kMessage},
    {"QSO B4", Rule::kMessage}, {"NR?", Rule::kMessage},     {"TU", Rule::kMessage},
    {"F11", Rule::kMessage},    {"F12", Rule::kMessage},     {"F13", Rule::kMessage},
    {"F14", Rule::kMessage},    {"CALL?", Rule::kMessage},   {"$a", Rule::kUserMacro},
    {"$b", Rule::kUserMacro},   {"$e", Rule::kDollarOnly},   {"F15", Rule::kMessage},
    {"F16", Rule::kMessage},    {"F17", Rule::kMessage},     {"F18", Rule::kMessage},
};

}  // namespace

// The same letters as the cases in ExpandCwMacros; a new macro has to be added in both places or
// messages using it are refused.
int CheckCwMessageLine(std::string_view text) { return CheckLine(text, "abcdefgijmoquvwy"); }

int CheckCwUserMacroLine(std::string_view text) { return CheckLine(text, "i"); }

std::string CheckAllMessageLines(const CwCheckedTexts& texts) {
  std::string report;
  for (std::size_t f = 0; f < texts.size(); ++f) {
    const std::string text = CutCp932(texts[f], kFieldChars);
    const CheckedField& field = kFields[f];
    const int code = field.rule == Rule::kUserMacro ? CheckCwUserMacroLine(text) : CheckCwMessageLine(text);
    std::string line;
    if (code == 1) line = J(field.label) + J("の行の$の次の文字が不正です\r\n");
    else if (code == 2 && field.rule != Rule::kDollarOnly) line = J(field.label) + J("の行に不正な文字が含まれています\r\n");
    // Lines go in whole or not at all, so the report is never cut inside a Japanese character. A
    // shorter line may still fit after one that was left out.
    if (report.size() + line.size() <= kReportBytes) report += line;
  }
  return report;
}

}  // namespace qbx
