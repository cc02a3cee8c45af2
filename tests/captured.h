// What a run wrote to its output and error streams, each kept in memory,
// for the tests and fuzz targets that run a face of the programs in
// process.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

struct Captured {
  int status;
  std::string out;
  std::string errors;
};

// Calls run(out, errors) with two memory streams and keeps what it wrote
// and the status it returned.
template <typename Run>
Captured capture(Run run) {
  char* out_buffer = nullptr;
  std::size_t out_size = 0;
  char* error_buffer = nullptr;
  std::size_t error_size = 0;
  std::FILE* out = open_memstream(&out_buffer, &out_size);
  std::FILE* errors = open_memstream(&error_buffer, &error_size);
  if (out == nullptr || errors == nullptr) std::abort();
  Captured captured;
  captured.status = run(out, errors);
  std::fclose(out);
  std::fclose(errors);
  captured.out.assign(out_buffer, out_size);
  captured.errors.assign(error_buffer, error_size);
  std::free(out_buffer);
  std::free(error_buffer);
  return captured;
}
