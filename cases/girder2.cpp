// Simple beam with load increasing uniformly to one end.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, w, X, E, I;
// Results.
float W, Mmax, xMmax, RL, RR, Vx, Mx, Dmax, xDmax, Dx;

constexpr std::string_view title_block[] = {
    "            -------------------------------------",
    "                  S I M P L E   B E A M ",
    "            Load Increasing Uniformly to One End",
    "          (triangular load w/max 'w' at right end)",
    "            reference: AISC Manual, page 2-114",
    "           --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │                 W = w * L/2  ",
    "        │<--- w = 0                             │<--- w = max",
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
    " If Moment, Shear, and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    " --------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("        ENTER Beam Length in feet  ");
  c.attention_signal();
  w = c.ask_number("        ENTER max 'w' load at right support, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  X = c.ask_number("        ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("        ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("        ENTER Moment of Inertia I, in^4 ");
  c.print_line("      ----------------------------------------------");
}

void results(Console& c) {
  // Every formula after the first works with the total load W. 12^3 turns
  // cubic feet into cubic inches and 1000 kips into pounds; 13.04 holds the
  // deflection coefficient 0.01304 times 1000.
  W = L * w * 0.5f;
  Mmax = W * L * 0.1283f;
  xMmax = L * 0.5774f;
  RL = W / 3.0f;
  RR = W * 2.0f / 3.0f;
  Vx = W / 3.0f - pow2(X) / pow2(L) * W;
  Mx = (pow2(L) - pow2(X)) / (pow2(L) * 3.0f) * W * X;
  Dmax = pow3(12.0f) * pow3(L) / (I * E) * W * 13.04f;
  xDmax = L * 0.5193f;
  Dx = pow3(12.0f) *
       (pow4(X) * 3.0f - pow2(L) * pow2(X) * 10.0f + pow4(L) * 7.0f) /
       (pow2(L) * I * E * 180.0f) * W * X * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_items({"       max M(+) is ", xMmax, "feet from LEFT support"});
  c.print_line(" ");
  c.print_items({"       Reaction LEFT  = ", RL, "kips"});
  c.print_items({"       Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"       Maximum Deflection = ", Dmax, "inches"});
  c.print_items({"       max Deflection is ", xDmax, "feet from LEFT support"});
  c.print_line(" ");
  c.print_items({"       Moment at distance X = ", Mx, "ft-kips"});
  c.print_items({"       Shear at distance X = ", Vx, "kips"});
  c.print_items({"       Deflection at distance X = ", Dx, "inches"});
}

constexpr CaseDefinition girder2 = {
    .case_number = 2,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = false,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder2); }
