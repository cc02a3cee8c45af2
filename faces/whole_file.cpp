#include "faces/whole_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iterator>
#include <optional>
#include <utility>

#include "faces/messages.h"

namespace beamcalc {

namespace {

std::string error_text(int error) { return std::strerror(error); }

// Throws the failure of `path` with the reason that the call which failed
// left in errno, after the step it was when one is said.
[[noreturn]] void fail(const std::string& path, std::string_view step = "") {
  const int error = errno;
  throw FileFailed{path, std::string(step) + error_text(error)};
}

// Writes all of `text` to the descriptor and closes it; false, with errno
// set, when either fails.
bool write_and_close(int descriptor, std::string_view text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written =
        write(descriptor, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      const int error = errno;
      close(descriptor);
      errno = error;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return close(descriptor) == 0;
}

// A file that is not a plain one, written through: a FIFO is opened
// without waiting for a reader, and then written as any other file.
void write_through(const std::string& path, std::string_view text) {
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC,
           0666);
  if (descriptor < 0) {
    const int error = errno;
    struct stat status;
    if (error == ENXIO && stat(path.c_str(), &status) == 0 &&
        S_ISFIFO(status.st_mode)) {
      throw FileFailed{path, "it is a FIFO that no process is reading"};
    }
    throw FileFailed{path, error_text(error)};
  }
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  if (!write_and_close(descriptor, text)) fail(path);
}

// The signals that end a program from outside, and SIGXFSZ, which a file
// size limit sends in the middle of a write.
constexpr int ending_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ};

// The temporary file that an ending signal removes: its name in the
// directory open as temporary_directory, while temporary_exists.
int temporary_directory = -1;
char temporary_name[NAME_MAX + 1];
volatile std::sig_atomic_t temporary_exists = 0;

extern "C" void remove_temporary_file(int signal) {
  if (temporary_exists != 0) {
    unlinkat(temporary_directory, temporary_name, 0);
  }
  // The handler was reset as it was entered: raised again, the signal
  // does what it would have done once this returns.
  raise(signal);
}

// The ending signals, blocked while the temporary file comes and goes, so
// that a handler never sees it half made.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : ending_signals) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &previous_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// A new file in a directory, named after the file it will replace, which
// an ending signal removes while it exists; removed by the destructor
// unless it has been renamed onto that file.
class TemporaryFile {
 public:
  TemporaryFile(int directory, const std::string& name, const std::string& path)
      : directory_(directory) {
    for (const int signal : ending_signals) {
      struct sigaction& old = old_actions_[index(signal)];
      sigaction(signal, nullptr, &old);
      if (old.sa_handler == SIG_IGN) continue;  // ignored, it stays so
      struct sigaction action {};
      action.sa_handler = remove_temporary_file;
      sigemptyset(&action.sa_mask);
      // The flag is the top bit, an unsigned constant; the field an int.
      action.sa_flags = static_cast<int>(SA_RESETHAND);
      sigaction(signal, &action, nullptr);
    }
    try {
      const SignalsHeld held;
      for (int attempt = 0; descriptor_ < 0; ++attempt) {
        name_ = temporary_name_for(name);
        descriptor_ = openat(directory_, name_.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Another file of that name, a stale one: another name.
        if (descriptor_ < 0 && (errno != EEXIST || attempt == 100)) {
          fail(path, "cannot create a file beside it: ");
        }
      }
      // The name fits: it is no longer than NAME_MAX.
      temporary_name[name_.copy(temporary_name, NAME_MAX)] = '\0';
      temporary_directory = directory_;
      temporary_exists = 1;
    } catch (...) {
      restore_actions();
      throw;
    }
  }

  ~TemporaryFile() {
    {
      const SignalsHeld held;
      if (descriptor_ >= 0) close(descriptor_);
      if (temporary_exists != 0) unlinkat(directory_, name_.c_str(), 0);
      temporary_exists = 0;
    }
    restore_actions();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The open descriptor, taken over by the caller.
  int release() { return std::exchange(descriptor_, -1); }

  // Renames it onto `name` in its directory; errno set when it fails.
  bool rename_onto(const std::string& name) {
    const SignalsHeld held;
    if (renameat(directory_, name_.c_str(), directory_, name.c_str()) != 0) {
      return false;
    }
    temporary_exists = 0;
    return true;
  }

 private:
  static std::size_t index(int signal) {
    return static_cast<std::size_t>(std::find(std::begin(ending_signals),
                                              std::end(ending_signals),
                                              signal) -
                                    std::begin(ending_signals));
  }

  void restore_actions() {
    for (const int signal : ending_signals) {
      sigaction(signal, &old_actions_[index(signal)], nullptr);
    }
  }

  // "NAME.RANDOM.part", with NAME cut (between characters) so that the
  // whole fits the longest name the directory takes.
  std::string temporary_name_for(const std::string& name) const {
    const long longest = fpathconf(directory_, _PC_NAME_MAX);
    const std::string suffix = "." + random_part() + ".part";
    const std::size_t most = longest > 0 && longest < NAME_MAX
                                 ? static_cast<std::size_t>(longest)
                                 : NAME_MAX;
    const std::size_t room = most > suffix.size() ? most - suffix.size() : 0;
    std::size_t keep = name.size();
    if (keep > room) {
      keep = room;
      while (keep > 0 &&
             (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    }
    return name.substr(0, keep) + suffix;
  }

  static std::string random_part() {
    unsigned char bytes[6];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) !=
        static_cast<ssize_t>(sizeof bytes)) {
      // No random bytes to be had: the time and the process will do, as
      // another name is tried when one is taken.
      timespec now;
      clock_gettime(CLOCK_REALTIME, &now);
      std::uint64_t mixed = static_cast<std::uint64_t>(now.tv_nsec) ^
                            (static_cast<std::uint64_t>(getpid()) << 20) ^
                            static_cast<std::uint64_t>(now.tv_sec);
      for (unsigned char& byte : bytes) {
        byte = static_cast<unsigned char>(mixed);
        mixed = mixed * 6364136223846793005ull + 1442695040888963407ull;
      }
    }
    constexpr char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string part;
    for (const unsigned char byte : bytes) {
      part += letters[byte % (sizeof letters - 1)];
    }
    return part;
  }

  int directory_;
  std::string name_;
  int descriptor_ = -1;
  struct sigaction old_actions_[std::size(ending_signals)];
};

// The directory of a path, open, and the name in it.
struct FileInDirectory {
  int directory;
  std::string name;
};

FileInDirectory place_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "."
                                : slash == 0               ? "/"
                                             : path.substr(0, slash);
  const int descriptor =
      open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) fail(path);
  return {descriptor, path.substr(slash + 1)};
}

}  // namespace

void write_whole_file(const std::string& path, std::string_view text) {
  struct stat status;
  const bool exists = lstat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    write_through(path, text);
    return;
  }
  if (exists && access(path.c_str(), W_OK) != 0) {
    fail(path);
  }
  const FileInDirectory place = place_of(path);
  try {
    TemporaryFile temporary(place.directory, place.name, path);
    const int descriptor = temporary.release();
    if (exists && fchmod(descriptor, status.st_mode & 07777) != 0) {
      const int error = errno;
      close(descriptor);
      throw FileFailed{path,
                       "cannot give its temporary file its permissions: " +
                           error_text(error)};
    }
    if (!write_and_close(descriptor, text)) {
      fail(path);
    }
    if (!temporary.rename_onto(place.name)) {
      fail(path, "cannot rename its temporary file onto it: ");
    }
  } catch (...) {
    close(place.directory);
    throw;
  }
  close(place.directory);
}

namespace {

// The file that a stream reads or writes, when it has one.
std::optional<struct stat> file_of(std::FILE* stream) {
  struct stat status;
  const int descriptor = fileno(stream);
  if (descriptor < 0 || fstat(descriptor, &status) != 0) return std::nullopt;
  return status;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// A picture whose file is the one the results are written to: the
// two would overwrite or replace each other (a regular file), or mix (a
// pipe or a socket). A terminal or /dev/null takes both as they come.
void check_picture_is_not_output(const std::string& path, std::FILE* out) {
  const std::optional<struct stat> output = file_of(out);
  struct stat picture;
  if (!output || stat(path.c_str(), &picture) != 0 ||
      !same_file(*output, picture) || S_ISCHR(picture.st_mode) ||
      S_ISBLK(picture.st_mode)) {
    return;
  }
  throw UsageError{"--svg=" + path +
                   " is the standard output, where the results go; --svg=- "
                   "writes the picture there alone"};
}

// A batch whose input is the file its table is written to, which
// it would read on and on (a regular file, or a pipe that it also reads).
void check_input_is_not_output(std::FILE* input, std::string_view source,
                               std::FILE* out) {
  const std::optional<struct stat> read = file_of(input);
  const std::optional<struct stat> written = file_of(out);
  if (read && written && same_file(*read, *written) &&
      (S_ISREG(read->st_mode) || S_ISFIFO(read->st_mode))) {
    throw UsageError{"cannot read " + std::string(source) +
                     ": it is the file that the table is written to"};
  }
}

}  // namespace beamcalc
