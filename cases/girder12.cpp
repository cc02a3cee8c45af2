// Beam fixed at one end, supported at the other, uniformly distributed load.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, w, X, E, I;
// Results.
float MR, RL, RR, Vx, Mmax, Mx, Dmax, Dx, xMmax, xDmax;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "           Beam Fixed at One End, Supported at Other ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-117",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------------------│/",
    "        │═══════════════════════════════════════╡/ <-- Fixed End",
    "        ^ R(L)                             R(R) ^/",
    "        │<──────────────── L ──────────────────>│",
    "  ",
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
  w = c.ask_number("    ENTER Uniformly Distributed Load, kips/lin.ft ");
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
  // 12^3 turns feet into inches and 1000 kips into pounds.
  MR = (-w) * pow2(L) * 0.125f;
  RL = w * L * 0.375f;
  RR = w * L * 0.625f;
  Vx = RL - w * X;
  Mmax = pow2(L) * w * 0.0703125f;
  Mx = RL * X - pow2(X) * w * 0.5f;
  Dmax = pow3(12.0f) * pow4(L) / (I * E * 185.0f) * w * 1000.0f;
  Dx = pow3(12.0f) * (pow3(L) - pow2(X) * L * 3.0f + pow3(X) * 2.0f) /
       (I * E * 48.0f) * w * X * 1000.0f;
  xMmax = L * 0.375f;
  xDmax = L * 0.4215f;

  c.print_line(" ");
  c.print_items({"       Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_items({"       occurs at ", xMmax, "feet from left support"});
  c.print_line(" ");
  c.print_items({"       Moment at Fixed End = ", MR, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reaction LEFT  = ", RL, "kips"});
  c.print_items({"       Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"       Maximum Deflection = ", Dmax, "inches"});
  c.print_items({"       occurs at ", xDmax, "feet from left support"});
  c.print_line(" ");
  c.print_items({"       Moment at distance X = ", Mx, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Shear at distance X = ", Vx, "kips"});
  c.print_line(" ");
  c.print_items({"       Deflection at distance X = ", Dx, "inches"});
  c.print_line(" ");
  pause_for_return(c, "       Press <RETURN>  key to continue");
}

constexpr CaseDefinition girder12 = {
    .case_number = 12,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder12); }
