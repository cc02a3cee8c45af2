// The floating-point std::to_chars and std::from_chars that the library's
// faces write and read every number with, for the page's WebAssembly build,
// whose C++ library (emscripten 3.1.6's) has them for integers only. They
// give what the programs' library gives, so that the page's digits are the
// command line's: the shortest decimal that reads back to the same value,
// the nearest of them, fixed when that is no longer than scientific; the
// forms with a precision as printf's; a number read as strtod reads it,
// refused (result_out_of_range) beyond the type or lost to zero in it.
// Included before every source of that build (CMakeLists.txt).
#pragma once

#ifdef __cplusplus

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace beamcalc::float_charconv {

inline double read_back(const char* text, double) {
  return std::strtod(text, nullptr);
}
inline float read_back(const char* text, float) {
  return std::strtof(text, nullptr);
}

// The digits of `text` ("d.ddde+XX", as printf's %e writes it) moved one
// unit in their last place, up or down.
inline bool step_last_digit(char* text, int direction) {
  char* e = std::strchr(text, 'e');
  for (char* c = e - 1; c >= text; --c) {
    if (*c == '.') continue;
    if (direction > 0 && *c < '9') {
      ++*c;
      return true;
    }
    if (direction < 0 && *c > '0') {
      --*c;
      return *text != '0';
    }
    *c = direction > 0 ? '0' : '9';
  }
  return false;  // past the first digit: another exponent, tried anyway
}

// The shortest digits of `value` (positive, finite) that read back to it,
// the nearest of them: `digits` without the point, and the decimal
// exponent of the first.
template <typename Number>
void shortest_digits(Number value, char* digits, int& exponent) {
  char text[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1,
                  static_cast<double>(value));
    bool found = read_back(text, value) == value;
    if (!found) {
      // The nearest p digits may fall outside the values that read back
      // where the gap below the value is half the gap above it.
      for (int direction : {1, -1}) {
        char other[64];
        std::strcpy(other, text);
        if (step_last_digit(other, direction) &&
            read_back(other, value) == value) {
          std::strcpy(text, other);
          found = true;
          break;
        }
      }
    }
    if (found) break;
  }
  char* e = std::strchr(text, 'e');
  exponent = std::atoi(e + 1);
  std::size_t n = 0;
  for (const char* c = text; c != e; ++c) {
    if (*c != '.') digits[n++] = *c;
  }
  while (n > 1 && digits[n - 1] == '0') --n;
  digits[n] = '\0';
}

inline std::to_chars_result put(char* first, char* last, const char* text) {
  const std::size_t size = std::strlen(text);
  if (static_cast<std::size_t>(last - first) < size) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text, size);
  return {first + size, std::errc{}};
}

// The plain to_chars, with no format.
constexpr auto shortest_of_both = static_cast<std::chars_format>(0);

template <typename Number>
std::to_chars_result shortest(char* first, char* last, Number value,
                              std::chars_format format) {
  char text[400];
  char* out = text;
  if (std::signbit(value)) *out++ = '-';
  if (std::isnan(value))
    return put(first, last, std::signbit(value) ? "-nan" : "nan");
  if (std::isinf(value))
    return put(first, last, std::signbit(value) ? "-inf" : "inf");
  if (value == 0) {
    std::strcpy(out, format == std::chars_format::scientific ? "0e+00" : "0");
    return put(first, last, text);
  }
  char digits[32];
  int exponent = 0;
  shortest_digits(std::fabs(value), digits, exponent);
  const int n = static_cast<int>(std::strlen(digits));
  const int exponent_digits = std::abs(exponent) >= 100 ? 3 : 2;
  const int scientific_size = n + (n > 1 ? 1 : 0) + 2 + exponent_digits;
  const int fixed_size = exponent >= 0
                             ? (exponent + 1 >= n ? exponent + 1 : n + 1)
                             : 1 - exponent + n;
  // With no format, the shorter of fixed and scientific, fixed when they
  // are as long; `general` as printf's %g with its 6 digits decides.
  const bool fixed =
      format == std::chars_format::fixed ||
      (format == std::chars_format::general && exponent >= -4 &&
       exponent < 6) ||
      (format == shortest_of_both && fixed_size <= scientific_size);
  if (fixed && exponent + 1 > n) {
    // A whole number past its shortest digits is written exactly.
    std::snprintf(out, sizeof text - 1, "%.0f",
                  std::fabs(static_cast<double>(value)));
  } else if (fixed) {
    if (exponent < 0) {
      *out++ = '0';
      *out++ = '.';
      for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
      for (int i = 0; i < n; ++i) *out++ = digits[i];
    } else {
      for (int i = 0; i <= exponent || i < n; ++i) {
        if (i == exponent + 1) *out++ = '.';
        *out++ = i < n ? digits[i] : '0';
      }
    }
    *out = '\0';
  } else {
    *out++ = digits[0];
    if (n > 1) {
      *out++ = '.';
      for (int i = 1; i < n; ++i) *out++ = digits[i];
    }
    std::snprintf(out, 16, "e%c%0*d", exponent < 0 ? '-' : '+', exponent_digits,
                  std::abs(exponent));
  }
  return put(first, last, text);
}

inline std::to_chars_result with_precision(char* first, char* last,
                                           double value,
                                           std::chars_format format,
                                           int precision) {
  char text[512];
  const char* form = format == std::chars_format::fixed        ? "%.*f"
                     : format == std::chars_format::scientific ? "%.*e"
                                                               : "%.*g";
  std::snprintf(text, sizeof text, form, precision, value);
  return put(first, last, text);
}

template <typename Number>
std::from_chars_result read(const char* first, const char* last,
                            Number& value) {
  const char* c = first;
  if (c != last && *c == '-') ++c;
  const char* start = c;
  bool nonzero = false;
  int digits = 0;
  while (c != last && std::isdigit(static_cast<unsigned char>(*c))) {
    nonzero = nonzero || *c != '0';
    ++c;
    ++digits;
  }
  if (c != last && *c == '.') {
    ++c;
    while (c != last && std::isdigit(static_cast<unsigned char>(*c))) {
      nonzero = nonzero || *c != '0';
      ++c;
      ++digits;
    }
  }
  if (digits == 0) {
    // inf, infinity, nan: not numbers to the programs, which check the
    // syntax first; read as strtod reads them all the same.
    for (const char* word : {"infinity", "inf", "nan"}) {
      const std::size_t size = std::strlen(word);
      if (static_cast<std::size_t>(last - start) >= size &&
          strncasecmp(start, word, size) == 0) {
        char text[16] = "";
        std::memcpy(text, first, static_cast<std::size_t>(start - first));
        std::strcat(text, word);
        value = read_back(text, value);
        return {start + size, std::errc{}};
      }
    }
    return {first, std::errc::invalid_argument};
  }
  if (c != last && (*c == 'e' || *c == 'E')) {
    const char* e = c + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && std::isdigit(static_cast<unsigned char>(*e))) {
      while (e != last && std::isdigit(static_cast<unsigned char>(*e))) ++e;
      c = e;
    }
  }
  char buffer[512];
  const std::size_t size = static_cast<std::size_t>(c - first);
  if (size >= sizeof buffer) return {c, std::errc::result_out_of_range};
  std::memcpy(buffer, first, size);
  buffer[size] = '\0';
  const Number read = read_back(buffer, value);
  if (std::isinf(read) || (read == 0 && nonzero)) {
    return {c, std::errc::result_out_of_range};
  }
  value = read;
  return {c, std::errc{}};
}

}  // namespace beamcalc::float_charconv

// Elsewhere the C++ library has them, and the test holds these to its own.
#ifdef __EMSCRIPTEN__
namespace std {

inline to_chars_result to_chars(char* first, char* last, double value) {
  return beamcalc::float_charconv::shortest(
      first, last, value, beamcalc::float_charconv::shortest_of_both);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return beamcalc::float_charconv::shortest(
      first, last, value, beamcalc::float_charconv::shortest_of_both);
}
inline to_chars_result to_chars(char* first, char* last, double value,
                                chars_format format) {
  return beamcalc::float_charconv::shortest(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, float value,
                                chars_format format) {
  return beamcalc::float_charconv::shortest(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value,
                                chars_format format, int precision) {
  return beamcalc::float_charconv::with_precision(first, last, value, format,
                                                  precision);
}
inline to_chars_result to_chars(char* first, char* last, float value,
                                chars_format format, int precision) {
  return beamcalc::float_charconv::with_precision(
      first, last, static_cast<double>(value), format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last,
                                    double& value,
                                    chars_format = chars_format::general) {
  return beamcalc::float_charconv::read(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last,
                                    float& value,
                                    chars_format = chars_format::general) {
  return beamcalc::float_charconv::read(first, last, value);
}

}  // namespace std
#endif

#endif
