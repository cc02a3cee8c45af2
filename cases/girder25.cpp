// Beam overhanging one support, uniformly distributed load on overhang.
#include <cmath>

#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, w, a, X, X1, E, I;
// Results.
float RL, RR, V3, Vov, MR, Mx, Mov, Dmax, xDmax, Dtip, Dx, Dov;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                Beam Overhanging One Support ",
    "            Uniformly Distributed Load on Overhang",
    "              reference: AISC Manual, page 2-122",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │             ",
    "        │                              W = w * a",
    "        │                           │---------------│",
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
  w = c.ask_number("    ENTER Uniformly distributed load 'w', kips/lin.ft ");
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
  // 12^3 turns feet into inches and 1000 kips into pounds; 32.08 is the
  // deflection coefficient 0.03208 times 1000.
  RL = pow2(a) * w / L * 0.5f;
  RR = (L * 2.0f + a) * w * a / L * 0.5f;
  V3 = w * a;
  Vov = (a - X1) * w;
  MR = (-w) * pow2(a) * 0.5f;
  Mx = (-(pow2(a) * w * X)) / L * 0.5f;
  Mov = pow2(a - X1) * w * 0.5f;
  Dmax = pow3(12.0f) * pow2(a) * pow2(L) / (I * E) * w * 32.08f;
  xDmax = L / std::sqrt(3.0f);
  Dtip = pow3(12.0f) * pow3(a) * (L * 4.0f + a * 3.0f) / (I * E * 24.0f) * w *
         1000.0f;
  Dx = pow3(12.0f) * pow2(a) * (pow2(L) - pow2(X)) / (L * I * E * 12.0f) * w *
       X * 1000.0f;
  Dov = pow3(12.0f) *
        (pow2(a) * L * 4.0f - pow2(X1) * a * 4.0f + pow2(a) * X1 * 6.0f +
         pow3(X1)) /
        (I * E * 24.0f) * w * X1 * 1000.0f;

  // The left reaction pulls down, the overhang moment hogs and the span
  // rises: those sizes print negative.
  c.print_line(" ");
  c.print_items({"       Moment over RIGHT support = ", MR, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reaction LEFT  = ", -RL, "kips"});
  c.print_items({"       Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"       Shear at LEFT support = ", RL, "kips"});
  c.print_items({"       Shear to the right from RIGHT support =", V3, "kips"});
  c.print_line(" ");
  c.print_items({"       Shear at distance 'X1' = ", Vov, "kips"});
  c.print_line(" ");
  c.print_items(
      {"       Moment at distance X between supports = ", Mx, "ft-kips"});
  c.print_items(
      {"       Moment at distance X1 for overhang    = ", -Mov, "ft-kips"});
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

constexpr CaseDefinition girder25 = {
    .case_number = 25,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder25); }
