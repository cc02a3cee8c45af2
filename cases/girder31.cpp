// Continuous beam of two equal spans, concentrated load at any point.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, a;
// Results. V2 and Mneg are sizes: the lines print them negated. R3 comes
// out negative, a reaction pulling down, and prints as computed.
float b, R1, R2, R3, V2, Mmax, Mneg;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "              Continuous Beam - Two Equal Spans ",
    "               Concentrated Load at Any Point",
    "              reference: AISC Manual, page 2-124",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<── a ───>│<─── b ───>│",
    "                     │ P-Load ",
    "                    \\│/",
    "          │══════════════════════╡════════════════════│",
    "          ^ R(1)            R(2) ^                R(3)^",
    "          │<──────── L ─────────>│<─────── L ─────────│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions R(1), R(2) and R(3)",
    "        2. Maximum positive and negative Moments",
    "-----------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("    ENTER Beam Length in feet  ");
  c.attention_signal();
  P = c.ask_number("    ENTER Concentrated Load 'P', kips ");
  c.attention_signal();
  a = c.ask_number("    ENTER Distance 'a' in feet ");
  b = L - a;
  c.print_items({"    Distance 'b' = ", b, "feet"});
  c.print_line("---------------------------------------------------------");
}

void results(Console& c) {
  R1 = (pow2(L) * 4.0f - (L + a) * a) / pow3(L) * P * b * 0.25f;
  R2 = (pow2(L) * 2.0f + (L + a) * b) / pow3(L) * P * a * 0.5f;
  R3 = (-P) * (L + a) / pow3(L) * a * b * 0.25f;
  V2 = (pow2(L) * 4.0f + (L + a) * b) / pow3(L) * P * a * 0.25f;
  Mmax = (pow2(L) * 4.0f - (L + a) * a) / pow3(L) * P * a * b * 0.25f;
  Mneg = (L + a) / pow2(L) * P * a * b * 0.25f;

  c.print_line(" ");
  c.print_items({"       Max Positive Moment = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items(
      {"       Negative Moment over R(2) support = ", -Mneg, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reaction R(1) = ", R1, "kips = V(1)"});
  c.print_items({"       Reaction R(2) = ", R2, "kips"});
  c.print_items({"       Reaction R(3) = ", R3, "kips = V(3)"});
  c.print_line(" ");
  c.print_items(
      {"       V(2) = Shear to the left from R(2) support = ", -V2, "kips"});
  c.print_line(" ");
  pause_for_return(c, "         press <RETURN> key to continue");
}

constexpr CaseDefinition girder31 = {
    .case_number = 31,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder31); }
