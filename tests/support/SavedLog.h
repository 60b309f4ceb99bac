// Log files (.lg8) on disk for tests: written for the program to open, and their QSOs read back
// after the program saved.
#pragma once

#include <optional>
#include <string>

#include "app/LogFile.h"
#include "platform/Files.h"

namespace qbx {

// Writes the QSOs with the header as a log file; false when it can't be built or written.
inline bool WriteLogFile(const std::string& path, const QsoList& qsos, const LogHeader& header = {}) {
  const std::optional<std::string> bytes = BuildLogFile(qsos, header, '8');
  return bytes && WriteFileAtomic(path, *bytes);
}

// The QSOs of a log file's bytes; nullopt when they are not a whole log.
inline std::optional<QsoList> QsosOfLogBytes(const std::string& bytes) {
  ParsedLog parsed;
  if (ParseLogFile(bytes, '8', parsed) != LogParseResult::kOk) return std::nullopt;
  return parsed.qsos;
}

// nullopt when the file is missing or can't be read as a whole log.
inline std::optional<QsoList> SavedQsos(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return QsosOfLogBytes(*bytes);
}

// -1 when the file is missing or not a whole log.
inline int QsosIn(const std::string& path) {
  const auto qsos = SavedQsos(path);
  return qsos ? static_cast<int>(qsos->size()) : -1;
}

}  // namespace qbx
