// Runs a program's --batch as a real process on inputs too large to hold
// and on outputs that cannot take the table, and checks how each run ends:
//
//   batch_stress PROGRAM [--rows N] [--huge MB]
//
// PROGRAM must be girder1. The input is written to the program's standard
// input while its output is read, and is made as it goes, never held:
//   rows       N lines (a hundred repeated: 99 good and one that is not a
//              number): N + 1 lines out, N / 100 messages, status 1;
//   field      a field of MB megabytes: the line fails as not a number, the
//              next is computed;
//   quote      a quoted field of MB megabytes that the input ends inside:
//              that last line fails as such;
//   wide       a line of MB megabytes of commas: it fails for its number
//              of fields, which it counts;
//   both       the rows, with the errors on the same pipe as the table
//              (2>&1): every line is a whole row or a whole message;
//   pipe       a reader that goes away after the first block of the table,
//              with SIGPIPE at its default (the program ends by it) and
//              ignored (status 1); nothing on standard error either way;
//   full       the table to /dev/full: status 1 and "cannot write the
//              output: No space left on device";
//   self       --batch=FILE with the table appended to FILE, which it would
//              read on and on: refused at once (status 2), FILE as it was
//              (a file size limit of 64 MB ends a run that loops).
// Where a large input is read, the program's peak memory (VmHWM, counted
// from its exec on) may not grow by more than a few megabytes between an
// early point of it and its end: the batch streams.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "process.h"

namespace {

constexpr std::size_t megabyte = 1 << 20;
constexpr long allowed_growth_kb = 4096;

// The input as pieces that may repeat, so that none is held whole.
struct Piece {
  std::string bytes;
  std::size_t repeat = 1;
};

struct Run {
  std::vector<Piece> input;
  std::size_t watch_from = 0;  // input offsets where VmHWM is read
  std::size_t watch_to = 0;
  bool to_dev_full = false;
  bool close_output_early = false;
  bool ignore_sigpipe = false;
  bool errors_to_output = false;  // standard error on the output's pipe
};

struct Outcome {
  int status = -1;  // the exit status, or -1 when ended by a signal
  int signal = 0;
  std::size_t lines = 0;  // of standard output
  std::string last_line;  // the start of the last whole one
  // Lines of standard output that are neither a message nor a row with the
  // header's fields (counted as commas outside quotes: the runs that count
  // them quote no field).
  std::size_t cut_lines = 0;
  std::size_t message_lines = 0;
  std::string errors;  // the start of standard error
  std::size_t error_lines = 0;
  long peak_from_kb = 0;
  long peak_to_kb = 0;
};

Outcome run(const std::string& program, const Run& given) {
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
      pipe2(err, O_CLOEXEC) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGPIPE, given.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    dup2(in[0], 0);
    if (given.to_dev_full) {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, 1);
    } else {
      dup2(out[1], 1);
    }
    dup2(given.errors_to_output ? out[1] : err[1], 2);
    execl(program.c_str(), program.c_str(), "--batch", nullptr);
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  set_nonblocking(in[1]);
  set_nonblocking(out[0]);
  set_nonblocking(err[0]);

  Outcome outcome;
  std::string line;  // the start of the line being read
  std::size_t commas = 0, header_commas = 0;
  std::size_t piece = 0, repeat = 0, offset = 0, written = 0;
  int to_child = in[1], from_child = out[0], errors = err[0];
  char buffer[1 << 16];
  while (from_child >= 0 || errors >= 0) {
    pollfd fds[3] = {
        {to_child, POLLOUT, 0}, {from_child, POLLIN, 0}, {errors, POLLIN, 0}};
    if (poll(fds, 3, 60000) <= 0) break;  // a minute with nothing: stuck
    if (to_child >= 0 && (fds[0].revents & (POLLOUT | POLLERR))) {
      if (piece == given.input.size()) {
        close(to_child);
        to_child = -1;
      } else {
        const std::string& bytes = given.input[piece].bytes;
        const ssize_t n =
            write(to_child, bytes.data() + offset, bytes.size() - offset);
        if (n < 0 && errno != EAGAIN) {
          close(to_child);  // the program has stopped reading
          to_child = -1;
        } else if (n > 0) {
          for (std::size_t at : {given.watch_from, given.watch_to}) {
            if (at > written && at <= written + static_cast<std::size_t>(n)) {
              (at == given.watch_from ? outcome.peak_from_kb
                                      : outcome.peak_to_kb) =
                  peak_memory_kb(child);
            }
          }
          written += static_cast<std::size_t>(n);
          offset += static_cast<std::size_t>(n);
          if (offset == bytes.size()) {
            offset = 0;
            if (++repeat == given.input[piece].repeat) {
              repeat = 0;
              ++piece;
            }
          }
        }
      }
    }
    if (from_child >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
      const ssize_t n = read(from_child, buffer, sizeof buffer);
      if (n <= 0 || given.close_output_early) {
        close(from_child);
        from_child = -1;
      } else {
        for (ssize_t i = 0; i < n; ++i) {
          if (buffer[i] == '\n') {
            if (outcome.lines++ == 0) header_commas = commas;
            if (line.starts_with("girder")) {
              ++outcome.message_lines;
            } else if (commas != header_commas) {
              ++outcome.cut_lines;
            }
            commas = 0;
            outcome.last_line = std::exchange(line, "");
          } else {
            commas += buffer[i] == ',';
            if (line.size() < 200) line += buffer[i];
          }
        }
      }
    }
    if (errors >= 0 && (fds[2].revents & (POLLIN | POLLHUP))) {
      const ssize_t n = read(errors, buffer, sizeof buffer);
      if (n <= 0) {
        close(errors);
        errors = -1;
      } else {
        for (ssize_t i = 0; i < n; ++i) {
          if (buffer[i] == '\n') ++outcome.error_lines;
        }
        if (outcome.errors.size() < 4096) {
          outcome.errors.append(buffer, static_cast<std::size_t>(n));
        }
      }
    }
  }
  if (to_child >= 0) close(to_child);
  if (from_child >= 0) close(from_child);
  if (errors >= 0) close(errors);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

int failures = 0;

void check(bool condition, const std::string& scenario,
           const std::string& what) {
  if (condition) return;
  std::printf("FAIL: %s: %s\n", scenario.c_str(), what.c_str());
  ++failures;
}

void check_memory(const Outcome& o, const std::string& scenario) {
  if (o.peak_from_kb <= 0 || o.peak_to_kb <= 0) {
    std::printf("note: %s: peak memory could not be read\n", scenario.c_str());
    return;
  }
  std::printf("%s: peak memory %ld KB early, %ld KB at the end\n",
              scenario.c_str(), o.peak_from_kb, o.peak_to_kb);
  check(o.peak_to_kb - o.peak_from_kb <= allowed_growth_kb, scenario,
        "peak memory grew from " + std::to_string(o.peak_from_kb) + " KB to " +
            std::to_string(o.peak_to_kb) + " KB");
}

// Runs `program --batch=FILE >> FILE` on a table of `lines` good lines;
// the status (-1 for a signal), standard error, and FILE's size after.
struct SelfOutcome {
  int status = -1;
  std::string path;  // FILE, removed by then
  std::string errors;
  std::size_t size_before = 0;
  std::size_t size_after = 0;
};

SelfOutcome run_on_itself(const std::string& program,
                          const std::string& table) {
  std::string place =
      (std::filesystem::temp_directory_path() / "batch-XXXXXX").string();
  if (mkdtemp(place.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  const std::string path = place + "/self.csv";
  std::FILE* file = std::fopen(path.c_str(), "w");
  std::fwrite(table.data(), 1, table.size(), file);
  std::fclose(file);
  int err[2];
  if (pipe2(err, O_CLOEXEC) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  const pid_t child = fork();
  if (child == 0) {
    const int appended = open(path.c_str(), O_WRONLY | O_APPEND);
    const rlimit size{64 * megabyte, 64 * megabyte};
    if (appended < 0 || setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(126);
    dup2(appended, 1);
    dup2(err[1], 2);
    const std::string batch = "--batch=" + path;
    execl(program.c_str(), program.c_str(), batch.c_str(), nullptr);
    _exit(127);
  }
  close(err[1]);
  SelfOutcome outcome;
  outcome.path = path;
  outcome.size_before = table.size();
  char buffer[4096];
  ssize_t n;
  while ((n = read(err[0], buffer, sizeof buffer)) > 0) {
    if (outcome.errors.size() < 4096) {
      outcome.errors.append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  struct stat after;
  if (stat(path.c_str(), &after) == 0) {
    outcome.size_after = static_cast<std::size_t>(after.st_size);
  }
  unlink(path.c_str());
  rmdir(place.c_str());
  return outcome;
}

const std::string header = "L,w,X,E,I\n";
const std::string good = "20,2,5,29000000,1000\n";

std::string hundred_lines() {
  std::string lines;
  for (int i = 0; i < 99; ++i) lines += good;
  return lines + "20,2,five,29000000,1000\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: batch_stress PROGRAM [--rows N] [--huge MB]\n");
    return 2;
  }
  const std::string program = argv[1];
  std::size_t rows = 10000000;
  std::size_t huge_mb = 100;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::string_view(argv[i]) == "--rows") rows = std::stoul(argv[i + 1]);
    if (std::string_view(argv[i]) == "--huge")
      huge_mb = std::stoul(argv[i + 1]);
  }
  signal(SIGPIPE, SIG_IGN);  // the driver's own writes to a finished program
  const std::size_t blocks = rows / 100;
  const std::size_t block_size = hundred_lines().size();

  {
    Run r{{{header}, {hundred_lines(), blocks}}};
    r.watch_from = header.size() + block_size * (blocks / 10 + 1);
    r.watch_to = header.size() + block_size * blocks;
    const Outcome o = run(program, r);
    const std::string name = "rows (" + std::to_string(blocks * 100) + ")";
    check(o.status == 1, name, "status " + std::to_string(o.status));
    check(o.lines == blocks * 100 + 1, name,
          std::to_string(o.lines) + " lines out");
    check(o.error_lines == blocks, name,
          std::to_string(o.error_lines) + " messages");
    check(o.errors.starts_with("girder1: line 101: input X: 'five' is not a "
                               "number\n"),
          name, o.errors.substr(0, 200));
    check_memory(o, name);
  }
  const std::string field(megabyte, '1');
  {
    Run r{{{header}, {field, huge_mb}, {",2,5,29000000,1000\n" + good}}};
    r.watch_from = header.size() + megabyte;
    r.watch_to = header.size() + megabyte * huge_mb;
    const Outcome o = run(program, r);
    const std::string name = "field (" + std::to_string(huge_mb) + " MB)";
    check(o.status == 1 && o.lines == 3, name,
          "status " + std::to_string(o.status) + ", " +
              std::to_string(o.lines) + " lines out");
    check(o.errors == "girder1: line 2: input L: '" + std::string(40, '1') +
                          "...' is not a number\n",
          name, o.errors.substr(0, 200));
    check(o.last_line.starts_with("20,2,5,29000000,1000,100,"), name,
          "the line after it: " + o.last_line);
    check_memory(o, name);
  }
  {
    Run r{{{header + good + "20,\""}, {field, huge_mb}}};
    r.watch_from = header.size() + good.size() + megabyte;
    r.watch_to = header.size() + good.size() + megabyte * huge_mb;
    const Outcome o = run(program, r);
    const std::string name = "quote (" + std::to_string(huge_mb) + " MB)";
    check(o.status == 1 && o.lines == 3, name,
          "status " + std::to_string(o.status) + ", " +
              std::to_string(o.lines) + " lines out");
    check(o.errors == "girder1: line 3: the input ends inside a quoted field\n",
          name, o.errors.substr(0, 200));
    check_memory(o, name);
  }
  {
    const std::string commas(megabyte, ',');
    Run r{{{header + "1"}, {commas, huge_mb}, {"\n" + good}}};
    r.watch_from = header.size() + megabyte;
    r.watch_to = header.size() + megabyte * huge_mb;
    const Outcome o = run(program, r);
    const std::string name = "wide (" + std::to_string(huge_mb) + " MB)";
    check(o.status == 1 && o.lines == 3, name,
          "status " + std::to_string(o.status) + ", " +
              std::to_string(o.lines) + " lines out");
    check(o.errors == "girder1: line 2: the line has " +
                          std::to_string(megabyte * huge_mb + 1) +
                          " fields, the header 5\n",
          name, o.errors.substr(0, 200));
    check_memory(o, name);
  }
  {
    Run r{{{header}, {hundred_lines(), 1000}}};
    r.errors_to_output = true;
    const Outcome o = run(program, r);
    check(o.status == 1 && o.lines == 100000 + 1 + 1000 &&
              o.message_lines == 1000 && o.cut_lines == 0,
          "both",
          "status " + std::to_string(o.status) + ", " +
              std::to_string(o.lines) + " lines, " +
              std::to_string(o.message_lines) + " messages, " +
              std::to_string(o.cut_lines) + " cut lines");
  }
  for (bool ignored : {false, true}) {
    Run r{{{header}, {good, 1000000}}};
    r.close_output_early = true;
    r.ignore_sigpipe = ignored;
    const Outcome o = run(program, r);
    const std::string name =
        std::string("pipe (SIGPIPE ") + (ignored ? "ignored)" : "default)");
    if (ignored) {
      check(o.status == 1, name, "status " + std::to_string(o.status));
    } else {
      check(o.signal == SIGPIPE, name,
            "status " + std::to_string(o.status) + ", signal " +
                std::to_string(o.signal));
    }
    check(o.errors.empty(), name, "standard error: " + o.errors);
  }
  {
    Run r{{{header}, {good, 100000}}};
    r.to_dev_full = true;
    const Outcome o = run(program, r);
    check(
        o.status == 1 && o.errors ==
                             "girder1: cannot write the output: No space left "
                             "on device\n",
        "full", "status " + std::to_string(o.status) + ", " + o.errors);
  }
  {
    std::string table = header;
    for (int i = 0; i < 3000; ++i) table += good;
    const SelfOutcome o = run_on_itself(program, table);
    check(o.status == 2 &&
              o.errors == "girder1: cannot read " + o.path +
                              ": it is the file that the table is written "
                              "to\n" &&
              o.size_after == o.size_before,
          "self",
          "status " + std::to_string(o.status) + ", " +
              std::to_string(o.size_after) + " bytes after " +
              std::to_string(o.size_before) + ", " + o.errors);
  }
  if (failures == 0) std::printf("batch_stress: every run ended as it must\n");
  return failures == 0 ? 0 : 1;
}
