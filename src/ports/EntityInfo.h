// The answer of an entity (DXCC country) lookup and the interface other components use to ask
// for it. Texts are CP932 bytes (in practice ASCII, as they come from DXCC.md).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qbx {

// EntityClass: 0 Japan (and "Unknown"), 1 an entity in Asia, 3 an entity on another
// continent; a maritime-mobile call ("/MM") gets 3. Whatever number DXCC.md holds is returned.
struct EntityInfo {
  std::string prefix;     // entity prefix ("JA", "K", "TA1"; "*TA1" unfolded), at most 15 bytes
  int entityClass = 0;
  std::string continent;  // "AS", "EU" ..., "??" for Unknown; at most 4 bytes
  std::string cqZone;     // two digits ("25"), at most 4 bytes
  std::string ituZone;    // two digits ("45"), at most 4 bytes
  std::string name;       // entity name, may contain blanks

  void Clear() { *this = EntityInfo{}; }
  bool operator==(const EntityInfo&) const = default;
};

// Writes the fixed Japan entry: JA, class 0, AS, 25, 45, Japan.
void SetEntityJapan(EntityInfo& out);

// Mode 0 removes a leading "*" (WAE-only marker); mode 1 folds the WAE-only entities into
// their DXCC entity ("*4U1V" -> "OE", "*GM/s" -> "GM", "*IG9"/"*IT9" -> "I", "*JW/b" -> "JW",
// "*TA1" -> "TA"), leaving every other prefix as it is; other modes do nothing.
void FoldWaePrefix(std::string& prefix, int mode);

// What callers outside the entity component use; tests hand in fakes.
class IEntityLookup {
 public:
  virtual ~IEntityLookup() = default;
  // Result: 0 found by an exact entry, the Japan shortcut or the cache (fold 0); 1 found
  // through a prefix pattern, the part after a "/", or "Unknown"; 2 the call ends "/MM";
  // -1 nothing matched or no DXCC.md loaded (all outputs empty, class 0).
  // fold 0 removes a leading "*" from the prefix, fold 1 folds WAE-only entities.
  virtual int LookupEntity(std::string_view call, int fold, EntityInfo& out) = 0;
  // The display form: LookupEntity with fold 0; always returns 1.
  virtual int LookupEntityInfo(std::string_view call, EntityInfo& out) = 0;
  // Changes whenever the answers may change (a new country table, other lookup options).
  // While it stays the same, the lookup answers a call and fold the same way from the call's
  // second lookup on; the first may differ (a lookup with a cache of its own answers a
  // repeat from there, with its own result code).
  virtual std::uint64_t AnswerGeneration() const { return 0; }
  // A walk over the whole log (a recount) asks for every call in it: while such a walk holds
  // the lookup, its answers are the same but not kept in a cache of the lookup's own, which
  // would otherwise end up holding every call of the log. Holds nest.
  virtual void HoldCacheFill(bool hold) { (void)hold; }
};

// Holds the lookup's cache fill for the life of the object.
class EntityCacheFillHold {
 public:
  explicit EntityCacheFillHold(IEntityLookup& lookup) : lookup_(lookup) { lookup_.HoldCacheFill(true); }
  ~EntityCacheFillHold() { lookup_.HoldCacheFill(false); }
  EntityCacheFillHold(const EntityCacheFillHold&) = delete;
  EntityCacheFillHold& operator=(const EntityCacheFillHold&) = delete;

 private:
  IEntityLookup& lookup_;
};

}  // namespace qbx
