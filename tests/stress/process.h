// What the stress drivers ask of a program they run as a process: its peak
// memory, and pipes to it that never block the driver.
#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The peak resident memory of a running process since its exec, in KB, or
// -1 when it cannot be read.
inline long peak_memory_kb(pid_t process) {
  const std::string path = "/proc/" + std::to_string(process) + "/status";
  std::FILE* status = std::fopen(path.c_str(), "r");
  if (status == nullptr) return -1;
  long kb = -1;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kb = std::strtol(line + 6, nullptr, 10);
    }
  }
  std::fclose(status);
  return kb;
}

inline void set_nonblocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}
