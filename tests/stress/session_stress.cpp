// Runs a beam program as a real process against generated hostile sessions
// and checks how every run ends, without knowing the program's questions:
//
//   session_stress PROGRAM [--sessions N] [--huge N] [--seed S]
//                  [--time-limit SECONDS] [--huge-time-limit SECONDS]
//                  [--only K] [--print K]
//   session_stress --stream-errors PROGRAM
//   session_stress --command-line PROGRAM
//
// The sessions mix good numbers with random lines, NUL bytes, invalid
// UTF-8, carriage returns, lines of 1 MB and (--huge of them) of 100 MB,
// and input cut short after every line and inside lines. A run must end
// within the time limit and not by a signal. It ended at the restart
// question exactly when its output ends with the restart prompt (answered
// with something other than "s") or with that prompt and one line end
// (input ended there); it must then exit 0 with nothing on standard error.
// Otherwise input ended before the run could finish: it must exit 1, with
// the open prompt's line ended and the one "input ended" message on
// standard error. The output must be text: printable ASCII, line ends, the
// bell and whole UTF-8 characters, so nothing typed is ever echoed. While
// a 100 MB line is read, the program's peak memory (VmHWM, counted from
// its exec on, so the driver's own pages are not in it) must not grow by
// more than a few megabytes between the line's first 64 KB and its end.
//
// --only K runs session K alone; --print K writes its input to standard
// output, to replay it by hand. With --stream-errors the program's output
// goes to /dev/full, to a closed descriptor, and to a pipe that is closed
// after the first line, with SIGPIPE at its default and ignored; and its
// input is a directory, which cannot be read. With --command-line it runs
// the one-shot face on the program's example inputs, with pictures and
// output that cannot be written and --along at and past its limit (the
// cases are listed at command_line below).
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "process.h"

namespace {

constexpr std::string_view restart_prompt = "                   Press S or Q ";
constexpr std::size_t megabyte = 1 << 20;

// ---------------------------------------------------------------------------
// Sessions: what is typed, as pieces that may repeat (a 100 MB line is one
// block written many times, never held in memory).

struct Piece {
  std::string bytes;
  std::size_t repeat = 1;
  std::size_t size() const { return bytes.size() * repeat; }
};

struct Session {
  std::string kind;
  std::vector<Piece> pieces;
  bool huge = false;
  // Where the program's peak memory is read: the input offsets just after
  // the first block of a long line and at the line's end (0: not read).
  std::size_t watch_from = 0, watch_to = 0;

  void add(std::string bytes, std::size_t repeat = 1) {
    if (!bytes.empty() && repeat != 0)
      pieces.push_back({std::move(bytes), repeat});
  }
  std::size_t size() const {
    std::size_t total = 0;
    for (const Piece& piece : pieces) total += piece.size();
    return total;
  }
  // The same input ended after its first `count` bytes.
  Session cut(std::size_t count) const {
    Session part{kind, {}, huge, 0, 0};
    for (const Piece& piece : pieces) {
      if (count == 0) break;
      if (piece.size() <= count) {
        part.pieces.push_back(piece);
        count -= piece.size();
        continue;
      }
      std::size_t whole = count / piece.bytes.size();
      part.add(piece.bytes, whole);
      part.add(piece.bytes.substr(0, count % piece.bytes.size()));
      count = 0;
    }
    return part;
  }
};

std::string visible(std::string_view bytes, std::size_t limit = 60) {
  std::string shown;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == limit) {
      shown += "...(" + std::to_string(bytes.size()) + " bytes)";
      break;
    }
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\\') {
      shown += "\\\\";
    } else if (c < 0x20 || c >= 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      shown += code;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

std::string describe(const Session& session) {
  std::string text =
      session.kind + ", " + std::to_string(session.size()) + " bytes: \"";
  for (const Piece& piece : session.pieces) {
    if (piece.repeat == 1) {
      text += visible(piece.bytes);
    } else {
      text += "<" + std::to_string(piece.repeat) + " x \"" +
              visible(piece.bytes, 8) + "\">";
    }
  }
  return text + "\"";
}

// ---------------------------------------------------------------------------
// The generator. mt19937_64 is the same sequence everywhere; the draws use
// plain remainders so that a seed gives the same sessions on any library.

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  std::size_t below(std::size_t n) {
    return static_cast<std::size_t>(random_() % n);
  }
  bool chance(std::size_t percent) { return below(100) < percent; }

  // A number any question takes, in one of the forms typed in practice.
  std::string good_number() {
    std::string n;
    switch (below(10)) {
      case 0:
        n = std::to_string(1 + below(100));
        break;
      case 1:
        n = std::to_string(1 + below(60)) + "." + std::to_string(below(100));
        break;
      case 2:
        n = "29000000";
        break;
      case 3:
        n = "29e6";
        break;
      case 4:
        n = std::to_string(1 + below(9)) + "E" + std::to_string(below(4));
        break;
      case 5:
        n = "." + std::to_string(1 + below(9));
        break;
      case 6:
        n = std::to_string(below(30)) + ".";
        break;
      case 7:
        n = (chance(50) ? "+" : "-") + std::to_string(below(20));
        break;
      case 8:
        n = chance(50) ? "0" : "-0";
        break;
      default:
        n = std::to_string(100 + below(5000));
        break;
    }
    if (chance(15))
      n = std::string(" \t", 1 + below(2)) + n + std::string(" \t ", below(4));
    return n;
  }

  // A line that no question takes as a number (some are restart answers).
  std::string odd_line() {
    static const std::string_view pool[] = {
        "",
        " ",
        "\t",
        "\r",
        "abc",
        "yes",
        "1,5",
        "5 ft",
        "1/2",
        "nan",
        "inf",
        "-inf",
        "0x10",
        "1e39",
        "-1e39",
        "1e-50",
        "-",
        "+",
        ".",
        "e5",
        "1e",
        "5..",
        "1.2.3",
        "5 6",
        "s",
        " s",
        "s\r",
        "S",
        "q",
        "Q",
        "s s",
        "ss",
        "\x1b[2J",
        "\a",
        "\b\b\b",
        "%s%n%x",
        "\\",
        "'",
        "\"",
        "\xe2\x94\x82",
        "\xd9\xa3",
        "\xff",
        "\xfe\xff",
        "\xc3",
        "\xc3(",
        "\xe2\x94",
        "\xed\xa0\x80",
        "\xc0\xaf",
        "\xf8\x88\x80\x80\x80",
        "5\xff",
        "\x7f",
        std::string_view("\0", 1),
        std::string_view("5\0", 2),
        std::string_view("\0 5", 3),
        std::string_view("s\0", 2),
    };
    return std::string(pool[below(std::size(pool))]);
  }

  std::string random_bytes(std::size_t length) {
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) {
      char c = static_cast<char>(below(256));
      bytes += c == '\n' ? '\0' : c;
    }
    return bytes;
  }

  // A line of more than the characters an answer keeps, up to 4 KB.
  std::string long_line() {
    switch (below(5)) {
      case 0:
        return std::string(257, '1');
      case 1:
        return std::string(255, '0') + "7";  // still a number: 7
      case 2:
        return std::string(300, ' ') + good_number() + std::string(300, ' ');
      case 3:
        return std::string(4096, '9');
      default:
        return random_bytes(4096);
    }
  }

  // One line of `size` bytes of one of the hostile kinds.
  void add_big_line(Session& session, std::size_t size, std::size_t kind) {
    const std::size_t block = 64 * 1024;
    std::size_t blocks = size / block;
    session.watch_from = session.size() + block;
    session.watch_to = session.size() + blocks * block;
    switch (kind % 6) {
      case 0:
        session.add(std::string(block, '7'), blocks);
        break;
      case 1:  // blanks, then a number: taken as that number
        session.add(std::string(block, ' '), blocks);
        session.add(good_number());
        break;
      case 2:
        session.add(random_bytes(block), blocks);
        break;
      case 3:
        session.add(std::string(block, '\0'), blocks);
        break;
      case 4:
        session.add(std::string(block, '\r'), blocks);
        break;
      default:
        session.add(std::string(block, '\xff'), blocks);
        break;
    }
  }

  // A line for a random session, without its line end.
  void add_random_line(Session& session) {
    std::size_t roll = below(100);
    if (roll < 45) {
      session.add(good_number());
    } else if (roll < 75) {
      session.add(odd_line());
    } else if (roll < 93) {
      session.add(random_bytes(1 + below(40)));
    } else {
      session.add(long_line());
    }
  }

 private:
  std::mt19937_64 random_;
};

void end_line(Session& session, bool crlf) {
  session.add(crlf ? "\r\n" : "\n");
}

// Every prefix of a session of short lines: after each whole line, and
// inside each line that has more than one byte.
void add_prefixes(std::vector<Session>& sessions, const std::string& kind,
                  const std::vector<std::string>& lines) {
  Session whole{kind, {}, false};
  std::vector<std::size_t> line_ends{0};
  for (const std::string& line : lines) {
    whole.add(line);
    line_ends.push_back(whole.size());
  }
  for (std::size_t k = 0; k < line_ends.size(); ++k) {
    Session prefix = whole.cut(line_ends[k]);
    prefix.kind = kind + ", first " + std::to_string(k) + " lines";
    sessions.push_back(prefix);
    if (k + 1 < line_ends.size() && line_ends[k + 1] - line_ends[k] > 2) {
      Session inside = whole.cut((line_ends[k] + line_ends[k + 1]) / 2);
      inside.kind = kind + ", cut inside line " + std::to_string(k + 1);
      sessions.push_back(inside);
    }
  }
}

std::vector<Session> make_sessions(std::uint64_t seed, std::size_t count,
                                   std::size_t huge) {
  Generator g(seed);
  std::vector<Session> sessions;

  // Prefix sweeps over about half of the sessions, in turn: good answers
  // only; answers, restarts and refused lines with CR LF line ends; the
  // same with plain line ends.
  std::size_t sweep_budget = count / 2;
  for (int base = 0; sessions.size() < sweep_budget; ++base) {
    std::vector<std::string> lines;
    bool crlf = base % 3 == 1;
    std::string end = crlf ? "\r\n" : "\n";
    std::size_t length = std::min<std::size_t>(
        24, std::max<std::size_t>(1, (sweep_budget - sessions.size()) / 2));
    lines.push_back(end);
    while (lines.size() < length) {
      std::size_t roll = g.below(100);
      if (base % 3 == 0 || roll < 60) {
        lines.push_back(g.good_number() + end);
      } else if (roll < 75) {
        lines.push_back("s" + end);
      } else {
        lines.push_back(g.odd_line() + end);
      }
    }
    lines.push_back((g.chance(50) ? "q" : "s") + end);
    std::string kind = base % 3 == 0 ? "good answers"
                       : crlf        ? "CR LF answers, restarts and refusals"
                                     : "answers, restarts and refusals";
    add_prefixes(sessions, kind + " (sweep " + std::to_string(base) + ")",
                 lines);
  }
  sessions.resize(std::min(sessions.size(), sweep_budget));

  // Random sessions; the first few hold a line of 1 MB.
  for (std::size_t i = 0; sessions.size() + huge < count; ++i) {
    Session session{"random", {}, false};
    bool crlf = g.chance(20);
    std::size_t lines = 1 + g.below(60);
    std::size_t big_at = i < 6 ? g.below(lines) : lines;
    for (std::size_t line = 0; line < lines; ++line) {
      if (line == big_at) {
        g.add_big_line(session, megabyte, i);
        session.kind = "random with a 1 MB line";
      } else {
        g.add_random_line(session);
      }
      if (line + 1 < lines || g.chance(80)) end_line(session, crlf);
    }
    if (g.chance(20)) {
      session = session.cut(g.below(session.size() + 1));
      session.kind += ", cut at a random byte";
    }
    sessions.push_back(session);
  }

  // Lines of 100 MB, typed at the first question after the title pause.
  for (std::size_t i = 0; i < huge; ++i) {
    Session session{"100 MB line", {}, true};
    session.add("\n");
    g.add_big_line(session, 100 * megabyte, i);
    session.add("\n");
    for (int line = 0; line < 30; ++line) session.add(g.good_number() + "\n");
    session.add("q\n");
    sessions.push_back(session);
  }
  return sessions;
}

// ---------------------------------------------------------------------------
// Running a program as a process.

enum class Output {
  captured,
  dev_full,
  closed,
  closed_after_first_line,
  closed_pipe  // a pipe whose reader is gone before the program starts
};

struct RunOptions {
  std::vector<std::string> arguments;  // after the program's name
  Output output = Output::captured;
  bool unreadable_input = false;
  bool ignore_sigpipe = false;
  double time_limit = 10.0;
  std::size_t address_space = 0;  // the limit of its memory (0: none)
  std::size_t file_size = 0;      // the limit of a file it writes (0: none)
  bool keep_output = false;       // all of it, not only its tail
  double signal_after = -1;       // seconds after the start, to send
  int signal = SIGTERM;           // this signal (-1: none)
};

struct Outcome {
  bool timed_out = false;
  bool signalled = false;
  int code = 0;        // exit status, or the signal
  std::string tail;    // the last bytes written to standard output
  std::string output;  // all of them, when they are kept
  std::size_t output_size = 0;
  std::size_t output_lines = 0;
  std::string bad_byte;   // where the output stopped being text
  std::string errors;     // standard error (its first 64 KB)
  long peak_from_kb = 0;  // VmHWM early in the watched line
  long peak_to_kb = 0;    // VmHWM at its end
  double seconds = 0;
};

double now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Checks that output is text, as it arrives in pieces.
class TextCheck {
 public:
  void feed(const char* bytes, std::size_t size, std::size_t offset) {
    for (std::size_t i = 0; i < size && fault_.empty(); ++i) {
      unsigned char c = static_cast<unsigned char>(bytes[i]);
      if (pending_ > 0) {
        if ((c & 0xc0) != 0x80) note(c, offset + i);
        --pending_;
      } else if (c >= 0xc2 && c <= 0xdf) {
        pending_ = 1;
      } else if (c >= 0xe0 && c <= 0xef) {
        pending_ = 2;
      } else if (c >= 0xf0 && c <= 0xf4) {
        pending_ = 3;
      } else if (!(c == '\n' || c == '\a' || (c >= 0x20 && c < 0x7f))) {
        note(c, offset + i);
      }
    }
  }
  std::string fault() const {
    if (fault_.empty() && pending_ > 0)
      return "a cut UTF-8 character at the end";
    return fault_;
  }

 private:
  void note(unsigned char c, std::size_t at) {
    char text[64];
    std::snprintf(text, sizeof text, "byte 0x%02x at offset %zu", c, at);
    fault_ = text;
  }
  int pending_ = 0;
  std::string fault_;
};

Outcome run(const std::string& program, const Session& session,
            const RunOptions& options) {
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
      pipe2(err, O_CLOEXEC) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  if (options.output == Output::closed_pipe) close(out[0]);
  double start = now();
  pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(2);
  }
  if (child == 0) {
    dup2(in[0], 0);
    if (options.unreadable_input) {
      int directory = open("/", O_RDONLY);
      if (directory < 0) _exit(125);
      dup2(directory, 0);
    }
    dup2(err[1], 2);
    switch (options.output) {
      case Output::captured:
      case Output::closed_after_first_line:
      case Output::closed_pipe:
        dup2(out[1], 1);
        break;
      case Output::dev_full: {
        int full = open("/dev/full", O_WRONLY);
        if (full < 0) _exit(125);
        dup2(full, 1);
        break;
      }
      case Output::closed:
        close(1);
        break;
    }
    signal(SIGPIPE, options.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    if (options.address_space != 0) {
      const rlimit limit{options.address_space, options.address_space};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
    }
    if (options.file_size != 0) {
      const rlimit limit{options.file_size, options.file_size};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
    }
    signal(SIGXFSZ, SIG_DFL);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : options.arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  set_nonblocking(in[1]);
  set_nonblocking(out[0]);
  set_nonblocking(err[0]);

  Outcome outcome;
  TextCheck text;
  int input = in[1], output = out[0], errors = err[0];
  if (options.output == Output::closed_pipe) {
    output = -1;  // closed before the fork
  } else if (options.output != Output::captured &&
             options.output != Output::closed_after_first_line) {
    close(output);
    output = -1;
  }
  // With the pipe closed after the first line, nothing is typed before.
  bool typing = options.output != Output::closed_after_first_line;
  bool signalled = false;  // the signal of options.signal_after, sent
  std::size_t piece = 0, repeat = 0, offset = 0;
  std::vector<char> buffer(64 * 1024);
  std::size_t buffered = 0, sent = 0, typed = 0;
  char incoming[64 * 1024];
  const double deadline = start + options.time_limit;

  while (output >= 0 || errors >= 0) {
    if (input >= 0 && typing && sent == buffered) {
      buffered = sent = 0;
      while (buffered < buffer.size() && piece < session.pieces.size()) {
        const Piece& p = session.pieces[piece];
        std::size_t take =
            std::min(p.bytes.size() - offset, buffer.size() - buffered);
        std::memcpy(buffer.data() + buffered, p.bytes.data() + offset, take);
        buffered += take;
        offset += take;
        if (offset == p.bytes.size()) {
          offset = 0;
          if (++repeat == p.repeat) {
            repeat = 0;
            ++piece;
          }
        }
      }
      if (buffered == 0) {
        close(input);  // input ends here
        input = -1;
      }
    }
    pollfd fds[3];
    nfds_t count = 0;
    if (input >= 0 && typing) fds[count++] = {input, POLLOUT, 0};
    if (output >= 0) fds[count++] = {output, POLLIN, 0};
    if (errors >= 0) fds[count++] = {errors, POLLIN, 0};
    double left = deadline - now();
    if (left <= 0) {
      outcome.timed_out = true;
      break;
    }
    if (options.signal_after >= 0 && !signalled) {
      const double until = start + options.signal_after - now();
      if (until <= 0) {
        kill(child, options.signal);
        signalled = true;
      } else {
        left = std::min(left, until);
      }
    }
    // Waiting for the signal's moment, to the millisecond below it: the
    // loop comes round to send it on time.
    const bool waiting = options.signal_after >= 0 && !signalled;
    int ready =
        poll(fds, count, static_cast<int>(left * 1000) + (waiting ? 0 : 1));
    if (ready < 0 && errno != EINTR) {
      std::perror("poll");
      std::exit(2);
    }
    for (nfds_t i = 0; i < count && ready > 0; ++i) {
      if (fds[i].revents == 0) continue;
      int fd = fds[i].fd;
      if (fd == input) {
        ssize_t n = write(input, buffer.data() + sent, buffered - sent);
        if (n > 0) {
          sent += static_cast<std::size_t>(n);
          typed += static_cast<std::size_t>(n);
          if (session.watch_to != 0) {
            if (outcome.peak_from_kb == 0 && typed >= session.watch_from) {
              outcome.peak_from_kb = peak_memory_kb(child);
            }
            if (outcome.peak_to_kb == 0 && typed >= session.watch_to) {
              outcome.peak_to_kb = peak_memory_kb(child);
            }
          }
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
          close(input);  // the program stopped reading (EPIPE)
          input = -1;
        }
        continue;
      }
      ssize_t n = read(fd, incoming, sizeof incoming);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      if (n <= 0) {
        close(fd);
        (fd == output ? output : errors) = -1;
        continue;
      }
      std::size_t got = static_cast<std::size_t>(n);
      if (fd == errors) {
        if (outcome.errors.size() < 65536) outcome.errors.append(incoming, got);
        continue;
      }
      text.feed(incoming, got, outcome.output_size);
      outcome.output_size += got;
      if (options.keep_output) outcome.output.append(incoming, got);
      outcome.output_lines +=
          static_cast<std::size_t>(std::count(incoming, incoming + got, '\n'));
      outcome.tail.append(incoming, got);
      if (outcome.tail.size() > 256)
        outcome.tail.erase(0, outcome.tail.size() - 256);
      if (options.output == Output::closed_after_first_line &&
          std::memchr(incoming, '\n', got) != nullptr) {
        close(output);  // as `| head -1` does
        output = -1;
        typing = true;
      }
    }
  }
  if (input >= 0) close(input);
  if (output >= 0) close(output);
  if (errors >= 0) close(errors);

  int status = 0;
  if (outcome.timed_out) kill(child, SIGKILL);
  for (;;) {
    pid_t done = waitpid(child, &status, outcome.timed_out ? 0 : WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) {
      std::perror("waitpid");
      std::exit(2);
    }
    if (now() > deadline) {
      outcome.timed_out = true;
      kill(child, SIGKILL);
    } else {
      usleep(200);
    }
  }
  outcome.seconds = now() - start;
  outcome.signalled = WIFSIGNALED(status);
  outcome.code = outcome.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
  outcome.bad_byte = text.fault();
  return outcome;
}

std::string base_name(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() &&
         text.substr(text.size() - end.size()) == end;
}

// What is wrong with how a session's run ended, or nothing.
std::string judge(const std::string& name, const Outcome& o, double limit) {
  if (o.timed_out) return "did not end within " + std::to_string(limit) + " s";
  if (o.signalled)
    return "ended by signal " + std::to_string(o.code) + " (" +
           strsignal(o.code) + ")";
  if (!o.bad_byte.empty()) return "output is not text: " + o.bad_byte;
  std::string input_ended =
      name + ": input ended before the run was complete\n";
  bool at_restart = ends_with(o.tail, restart_prompt) ||
                    ends_with(o.tail, std::string(restart_prompt) + "\n");
  if (at_restart) {
    if (o.code != 0)
      return "ended at the restart question with status " +
             std::to_string(o.code);
    if (!o.errors.empty())
      return "ended at the restart question with a message";
    return "";
  }
  if (o.code != 1)
    return "ended before the restart question with status " +
           std::to_string(o.code);
  if (o.errors != input_ended)
    return "ended before the restart question without the input-ended message";
  if (!ends_with(o.tail, "\n")) return "left the open prompt's line unended";
  return "";
}

void show_failure(std::size_t index, const Session& session, const Outcome& o,
                  const std::string& fault) {
  std::printf("session %zu FAILED: %s\n", index, fault.c_str());
  std::printf("  input: %s\n", describe(session).c_str());
  std::printf("  status %d%s, %zu bytes of output, ending \"%s\"\n", o.code,
              o.signalled ? " (signal)" : "", o.output_size,
              visible(o.tail, 256).c_str());
  if (!o.errors.empty())
    std::printf("  standard error:\n%s\n", o.errors.c_str());
}

int stream_errors(const std::string& program) {
  const std::string name = base_name(program);
  Session answers{"answers", {}, false};
  answers.add("\n");
  for (int i = 0; i < 40; ++i) answers.add("7\n");
  answers.add("q\n");
  const Session nothing{"no input", {}, false};

  struct Case {
    const char* what;
    Output output;
    bool unreadable_input;
    bool ignore_sigpipe;
    const Session* input;
    bool by_sigpipe;
    int code;
    std::string errors;
  };
  const std::string cannot = name + ": cannot write the output: ";
  const Case cases[] = {
      {"output to /dev/full", Output::dev_full, false, false, &answers, false,
       1, cannot + std::strerror(ENOSPC) + "\n"},
      {"output to /dev/full, no input", Output::dev_full, false, false,
       &nothing, false, 1, cannot + std::strerror(ENOSPC) + "\n"},
      {"output closed", Output::closed, false, false, &answers, false, 1,
       cannot + std::strerror(EBADF) + "\n"},
      {"pipe closed after the first line", Output::closed_after_first_line,
       false, false, &answers, true, SIGPIPE, ""},
      {"pipe closed after the first line, SIGPIPE ignored",
       Output::closed_after_first_line, false, true, &answers, false, 1, ""},
      {"input a directory", Output::captured, true, false, &nothing, false, 1,
       name + ": cannot read the input: " + std::strerror(EISDIR) + "\n"},
  };
  int failures = 0;
  for (const Case& c : cases) {
    if (c.output == Output::dev_full && access("/dev/full", W_OK) != 0) {
      std::printf("%s: skipped, this system has no /dev/full\n", c.what);
      continue;
    }
    RunOptions options;
    options.output = c.output;
    options.unreadable_input = c.unreadable_input;
    options.ignore_sigpipe = c.ignore_sigpipe;
    Outcome o = run(program, *c.input, options);
    bool ok = !o.timed_out && o.signalled == c.by_sigpipe && o.code == c.code &&
              o.errors == c.errors;
    std::printf("%s: %s %d, standard error \"%s\": %s\n", c.what,
                o.timed_out   ? "timed out,"
                : o.signalled ? "signal"
                              : "status",
                o.code, visible(o.errors, 200).c_str(), ok ? "ok" : "FAILED");
    if (!ok) {
      std::printf("  expected %s %d, standard error \"%s\"\n",
                  c.by_sigpipe ? "signal" : "status", c.code,
                  visible(c.errors, 200).c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

std::uint64_t name_hash(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : name)
    h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// The inputs of the program's own example, from the last line of its
// --help ("  girderN L=20 w=2 ..."), so that its beam has a solution.
std::vector<std::string> example_inputs(const std::string& program) {
  RunOptions options;
  options.arguments = {"--help"};
  options.time_limit = 60;
  // The tail holds the last 256 bytes of the help, the example among them.
  const Outcome help = run(program, Session{"no input", {}, false}, options);
  const std::string mark = "Example:\n  ";
  const std::size_t at = help.tail.rfind(mark);
  if (help.code != 0 || at == std::string::npos) {
    std::printf("%s --help shows no example\n", program.c_str());
    std::exit(2);
  }
  std::vector<std::string> words;
  std::string word;
  for (char c : help.tail.substr(at + mark.size())) {
    if (c == ' ' || c == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  words.erase(words.begin());  // the program's name
  return words;
}

bool is_file(const std::string& path, std::size_t* size = nullptr) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  if (size != nullptr) *size = static_cast<std::size_t>(status.st_size);
  return true;
}

// The names in a directory, but "." and "..".
std::vector<std::string> entries(const std::string& directory) {
  std::vector<std::string> names;
  if (DIR* listing = opendir(directory.c_str())) {
    while (const dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(listing);
  }
  return names;
}

// The one-shot face with the program's example inputs: --svg to a
// directory, under a regular file, under a missing directory, to
// /dev/full, to a new file and to standard output's own file; --along refused
// at 0 and past its limit, and at the limit; the results, the table at the
// limit and the JSON to a pipe closed before the run or after the first line
// (SIGPIPE at its default: the program dies by it, silently; ignored: status 1,
// silently) and to /dev/full. A failure writes nothing to standard output and
// says why; a picture is written whole or not at all.
int command_line(const std::string& program) {
  const std::string name = base_name(program);
  const std::vector<std::string> inputs = example_inputs(program);
  std::string place =
      (std::filesystem::temp_directory_path() / "oneshot-XXXXXX").string();
  if (mkdtemp(place.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  // What the runs may write to: an empty directory, and a regular file.
  const std::string directory = place + "/directory";
  const std::string file = place + "/file";
  const std::string picture = directory + "/picture.svg";
  if (mkdir(directory.c_str(), 0755) != 0 ||
      close(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644)) != 0) {
    std::perror(place.c_str());
    return 2;
  }
  // Written through as the device it is; anything else there is not ours.
  struct stat full_status;
  const bool have_full = stat("/dev/full", &full_status) == 0 &&
                         S_ISCHR(full_status.st_mode) &&
                         access("/dev/full", W_OK) == 0;

  // Nothing is left in the directory, and the file stays empty.
  const auto untouched = [&]() -> std::string {
    std::size_t size = 1;
    if (!entries(directory).empty()) return "left something in " + directory;
    if (!is_file(file, &size) || size != 0) return "changed " + file;
    return "";
  };
  const auto whole_picture = [&]() -> std::string {
    std::string svg;
    if (std::FILE* in = std::fopen(picture.c_str(), "r")) {
      char buffer[4096];
      std::size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        svg.append(buffer, n);
      std::fclose(in);
    }
    if (!svg.starts_with("<?xml") || !ends_with(svg, "</svg>\n"))
      return "the picture is not a whole SVG document";
    if (entries(directory).size() != 1)
      return "left more than the picture in " + directory;
    unlink(picture.c_str());
    return "";
  };

  struct Case {
    std::string what;
    std::vector<std::string> options = {};
    Output output = Output::captured;
    bool ignore_sigpipe = false;
    bool by_signal = false;
    int code = 0;
    std::string errors = {};  // exactly, on standard error
    std::size_t lines = 0;    // the least lines of output; 0: none at all
    std::function<std::string()> after = nullptr;
    std::size_t file_size = 0;  // the limit of the files it writes
  };
  const std::string along =
      "--along takes a whole number of steps from 1 to 100000, not '";
  const std::string cannot = name + ": cannot write ";
  const std::string full = std::strerror(ENOSPC);
  const std::string svg = "--svg=";
  std::vector<Case> cases = {
      {.what = "--svg to a directory",
       .options = {svg + directory},
       .code = 1,
       .errors = cannot + directory + ": " + std::strerror(EISDIR) + "\n",
       .after = untouched},
      {.what = "--svg under a regular file",
       .options = {svg + file + "/picture.svg"},
       .code = 1,
       .errors =
           cannot + file + "/picture.svg: " + std::strerror(ENOTDIR) + "\n",
       .after = untouched},
      {.what = "--svg under a missing directory",
       .options = {svg + directory + "/missing/picture.svg"},
       .code = 1,
       .errors = cannot + directory +
                 "/missing/picture.svg: " + std::strerror(ENOENT) + "\n",
       .after = untouched},
      {.what = "--svg to a new file",
       .options = {svg + picture},
       .lines = 10,
       .after = whole_picture},
      // The results' own pipe: the picture and the results would mix.
      {.what = "--svg to standard output's file",
       .options = {"--svg=/dev/stdout"},
       .code = 2,
       .errors = name + ": --svg=/dev/stdout is the standard output, where the "
                        "results go; --svg=- writes the picture there alone\n",
       .after = untouched},
      {.what = "--along=0",
       .options = {"--along=0"},
       .code = 2,
       .errors = name + ": " + along + "0'\n"},
      {.what = "--along past its limit",
       .options = {"--along=100001"},
       .code = 2,
       .errors = name + ": " + along + "100001'\n"},
      {.what = "--along with a huge count",
       .options = {"--along=99999999999999999999"},
       .code = 2,
       .errors = name + ": " + along + "99999999999999999999'\n"},
      {.what = "--along at its limit",
       .options = {"--along=100000"},
       .lines = 100002},
  };
  // A FIFO that no process reads would keep the open waiting for ever.
  const std::string fifo = place + "/fifo";
  if (mkfifo(fifo.c_str(), 0600) != 0) {
    std::perror(fifo.c_str());
    return 2;
  }
  cases.push_back(
      {.what = "--svg to a FIFO that no process reads",
       .options = {svg + fifo},
       .code = 1,
       .errors = cannot + fifo + ": it is a FIFO that no process is reading\n",
       .after = untouched});
  // A file size limit kills the program in the middle of the picture's
  // write: its temporary file goes first.
  cases.push_back({.what = "--svg past a file size limit",
                   .options = {svg + picture},
                   .by_signal = true,
                   .code = SIGXFSZ,
                   .after = untouched,
                   .file_size = 4096});
  if (have_full) {
    cases.push_back({.what = "--svg to /dev/full",
                     .options = {"--svg=/dev/full"},
                     .code = 1,
                     .errors = cannot + "/dev/full: " + full + "\n",
                     .after = untouched});
  }
  // The outputs to a pipe and to /dev/full, of each size of output.
  for (const auto& [what, options] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"results", {}},
           {"--along=100000", {"--along=100000"}},
           {"JSON", {"--format=json"}}}) {
    cases.push_back({.what = what + " to a closed pipe",
                     .options = options,
                     .output = Output::closed_pipe,
                     .by_signal = true,
                     .code = SIGPIPE});
    cases.push_back({.what = what + " to a closed pipe, SIGPIPE ignored",
                     .options = options,
                     .output = Output::closed_pipe,
                     .ignore_sigpipe = true,
                     .code = 1});
    if (have_full) {
      cases.push_back(
          {.what = what + " to /dev/full",
           .options = options,
           .output = Output::dev_full,
           .code = 1,
           .errors = name + ": cannot write the output: " + full + "\n"});
    }
  }
  // Closed after its first line, the table fills the pipe first.
  for (bool ignore : {false, true}) {
    cases.push_back(
        {.what = std::string("--along=100000 to a pipe closed after the first "
                             "line") +
                 (ignore ? ", SIGPIPE ignored" : ""),
         .options = {"--along=100000"},
         .output = Output::closed_after_first_line,
         .ignore_sigpipe = ignore,
         .by_signal = !ignore,
         .code = ignore ? 1 : SIGPIPE,
         .lines = 1});
  }

  int failures = 0;
  for (const Case& c : cases) {
    RunOptions options;
    options.arguments = inputs;
    options.arguments.insert(options.arguments.end(), c.options.begin(),
                             c.options.end());
    options.output = c.output;
    options.ignore_sigpipe = c.ignore_sigpipe;
    options.file_size = c.file_size;
    options.time_limit = 120;  // the table of 100000 steps, sanitized
    const Outcome o = run(program, Session{"no input", {}, false}, options);
    std::string fault;
    if (o.timed_out) {
      fault = "did not end in time";
    } else if (o.signalled != c.by_signal || o.code != c.code) {
      fault = std::string("expected ") + (c.by_signal ? "signal " : "status ") +
              std::to_string(c.code);
    } else if (o.errors != c.errors) {
      fault = "expected standard error \"" + visible(c.errors, 200) + "\"";
    } else if (c.lines == 0 ? o.output_size != 0 : o.output_lines < c.lines) {
      fault = c.lines == 0
                  ? "wrote to standard output"
                  : "wrote fewer than " + std::to_string(c.lines) + " lines";
    } else if (!o.bad_byte.empty()) {
      fault = "output is not text: " + o.bad_byte;
    } else if (c.after) {
      fault = c.after();
    }
    std::printf("%s: %s %d, %zu lines, standard error \"%s\": %s\n",
                c.what.c_str(), o.signalled ? "signal" : "status", o.code,
                o.output_lines, visible(o.errors, 200).c_str(),
                fault.empty() ? "ok" : ("FAILED: " + fault).c_str());
    if (!fault.empty()) ++failures;
  }
  // SIGTERM at any moment of a run that writes a picture: no temporary
  // file is ever left, and the picture is whole or absent.
  {
    RunOptions options;
    options.arguments = inputs;
    options.arguments.push_back(svg + picture);
    const double start = now();
    run(program, Session{"no input", {}, false}, options);
    const double duration = now() - start;
    std::mt19937_64 random(name_hash(name));
    std::size_t whole = 0, none = 0;
    std::string fault;
    for (int i = 0; i < 100 && fault.empty(); ++i) {
      options.signal_after =
          duration * 1.2 * static_cast<double>(random() % 1000) / 1000.0;
      const Outcome o = run(program, Session{"no input", {}, false}, options);
      const std::vector<std::string> left = entries(directory);
      if (o.timed_out || (o.signalled && o.code != SIGTERM) ||
          (!o.signalled && o.code != 0)) {
        fault = "ended with " +
                std::string(o.signalled ? "signal " : "status ") +
                std::to_string(o.code);
      } else if (left.empty()) {
        ++none;
      } else if (whole_picture().empty()) {
        ++whole;
      } else {
        fault = "left " + left[0];
      }
    }
    std::printf(
        "SIGTERM at random while writing a picture: %zu whole, %zu "
        "none: %s\n",
        whole, none, fault.empty() ? "ok" : ("FAILED: " + fault).c_str());
    if (!fault.empty()) ++failures;
  }
  if (!have_full) std::printf("skipped /dev/full: this system has none\n");
  // Only what this run made: the empty file, the directories.
  if (is_file(file)) unlink(file.c_str());
  if (is_file(picture)) unlink(picture.c_str());
  unlink(fifo.c_str());
  rmdir(directory.c_str());
  rmdir(place.c_str());
  return failures == 0 ? 0 : 1;
}

// Each face of the program under a limit of its address space, from the
// least in which it starts (in which --version runs) up to enough for the
// whole run, in steps of 32 KB. At each limit the run must end as it does
// without one (a batch that gets fewer threads among them), or with status
// 1, "NAME: out of memory" after the messages it had written, and on
// standard output a beginning of what the whole run writes (a picture
// whole or absent); never by a signal, as an abort is. A program built
// with a sanitizer, whose shadow memory no limit allows, is not run.
int out_of_memory(const std::string& program) {
  const std::string name = base_name(program);
  std::string place =
      (std::filesystem::temp_directory_path() / "oom-XXXXXX").string();
  if (mkdtemp(place.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::string picture = place + "/picture.svg";
  struct Face {
    std::string what;
    std::vector<std::string> arguments;
    Session input{"no input", {}, false};
  };
  std::vector<Face> faces;
  if (name == "girder") {
    faces = {{"the list", {"--list"}},
             {"a search", {"find", "cantilever", "point"}}};
  } else {
    const std::vector<std::string> inputs = example_inputs(program);
    const auto with = [&](std::vector<std::string> options) {
      options.insert(options.begin(), inputs.begin(), inputs.end());
      return options;
    };
    Session batch{"a batch", {}, false};
    std::string header, line;
    for (const std::string& input : inputs) {
      const std::size_t equals = input.find('=');
      header += (header.empty() ? "" : ",") + input.substr(0, equals);
      line += (line.empty() ? "" : ",") + input.substr(equals + 1);
    }
    batch.add(header + "\n");
    batch.add(line + "\n", 3000);
    Session dialogue{"the dialogue", {}, false};
    dialogue.add("\n");
    dialogue.add("7\n", 40);
    faces = {
        {"text and diagrams", with({"--diagram"})},
        {"JSON", with({"--format=json"})},
        {"along the beam", with({"--along=5000"})},
        // Its document is built whole, and the JSON library takes a
        // stack as long as the table to destroy it, more than the
        // reserves hold: the program ends where that fails.
        {"along the beam as JSON", with({"--along=2000", "--format=json"})},
        {"the picture", with({"--svg=" + picture})},
        {"a batch of 3000 lines on 4 threads", {"--batch", "--jobs=4"}, batch},
        {"the dialogue", {}, dialogue}};
  }
  const std::string message = name + ": out of memory\n";
  const std::size_t step = 32 * 1024;
  int failures = 0;
  // The least limit in which --version runs, found by halving.
  const auto starts_in = [&](std::size_t limit) {
    RunOptions options;
    options.arguments = {"--version"};
    options.address_space = limit;
    const Outcome o = run(program, Session{"no input", {}, false}, options);
    return !o.signalled && o.code == 0;
  };
  std::size_t too_little = 0, least = std::size_t{1} << 30;
  if (!starts_in(least)) {
    std::printf(
        "skipped: %s does not run in 1 GB of address space (is it "
        "built with a sanitizer?)\n",
        name.c_str());
    rmdir(place.c_str());
    return 0;
  }
  while (least - too_little > step) {
    const std::size_t middle = (too_little + least) / 2 / step * step;
    (starts_in(middle) ? least : too_little) = middle;
  }
  std::printf("%s starts in %zu KB of address space\n", name.c_str(),
              least / 1024);
  for (const Face& face : faces) {
    RunOptions options;
    options.arguments = face.arguments;
    options.keep_output = true;
    options.time_limit = 60;
    const Outcome whole = run(program, face.input, options);
    unlink(picture.c_str());
    std::size_t runs = 0, ran_out = 0, limit = least;
    std::string fault;
    for (; fault.empty() && limit < (std::size_t{1} << 30); limit += step) {
      options.address_space = limit;
      const Outcome o = run(program, face.input, options);
      std::vector<std::string> left = entries(place);
      std::string svg;
      if (std::FILE* in = std::fopen(picture.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
          svg.append(buffer, n);
        std::fclose(in);
      }
      for (const std::string& entry : left)
        unlink((place + "/" + entry).c_str());
      ++runs;
      const bool same = !o.signalled && o.code == whole.code &&
                        o.output == whole.output && o.errors == whole.errors;
      if (o.timed_out) {
        fault = "did not end in time";
      } else if (o.signalled) {
        fault = std::string("ended by signal ") + strsignal(o.code);
      } else if (!left.empty() &&
                 (left.size() != 1 || left[0] != "picture.svg" ||
                  !svg.starts_with("<?xml") || !ends_with(svg, "</svg>\n"))) {
        fault = "left " + left[0] + " beside or instead of a whole picture";
      } else if (same) {
        break;
      } else if (o.code != 1 || !ends_with(o.errors, message) ||
                 !whole.errors.starts_with(
                     o.errors.substr(0, o.errors.size() - message.size()))) {
        fault = "status " + std::to_string(o.code) + ", standard error \"" +
                visible(o.errors, 200) + "\"";
      } else if (!whole.output.starts_with(o.output)) {
        fault = "wrote what the whole run does not";
      } else {
        ++ran_out;
      }
    }
    std::printf(
        "%s: %zu limits, %zu ran out of memory, the whole run "
        "from %zu KB: %s\n",
        face.what.c_str(), runs, ran_out, limit / 1024,
        fault.empty() ? "ok"
                      : ("FAILED: " + fault + " at " +
                         std::to_string(limit / 1024) + " KB")
                            .c_str());
    if (!fault.empty()) ++failures;
  }
  rmdir(place.c_str());
  return failures == 0 ? 0 : 1;
}

[[noreturn]] void usage() {
  std::fprintf(
      stderr,
      "usage: session_stress PROGRAM [--sessions N] [--huge N] [--seed S]\n"
      "                      [--time-limit SECONDS] [--huge-time-limit SECONDS]\n"
      "                      [--only K] [--print K]\n"
      "       session_stress --stream-errors PROGRAM\n"
      "       session_stress --command-line PROGRAM\n"
      "       session_stress --out-of-memory PROGRAM\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);  // a program that stops reading is no fault here
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--stream-errors")
    return stream_errors(args[1]);
  if (args.size() == 2 && args[0] == "--command-line")
    return command_line(args[1]);
  if (args.size() == 2 && args[0] == "--out-of-memory")
    return out_of_memory(args[1]);
  if (args.empty() || args[0].starts_with("--")) usage();

  const std::string program = args[0];
  std::size_t count = 300, huge = 1;
  std::uint64_t seed = 9;
  double time_limit = 10, huge_time_limit = 120;
  long only = -1, print = -1;
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) usage();
    const char* value = args[i + 1].c_str();
    if (args[i] == "--sessions")
      count = std::strtoull(value, nullptr, 10);
    else if (args[i] == "--huge")
      huge = std::strtoull(value, nullptr, 10);
    else if (args[i] == "--seed")
      seed = std::strtoull(value, nullptr, 10);
    else if (args[i] == "--time-limit")
      time_limit = std::strtod(value, nullptr);
    else if (args[i] == "--huge-time-limit")
      huge_time_limit = std::strtod(value, nullptr);
    else if (args[i] == "--only")
      only = std::strtol(value, nullptr, 10);
    else if (args[i] == "--print")
      print = std::strtol(value, nullptr, 10);
    else
      usage();
  }
  const std::string name = base_name(program);
  std::vector<Session> sessions =
      make_sessions(seed ^ name_hash(name), count, huge);
  if (print >= 0) {
    if (static_cast<std::size_t>(print) >= sessions.size()) usage();
    for (const Piece& piece :
         sessions[static_cast<std::size_t>(print)].pieces) {
      for (std::size_t r = 0; r < piece.repeat; ++r) {
        std::fwrite(piece.bytes.data(), 1, piece.bytes.size(), stdout);
      }
    }
    return 0;
  }

  std::size_t runs = 0, failures = 0, at_restart = 0;
  long peak_from_kb = 0, peak_to_kb = 0, growth_kb = 0;
  const long allowed_growth_kb = 4 * 1024;
  double slowest = 0, slowest_huge = 0, started = now();
  std::vector<std::size_t> huge_indices;
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    if (only >= 0 && i != static_cast<std::size_t>(only)) continue;
    const Session& session = sessions[i];
    RunOptions options;
    options.time_limit = session.huge ? huge_time_limit : time_limit;
    Outcome o = run(program, session, options);
    ++runs;
    std::string fault = judge(name, o, options.time_limit);
    if (fault.empty() && o.code == 0) ++at_restart;
    if (session.huge) {
      slowest_huge = std::max(slowest_huge, o.seconds);
      huge_indices.push_back(i);
      // A line of 100 MB may cost no more than a short answer; keeping
      // it would cost 100 MB.
      if (fault.empty() && o.peak_from_kb > 0 && o.peak_to_kb > 0) {
        peak_from_kb = std::max(peak_from_kb, o.peak_from_kb);
        peak_to_kb = std::max(peak_to_kb, o.peak_to_kb);
        growth_kb = std::max(growth_kb, o.peak_to_kb - o.peak_from_kb);
        if (o.peak_to_kb - o.peak_from_kb > allowed_growth_kb) {
          fault = "peak memory grew from " + std::to_string(o.peak_from_kb) +
                  " KB to " + std::to_string(o.peak_to_kb) +
                  " KB while reading the 100 MB line";
        }
      } else if (fault.empty()) {
        std::printf("note: session %zu: peak memory could not be read\n", i);
      }
    } else {
      slowest = std::max(slowest, o.seconds);
    }
    if (!fault.empty()) {
      if (++failures <= 10) show_failure(i, session, o, fault);
    }
  }
  std::printf(
      "%s: %zu sessions (seed %llu), %zu ended at the restart question, "
      "%zu failed; %.1f s in all, slowest %.3f s\n",
      name.c_str(), runs, static_cast<unsigned long long>(seed), at_restart,
      failures, now() - started, slowest);
  if (!huge_indices.empty()) {
    std::printf(
        "100 MB lines: %zu sessions, slowest %.2f s; the program's peak "
        "memory %ld KB 64 KB into the line, %ld KB at its end (grew by "
        "%ld KB at most)\n",
        huge_indices.size(), slowest_huge, peak_from_kb, peak_to_kb, growth_kb);
  }
  return failures == 0 ? 0 : 1;
}
