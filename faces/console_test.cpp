/*
 * Pins down how numbers are printed and read and how the console's questions behave, byte for
 * byte. The formatting and parsing tests run tables through free functions. The others give a
 * MemorySession all of its typed input up front, drive its console, and compare the whole output
 * with one exact string, so the order of calls within a test matters. Typed characters are not
 * echoed into that output, which is why a refusal stands on the same line as its prompt.
 */
#include "faces/console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/memory_session.h"

namespace {

using beamcalc::format_number;
using beamcalc::parse_number;

TEST(FormatNumber, Table) {
  struct Case {
    float value;
    const char* text;
  };
  // Negative zero prints with a blank because the sign is chosen by `value < 0.0f`, which is false
  // for it, and the digits come from the absolute value.
  const Case cases[] = {
      {100.0f, " 100 "},
      {6.0f, " 6 "},
      {-2.0f, "-2 "},
      {4.5f, " 4.5 "},
      {-2.5f, "-2.5 "},
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {0.2482759f, " 0.2482759 "},    // below 1: a leading zero
      {0.9999999f, " 0.9999999 "},    // just below 1
      {400.0f / 6.0f, " 66.66666 "},  // the float is 66.666664
      {2.0f / 3.0f, " 0.6666667 "},   // rounded, not cut
      {123.456789f, " 123.4568 "},    // more than 7 digits
      {9999999.0f, " 9999999 "},      // plain up to the switch
      {10000000.0f, " 1E+07 "},       // exponent from 10^7 on
      {12345678.0f, " 1.234568E+07 "},
      {-12345678.0f, "-1.234568E+07 "},
      {9999999.5f, " 1E+07 "},  // rounding carries into the exponent
      {0.0001f, " 0.0001 "},    // plain down to 10^-4
      {0.00001f, " 1E-05 "},
      {0.000025f, " 2.5E-05 "},
      {std::numeric_limits<float>::max(), " 3.402823E+38 "},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 "},
      {std::numeric_limits<float>::infinity(), " undefined "},
      {-std::numeric_limits<float>::infinity(), " undefined "},
      {std::numeric_limits<float>::quiet_NaN(), " undefined "},
  };
  for (const Case& c : cases) {
    // The value is added to the message because a failure inside the loop would not otherwise tell
    // which row it came from.
    EXPECT_EQ(format_number(c.value), c.text) << "value " << c.value;
  }
}

// The spacing comes from the number form alone: "= " followed by " 100 " gives two blanks before
// the number and one after, while -2 puts its minus sign in the first of those places.
TEST(PrintItems, LiteralsAndNumbersJoinWithNothingBetween) {
  MemorySession session("");
  beamcalc::Console& console = session.console();
  console.print_items({"       Max. Positive Moment = ", 100.0f, "ft-kips"});
  console.print_items({"        Distance 'c'= ", 6.0f, "feet"});
  console.print_items({"        Distance 'c'= ", -2.0f, "feet"});
  console.print_items({"        max.Moment is", 4.5f, "ft from LEFT support"});
  console.print_line("");
  console.print_line(" ");
  EXPECT_EQ(session.output(),
            "       Max. Positive Moment =  100 ft-kips\n"
            "        Distance 'c'=  6 feet\n"
            "        Distance 'c'= -2 feet\n"
            "        max.Moment is 4.5 ft from LEFT support\n"
            "\n"
            " \n");
  EXPECT_FALSE(console.printed_undefined);
}

// The flag is set by print_items, not by format_number, and nothing in Console clears it again.
TEST(PrintItems, NotesAValueThatIsNotFinite) {
  MemorySession session("");
  session.console().print_items({"  D = ", 1.0f / 0.0f, "inches"});
  EXPECT_EQ(session.output(), "  D =  undefined inches\n");
  EXPECT_TRUE(session.console().printed_undefined);
}

TEST(ParseNumber, AcceptedLines) {
  struct Case {
    const char* line;
    float value;
  };
  // The row for "-0" shows only that the line is accepted, since the two zeros compare equal.
  const Case cases[] = {
      {"20", 20.0f},
      {"-2.5", -2.5f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"+1E-3", 0.001f},
      {"29e6", 29000000.0f},
      {"  20  ", 20.0f},
      {"\t7\r", 7.0f},
      {"-0", -0.0f},
      {"10.2", 10.2f},
      {"1e-40", 1e-40f},
      {"007", 7.0f},
      {"3.4028234e38", std::numeric_limits<float>::max()},
  };
  for (const Case& c : cases) {
    std::optional<float> value = parse_number(c.line);
    // ASSERT rather than EXPECT, as the next line dereferences the optional and must not run when
    // it is empty.
    ASSERT_TRUE(value.has_value()) << c.line;
    EXPECT_EQ(*value, c.value) << c.line;
  }
}

TEST(ParseNumber, RefusedLines) {
  // Most rows fail on their form, but "1e39" and "1e-50" are well-formed decimals that fail only
  // in the conversion, being out of range for a float.
  const char* refused[] = {
      "",      " ",    "abc",  "1,5", "5 ft",  "1/2", "nan",   "inf",
      "-inf",  "0x10", "1e39", "-",   "+",     ".",   "e5",    "1e",
      "1e+",   "--5",  "+-5",  "5..", "1.2.3", "5 6", "1e5.5", "٣",
      "1e-50",  // too small to be told from zero: refused rather than guessed
  };
  for (const char* line : refused) {
    EXPECT_FALSE(parse_number(line).has_value()) << '"' << line << '"';
  }
  // The explicit length of 2 keeps the NUL in the text; passed as a plain C string, the line would
  // end before it and read as 5.
  EXPECT_FALSE(parse_number(std::string_view("5\0", 2)).has_value());
}

// The single "\a" comes from the explicit call; three refusals with the flag still set add none.
// The empty line counts as a refused answer, not as the end of input.
TEST(AskNumber, AsksAgainWithoutSignalUntilANumberComes) {
  MemorySession session("abc\n\n1,5\n 12.5 \n");
  beamcalc::Console& console = session.console();
  console.attention_flag = 1;
  console.attention_signal();
  EXPECT_EQ(console.ask_number("  L  "), 12.5f);
  EXPECT_EQ(session.output(),
            "\a  L      Please enter a number.\n"
            "  L      Please enter a number.\n"
            "  L      Please enter a number.\n"
            "  L  ");
}

// One refusal for 10000 digits shows that the rest of the line was consumed and did not answer the
// next prompt. In the second line the blanks before the 3 are dropped, 255 of those after it are
// kept, and the others pass without marking the line as cut.
TEST(AskNumber, ALongLineIsReadWholeAndRefused) {
  std::string digits(10000, '1');
  MemorySession session(digits + "\n" + std::string(5000, ' ') + "3" +
                        std::string(5000, ' ') + "\n");
  EXPECT_EQ(session.console().ask_number("n "), 3.0f);
  EXPECT_EQ(session.output(), "n     Please enter a number.\nn ");
}

// An answer is at most 256 characters long, counted from its first one that
// is not a blank: blanks before it are dropped as they come, and blanks
// after it are ignored even past the limit, but anything else past the limit
// makes the line too long to be a number. Each line is followed by "5", so a
// refused line shows as the refusal and then 5.
TEST(AskNumber, KeepsAnAnswerOfUpTo256Characters) {
  struct Case {
    std::string line;
    bool accepted;  // as 7; refused lines give way to the 5 after them
    const char* what;
  };
  // The only non-zero digit comes last, so losing it shows: "0" before this string leaves 256
  // zeros after the cut, which would read as 0 if the line were not refused.
  const std::string number256 = std::string(255, '0') + "7";
  const Case cases[] = {
      {number256, true, "256 characters"},
      {"0" + number256, false, "257 characters"},
      {std::string(254, '0') + "7.", true, "256 with a point"},
      {"+" + std::string(254, '0') + "7", true, "256 with a sign"},
      {"+" + number256, false, "257 with a sign"},
      {std::string(1000, ' ') + number256, true, "blanks before are not kept"},
      {" \t\r " + number256, true, "tabs and returns before neither"},
      {std::string(1000, ' ') + "0" + number256, false,
       "257 after blanks before"},
      {number256 + std::string(1000, ' '), true, "blanks after the limit"},
      {number256 + "\r", true, "a CR LF line end at the limit"},
      {std::string(250, '0') + "7" + std::string(10, ' '), true,
       "blanks across the limit"},
      {number256 + std::string(10, ' ') + "0", false,
       "a digit after blanks past the limit"},
      {number256 + std::string(10, ' ') + "x", false,
       "a letter after blanks past the limit"},
  };
  for (const Case& c : cases) {
    MemorySession session(c.line + "\n5\n");
    EXPECT_EQ(session.console().ask_number("n "), c.accepted ? 7.0f : 5.0f)
        << c.what;
    EXPECT_EQ(session.output(),
              c.accepted ? "n " : "n     Please enter a number.\nn ")
        << c.what;
  }
}

// The first prompt uses up the refused "x"; the second finds no character at all, so a line end is
// written after the prompt before the throw.
TEST(AskNumber, EndOfInputEndsThePromptLineAndThrows) {
  MemorySession session("x\n");
  EXPECT_THROW(session.console().ask_number("n "), beamcalc::InputEnded);
  EXPECT_EQ(session.output(), "n     Please enter a number.\nn \n");
}

// End of input ends the answer only if at least one character came before it.
TEST(AskNumber, ALastLineWithoutLineEndCounts) {
  MemorySession session("4");
  EXPECT_EQ(session.console().ask_number("n "), 4.0f);
}

// An empty line is a valid empty answer here, unlike for a number. The sixth prompt meets the end
// of input, hence the final line end.
TEST(AskText, TrimsBlanksTabsAndCarriageReturns) {
  MemorySession session("s\n  s\t\r\nS\n\nyes\n");
  beamcalc::Console& console = session.console();
  EXPECT_EQ(console.ask_text("? "), "s");
  EXPECT_EQ(console.ask_text("? "), "s");
  EXPECT_EQ(console.ask_text("? "), "S");
  EXPECT_EQ(console.ask_text("? "), "");
  EXPECT_EQ(console.ask_text("? "), "yes");
  EXPECT_THROW(console.ask_text("? "), beamcalc::InputEnded);
  EXPECT_EQ(session.output(), "? ? ? ? ? ? \n");
}

// What is kept is "s" and 255 blanks; trimming it would give exactly "s", a possible valid answer,
// so a cut line is returned untrimmed.
TEST(AskText, ACutLineNeverReadsAsAShortAnswer) {
  MemorySession session("s" + std::string(1000, ' ') + "x\n");
  EXPECT_NE(session.console().ask_text("? "), "s");
}

TEST(AttentionSignal, SoundsOnlyWhileTheFlagIsSet) {
  MemorySession session("");
  beamcalc::Console& console = session.console();
  console.attention_signal();
  console.attention_flag = 1;
  console.attention_signal();
  EXPECT_EQ(session.output(), "\a");
}

}  // namespace
