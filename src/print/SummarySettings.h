// Reading and writing the summary sheet's keys where the catalogue's plain helpers do not
// fit: a text whose form default differs from the electronic log's, and the 64-bit figures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

class IniStore;

// A text key as the catalogue reads it when the settings file holds it; the summary form's own
// default (empty) when it does not.
std::string SummaryFormText(const IniStore& ini, std::string_view section, std::string_view key);
// An integer key read as a 64-bit value (the catalogue's default when missing, 0 when it is
// not a number).
std::int64_t ReadSummaryInt(const IniStore& ini, std::string_view section, std::string_view key);
// A 64-bit value under the row's own spelling.
void WriteSummaryInt(IniStore& ini, std::string_view section, std::string_view key, std::int64_t value);

}  // namespace qbx
