/*
 * Tests how a line of printed items becomes named values with a label and a unit, and how the
 * screen reporter handles a pause. The list test feeds lines by hand and compares the stored
 * values; the screen test runs against an in-memory console.
 */
#include "beamcalc/report.h"

#include <gtest/gtest.h>

#include "tests/memory_session.h"

namespace {

using beamcalc::Item;

TEST(ResultList, SplitsEachLineIntoNamedValuesWithLabelAndUnit) {
  beamcalc::ResultList list;
  list.print_line(" ");
  list.value("Mmax", "       Max. Positive Moment = ", 37.5f, "ft-kips");
  list.pause("       Press <RETURN> key to continue");
  // The text between the two values serves twice, as the unit of Dmax1 and the label of a1, losing
  // its "=" in both.
  list.print_items({"         Maximum Deflection = ", Item("Dmax1", 0.5f),
                    "inches when a < 0.414*L =", Item("a1", 4.14f), "ft"});
  list.value("xMmax", "        Max.Moment is", 8.0f, "feet from LEFT support");
  ASSERT_EQ(list.results.size(), 4u);
  const struct {
    const char* name;
    const char* label;
    float value;
    const char* unit;
  } expected[] = {
      {"Mmax", "Max. Positive Moment", 37.5f, "ft-kips"},
      {"Dmax1", "Maximum Deflection", 0.5f, "inches when a < 0.414*L"},
      {"a1", "inches when a < 0.414*L", 4.14f, "ft"},
      {"xMmax", "Max.Moment is", 8.0f, "feet from LEFT support"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list.results[i].name, expected[i].name);
    EXPECT_EQ(list.results[i].label, expected[i].label);
    EXPECT_EQ(list.results[i].value, expected[i].value);
    EXPECT_EQ(list.results[i].unit, expected[i].unit);
  }
}

TEST(ScreenReporter, PausesOnlyWhenAsked) {
  for (bool pauses : {true, false}) {
    MemorySession session("typed\n");
    beamcalc::ScreenReporter screen(session.console(), pauses);
    screen.value("Vx", "  Shear = ", -2.5f, "kips");
    screen.pause("  press <RETURN>");
    screen.print_line(" ");
    // The prompt ends without a newline and typed text is not echoed, so the blank line printed
    // next completes the prompt's line.
    EXPECT_EQ(session.output(), pauses
                                    ? "  Shear = -2.5 kips\n  press <RETURN> \n"
                                    : "  Shear = -2.5 kips\n \n");
  }
}

}  // namespace
