// Cantilever beam with uniformly distributed load.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs; X is measured from the free (left) end.
float L, w, X, E, I;
// Results.
float Mmax, R, Vx, Mx, Dmax, Dx;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "              C A N T I L E V E R    B E A M ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-120",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    " Free   │---------------------------------------│/",
    " End -->│═══════════════════════════════════════╡/<--- Fixed End",
    "                                              R ^/",
    "        │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reaction at Fixed End",
    "        2. Maximum Moment at Fixed End",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT end of beam are desired, enter distance X when prompted",
    "--------------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("    ENTER Beam Length in feet  ");
  c.attention_signal();
  w = c.ask_number("    ENTER Uniformly distributed load, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  X = c.ask_number("    ENTER Distance X from the LEFT end of beam, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
}

void results(Console& c) {
  // 12^3 turns feet into inches and 1000 kips into pounds; 125 is 1000 / 8,
  // the coefficient of w L^4 / 8EI at the free end.
  Mmax = pow2(L) * w * 0.5f;
  R = w * L;
  Vx = w * X;
  Mx = pow2(X) * w * 0.5f;
  Dmax = pow3(12.0f) * pow4(L) / (I * E) * w * 125.0f;
  Dx = pow3(12.0f) * (pow4(X) - pow3(L) * X * 4.0f + pow4(L) * 3.0f) /
       (I * E * 24.0f) * w * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Max.Moment at Fixed End = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reactions at Fixed End = ", R, "kips"});
  c.print_line(" ");
  c.print_items({"       Max Deflection at Free End = ", Dmax, "inches"});
  c.print_line(" ");
  c.print_items({"       Moment at distance X = ", Mx, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Shear at distance X = ", Vx, "kips"});
  c.print_line(" ");
  c.print_items({"       Deflection at distance X = ", Dx, "inches"});
}

constexpr CaseDefinition girder19 = {
    .case_number = 19,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder19); }
