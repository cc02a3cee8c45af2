// Beam fixed at one end, free to deflect vertically but not rotate at other,
// with uniformly distributed load.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs; X is measured from the deflected (left) end.
float L, w, X, E, I;
// Results; ML is the moment at the deflected end.
float Mmax, ML, R, Vx, Mx, Dmax, Dx;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "            Beam Fixed at One End, Free to Deflect  ",
    "              Vertically but Not Rotate at Other",
    "              *  Uniformly Distributed Load  *",
    "            reference: AISC Manual, page 2-120",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<───── x ─────>│",
    "          │             ",
    "          │   W = w * L  ",
    "          │---------------------------------------│/",
    "   (M) -->│═══════════════════════════════════════╡/<--- Fixed End",
    "                                                R ^/",
    "          │<──────────────── L ──────────────────>│",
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
  // The fixed-end moment hogs, so it prints negative for a downward load;
  // 12^3 turns feet into inches and 1000 kips into pounds.
  Mmax = (-w) * pow2(L) / 3.0f;
  ML = pow2(L) * w / 6.0f;
  R = w * L;
  Vx = w * X;
  Mx = (pow2(L) - pow2(X) * 3.0f) * w / 6.0f;
  Dmax = pow3(12.0f) * pow4(L) / (I * E * 24.0f) * w * 1000.0f;
  Dx = pow3(12.0f) * pow2(pow2(L) - pow2(X)) / (I * E * 24.0f) * w * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Max.Moment at Fixed End = ", Mmax, "ft-kips"});
  c.print_items({"       Moment at Deflected End = ", ML, "ft-kips"});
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

constexpr CaseDefinition girder20 = {
    .case_number = 20,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder20); }
