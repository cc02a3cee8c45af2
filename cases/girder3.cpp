// Simple beam with load increasing uniformly to center.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, w, X, E, I;
// Results.
float W, Mmax, RL, Vx, Mx, Dmax, Dx;

constexpr std::string_view title_block[] = {
    "       --------------------------------------",
    "             S I M P L E   B E A M ",
    "        Load Increasing Uniformly to Center",
    "        reference: AISC Manual, page 2-114",
    "      ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<──── x ────>│",
    "        │                  │<──────  L/2 ──────>│",
    "        │                  │<── w = max         │",
    "        │<--- w = 0                             │<--- w = 0",
    "        │═══════════════════════════════════════╡",
    "        ^ R(L)                             R(R) ^",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "       1. Reactions at LEFT and RIGHT supports",
    "       2. Maximum positive Moment",
    "       3. Maximum Deflection",
    " ",
    "  If Moment, Shear, and Deflection at a distance X from the",
    "  LEFT support are desired, enter distance X when prompted",
    " -----------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("       Beam Length in feet  ");
  c.attention_signal();
  w = c.ask_number("       Max 'w' load at center of beam, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  X = c.ask_number("       Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("       Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("       Moment of Inertia I, in^4 ");
  c.print_line("----------------------------------------------");
}

void results(Console& c) {
  // The left-half formulas hold up to the centre; the right half mirrors them.
  const bool right_half = L * 0.5f < X && X <= L;
  const float Xm = right_half ? L - X : X;

  // 12^3 turns cubic feet into cubic inches and 1000 kips into pounds.
  W = L * w * 0.5f;
  Mmax = W * L / 6.0f;
  RL = W * 0.5f;
  Vx = (pow2(L) - pow2(Xm) * 4.0f) / pow2(L) * W * 0.5f;
  if (right_half) Vx = -Vx;  // the mirrored shear changes sign
  Mx = (0.5f - pow2(Xm) * 2.0f / (pow2(L) * 3.0f)) * W * Xm;
  Dmax = pow3(12.0f) * pow3(L) / (I * E * 60.0f) * W * 1000.0f;
  Dx = pow3(12.0f) * pow2(pow2(L) * 5.0f - pow2(Xm) * 4.0f) /
       (pow2(L) * I * E * 480.0f) * W * Xm * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reactions LEFT and RIGHT  = ", RL, "kips"});
  c.print_line(" ");
  c.print_items({"       Maximum Deflection = ", Dmax, "inches"});
  c.print_line(" ");
  c.print_items({"       Moment at distance X = ", Mx, "ft-kips"});
  c.print_items({"       Shear at distance X = ", Vx, "kips"});
  c.print_items({"       Deflection at distance X = ", Dx, "inches"});
}

constexpr CaseDefinition girder3 = {
    .case_number = 3,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = false,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder3); }
