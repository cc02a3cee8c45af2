// Cantilever beam with load increasing uniformly to fixed end.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs; X is measured from the free (left) end.
float L, w, X, E, I;
// Results.
float W, Mmax, R, Vx, Mx, Dmax, Dx;

constexpr std::string_view title_block[] = {
    "            -------------------------------------",
    "               C A N T I L E V E R   B E A M ",
    "           Load Increasing Uniformly to Fixed End",
    "          (triangular load w/max 'w' at right end)",
    "            reference: AISC Manual, page 2-120",
    "           --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │                 W = w * L/2           │<--- w = max",
    " Free   │<--- w = 0                             │/",
    " End -->│═══════════════════════════════════════╡/<--- Fixed End",
    "                                              R ^/",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reaction at Fixed End",
    "        2. Maximum Moment at Fixed End",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear, and Deflection at a distance X from the",
    " LEFT end of beam are desired, enter distance X when prompted",
    " -------------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("        ENTER Beam Length in feet  ");
  c.attention_signal();
  w = c.ask_number("        ENTER max 'w' load at fixed end, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  X = c.ask_number("        ENTER Distance X from the LEFT end of beam, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("        ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("        ENTER Moment of Inertia I, in^4 ");
  c.print_line("      ----------------------------------------------");
}

void results(Console& c) {
  // Everything after the total load works on W, not on the intensity w;
  // 12^3 turns feet into inches and 1000 kips into pounds.
  W = w * L * 0.5f;
  Mmax = W * L / 3.0f;
  R = W;
  Vx = pow2(X) / pow2(L) * W;
  Mx = pow3(X) / (pow2(L) * 3.0f) * W;
  Dmax = pow3(12.0f) * pow3(L) / (I * E * 15.0f) * W * 1000.0f;
  Dx = pow3(12.0f) * (pow5(X) - pow4(L) * X * 5.0f + pow5(L) * 4.0f) /
       (pow2(L) * I * E * 60.0f) * W * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Max.Moment at Fixed End = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reaction at Fixed End = ", R, "kips"});
  c.print_line(" ");
  c.print_items({"       Max Deflection at Free End = ", Dmax, "inches"});
  c.print_line(" ");
  c.print_items({"       Moment at distance X = ", Mx, "ft-kips"});
  c.print_items({"       Shear at distance X = ", Vx, "kips"});
  c.print_items({"       Deflection at distance X = ", Dx, "inches"});
}

constexpr CaseDefinition girder18 = {
    .case_number = 18,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder18); }
