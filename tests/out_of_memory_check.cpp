// Every face of the programs, run in process with one allocation made to
// fail, at each allocation it makes in turn: the run must either end as it
// does with memory to spare (a face that can do without, such as a batch
// that gets fewer threads), or end with status 1, "PROGRAM: out of
// memory" alone on standard error and, on standard output, a beginning of
// what the whole run writes. Never an abort, and (under the sanitizers)
// no leak and no memory error on the way out.
//
// This binary replaces the global operator new, so that the failure can be
// put at the n-th allocation; the library's code is the programs' own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "cases/cases.h"
#include "faces/command_line.h"
#include "faces/front_door.h"
#include "faces/session.h"
#include "tests/captured.h"
#include "tests/memory_session.h"

namespace {

// While a face runs (not the test around it): the allocations made since
// the count was last reset, and those left before the one that fails, or
// -1 for none.
std::atomic<bool> face_running{false};
std::atomic<long> allocations_made{0};
std::atomic<long> allocations_before_failure{-1};

// True when this allocation is the one armed to fail.
bool fails() {
  if (!face_running.load(std::memory_order_relaxed)) return false;
  allocations_made.fetch_add(1, std::memory_order_relaxed);
  long left = allocations_before_failure.load(std::memory_order_relaxed);
  while (left >= 0 && !allocations_before_failure.compare_exchange_weak(
                          left, left - 1, std::memory_order_relaxed)) {
  }
  return left == 0;
}

// As the standard library's operator new does: an allocation that fails
// calls the new-handler, which may give memory back, and is tried again.
void* allocate(std::size_t size) {
  for (bool failing = fails();; failing = false) {
    if (void* memory = failing ? nullptr : std::malloc(size == 0 ? 1 : size)) {
      return memory;
    }
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

// Every form of new and delete that pairs with them, so that a sanitizer
// sees malloc matched with free.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace {

const beamcalc::CaseDefinition& girder8 = beamcalc::cases::girder8;

// Calls `run` with the allocations counted, and failed when armed.
template <typename Run>
int as_face(Run run) {
  face_running = true;
  const int status = run();
  face_running = false;
  return status;
}

// Runs the command line of girder8 with `words` after its name, with
// `input` on standard input.
Captured one_shot(std::vector<std::string> words, const std::string& input) {
  words.insert(words.begin(), "girder8");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::string bytes = input;
  std::FILE* in = bytes.empty() ? std::fopen("/dev/null", "r")
                                : fmemopen(bytes.data(), bytes.size(), "r");
  Captured run = capture([&](std::FILE* out, std::FILE* errors) {
    return as_face([&] {
      return beamcalc::run_command_line(girder8, static_cast<int>(words.size()),
                                        argv.data(), in, out, errors);
    });
  });
  std::fclose(in);
  return run;
}

struct Face {
  const char* name;
  const char* program;  // the name its messages begin with
  std::function<Captured()> run;
};

const std::vector<std::string> example = {"L=20", "P=10",   "a=6",
                                          "X=13", "E=29e6", "I=1000"};

std::vector<std::string> with(std::vector<std::string> options) {
  options.insert(options.end(), example.begin(), example.end());
  return options;
}

std::string picture_path() {
  static const std::string directory = [] {
    std::string path = testing::TempDir() + "out_of_memory_XXXXXX";
    if (mkdtemp(path.data()) == nullptr) std::abort();
    return path;
  }();
  return directory + "/beam.svg";
}

std::vector<Face> faces() {
  std::string batch = "L,P,a,X,E,I\n";
  for (int i = 0; i < 100; ++i) {
    batch += std::to_string(10 + i % 20) + ",10,6,2,29e6," +
             (i % 20 == 0 ? "x" : "1000") + "\n";
  }
  return {
      {"text, limits and diagrams", "girder8",
       [] {
         return one_shot(with({"--limit=L/360", "--limit=0.01in", "--diagram"}),
                         "");
       }},
      {"JSON", "girder8",
       [] {
         return one_shot(with({"--format=json", "--limit=L/360"}), "");
       }},
      {"CSV", "girder8", [] { return one_shot(with({"--format=csv"}), ""); }},
      {"along the beam, as JSON", "girder8",
       [] {
         return one_shot(with({"--along=40", "--format=json"}), "");
       }},
      {"the picture to a file", "girder8",
       [] {
         Captured run = one_shot(with({"--svg=" + picture_path()}), "");
         // Whole or absent, and nothing beside it.
         std::error_code error;
         const auto directory =
             std::filesystem::path(picture_path()).parent_path();
         for (const auto& entry :
              std::filesystem::directory_iterator(directory, error)) {
           if (entry.path() != picture_path()) run.errors += "left a file\n";
         }
         std::filesystem::remove(picture_path(), error);
         return run;
       }},
      {"the picture alone", "girder8",
       [] { return one_shot(with({"--svg=-"}), ""); }},
      {"a batch on two threads", "girder8",
       [batch] {
         return one_shot({"--batch", "--jobs=2"}, batch);
       }},
      {"the dialogue", "girder8",
       [] {
         MemorySession session(
             "\n20\n10\n6\n13\n29e6\n1000\ns\n"
             "\n10\n10\n4\n2\n29000\n100\nq\n");
         const int status = as_face([&] {
           return beamcalc::run_session(girder8, session.console(),
                                        session.errors());
         });
         return Captured{status, session.output(), session.error_output()};
       }},
      {"the front door's search", "girder",
       [] {
         const char* words[] = {"girder", "find", "cantilever", "point"};
         return capture([&](std::FILE* out, std::FILE* errors) {
           return as_face([&] {
             return beamcalc::run_front_door(beamcalc::cases::all, 4,
                                             const_cast<char**>(words), stdin,
                                             out, errors);
           });
         });
       }},
  };
}

// The test's name says which face it is.
void PrintTo(const Face& face, std::ostream* out) { *out << face.name; }

class OutOfMemory : public testing::TestWithParam<Face> {};

TEST_P(OutOfMemory, AnyAllocationThatFailsEndsTheRunWithItsMessage) {
  const Face& face = GetParam();
  allocations_made = 0;
  const Captured whole = face.run();
  const long allocations = allocations_made;
  ASSERT_EQ(whole.errors.find("out of memory"), std::string::npos)
      << whole.errors;
  ASSERT_GT(allocations, 0);
  const std::string message = std::string(face.program) + ": out of memory\n";
  long failed = 0;
  // Every allocation of a short run; of a long one, every allocation of
  // its start and then one in a prime number of them, which lands on
  // each kind of allocation of its loops in turn.
  for (long n = 0; n < allocations; n += n < 600 ? 1 : 31) {
    allocations_before_failure = n;
    const Captured run = face.run();
    const bool hit = allocations_before_failure < 0;
    allocations_before_failure = -1;
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " +
                 std::to_string(allocations));
    if (!hit) break;  // the run made fewer allocations this time
    ++failed;
    ASSERT_EQ(run.status, 1);
    // The messages of the lines a batch had written may come first.
    ASSERT_TRUE(run.errors.ends_with(message)) << run.errors;
    ASSERT_TRUE(whole.errors.starts_with(
        run.errors.substr(0, run.errors.size() - message.size())))
        << run.errors;
    ASSERT_TRUE(whole.out.starts_with(run.out))
        << "wrote what the whole run does not:\n"
        << run.out.substr(0, 2000);
  }
  EXPECT_GT(failed, 0);
}

INSTANTIATE_TEST_SUITE_P(Faces, OutOfMemory, testing::ValuesIn(faces()),
                         [](const testing::TestParamInfo<Face>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c != '\0';
                                ++c) {
                             name +=
                                 std::isalnum(static_cast<unsigned char>(*c))
                                     ? *c
                                     : '_';
                           }
                           return name;
                         });

}  // namespace
