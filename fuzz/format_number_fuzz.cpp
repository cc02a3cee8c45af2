// Fuzz target for the number form: any 32-bit pattern, NaN and infinities
// included. A value that is not finite prints as " undefined "; any other
// prints as a sign position, at most 7 significant digits and a trailing
// blank, in digits that the number reader takes back and whose value lies
// within half a unit of the 7th significant digit of the exact value. The
// distance is measured in exact integer arithmetic, and the digits are also
// held against the C library's "%.7G".
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "faces/console.h"

namespace {

[[noreturn]] void fail(const char* what, float value, const std::string& text) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::fprintf(stderr, "%s: bits 0x%08x printed \"%s\"\n", what,
               static_cast<unsigned>(bits), text.c_str());
  std::abort();
}

// A non-negative integer of any size, in 32-bit limbs, lowest first.
class Big {
 public:
  explicit Big(std::uint64_t n) {
    while (n != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(n));
      n >>= 32;
    }
  }
  Big& times(std::uint32_t factor, int repeat = 1) {
    for (int r = 0; r < repeat; ++r) {
      std::uint64_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
      }
      if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    return *this;
  }
  friend int compare(const Big& a, const Big& b) {
    if (a.limbs_.size() != b.limbs_.size()) {
      return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    }
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }
  // a - b for a >= b.
  friend Big minus(const Big& a, const Big& b) {
    Big d = a;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < d.limbs_.size(); ++i) {
      std::int64_t x = std::int64_t{d.limbs_[i]} - borrow -
                       (i < b.limbs_.size() ? std::int64_t{b.limbs_[i]} : 0);
      borrow = x < 0 ? 1 : 0;
      d.limbs_[i] = static_cast<std::uint32_t>(x + (borrow << 32));
    }
    while (!d.limbs_.empty() && d.limbs_.back() == 0) d.limbs_.pop_back();
    return d;
  }

 private:
  std::vector<std::uint32_t> limbs_;
};

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 4) return 0;
  std::uint32_t bits;
  std::memcpy(&bits, data, sizeof bits);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  const std::string text = beamcalc::format_number(value);

  {
    char* written = nullptr;
    std::size_t written_size = 0;
    std::FILE* out = open_memstream(&written, &written_size);
    if (out == nullptr) std::abort();
    bool undefined_noted;
    {
      beamcalc::Console console(stdin, out);
      console.print_items({"x=", value, "ft"});
      console.flush();
      undefined_noted = console.printed_undefined;
    }
    std::fclose(out);
    std::string line(written, written_size);
    std::free(written);
    if (line != "x=" + text + "ft\n") fail("print_items differs", value, text);
    if (undefined_noted != !std::isfinite(value)) {
      fail("undefined flag wrong", value, text);
    }
  }

  if (!std::isfinite(value)) {
    if (text != " undefined ") fail("not finite", value, text);
    return 0;
  }

  // Sign position and trailing blank.
  if (text.size() < 3 || text.back() != ' ')
    fail("no trailing blank", value, text);
  if (text[0] != (value < 0.0f ? '-' : ' ')) fail("sign position", value, text);
  const std::string body = text.substr(1, text.size() - 2);

  // digits [. digits] [E sign digits], read into mantissa digits and exponent.
  std::size_t pos = 0;
  std::string mantissa;
  std::size_t whole_digits = 0;
  while (pos < body.size() && digit(body[pos])) mantissa += body[pos++];
  whole_digits = mantissa.size();
  bool point = pos < body.size() && body[pos] == '.';
  if (point) {
    ++pos;
    while (pos < body.size() && digit(body[pos])) mantissa += body[pos++];
    if (mantissa.size() == whole_digits)
      fail("point with nothing after", value, text);
    if (mantissa.back() == '0') fail("trailing zero", value, text);
  }
  if (whole_digits == 0) fail("no digit before the point", value, text);
  bool exponent_form = pos < body.size() && body[pos] == 'E';
  int exponent = 0;
  if (exponent_form) {
    ++pos;
    if (pos >= body.size() || (body[pos] != '+' && body[pos] != '-')) {
      fail("exponent sign", value, text);
    }
    bool negative = body[pos++] == '-';
    std::size_t from = pos;
    while (pos < body.size() && digit(body[pos]))
      exponent = exponent * 10 + (body[pos++] - '0');
    std::size_t exponent_digits = pos - from;
    if (exponent_digits < 2 || (exponent_digits > 2 && body[from] == '0')) {
      fail("exponent digits", value, text);
    }
    if (negative) exponent = -exponent;
  }
  if (pos != body.size()) fail("stray characters", value, text);

  std::size_t first = mantissa.find_first_not_of('0');
  if (value == 0.0f) {
    if (body != "0") fail("zero", value, text);
    return 0;
  }
  if (first == std::string::npos)
    fail("zero digits for a non-zero value", value, text);
  std::string significant = mantissa.substr(first);
  while (significant.size() > 1 && significant.back() == '0')
    significant.pop_back();
  if (significant.size() > 7)
    fail("more than 7 significant digits", value, text);

  // Exponent of the leading digit; the form switches outside 1E-04..9999999.
  int lead =
      exponent + static_cast<int>(whole_digits) - 1 - static_cast<int>(first);
  if (exponent_form) {
    if (whole_digits != 1 || first != 0)
      fail("exponent form mantissa", value, text);
    if (lead >= -4 && lead < 7)
      fail("exponent form in the plain range", value, text);
  } else {
    if (lead < -4 || lead >= 7)
      fail("plain form outside its range", value, text);
    if (whole_digits > 1 && mantissa[0] == '0')
      fail("leading zero", value, text);
  }

  // The C library's digits.
  char reference[64];
  std::snprintf(reference, sizeof reference, "%.7G",
                static_cast<double>(std::fabs(value)));
  if (body != reference) fail("differs from %.7G", value, text);

  // The number reader takes the printed text back.
  std::optional<float> back = beamcalc::parse_number(text);
  if (!back || !std::isfinite(*back) || (*back < 0.0f) != (value < 0.0f)) {
    fail("not read back", value, text);
  }

  // |printed - exact| <= 5 * 10^(lead - 7), all scaled to integers:
  // printed = digits * 10^k, exact = m * 2^q.
  std::uint64_t printed_digits = std::strtoull(mantissa.c_str(), nullptr, 10);
  int k = exponent - static_cast<int>(mantissa.size() - whole_digits);
  std::uint32_t magnitude = bits & 0x7fffffffu;
  std::uint32_t field = magnitude >> 23;
  std::uint64_t m = magnitude & 0x7fffffu;
  int q = -149;
  if (field != 0) {
    m |= 0x800000u;
    q = static_cast<int>(field) - 150;
  }
  int half = lead - 7;  // the half unit is 5 * 10^half
  int p2 = q < 0 ? -q : 0;
  int p10 = 0;
  if (-k > p10) p10 = -k;
  if (-half > p10) p10 = -half;
  Big printed = Big(printed_digits).times(10, k + p10).times(2, p2);
  Big exact = Big(m).times(2, q + p2).times(10, p10);
  Big bound = Big(5).times(10, half + p10).times(2, p2);
  Big distance = compare(printed, exact) >= 0 ? minus(printed, exact)
                                              : minus(exact, printed);
  if (compare(distance, bound) > 0)
    fail("more than half a unit off", value, text);
  return 0;
}
