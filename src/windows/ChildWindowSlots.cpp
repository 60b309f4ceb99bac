/*
 * Holds one constant row for each child window, or family of numbered windows, and derives ini
 * keys, position prefixes and reset rectangles from it. A caller fetches the row by id or by reset
 * command and then passes it with a window number to the key functions. The numbering rules sit in
 * the row's flags, so callers need no special cases for names. The order in which windows are
 * reopened is a separate list, because it differs from the table's order.
 */
#include "windows/ChildWindowSlots.h"

#include <array>

namespace qbx {
namespace {

using Id = ChildWindowId;

// Prefixes of the windows whose own subsystem names none are chosen here after their key.
constexpr WinRect kSameAsDefault{};
constexpr WinRect kAnalysisReset{0, 0, 900, 190};

// The rows must stand in the order of ChildWindowId, because ChildWindowSlotOf uses the id as the
// index. Reset commands other than 0 must differ from each other, since the search stops at the
// first match. A row without a window key can still have a reset command, as kCwKey does with
// 33071.
constexpr ChildWindowSlot kSlots[] = {
    // id                    key                   prefix              n  num0   last   default rect           reset rect      resz  rig    empty  flag   reset
    {Id::kPointDisp,         "pointdisp",          "point",            1, false, false, {0, 0, 128, 108},      kSameAsDefault, true, false, true,  true,  33061},
    {Id::kGraph,             "graph",              "graph",            1, false, false, {0, 0, 300, 200},      kSameAsDefault, true, false, false, true,  33065},
    {Id::kMulti,             "multi",              "multi",            1, false, false, {0, 0, 300, 400},      kSameAsDefault, true, false, false, true,  0},
    {Id::kPart,              "part",               "part",             1, false, false, {8, 44, 125, 331},     kSameAsDefault, true, false, false, true,  33062},
    {Id::kTimer,             "timer",              "timer",            1, false, false, {0, 0, 152, 126},      kSameAsDefault, true, false, true,  true,  33063},
    {Id::kEndTimer,          "Endtimer",           "Endtimer",         1, false, false, {0, 0, 152, 126},      kSameAsDefault, true, false, true,  true,  33064},
    {Id::kFreqList,          "qso_window",         "qsowin",           1, false, false, {8, 44, 125, 331},     kSameAsDefault, true, true,  true,  true,  33066},
    {Id::kRigBandSel,        "RigBandSel",         "rigwin",           1, false, false, {8, 44, 200, 200},     kSameAsDefault, true, true,  false, true,  33067},
    {Id::kFkey,              "Fkey",               "Fkey",             1, false, false, {10, 10, 500, 140},    kSameAsDefault, true, false, false, true,  33069},
    {Id::kTelnet,            "Telnet",             "Telnet",          10, false, false, {44, 35, 456, 296},    kSameAsDefault, true, false, false, true,  33068},
    {Id::kSoundPlay,         "SoundPlay",          "Play",             1, false, false, {10, 10, 10, 10},      kSameAsDefault, false, false, false, true, 33070},
    // The analysis windows open 600 wide; their reset makes them 900 wide.
    {Id::kAnalysisBand,      "AnalysysBand",       "AnalysysBand",     1, false, false, {0, 0, 600, 190},      kAnalysisReset, true, false, false, true,  33072},
    {Id::kAnalysisArea,      "AnalysysArea",       "AnalysysArea",     1, false, false, {0, 0, 600, 190},      kAnalysisReset, true, false, false, true,  33083},
    {Id::kAnalysisContinent, "AnalysysContinent",  "AnalysysContinent",1, false, false, {0, 0, 600, 190},      kAnalysisReset, true, false, false, true,  33086},
    {Id::kAnalysisCross,     "AnalysysCross",      "AnalysysCross",    1, false, false, {0, 0, 600, 190},      kAnalysisReset, true, false, false, true,  33088},
    {Id::kAnalysisMulti,     "AnalysysMulti",      "AnalysysMulti",    1, false, false, {0, 0, 600, 190},      kAnalysisReset, true, false, false, true,  33090},
    {Id::kAnalysisGetMulti,  "AnalysysGetMulti",   "AnalysysGetMulti", 1, false, false, {0, 0, 600, 190},      kAnalysisReset, true, false, false, true,  33093},
    {Id::kSubDupe,           "SubDupe",            "subdupe",          1, false, false, {0, 0, 248, 135},      kSameAsDefault, true, false, false, true,  33159},
    {Id::kQsy,               "qsydisp",            "qsy",              1, false, false, {0, 0, 128, 256},      kSameAsDefault, true, false, true,  true,  33156},
    {Id::kBandMap,           "bandmapdisp",        "bandmap",         16, false, false, {0, 0, 128, 384},      kSameAsDefault, true, false, false, true,  33158},
    {Id::kSo2r,              "SO2R",               "so2r",             1, false, false, {0, 0, 395, 263},      kSameAsDefault, true, false, true,  true,  33305},
    {Id::kCwMon,             "CWmon",              "cwmon",            1, false, false, {0, 0, 500, 80},       kSameAsDefault, true, false, false, true,  33315},
    {Id::kSmeterV,           "SmeterV",            "smV",              1, false, false, {0, 0, 80, 500},       kSameAsDefault, true, false, false, true,  33339},
    {Id::kSmeterA,           "SmeterA",            "smA",              1, false, false, {0, 0, 200, 137},      kSameAsDefault, true, false, false, true,  0},
    {Id::kSubOpServer,       "SubOPserver",        "SubOPserver",      1, false, false, {10, 10, 10, 10},      kSameAsDefault, false, false, false, true, 0},
    {Id::kSubOpClient,       "SubOPclient",        "SubOPclient",      1, false, false, {10, 10, 10, 10},      kSameAsDefault, false, false, false, true, 0},
    // The [Window] keys ANTsw0-ANTsw3; the position keys antswleft0 ... antswbottom3.
    {Id::kAntSw,             "ANTsw",              "antsw",            4, true,  true,  {0, 0, 322, 80},       kSameAsDefault, true, false, true,  true,  0},
    {Id::kBandmapCall,       "BandmapCall",        "BandmapCallCopy",  1, false, false, {10, 10, 480, 50},     kSameAsDefault, true, false, false, true,  33453},
    {Id::kCwKey,             nullptr,              "cwkey",            1, false, false, {26, 76, 26, 76},      kSameAsDefault, false, false, false, false, 33071},
    {Id::kQtc,               nullptr,              "QTC",              1, false, false, {10, 10, 266, 350},    kSameAsDefault, true, false, false, true,  0},
    {Id::kSubOpCallRst,      nullptr,              "SubOPcallRST",     1, false, false, {10, 10, 490, 62},     kSameAsDefault, true, false, false, false, 0},
    {Id::kQtcSend,           nullptr,              "QTCS",             1, false, false, {10, 10, 10, 10},      kSameAsDefault, false, false, true,  false, 0},
    {Id::kQtcReceive,        nullptr,              "QTCR",             1, false, false, {10, 10, 10, 10},      kSameAsDefault, false, false, true,  false, 0},
};
// Catches a missing or surplus row but not two rows in exchanged places, so a new id needs its row
// at the same position as in the enumeration.
static_assert(std::size(kSlots) == static_cast<std::size_t>(ChildWindowId::kCount));

// The place of kEndTimer matters beyond its own window: ReopenWindows opens the frequency list
// right after it. The windows without a [Window] key are absent because nothing records that they
// were open. kCwMon comes before kSo2r here, the reverse of the table.
constexpr Id kReopenOrder[] = {
    Id::kPointDisp, Id::kGraph, Id::kMulti, Id::kPart, Id::kTimer, Id::kEndTimer, Id::kRigBandSel,
    Id::kFkey, Id::kTelnet, Id::kSoundPlay, Id::kAnalysisBand, Id::kAnalysisArea,
    Id::kAnalysisContinent, Id::kAnalysisCross, Id::kAnalysisMulti, Id::kAnalysisGetMulti,
    Id::kSubDupe, Id::kQsy, Id::kBandMap, Id::kCwMon, Id::kSo2r, Id::kSmeterV, Id::kSmeterA,
    Id::kSubOpServer, Id::kSubOpClient, Id::kAntSw, Id::kBandmapCall,
};

// Builds both the [Window] keys and the position prefixes. For the band maps, "bandmapdisp" stays
// bare for window 0 and becomes "bandmapdisp15" for window 15. With numberZero set, window 0 gets
// its digit as well. The number is not checked against the slot's count.
std::string Numbered(const char* base, const ChildWindowSlot& slot, int n) {
  // A std::string must not be built from a null pointer; the empty result tells callers that the
  // window has no key.
  if (!base) return {};
  if (n == 0 && !slot.numberZero) return base;
  return std::string(base) + std::to_string(n);
}

}  // namespace

// The span refers to the constant table itself, so it and pointers to its rows stay valid for the
// whole run.
std::span<const ChildWindowSlot> ChildWindowSlots() { return kSlots; }

const ChildWindowSlot& ChildWindowSlotOf(ChildWindowId id) {
  // There is no bounds check: the id must be a real window, not kCount.
  return kSlots[static_cast<std::size_t>(id)];
}

const ChildWindowSlot* ChildWindowSlotOfResetCommand(int command) {
  // 0 marks rows without a reset command. Without this test, 0 would match the first such row,
  // kMulti.
  if (command == 0) return nullptr;
  // One command serves a whole family: 33158 finds the kBandMap row, which stands for all sixteen
  // windows.
  for (const ChildWindowSlot& s : kSlots)
    if (s.resetCommand == command) return &s;
  return nullptr;
}

std::string ChildWindowKey(const ChildWindowSlot& slot, int n) { return Numbered(slot.windowKey, slot, n); }

std::string ChildWindowPrefix(const ChildWindowSlot& slot, int n) { return Numbered(slot.prefix, slot, n); }

WindowPositionKeys ChildWindowPositionKeys(const ChildWindowSlot& slot, int n) {
  // The number is handed over as a separate suffix so that it can follow the edge name. Switch 1
  // gets the prefix "antsw" and the suffix "1", for antswleft1; band map 5 gets the prefix
  // "bandmap5" and no suffix, for bandmap5left.
  if (slot.numberLast) return WindowPositionKeys{slot.prefix, std::to_string(n)};
  return WindowPositionKeys{Numbered(slot.prefix, slot, n), {}};
}

WinRect ChildWindowResetRect(const ChildWindowSlot& slot) {
  // An all-zero rectangle is the table's sign for "same as default", so it cannot be used as a
  // real reset place. kPointDisp therefore goes back to {0, 0, 128, 108}, while kAnalysisBand gets
  // its own {0, 0, 900, 190}.
  return slot.resetRect == WinRect{} ? slot.defaultRect : slot.resetRect;
}

std::span<const ChildWindowId> ChildWindowReopenOrder() { return kReopenOrder; }

}  // namespace qbx
