// The per-operator voice list "opwav.txt" in the program folder: one record a line, the
// operator's key ("F05_ABC_DEF": the key number and the operator's name with every blank as
// "_"), a tab, the path of the sound file (CP932). A line is read as the key up to its first
// tab or blank and the path as the rest of the line, so a path may hold blanks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qbx {

class IMessageBox;

inline constexpr const char* kOperatorVoiceListName = "opwav.txt";
// The key numbers of F5 (CQ) to F12.
inline constexpr int kVoiceKeyCount = 8;

// "F%02d_%s" from the number and the operator's name (cut to 255 bytes, blanks as "_").
std::string MakeOperatorVoiceKey(int number, const std::string& op);

struct OperatorVoiceRecord {
  std::string key;
  std::string path;
  std::string line;  // the line as it stands, without its line end
};
// The records of the list's text (CRLF, CR CR LF or LF; a last line without one).
std::vector<OperatorVoiceRecord> ParseOperatorVoiceList(const std::string& text);

// The file of a message key (0 is looked up as 5) for the operator; nullopt when the list or
// the record is missing.
std::optional<std::string> FindOperatorVoiceFile(const std::string& programFolder, int key, const std::string& op);

// The eight files of the operator (F5 ... F12; the last record of a key wins), empty where
// there is none.
std::array<std::string, kVoiceKeyCount> LoadOperatorVoiceFiles(const std::string& programFolder, const std::string& op);

// Replaces the operator's records by one line per non-empty name (F5 ... F12, each cut to
// 259 bytes) at the end of the list; the other operators' lines stay as they are. A list
// that cannot be read is reported ("ファイルopwav.txtが開けませんでした") and then made anew.
// False when the list cannot be written.
bool RegisterOperatorVoiceFiles(const std::string& programFolder, const std::string& op,
                                const std::array<std::string, kVoiceKeyCount>& names, IMessageBox& box);

}  // namespace qbx
