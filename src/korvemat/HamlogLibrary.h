// What korvemat needs of Hamlog's database library: load it, ask its version, open a database,
// read record n, close it, and the eight values of the record last read. The dump is written
// against this interface; the production form binds the library file with dlopen
// (DlHamlogLibrary), tests use an in-process fake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qbx::korvemat {

// The library's version of 5.03, the oldest the dump accepts.
inline constexpr std::uint32_t kOldestHamlogVersion = 0x50300;
// HamlogOpen's result for a database that cannot be opened.
inline constexpr int kHamlogOpenFailed = 40;
// The block the library keeps its open database and the record last read in.
inline constexpr std::size_t kHamlogRecordBufferSize = 7854;

// One record as the library leaves it; CP932 texts as stored.
struct HamlogRecord {
  std::string call;
  std::string code;
  std::string gridLocator;
  std::string qslMarks;
  std::string frequency;
  std::string mode;
  std::string name;
  std::string qth;
};

class IHamlogLibrary {
 public:
  virtual ~IHamlogLibrary() = default;
  // Loads the library with all four of its functions; false when the file cannot be loaded or
  // lacks one of them (nothing stays loaded then).
  virtual bool Load() = 0;
  virtual std::uint32_t Version() = 0;
  // HamlogOpen's result (kHamlogOpenFailed: not opened).
  virtual int Open(const std::string& databasePath) = 0;
  // THW_read's result: 0 while n (from 1) is a record of the database.
  virtual int Read(int n) = 0;
  // The values of the record the last Read left.
  virtual HamlogRecord Record() const = 0;
  virtual void Close() = 0;
  virtual void Unload() = 0;
};

// The eight values out of a record buffer. Texts at offsets 0 (call), 37 (code), 44 (grid
// locator) and 51 (QSL marks) are kept in the block itself; the frequency, mode, name and QTH
// are reached through the 4-byte slots at 825, 829, 833 and 837.
//
// The slots: Hamlog's own 32-bit library stores a pointer there. A library built for this
// platform cannot fit a pointer in four bytes, so a library loadable here stores in each slot
// the offset (32 bits, the machine's byte order) from the start of the block to a
// NUL-terminated text kept inside the block. Every text is read only up to the end of its
// room in the block (a missing NUL cuts it there); an offset outside the block gives an empty
// text.
HamlogRecord RecordFromBuffer(const unsigned char* buffer, std::size_t size);

}  // namespace qbx::korvemat
