#include "faces/formats.h"

// The full table of powers of ten (10 KB) rather than a compressed one,
// which costs some instructions for each number to expand.
#define FMT_USE_FULL_CACHE_DRAGONBOX 1
#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace beamcalc {

namespace {

// The shortest decimal of a finite value that is not zero, and the form
// std::to_chars writes it in: fixed or scientific, whichever is shorter,
// fixed on a tie. The digits come from the Dragonbox algorithm (fmt's),
// which finds the same shortest, closest digits as the Ryu algorithm
// behind std::to_chars in about a third of its instructions; formats_test
// holds the two to each other.
struct ShortestForm {
  std::uint64_t significand;
  int count;     // of the significand's digits
  int exponent;  // the value is significand * 10^exponent
  bool fixed;
};

constexpr std::uint64_t powers_of_ten[] = {1,
                                           10,
                                           100,
                                           1000,
                                           10000,
                                           100000,
                                           1000000,
                                           10000000,
                                           100000000,
                                           1000000000,
                                           10000000000,
                                           100000000000,
                                           1000000000000,
                                           10000000000000,
                                           100000000000000,
                                           1000000000000000,
                                           10000000000000000,
                                           100000000000000000,
                                           1000000000000000000,
                                           10000000000000000000u};

// The number of decimal digits of n, at least 1: log10(2) is close to
// 1233 / 4096, which gives the count or one less.
int digit_count(std::uint64_t n) {
  const int guess = static_cast<int>((std::bit_width(n | 1) * 1233) >> 12);
  return guess + (n >= powers_of_ten[guess] ? 1 : 0);
}

// The eight digits of n < 10^8, leading zeros and all, as the bytes of a
// word in memory order (first digit first), worked out in its lanes at
// once: the word is split into two halves of four digits, each half into
// two lanes of two and each of those into two bytes of one, where a
// multiplication and a shift divide every lane by 100 or by 10 (exactly
// for the lanes' ranges, 10486 / 2^20 for x < 10^4, 103 / 2^10 for x < 100)
// and no lane's product reaches the next lane.
std::uint64_t eight_digits(std::uint32_t n) {
  const std::uint32_t first = n / 10000;
  const std::uint64_t halves = first | (std::uint64_t{n - first * 10000} << 32);
  const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Fu;
  const std::uint64_t pairs = ((halves - 100 * hundreds) << 16) | hundreds;
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000Fu;
  const std::uint64_t digits = tens | ((pairs - 10 * tens) << 8);
  return digits | 0x3030303030303030u;
}

// The digits of n, written to end just before `end`: the last eight at a
// time while there are more than eight (a double's 16 or 17), then two at
// a time.
void write_digits(char* end, std::uint64_t n) {
  static_assert(std::endian::native == std::endian::little,
                "a word's bytes are taken as digits in memory order");
  while (n >= 100000000) {
    const std::uint64_t rest = n / 100000000;
    const std::uint64_t word =
        eight_digits(static_cast<std::uint32_t>(n - rest * 100000000));
    end -= 8;
    std::memcpy(end, &word, 8);
    n = rest;
  }
  static constexpr char pairs[] =
      "0001020304050607080910111213141516171819"
      "2021222324252627282930313233343536373839"
      "4041424344454647484950515253545556575859"
      "6061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // Fewer than nine digits are left: 32-bit arithmetic divides by 100 in
  // fewer instructions.
  auto head = static_cast<std::uint32_t>(n);
  while (head >= 100) {
    const std::uint32_t rest = head / 100;
    end -= 2;
    std::memcpy(end, pairs + 2 * (head - rest * 100), 2);
    head = rest;
  }
  if (head >= 10) {
    std::memcpy(end - 2, pairs + 2 * head, 2);
  } else {
    end[-1] = static_cast<char>('0' + head);
  }
}

// The `count` bytes (1 to 16) one place on moved back to `out`, a word at
// a time rather than by a call of memmove, the bytes of the last word past
// them kept.
void move_back(char* out, int count) {
  for (int done = 0; done < count; done += 8) {
    std::uint64_t moved;
    std::uint64_t kept;
    std::memcpy(&moved, out + done + 1, 8);
    std::memcpy(&kept, out + done, 8);
    if (const int left = count - done; left < 8) {
      const std::uint64_t mask = (std::uint64_t{1} << (8 * left)) - 1;
      moved = (moved & mask) | (kept & ~mask);
    }
    std::memcpy(out + done, &moved, 8);
  }
}

template <typename Number>
ShortestForm shortest_form(Number value) {
  const auto decimal = fmt::detail::dragonbox::to_decimal(value);
  ShortestForm form;
  form.significand = decimal.significand;
  form.count = digit_count(decimal.significand);
  form.exponent = decimal.exponent;
  const int before_point = form.count + form.exponent;
  const int fixed_length = form.exponent >= 0 ? before_point
                           : before_point > 0 ? form.count + 1
                                              : 2 - form.exponent;
  const int power = before_point - 1;
  const int scientific_length = form.count + (form.count > 1 ? 1 : 0) + 2 +
                                (power >= 100 || power <= -100 ? 3 : 2);
  form.fixed = fixed_length <= scientific_length;
  return form;
}

// The shortest decimal of a finite value as std::to_chars writes it, at
// `out`, which has room for 32 bytes (the longest form takes 24). A fixed
// form that ends in zeros before the point has the exact whole number's
// digits there, as printf's "%.0f" writes them.
template <typename Number>
char* write_shortest(char* out, Number value) {
  if (value == 0) {  // -0 reads as 0
    *out = '0';
    return out + 1;
  }
  const ShortestForm form = shortest_form(value);
  const Number size = std::fabs(value);
  if (form.fixed && form.exponent > 0) {
    if (size >= static_cast<Number>(18446744073709551616.0)) {
      // A whole number past 64 bits: rare enough to leave to the library.
      return std::to_chars(out, out + 32, value).ptr;
    }
    if (std::signbit(value)) *out++ = '-';
    const auto whole = static_cast<std::uint64_t>(size);
    out += digit_count(whole);
    write_digits(out, whole);
    return out;
  }
  if (std::signbit(value)) *out++ = '-';
  const int count = form.count;
  if (!form.fixed) {
    // The digits one place on, the first then moved before the point.
    write_digits(out + 1 + count, form.significand);
    out[0] = out[1];
    out += count + 1;
    if (count > 1) {
      out[-count] = '.';
    } else {
      --out;
    }
    const int power = count + form.exponent - 1;
    *out++ = 'e';
    *out++ = power < 0 ? '-' : '+';
    int magnitude = power < 0 ? -power : power;
    if (magnitude >= 100) {
      *out++ = static_cast<char>('0' + magnitude / 100);
      magnitude %= 100;
    }
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
  }
  if (form.exponent == 0) {
    write_digits(out + count, form.significand);
    return out + count;
  }
  const int before_point = count + form.exponent;
  if (before_point > 0) {
    // The digits one place on, those of the whole part then moved back.
    write_digits(out + 1 + count, form.significand);
    move_back(out, before_point);
    out[before_point] = '.';
    return out + 1 + count;
  }
  *out++ = '0';
  *out++ = '.';
  // At most three zeros come before the digits: a fourth makes the
  // scientific form shorter. The digits overwrite the rest of the word.
  std::memcpy(out, "00000000", 8);
  out += count - before_point;
  write_digits(out, form.significand);
  return out;
}

template <typename Number>
void append_shortest(std::string& text, Number value) {
  if (!std::isfinite(value)) return;
  char digits[64];
  text.append(digits, write_shortest(digits, value));
}

template <typename Number>
std::string shortest(Number value) {
  std::string text;
  append_shortest(text, value);
  return text;
}

// A JSON library writes a double with the digits it needs; the double
// nearest to a float's shortest decimal has the same digits, so a float
// keeps its own.
Json json_from_double(double value) {
  if (!std::isfinite(value)) return nullptr;
  if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value)) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

// Whole, for a value below 2^53 in size: its integer part converts exactly,
// and back, at the cost of two instructions rather than a call of trunc.
bool is_whole(double value) {
  return static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

}  // namespace

std::string shortest_decimal(float value) { return shortest(value); }
std::string shortest_decimal(double value) { return shortest(value); }

char* write_json_number(char* out, double value) {
  if (!std::isfinite(value)) return out;
  if (std::fabs(value) < 9007199254740992.0 && is_whole(value)) {
    return std::to_chars(out, out + 32, static_cast<std::int64_t>(value)).ptr;
  }
  return write_shortest(out, value);
}

bool writes_itself(std::string_view text) {
  PlainForm form;
  const std::optional<double> value = plain_decimal(text, form);
  return value && writes_itself(*value, form);
}

bool fraction_writes_itself(const PlainForm& form) {
  // The significant digits, and the power of ten of the first.
  const int count = digit_count(form.digits);
  const int power = count - static_cast<int>(form.after_point) - 1;
  // Fixed where no longer than scientific, as shortest_form decides.
  const auto fixed_length =
      static_cast<int>(form.whole_digits + 1 + form.after_point);
  const int scientific_length =
      count + (count > 1 ? 1 : 0) + 2 + (power >= 100 || power <= -100 ? 3 : 2);
  return fixed_length <= scientific_length;
}

char* write_json_number(char* out, float value) {
  if (!std::isfinite(value)) return out;
  // From 2^23 in size every float is whole.
  if (std::fabs(value) < 8388608.0f && !is_whole(static_cast<double>(value))) {
    return write_shortest(out, value);  // the double read from these digits
  }                                     // has them as its shortest too
  // A whole float reads as the double of its shortest decimal, which for a
  // large one may be another whole number (1.1258999e+15 for 2^50). Where
  // that decimal is written fixed, its digits are the float's own; where
  // scientific, its digits times a power of ten up to 10^22, both exact in
  // a double, round once to the double they read as.
  static constexpr double powers[] = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  double nearest = 0.0;
  if (value != 0) {
    const ShortestForm form = shortest_form(value);
    if (form.fixed) {
      nearest = static_cast<double>(value);
    } else if (form.exponent >= 0 && form.exponent <= 22) {
      nearest = static_cast<double>(form.significand) * powers[form.exponent];
      if (std::signbit(value)) nearest = -nearest;
    } else {
      std::from_chars(out, write_shortest(out, value), nearest);
    }
  }
  return write_json_number(out, nearest);
}

void append_json_number(std::string& text, double value) {
  char digits[32];
  text.append(digits, write_json_number(digits, value));
}

void append_json_number(std::string& text, float value) {
  char digits[32];
  text.append(digits, write_json_number(digits, value));
}

Json json_number(float value) {
  if (!std::isfinite(value)) return nullptr;
  const std::string text = shortest(value);
  double nearest = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), nearest);
  return json_from_double(nearest);
}

Json json_number(double value) { return json_from_double(value); }

namespace {

void append_json(std::string& text, const Json& value, int depth) {
  const auto new_line = [&](int level) {
    text += '\n';
    text.append(static_cast<std::size_t>(level) * 2, ' ');
  };
  switch (value.type()) {
    case Json::value_t::object: {
      if (value.empty()) {
        text += "{}";
        return;
      }
      text += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) text += ',';
        first = false;
        new_line(depth + 1);
        text += Json(key).dump() + ": ";
        append_json(text, member, depth + 1);
      }
      new_line(depth);
      text += '}';
      return;
    }
    case Json::value_t::array: {
      if (value.empty()) {
        text += "[]";
        return;
      }
      text += '[';
      bool first = true;
      for (const Json& element : value) {
        if (!first) text += ',';
        first = false;
        new_line(depth + 1);
        append_json(text, element, depth + 1);
      }
      new_line(depth);
      text += ']';
      return;
    }
    case Json::value_t::number_float:
      text += shortest(value.get<double>());
      return;
    default:
      text += value.dump();
  }
}

}  // namespace

std::string json_text(const Json& document) { return json_text(document, 0); }

std::string json_text(const Json& value, int depth) {
  std::string text;
  append_json(text, value, depth);
  return text;
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace beamcalc
