// Writing a file that a reader must find whole or not at all, as the
// picture of --svg=FILE is: a plain file is written beside its place and
// renamed onto it, so that a failed write leaves nothing that could pass
// for it and an old file as it was.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace beamcalc {

// A file that could not be written: its path and why, as a message says it.
struct FileFailed {
  std::string path;
  std::string reason;
};

// Writes `text` to the file at `path`, or throws FileFailed.
//
// A plain file (or a new one) is first written to a temporary file in the
// same directory, named after it with a random part and ".part" and cut to
// fit the longest name the directory takes; it gets the old file's
// permissions and is renamed onto the place. While it exists, a signal
// that ends the program (SIGHUP, SIGINT, SIGQUIT, SIGTERM, and SIGXFSZ for
// a file size limit) removes it first. A file that may not be written is
// refused. Anything else (a link, a device, a pipe) is written through as
// it is; a FIFO that no process reads is refused at once rather than
// waited for, and a directory is refused by the open.
void write_whole_file(const std::string& path, std::string_view text);

// Refuses (UsageError) a picture whose file is the one the results are
// written to: the two would overwrite or replace each other (a regular
// file), or mix (a pipe or a socket). A terminal or /dev/null takes both
// as they come.
void check_picture_is_not_output(const std::string& path, std::FILE* out);

// Refuses (UsageError) a batch whose input is the file its table is
// written to, which it would read on and on (a regular file, or a pipe
// that it also reads).
void check_input_is_not_output(std::FILE* input, std::string_view source,
                               std::FILE* out);

}  // namespace beamcalc
