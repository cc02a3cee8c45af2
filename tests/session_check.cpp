// Runs a program on a session's typed answers and compares what it writes
// with the session's expected screen, byte for byte.
//
//   session_check PROGRAM BASE
//
// reads BASE.in as the program's standard input and expects either
// BASE.out, the whole output, or BASE.has, lines that must appear as whole
// lines in that order; BASE.status, when present, holds the exit status
// (0 otherwise).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/run_program.h"

namespace {

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream stream(text);
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}

// A line with its invisible bytes shown, as cat -A would.
std::string visible(const std::string& line) {
  std::string shown;
  for (const char byte : line) {
    const auto c = static_cast<unsigned char>(byte);
    if (c == '\a') {
      shown += "^G";
    } else if (c == '\t') {
      shown += "^I";
    } else if (c < 0x20) {
      shown += '^';
      shown += static_cast<char>(c + 0x40);
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown + "$";
}

bool compare_whole(const std::string& actual, const std::string& expected) {
  if (actual == expected) return true;
  std::vector<std::string> got = split_lines(actual);
  std::vector<std::string> want = split_lines(expected);
  std::size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  std::cout << "output differs at line " << i + 1 << "\n";
  std::cout << "  expected: "
            << (i < want.size() ? visible(want[i]) : "(end of output)") << "\n";
  std::cout << "  actual:   "
            << (i < got.size() ? visible(got[i]) : "(end of output)") << "\n";
  if (i == got.size() && i == want.size()) {
    std::cout << "  (the lines agree; the last line end differs)\n";
  }
  return false;
}

bool compare_lines_in_order(const std::string& actual,
                            const std::string& expected) {
  std::vector<std::string> got = split_lines(actual);
  std::size_t from = 0;
  for (const std::string& wanted : split_lines(expected)) {
    std::size_t at = from;
    while (at < got.size() && got[at] != wanted) ++at;
    if (at == got.size()) {
      std::cout << "expected line not found (in order): " << visible(wanted)
                << "\n";
      std::cout << "output:\n";
      for (const std::string& line : got)
        std::cout << "  " << visible(line) << "\n";
      return false;
    }
    from = at + 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: session_check PROGRAM BASE\n";
    return 2;
  }
  const std::string program = argv[1];
  const std::string base = argv[2];
  ProgramRun result = run_program({program}, base + ".in");

  bool ok = true;
  if (std::optional<std::string> whole = read_file(base + ".out")) {
    ok = compare_whole(result.output, *whole);
  } else if (std::optional<std::string> lines = read_file(base + ".has")) {
    ok = compare_lines_in_order(result.output, *lines);
  } else {
    std::cout << "no " << base << ".out or .has to compare with\n";
    return 2;
  }
  int expected_status = 0;
  if (std::optional<std::string> status = read_file(base + ".status")) {
    expected_status = std::atoi(status->c_str());
  }
  if (result.status != expected_status) {
    std::cout << "exit status " << result.status << ", expected "
              << expected_status << "\n";
    ok = false;
  }
  return ok ? 0 : 1;
}
