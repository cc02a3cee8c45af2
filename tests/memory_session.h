// A console on in-memory streams: the typed answers are given as one
// string and everything the program wrote can be read back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "faces/console.h"

// Joins a Console to a stream that reads the input string and one that writes to a growing buffer;
// messages go to a second buffer, through errors().
class MemorySession {
 public:
  explicit MemorySession(std::string input)
      : input_(std::move(input)),
        in_(fmemopen(input_.data(), input_.size(), "r")),
        out_(open_memstream(&buffer_, &size_)),
        errors_(open_memstream(&error_buffer_, &error_size_)),
        console_(in_, out_) {}
  ~MemorySession() {
    std::fclose(in_);
    std::fclose(out_);
    std::fclose(errors_);
    // Freed only after fclose, which still flushes into the buffers and may move them.
    std::free(buffer_);
    std::free(error_buffer_);
  }
  // The streams point into this object's own members, so a copy would close and free them twice.
  MemorySession(const MemorySession&) = delete;
  MemorySession& operator=(const MemorySession&) = delete;

  beamcalc::Console& console() { return console_; }
  std::FILE* errors() { return errors_; }

  std::string output() {
    // Only a flush or close brings buffer_ and size_ up to date.
    std::fflush(out_);
    return std::string(buffer_, size_);
  }
  std::string error_output() {
    std::fflush(errors_);
    return std::string(error_buffer_, error_size_);
  }

 private:
  // Members initialize in this order: the text and buffers must come before the streams that use
  // them, and the streams before the console.
  std::string input_;
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  char* error_buffer_ = nullptr;
  std::size_t error_size_ = 0;
  std::FILE* in_;
  std::FILE* out_;
  std::FILE* errors_;
  beamcalc::Console console_;
};
