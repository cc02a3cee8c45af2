// Simple beam with concentrated load at any point.
#include <cmath>

#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, a, X, E, I;
// Results.
float b, RL, RR, Mmax, Mx, Dmax, Da, Dx, xDmax;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "            Concentrated Load At Any Point",
    "          Reference:  AISC Manual, page 2-116",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<─── a ───><─────────── b ────────────>│",
    "          │           │                           │",
    "          │          \\│/ P-Load                   │",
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
  b = L - a;
  c.print_items({"          Distance 'b' = ", b, "feet"});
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
  // b = L - a was set by the dialogue, which echoes it.
  // 12^3 turns feet into inches and 1000 kips into pounds.
  RL = P * b / L;
  RR = P * a / L;
  Mmax = P * a * b / L;
  Mx = P * b * X / L;
  Dmax = pow3(12.0f) * (b * 2.0f + a) * std::sqrt((b * 2.0f + a) * a * 3.0f) /
         (L * I * E * 27.0f) * P * a * b * 1000.0f;
  Da = pow3(12.0f) * pow2(a) * pow2(b) / (L * I * E * 3.0f) * P * 1000.0f;
  Dx = pow3(12.0f) * (pow2(L) - pow2(b) - pow2(X)) / (L * I * E * 6.0f) * P *
       b * X * 1000.0f;
  xDmax = std::sqrt((b * 2.0f + a) * a / 3.0f);

  c.print_line(" ");
  c.print_items({"         Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT  = ", RL, "kips"});
  c.print_items({"         Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items(
      {"         Moment at distance X = ", Mx, "ft-kips (only when x < a)"});
  c.print_line(" ");
  c.print_items(
      {"         Maximum Deflection = ", Dmax, "inches, (only when a > b)"});
  c.print_items({"         when a > b then Max Defl. occurs ", xDmax,
                 "feet from left support"});
  c.print_items({"         Deflection at point of load = ", Da, "inches"});
  c.print_items({"         Deflection at distance X = ", Dx,
                 "inches, (only when x < a)"});
}

constexpr CaseDefinition girder8 = {
    .case_number = 8,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder8); }
