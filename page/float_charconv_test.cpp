// The page's floating-point to_chars and from_chars held to the C++
// library's, which the programs write and read every number with: the same
// characters and the same reading for every form the faces use, over
// random bit patterns, decimals of a few digits, every power of two and
// the texts at the edges of reading.
#include "page/float_charconv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

namespace page = beamcalc::float_charconv;

template <typename Number>
std::string library(Number value) {
  char text[512];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}
template <typename Number>
std::string library(Number value, std::chars_format format) {
  char text[512];
  return std::string(
      text, std::to_chars(text, text + sizeof text, value, format).ptr);
}
template <typename Number>
std::string library(Number value, std::chars_format format, int precision) {
  char text[512];
  return std::string(
      text,
      std::to_chars(text, text + sizeof text, value, format, precision).ptr);
}

template <typename Number>
std::string ours(Number value, std::chars_format format) {
  char text[512];
  return std::string(
      text, page::shortest(text, text + sizeof text, value, format).ptr);
}
std::string ours(double value, std::chars_format format, int precision) {
  char text[512];
  return std::string(text, page::with_precision(text, text + sizeof text, value,
                                                format, precision)
                               .ptr);
}

// Every form of `value` the faces write, and its shortest text read back.
template <typename Number>
void expect_as_the_library(Number value) {
  SCOPED_TRACE(library(value));
  EXPECT_EQ(ours(value, page::shortest_of_both), library(value));
  for (const std::chars_format format :
       {std::chars_format::general, std::chars_format::scientific,
        std::chars_format::fixed}) {
    EXPECT_EQ(ours(value, format), library(value, format));
    for (const int precision : {1, 2, 7, 12}) {
      EXPECT_EQ(ours(static_cast<double>(value), format, precision),
                library(value, format, precision));
    }
  }
  const std::string text = library(value);
  Number theirs{};
  Number mine{};
  const auto a =
      std::from_chars(text.data(), text.data() + text.size(), theirs);
  const auto b = page::read(text.data(), text.data() + text.size(), mine);
  using Bits =
      std::conditional_t<sizeof(Number) == 8, std::uint64_t, std::uint32_t>;
  EXPECT_EQ(std::bit_cast<Bits>(mine), std::bit_cast<Bits>(theirs));
  EXPECT_EQ(b.ptr, a.ptr);
  EXPECT_EQ(b.ec, a.ec);
}

TEST(FloatCharconv, WritesAsTheLibraryDoes) {
  std::mt19937_64 random(31);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    if (const double d = std::bit_cast<double>(bits); std::isfinite(d)) {
      expect_as_the_library(d);
    }
    if (const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        std::isfinite(f)) {
      expect_as_the_library(f);
    }
    // The numbers of beams: a few digits, over a small divisor.
    const double decimal = static_cast<double>(random() % 2000000) /
                           static_cast<double>(1 + random() % 1000);
    expect_as_the_library(decimal);
    expect_as_the_library(static_cast<float>(decimal));
    if (HasFailure()) return;
  }
  // Powers of two, where the gap below a value is half the gap above, and
  // whole numbers past the shortest digits, which are written exactly.
  for (int k = -1074; k < 1024; ++k) expect_as_the_library(std::ldexp(1.0, k));
  for (int k = -149; k < 128; ++k) expect_as_the_library(std::ldexp(1.0f, k));
  expect_as_the_library(0.0);
  expect_as_the_library(-0.0);
  expect_as_the_library(0.0f);
}

TEST(FloatCharconv, ReadsAsTheLibraryDoes) {
  for (const std::string text :
       {"1e-400", "1e400", "2e", "2e+", "-0", "0.000", "1.5e-320", "abc", ".5",
        "5.", "-.5e3x", "1e-50", "29e6", "-2.5", "3.4028236e38", "1e-46", "",
        "-", "."}) {
    SCOPED_TRACE(text);
    double d1 = 7, d2 = 7;
    const auto a = std::from_chars(text.data(), text.data() + text.size(), d1);
    const auto b = page::read(text.data(), text.data() + text.size(), d2);
    EXPECT_EQ(d2, d1);
    EXPECT_EQ(b.ptr, a.ptr);
    EXPECT_EQ(b.ec, a.ec);
    float f1 = 7, f2 = 7;
    const auto c = std::from_chars(text.data(), text.data() + text.size(), f1);
    const auto e = page::read(text.data(), text.data() + text.size(), f2);
    EXPECT_EQ(f2, f1);
    EXPECT_EQ(e.ptr, c.ptr);
    EXPECT_EQ(e.ec, c.ec);
  }
}

}  // namespace
