// The standard output of a shell command (a tool the test runs on a file the program wrote).
#pragma once

#include <cstdio>
#include <string>

namespace qbx::test {

// Empty when the command can't be started.
inline std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

}  // namespace qbx::test
