// Runs a program on a session's typed answers and compares what it writes
// with the session's expected screen, byte for byte.
//
//   session_check PROGRAM BASE
//
// reads BASE.in as the program's standard input and expects either
// BASE.out, the whole output, or BASE.has, lines that must appear as whole
// lines in that order; BASE.status, when present, holds the exit status
// (0 otherwise).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
  for (unsigned char c : line) {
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

struct Run {
  std::string output;
  int status;  // exit status, or 128 + signal
};

Run run(const std::string& program, const std::string& input_path) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) std::exit(2);
  pid_t child = fork();
  if (child == 0) {
    int input = open(input_path.c_str(), O_RDONLY);
    if (input < 0) _exit(126);
    dup2(input, 0);
    dup2(pipe_ends[1], 1);
    close(pipe_ends[0]);
    alarm(20);  // a program that waits forever fails instead of hanging
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_ends[1]);
  Run result{"", 0};
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0 ||
         (n < 0 && errno == EINTR)) {
    if (n > 0) result.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.status =
      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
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
  Run result = run(program, base + ".in");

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
