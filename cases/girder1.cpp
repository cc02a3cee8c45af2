// Simple beam with uniformly distributed load.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, w, X, E, I;
// Results.
float RL, Mmax, Dmax, Mx, Vx, Dx;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                   S I M P L E   B E A M ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-114",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------------------│",
    "        │═══════════════════════════════════════╡",
    "        ^ R(L)                             R(R) ^",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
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
  w = c.ask_number("    ENTER Uniformly distributed load, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  X = c.ask_number("    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
}

void results(Console& c) {
  // 12^3 turns feet into inches and 1000 kips into pounds (5000 = 5 * 1000).
  Mmax = pow2(L) * w * 0.125f;
  RL = w * L * 0.5f;
  Vx = (L * 0.5f - X) * w;
  Mx = (L - X) * w * X * 0.5f;
  Dmax = pow3(12.0f) * pow4(L) / (I * E * 384.0f) * w * 5000.0f;
  Dx = pow3(12.0f) * (pow3(L) - pow2(X) * L * 2.0f + pow3(X)) /
       (I * E * 24.0f) * w * X * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reactions LEFT and RIGHT = ", RL, "kips"});
  c.print_line(" ");
  c.print_items({"       Maximum Deflection = ", Dmax, "inches"});
  c.print_line(" ");
  c.print_items({"       Moment at distance X = ", Mx, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Shear at distance X = ", Vx, "kips"});
  c.print_line(" ");
  c.print_items({"       Deflection at distance X = ", Dx, "inches"});
}

constexpr CaseDefinition girder1 = {
    .case_number = 1,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = false,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder1); }
