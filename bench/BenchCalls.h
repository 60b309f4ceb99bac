// Random Japanese calls for the benchmarks' big logs (a fixed seed gives the same log each run).
#pragma once

#include <random>
#include <string>

namespace qbx::bench {

// "JA1ABC"-like calls; one in ten gets "/1", and with qrpForm one more in ten gets "/QRP".
inline std::string RandomCall(std::mt19937& rng, bool qrpForm) {
  static const char* prefixes[] = {"JA", "JH", "JR", "JE", "JF", "JG", "JI", "JK", "JL", "JM", "JN", "JO", "JP"};
  std::uniform_int_distribution<int> pick(0, 12), digit(0, 9), letter(0, 25), form(0, 9);
  std::string call = prefixes[pick(rng)];
  call += static_cast<char>('0' + digit(rng));
  for (int i = 0; i < 3; ++i) call += static_cast<char>('A' + letter(rng));
  const int f = form(rng);
  if (f == 0) call += "/1";
  if (f == 1 && qrpForm) call += "/QRP";
  return call;
}

}  // namespace qbx::bench
