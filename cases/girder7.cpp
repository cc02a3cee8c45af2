// Simple beam with concentrated load at center.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, X, E, I;
// Results.
float RL, Mmax, Mx, Dmax, Dx, Vx;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "          Concentrated Load At Center of Beam",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─── x ───>│",
    "          │             ",
    "          │<─────── L/2 ──────><────── L/2 ──────>│",
    "          │                   │                   │",
    "          │                  \\│/ P-Load           │",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment",
    "          3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("          Beam Length in feet  ");
  c.attention_signal();
  P = c.ask_number("          Concentrated Load 'P', kips");
  c.attention_signal();
  c.print_line(" ");
  X = c.ask_number("          Distance X from the LEFT support, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("          Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("          Moment of Inertia I, in^4 ");
  c.print_line("        ----------------------------------------------");
}

void results(Console& c) {
  // The left-half formulas hold up to the load; on the right half the beam
  // mirrors them, so they are taken at L - X and the shear changes sign.
  const bool right_half = X > L * 0.5f && X <= L;
  const float Xm = right_half ? L - X : X;

  // 12^3 turns feet into inches and 1000 kips into pounds.
  RL = P * 0.5f;
  Mmax = P * L * 0.25f;
  Mx = P * Xm * 0.5f;
  Dmax = pow3(12.0f) * pow3(L) / (I * E * 48.0f) * P * 1000.0f;
  Dx = pow3(12.0f) * (pow2(L) * 3.0f - pow2(Xm) * 4.0f) / (I * E * 48.0f) * P *
       Xm * 1000.0f;
  Vx = right_half ? -(P * 0.5f) : P * 0.5f;

  c.print_line(" ");
  c.print_items({"         Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT and RIGHT = ", RL, "kips"});
  c.print_line(" ");
  c.print_items({"         Maximum Deflection = ", Dmax, "inches"});
  c.print_line(" ");
  c.print_items({"         Moment at distance X = ", Mx, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Shear at distance X = ", Vx, "kips"});
  c.print_line(" ");
  c.print_items({"         Deflection at distance X = ", Dx, "inches"});
}

constexpr CaseDefinition girder7 = {
    .case_number = 7,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = false,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder7); }
