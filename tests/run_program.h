// Runs a program as a child process for the test drivers: its standard
// input from a file (or none), its standard output gathered (and its
// standard error, on request), and its exit status; a program that waits
// forever is ended after 20 seconds.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct ProgramRun {
  std::string output;
  int status;          // exit status, or 128 + signal
  std::string errors;  // standard error, when it was kept
};

// `command` is the program's path and its arguments; `input_path` empty
// leaves the child no standard input. With `keep_errors`, standard error
// goes to `errors` instead of the driver's own.
inline ProgramRun run_program(const std::vector<std::string>& command,
                              const std::string& input_path = "",
                              bool keep_errors = false) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) std::exit(2);
  std::FILE* errors = keep_errors ? std::tmpfile() : nullptr;
  if (keep_errors && errors == nullptr) std::exit(2);
  pid_t child = fork();
  if (child == 0) {
    const int input =
        open(input_path.empty() ? "/dev/null" : input_path.c_str(), O_RDONLY);
    if (input < 0) _exit(126);
    dup2(input, 0);
    dup2(pipe_ends[1], 1);
    if (errors != nullptr) dup2(fileno(errors), 2);
    close(pipe_ends[0]);
    std::vector<char*> argv;
    for (const std::string& word : command) {
      argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    alarm(20);  // a program that waits forever fails instead of hanging
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipe_ends[1]);
  ProgramRun result{"", 0, ""};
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
  if (errors != nullptr) {
    std::rewind(errors);
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, errors)) > 0) {
      result.errors.append(buffer, got);
    }
    std::fclose(errors);
  }
  return result;
}
