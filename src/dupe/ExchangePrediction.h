// The exchange a station is expected to send, derived from its entity: the KCJ code of a
// Japanese station's prefecture or city number, the Ogasawara and Minami-Torishima codes, the
// continent (contest 57) or the CQ zone (contest 221); and the CQ zone appended to a box text
// that holds only the report.
#pragma once

#include <string>
#include <string_view>

#include "app/ModeCode.h"

namespace qbx {

class IEntityLookup;
class KcjConvTable;

// 1 and the digits when the text is all digits, or all digits followed by one character from
// 'A' to 'z', which is dropped; else 0.
int DigitsWithOptionalLetter(std::string_view text, std::string& out);

// The box text (1-2 characters in a phone mode, 1-3 otherwise) gets the entity's CQ zone
// after its report; 0 when the text does not fit the gate, or in contest 123 for K and VE.
// In contest 221 a Japanese station gets no zone.
int AppendCqZone(IEntityLookup& entities, int contest, std::string_view call, std::string& box, ModeCode mode);

// The same gate and report part as AppendCqZone; a station of UA or UA9 gets its oblast from
// Russia.md, one of UR its oblast from URDX.md (program folder), any other keeps the report
// only. 1 when the gate passed.
int AppendRussianOblast(IEntityLookup& entities, const std::string& programFolder, std::string_view call,
                        std::string& box, ModeCode mode);
int AppendUkrainianOblast(IEntityLookup& entities, const std::string& programFolder, std::string_view call,
                          std::string& box, ModeCode mode);

// 1 with the derived exchange in out; kcj must be loaded for the Japanese case.
int PredictExchangeFromEntity(IEntityLookup& entities, const KcjConvTable& kcj, int contest, std::string_view call,
                              std::string_view exchange, std::string& out);

}  // namespace qbx
