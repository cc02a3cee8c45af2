// Beam overhanging one support, concentrated load at end of overhang.
#include <cmath>

#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, a, X, X1, E, I;
// Results.
float RL, RR, MR, Mx, Mov, Dmax, xDmax, Dtip, Dx, Dov;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                Beam Overhanging One Support ",
    "             Concentrated Load at End of Overhang",
    "              reference: AISC Manual, page 2-123",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │                                           │",
    "        │                                           │ P-Load",
    "        │                           │              \\│/",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum Negative Moment",
    "        3. Maximum Deflections",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("    ENTER Beam Length in feet  ");
  c.attention_signal();
  P = c.ask_number("    ENTER Concentrated Load 'P', in kips ");
  c.attention_signal();
  a = c.ask_number("    ENTER Distance 'a', in feet ");
  c.attention_signal();
  X = c.ask_number("    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  X1 = c.ask_number("    ENTER Distance X1 from the RIGHT support, ft ");
  c.attention_signal();
  E = c.ask_number("    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
}

void results(Console& c) {
  // 12^3 turns feet into inches and 1000 kips into pounds; 64.15 is the
  // deflection coefficient 0.06415 times 1000.
  RL = P * a / L;
  RR = (L + a) * P / L;
  MR = (-P) * a;
  Mx = (-P) * a * X / L;
  Mov = (-P) * (a - X1);
  Dmax = pow3(12.0f) * pow2(L) / (I * E) * P * a * 64.15f;
  xDmax = L / std::sqrt(3.0f);
  Dtip = pow3(12.0f) * pow2(a) * (L + a) / (I * E * 3.0f) * P * 1000.0f;
  Dx = pow3(12.0f) * (pow2(L) - pow2(X)) / (L * I * E * 6.0f) * P * a * X *
       1000.0f;
  Dov = pow3(12.0f) * (a * L * 2.0f - pow2(X1) + a * X1 * 3.0f) /
        (I * E * 6.0f) * P * X1 * 1000.0f;

  // The left reaction pulls down and the span rises: those sizes print
  // negative.
  c.print_line(" ");
  c.print_items({"       Moment over RIGHT support = ", MR, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reaction LEFT  = ", -RL, "kips"});
  c.print_items({"       Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items(
      {"       Moment at distance X between supports = ", Mx, "ft-kips"});
  c.print_items(
      {"       Moment at distance X1 for overhang    = ", Mov, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Max Deflection between supports = ", -Dmax, "inches"});
  c.print_items({"       occurs ", xDmax, "feet from LEFT support"});
  c.print_line(" ");
  c.print_items(
      {"       Max Deflection for Overhang (at X1 = a) = ", Dtip, "inches"});
  c.print_line(" ");
  c.print_items(
      {"       Deflection at distance X btwn supports = ", -Dx, "inches"});
  c.print_items(
      {"       Deflection at distance X1 for overhang = ", Dov, "inches"});
  c.print_line(
      "      ------------------------------------------------------------");
  pause_for_return(c, "              Press <RETURN> key to continue ");
  c.print_line(" ");
}

constexpr CaseDefinition girder26 = {
    .case_number = 26,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder26); }
