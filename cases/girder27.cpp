// Beam overhanging one support, uniformly distributed load between supports.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs; the overhang length a is asked but enters no formula.
float L, w, a, X, X1, E, I;
// Results.
float RL, Mmax, Mx, Dmax, Dx, Dov;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "               Beam Overhanging One Support ",
    "         Uniformly Distributed Load Between Supports",
    "            reference: AISC Manual, page 2-123",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------│",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
    "        3. Maximum Deflection",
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
  // 12^3 turns feet into inches and 1000 kips into pounds (5000 = 5 * 1000).
  RL = w * L * 0.5f;
  Mmax = pow2(L) * w * 0.125f;
  Mx = (L - X) * w * X * 0.5f;
  Dmax = pow3(12.0f) * pow4(L) / (I * E * 384.0f) * w * 5000.0f;
  Dx = pow3(12.0f) * (pow3(L) - pow2(X) * L * 2.0f + pow3(X)) /
       (I * E * 24.0f) * w * X * 1000.0f;
  Dov = pow3(12.0f) * pow3(L) / (I * E * 24.0f) * w * X1 * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reactions LEFT and RIGHT = ", RL, "kips"});
  c.print_line(" ");
  c.print_items(
      {"       Moment at distance X between supports = ", Mx, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Max Deflection at Center of Beam = ", Dmax, "inches"});
  c.print_items(
      {"       Deflection at distance X btwn supports = ", Dx, "inches"});
  // The overhang rises, so its deflection prints negative.
  c.print_items(
      {"       Deflection at distance X1 for overhang = ", -Dov, "inches"});
  c.print_line(
      "      ------------------------------------------------------------");
  pause_for_return(c, "              Press <RETURN> key to continue ");
  c.print_line(" ");
}

constexpr CaseDefinition girder27 = {
    .case_number = 27,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder27); }
