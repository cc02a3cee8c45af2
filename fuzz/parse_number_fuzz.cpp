// Fuzz target for the number reader: every line of the input, read through
// a Console as ask_number reads it, must be accepted exactly when it is a
// plain decimal whose nearest float is finite (and not a non-zero decimal
// that rounds to zero), and then with that float's bits; a refused line
// stays refused however often it is typed.
//
// The expectations come from a second, independent reading: a grammar
// written as a small state machine and the C library's strtof in the "C"
// locale, which rounds the decimal straight to float.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "faces/console.h"

namespace {

// The longest answer, after the blanks around it, that can be a number.
constexpr std::size_t kept_length = 256;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view strip(std::string_view s) {
  std::size_t from = 0;
  std::size_t to = s.size();
  while (from < to && blank(s[from])) ++from;
  while (to > from && blank(s[to - 1])) --to;
  return s.substr(from, to - from);
}

// sign? (digits "."? digits? | "." digits) ((e|E) sign? digits)?
bool decimal_form(std::string_view s) {
  enum State {
    start,
    sign,
    whole,
    point_first,
    fraction,
    exp_mark,
    exp_sign,
    exp_digits
  };
  State state = start;
  bool mantissa_digit = false;
  for (char c : s) {
    bool digit = c >= '0' && c <= '9';
    bool plus_minus = c == '+' || c == '-';
    switch (state) {
      case start:
        if (plus_minus)
          state = sign;
        else if (digit)
          state = whole;
        else if (c == '.')
          state = point_first;
        else
          return false;
        break;
      case sign:
        if (digit)
          state = whole;
        else if (c == '.')
          state = point_first;
        else
          return false;
        break;
      case whole:
        if (digit) break;
        if (c == '.')
          state = fraction;
        else if (c == 'e' || c == 'E')
          state = exp_mark;
        else
          return false;
        break;
      case point_first:
        if (!digit) return false;
        state = fraction;
        break;
      case fraction:
        if (digit) break;
        if (c == 'e' || c == 'E')
          state = exp_mark;
        else
          return false;
        break;
      case exp_mark:
        if (plus_minus)
          state = exp_sign;
        else if (digit)
          state = exp_digits;
        else
          return false;
        break;
      case exp_sign:
        if (!digit) return false;
        state = exp_digits;
        break;
      case exp_digits:
        if (!digit) return false;
        break;
    }
    if (digit && state != exp_digits) mantissa_digit = true;
  }
  return mantissa_digit &&
         (state == whole || state == fraction || state == exp_digits);
}

bool has_nonzero_mantissa_digit(std::string_view s) {
  for (char c : s) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// What the number reader must make of a line (without its line end).
std::optional<float> expected_number(std::string_view line) {
  std::string_view s = strip(line);
  if (!decimal_form(s)) return std::nullopt;
  std::string text(s);
  errno = 0;
  char* end = nullptr;
  float value = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size()) __builtin_trap();  // grammar slip
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0f && has_nonzero_mantissa_digit(s)) return std::nullopt;
  return value;
}

// The same for a typed answer, of which only the first characters are kept.
std::optional<float> expected_answer(std::string_view line) {
  if (strip(line).size() > kept_length) return std::nullopt;
  return expected_number(line);
}

bool same(std::optional<float> a, std::optional<float> b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  std::uint32_t x, y;
  std::memcpy(&x, &*a, sizeof x);
  std::memcpy(&y, &*b, sizeof y);
  return x == y;
}

[[noreturn]] void fail(const char* what, std::string_view line) {
  std::fprintf(stderr, "%s: \"", what);
  for (char typed : line) {
    unsigned char c = static_cast<unsigned char>(typed);
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
      std::fputc(c, stderr);
    else
      std::fprintf(stderr, "\\x%02x", c);
  }
  std::fprintf(stderr, "\"\n");
  std::abort();
}

std::size_t count(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + what.size())) {
    ++n;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);

  // The number reader on its own, on the whole input as one line, twice.
  std::optional<float> first = beamcalc::parse_number(input);
  if (!same(first, beamcalc::parse_number(input))) {
    fail("second look differs", input);
  }
  if (!same(first, expected_number(input))) {
    fail("parse_number differs from strtof", input);
  }

  // The same input as typed lines, each typed twice, through ask_number.
  std::vector<std::string_view> lines;
  for (std::size_t from = 0; from < size;) {
    std::size_t end = input.find('\n', from);
    if (end == std::string::npos) end = size;
    lines.push_back(std::string_view(input).substr(from, end - from));
    from = end + 1;
  }
  std::string typed;
  std::vector<float> accepted;
  std::size_t refused = 0;
  for (std::string_view line : lines) {
    for (int look = 0; look < 2; ++look) {
      typed.append(line);
      typed += '\n';
      if (std::optional<float> value = expected_answer(line)) {
        accepted.push_back(*value);
      } else {
        ++refused;
      }
    }
  }
  if (typed.empty()) return 0;

  std::FILE* in = fmemopen(typed.data(), typed.size(), "r");
  char* written = nullptr;
  std::size_t written_size = 0;
  std::FILE* out = open_memstream(&written, &written_size);
  if (in == nullptr || out == nullptr) std::abort();
  std::vector<float> got;
  {
    beamcalc::Console console(in, out);
    try {
      for (;;) got.push_back(console.ask_number(">"));
    } catch (const beamcalc::InputEnded&) {
    }
  }
  std::fclose(in);
  std::fclose(out);
  std::string output(written, written_size);
  std::free(written);

  if (got.size() != accepted.size()) fail("accepted lines differ", input);
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (!same(got[i], accepted[i])) fail("accepted value differs", input);
  }
  if (count(output, "    Please enter a number.\n") != refused) {
    fail("refusals differ", input);
  }
  return 0;
}
