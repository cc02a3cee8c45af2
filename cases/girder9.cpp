// Simple beam with two equal concentrated loads symmetrically placed.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, a, X, E, I;
// Results.
float RL, Mmax, Mx, Dmax, Dx1, Dx2;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "     Two Equal Concentrated Loads Symmetrically Placed ",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<──── a ────>             <──── a ────>│",
    "          │            │             │            │",
    "          │           \\│/ P         \\│/ P         │",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment and 3. Maximum Deflection",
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
  a = c.ask_number("          Distance 'a' in feet ");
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
  // 12^3 turns feet into inches and 1000 kips into pounds.
  RL = P;
  Mmax = P * a;
  Mx = P * X;
  Dmax = pow3(12.0f) * (pow2(L) * 3.0f - pow2(a) * 4.0f) / (I * E * 24.0f) * P *
         a * 1000.0f;
  Dx1 = pow3(12.0f) * (L * a * 3.0f - pow2(a) * 3.0f - pow2(X)) /
        (I * E * 6.0f) * P * X * 1000.0f;
  Dx2 = pow3(12.0f) * (L * X * 3.0f - pow2(X) * 3.0f - pow2(a)) /
        (I * E * 6.0f) * P * a * 1000.0f;

  c.print_line(" ");
  c.print_items({"         Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT and RIGHT = ", RL, "kips"});
  c.print_line(" ");
  c.print_items(
      {"         Moment at distance X = ", Mx, "ft-kips (only when x < a)"});
  c.print_line(" ");
  c.print_items(
      {"         Maximum Deflection = ", Dmax, "inches, (at center)"});
  c.print_items({"         Deflection at x when x < a = ", Dx1, "inches"});
  c.print_items(
      {"         Deflection at x when x > a & <(L-a) = ", Dx2, "inches"});
}

constexpr CaseDefinition girder9 = {
    .case_number = 9,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder9); }
