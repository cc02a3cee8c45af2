#include "faces/formats.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace {

using beamcalc::csv_field;
using beamcalc::json_number;
using beamcalc::shortest_decimal;

TEST(ShortestDecimal, WritesTheFewestDigitsThatReadBack) {
  const struct {
    float value;
    const char* text;
  } rows[] = {
      {37.5f, "37.5"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {20.0f, "20"},
      {29000000.0f, "2.9e+07"},
      {0.2482759f, "0.2482759"},
      {1.0f / 3.0f, "0.33333334"},
      {0.0f, "0"},
      {16777216.0f, "16777216"},
      {std::numeric_limits<float>::infinity(), ""},
      {std::numeric_limits<float>::quiet_NaN(), ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(shortest_decimal(row.value), row.text) << row.text;
  }
  EXPECT_EQ(shortest_decimal(0.1), "0.1");
  EXPECT_EQ(shortest_decimal(1.0 / 3.0), "0.3333333333333333");
}

// What the library's std::to_chars writes, the form the shortest decimals
// had before they were found by another algorithm.
template <typename Number>
std::string library_shortest(Number value) {
  if (!std::isfinite(value)) return "";
  char digits[64];
  return {digits, std::to_chars(digits, digits + sizeof digits,
                                value == 0 ? Number{0} : value)
                      .ptr};
}

template <typename Number, typename Bits>
Number from_bits(Bits bits) {
  Number value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Every kind of float and double: any bit pattern (so every exponent,
// subnormals too), the decimals a table holds (few digits, of every size),
// whole numbers of every size (where the fixed form ends in zeros, which
// are the exact number's digits there), and the powers of two, whose
// interval is lopsided.
TEST(ShortestDecimal, WritesWhatStdToCharsWrites) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<int> digits(1, 17);
  std::uniform_int_distribution<int> powers(-330, 310);
  const auto check = [](auto value) {
    ASSERT_EQ(shortest_decimal(value), library_shortest(value));
    ASSERT_EQ(shortest_decimal(-value), library_shortest(-value));
  };
  for (int i = 0; i < 500000; ++i) {
    const std::uint64_t word = random();
    check(from_bits<double>(word));
    check(from_bits<float>(static_cast<std::uint32_t>(word)));
    const double few = static_cast<double>(word % 1000000000000000000u) /
                       std::pow(10.0, digits(random));
    const double scaled = few * std::pow(10.0, powers(random));
    for (double value : {few, scaled, std::trunc(scaled)}) {
      check(value);
      check(static_cast<float>(value));
      check(std::trunc(static_cast<float>(value)));
    }
  }
  for (int power = -1074; power <= 1023; ++power) {
    for (double value : {std::ldexp(1.0, power), std::ldexp(3.0, power)}) {
      check(value);
      check(std::nextafter(value, 0.0));
      check(std::nextafter(value, HUGE_VAL));
      check(static_cast<float>(value));
    }
  }
  for (double value : {std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::denorm_min(), 1e21, 1e22,
                       1e23, 9007199254740993.0, 18446744073709551616.0}) {
    check(value);
  }
  check(std::numeric_limits<float>::max());
  check(std::numeric_limits<float>::denorm_min());
}

TEST(JsonNumber, WritesWholeNumbersWithoutAFractionAndOthersShortest) {
  EXPECT_EQ(json_number(20.0f).dump(), "20");
  EXPECT_EQ(json_number(-0.0f).dump(), "0");
  EXPECT_EQ(json_number(37.5f).dump(), "37.5");
  EXPECT_EQ(json_number(0.1f).dump(), "0.1");
  EXPECT_EQ(json_number(1e30f).dump(), "1e+30");
  EXPECT_EQ(json_number(std::numeric_limits<float>::infinity()).dump(), "null");
  EXPECT_EQ(json_number(0.1).dump(), "0.1");
  EXPECT_EQ(json_number(std::nan("")).dump(), "null");
}

TEST(JsonNumber, EveryFloatReadsBackToItself) {
  std::mt19937 random(5);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 200000; ++i) {
    std::uint32_t word = bits(random);
    float value;
    std::memcpy(&value, &word, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = beamcalc::json_text(json_number(value));
    const float back = static_cast<float>(std::strtod(text.c_str(), nullptr));
    ASSERT_EQ(back, value) << text;
    // No more digits than the float needs; whole numbers are written
    // out in full.
    if (value != std::trunc(value)) {
      ASSERT_EQ(text, shortest_decimal(value));
    }
  }
}

// The CSV of a batch writes numbers as the JSON does, without a document.
TEST(AppendJsonNumber, WritesWhatJsonTextWrites) {
  const auto appended = [](auto value) {
    std::string text = "x";
    beamcalc::append_json_number(text, value);
    return text.substr(1);
  };
  EXPECT_EQ(appended(29000000.0f), "29000000");
  EXPECT_EQ(appended(1125899906842624.0f), "1125899900000000");  // 2^50
  EXPECT_EQ(appended(-0.0), "0");
  EXPECT_EQ(appended(std::numeric_limits<double>::infinity()), "");
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t word = random();
    const auto word32 = static_cast<std::uint32_t>(word);
    float single;
    double twice;
    std::memcpy(&single, &word32, sizeof single);
    std::memcpy(&twice, &word, sizeof twice);
    // Whole numbers of every size, as well as the random bits.
    for (float value : {single, std::trunc(single)}) {
      if (!std::isfinite(value)) continue;
      ASSERT_EQ(appended(value), beamcalc::json_text(json_number(value)));
    }
    for (double value :
         {twice, std::trunc(twice), std::trunc(twice * 1e-300)}) {
      if (!std::isfinite(value)) continue;
      ASSERT_EQ(appended(value), beamcalc::json_text(json_number(value)));
    }
  }
}

TEST(JsonText, WritesTheLibrarysStructureWithShortestNumbers) {
  beamcalc::Json document;
  document["b"] = json_number(-2.2545778e+20f);
  document["a"] = beamcalc::Json::array({json_number(0.1), "x\"y", nullptr});
  document["e"] = beamcalc::Json::object();
  EXPECT_EQ(beamcalc::json_text(document),
            "{\n"
            "  \"b\": -2.2545778e+20,\n"
            "  \"a\": [\n"
            "    0.1,\n"
            "    \"x\\\"y\",\n"
            "    null\n"
            "  ],\n"
            "  \"e\": {}\n"
            "}");
}

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(csv_field("kips"), "kips");
  EXPECT_EQ(csv_field(""), "");
  EXPECT_EQ(csv_field("a, b"), "\"a, b\"");
  EXPECT_EQ(csv_field("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(csv_field("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(csv_field("cr\r"), "\"cr\r\"");
}

// A value read from a text that writes itself is written by copying the
// text: that must be exactly what writing the double nearest it gives.
TEST(WritesItself, HoldsOnlyOfTheTextTheWriterGives) {
  const struct {
    const char* text;
    bool writes_itself;
  } rows[] = {
      {"20.25", true},
      {"-7.5", true},
      {"0.003", true},
      {"0.000123", true},    // as long as 1.23e-04: fixed
      {"0.0000123", false},  // 1.23e-05 is shorter
      {"29000000", true},
      {"0", true},
      {"-0", false},  // written 0
      {"123456789012345", true},
      {"1234567890123456", false},  // 16 digits need not be a double's own
      {"1.23456789012345", true},
      {"1.234567890123456", false},
      {"+1.5", false},
      {"1.50", false},
      {"01.5", false},
      {"00", false},
      {".5", false},
      {"5.", false},
      {"1e5", false},
      {" 1.5", false},
      {"5ft", false},
      {"1.2.3", false},
      {"", false},
      {"-", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(beamcalc::writes_itself(row.text), row.writes_itself) << row.text;
  }
  std::mt19937_64 random(3);
  int copied = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const std::size_t digits = 1 + random() % 17;
    const std::size_t point = random() % (digits + 1);
    for (std::size_t d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (!beamcalc::writes_itself(text)) continue;
    ++copied;
    char written[32];
    const double value = std::strtod(text.c_str(), nullptr);
    ASSERT_EQ(std::string(written, beamcalc::write_json_number(written, value)),
              text);
  }
  EXPECT_GT(copied, 50000);
}

}  // namespace
