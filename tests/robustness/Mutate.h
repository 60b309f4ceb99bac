// Deterministic damage for reader tests: the kinds of harm a file or a typed text meets
// (flipped bits, a cut, stray NUL / high / CR / LF bytes, a huge line, a very long field,
// lost or doubled pieces, plain garbage), each reproducible from its seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qbx::robust {

enum class Damage {
  kBitFlips,
  kTruncate,
  kInsertNul,
  kInsertHigh,
  kInsertCr,
  kInsertLf,
  kHugeLine,
  kLongField,
  kDeleteChunk,
  kDuplicateChunk,
  kOverwriteRandom,
  kRandomBytes,
  kStacked,  // two to four of the above at once
};

struct DamageKind {
  Damage damage;
  const char* name;
};

inline const std::vector<DamageKind>& AllDamage() {
  static const std::vector<DamageKind> kinds = {
      {Damage::kBitFlips, "bit flips"},         {Damage::kTruncate, "truncation"},
      {Damage::kInsertNul, "NUL bytes"},        {Damage::kInsertHigh, "bytes 0x80-0xFF"},
      {Damage::kInsertCr, "stray CR"},          {Damage::kInsertLf, "stray LF"},
      {Damage::kHugeLine, "huge line"},         {Damage::kLongField, "very long field"},
      {Damage::kDeleteChunk, "lost piece"},     {Damage::kDuplicateChunk, "doubled piece"},
      {Damage::kOverwriteRandom, "overwritten"}, {Damage::kRandomBytes, "random bytes"},
      {Damage::kStacked, "stacked damage"},
  };
  return kinds;
}

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}

  std::size_t Below(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  char Byte() { return static_cast<char>(Below(256)); }
  std::string Bytes(std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = Byte();
    return s;
  }
  // Bytes drawn from an alphabet (each byte of `alphabet` equally likely).
  std::string From(std::string_view alphabet, std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = alphabet[Below(alphabet.size())];
    return s;
  }

  std::string Apply(std::string_view input, Damage d) {
    std::string s(input);
    switch (d) {
      case Damage::kBitFlips:
        for (std::size_t k = 1 + Below(8); k > 0 && !s.empty(); --k)
          s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
        break;
      case Damage::kTruncate:
        s.resize(Below(s.size() + 1));
        break;
      case Damage::kInsertNul:
        InsertEach(s, std::string_view("\0", 1));
        break;
      case Damage::kInsertHigh:
        for (std::size_t k = 1 + Below(6); k > 0; --k)
          s.insert(Below(s.size() + 1), 1, static_cast<char>(0x80 + Below(128)));
        break;
      case Damage::kInsertCr:
        InsertEach(s, "\r");
        break;
      case Damage::kInsertLf:
        InsertEach(s, "\n");
        break;
      case Damage::kHugeLine:
        s.insert(Below(s.size() + 1), std::string(40000 + Below(40000), "AZ9/ *"[Below(6)]));
        break;
      case Damage::kLongField:
        s.insert(Below(s.size() + 1), From("ABJ019=*?%;:,.()[]{}<>~-", 200 + Below(3000)));
        break;
      case Damage::kDeleteChunk:
        if (!s.empty()) {
          const std::size_t at = Below(s.size());
          s.erase(at, 1 + Below(s.size() - at));
        }
        break;
      case Damage::kDuplicateChunk:
        if (!s.empty()) {
          const std::size_t at = Below(s.size());
          const std::string piece = s.substr(at, 1 + Below(64));
          s.insert(Below(s.size() + 1), piece);
        }
        break;
      case Damage::kOverwriteRandom:
        if (!s.empty()) {
          const std::size_t at = Below(s.size());
          const std::size_t n = std::min(s.size() - at, 1 + Below(16));
          for (std::size_t i = 0; i < n; ++i) s[at + i] = Byte();
        }
        break;
      case Damage::kRandomBytes:
        s = Bytes(Below(600));
        break;
      case Damage::kStacked:
        for (std::size_t k = 2 + Below(3); k > 0; --k)
          s = Apply(s, static_cast<Damage>(Below(static_cast<std::size_t>(Damage::kRandomBytes))));
        break;
    }
    return s;
  }

  std::mt19937& rng() { return rng_; }

 private:
  void InsertEach(std::string& s, std::string_view what) {
    for (std::size_t k = 1 + Below(6); k > 0; --k) s.insert(Below(s.size() + 1), what);
  }
  std::mt19937 rng_;
};

// Calls feed(mutant, description) for `rounds` mutants of every damage kind of every seed
// input. The description names the input, the kind and the round, so a failure can be
// replayed; the loop stops at the first failed expectation.
template <typename Feed>
bool ForEachMutant(const std::vector<std::string>& inputs, int rounds, Feed feed) {
  for (std::size_t in = 0; in < inputs.size(); ++in) {
    for (const DamageKind& kind : AllDamage()) {
      Mutator m(static_cast<std::uint32_t>(1000003u * (in + 1) + 7919u * static_cast<unsigned>(kind.damage)));
      for (int round = 0; round < rounds; ++round) {
        const std::string mutant = m.Apply(inputs[in], kind.damage);
        const std::string what = "input " + std::to_string(in) + ", " + kind.name + ", round " +
                                 std::to_string(round);
        if (!feed(mutant, what)) return false;
      }
    }
  }
  return true;
}

}  // namespace qbx::robust
