// Continuous beam of two equal spans, concentrated load at center of one span.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, E, I;
// Results. V2 and Mneg are sizes: the lines print them negated. R3 comes
// out negative, a reaction pulling down, and prints as computed.
float R1, R2, R3, V2, Mmax, Mneg, Dmax, xDmax;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "              Continuous Beam - Two Equal Spans ",
    "           Concentrated Load at Center of One Span",
    "              reference: AISC Manual, page 2-124",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "                     │ P-Load at Center of 'L'",
    "                    \\│/",
    "          │══════════════════════╡════════════════════│",
    "          ^ R(1)            R(2) ^                R(3)^",
    "          │<──────── L ─────────>│<─────── L ─────────│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions R(1), R(2) and R(3)",
    "        2. Maximum positive and negative Moments",
    "        3. Maximum Deflection",
    " ",
    "-----------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("    ENTER Beam Length in feet  ");
  c.attention_signal();
  P = c.ask_number("    ENTER Concentrated Load 'P', kips ");
  c.attention_signal();
  E = c.ask_number("    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
}

void results(Console& c) {
  R1 = P * 0.40625f;
  R2 = P * 0.6875f;
  R3 = P * -0.09375f;
  V2 = P * 0.59375f;
  Mmax = P * L * 0.203125f;
  Mneg = P * L * 0.09375f;
  // 12^3 turns feet into inches; 15 is 0.015 with kips turned into pounds.
  Dmax = pow3(12.0f) * pow3(L) / (I * E) * P * 15.0f;
  xDmax = L * 0.48f;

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
  c.print_items({"       Maximum Deflection = ", Dmax, "inches"});
  c.print_items({"       occurs ", xDmax, "feet from the R(1) support"});
  c.print_line(" ");
  pause_for_return(c, "         press <RETURN> key to continue");
}

constexpr CaseDefinition girder30 = {
    .case_number = 30,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder30); }
