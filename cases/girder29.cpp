// Continuous beam of two equal spans, uniform load on one span.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, w, X, E, I;
// Results. R3, V2 and Mneg are sizes: the lines print them negated.
float R1, R2, R3, V2, Mmax, xMmax, Mneg, Mx, Dmax, xDmax;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "             Continuous Beam - Two Equal Spans ",
    "                Uniformly Load on One Span",
    "            reference: AISC Manual, page 2-124",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<──── x ────>│",
    "          │             ",
    "          │   W = w * L  ",
    "          │----------------------│",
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
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    "-----------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("    ENTER Beam Length in feet  ");
  c.attention_signal();
  w = c.ask_number("    ENTER Uniformly distributed load 'w', kips/lin.ft ");
  c.attention_signal();
  X = c.ask_number("    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  E = c.ask_number("    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
}

void results(Console& c) {
  R1 = w * L * 0.4375f;
  R2 = w * L * 0.625f;
  R3 = w * L * 0.0625f;
  V2 = w * L * 0.5625f;
  Mmax = pow2(L) * w * 0.095703125f;
  xMmax = L * 0.4375f;
  Mneg = pow2(L) * w * 0.0625f;
  Mx = (L * 7.0f - X * 8.0f) * w * X * 0.0625f;
  // Past R(2) the moment falls linearly from the moment over R(2) to 0 at R(3).
  if (X > L && X <= L * 2.0f) Mx = (X - L * 2.0f) * w * L * 0.0625f;
  // 12^3 turns feet into inches; 9.2 is 0.0092 with kips turned into pounds.
  Dmax = pow3(12.0f) * pow4(L) / (I * E) * w * 9.2f;
  xDmax = L * 0.472f;

  c.print_line(" ");
  c.print_items({"       Max Positive Moment = ", Mmax, "ft-kips"});
  c.print_items({"       occurs ", xMmax, "feet from the R(1) support"});
  c.print_line(" ");
  c.print_items(
      {"       Negative Moment over R(2) support = ", -Mneg, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Moment at X = ", Mx, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reaction R(1) = ", R1, "kips = V(1)"});
  c.print_items({"       Reaction R(2) = ", R2, "kips"});
  // R(3) pulls down: its line shows the size negated.
  c.print_items({"       Reaction R(3) = ", -R3, "kips = V(3)"});
  c.print_line(" ");
  c.print_items(
      {"       V(2) = Shear to the left from R(2) support = ", -V2, "kips"});
  c.print_line(" ");
  c.print_items({"       Maximum Deflection = ", Dmax, "inches"});
  c.print_items({"       occurs ", xDmax, "feet from the R(1) support"});
  c.print_line(" ");
  pause_for_return(c, "         press <RETURN> key to continue");
}

constexpr CaseDefinition girder29 = {
    .case_number = 29,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder29); }
