// Cantilever beam with concentrated load at any point.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs; a and X are measured from the free (left) end.
float L, P, a, X, E, I;
// b = L - a, from the load to the fixed end, is formed in the dialogue.
float b;
// Results; Mx2 and Dx2 hold beyond the load (x > a), Dx1 before it.
float R, Mmax, Mx2, Dmax, Da, Dx1, Dx2;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "             C A N T I L E V E R   B E A M  ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-121",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    "  Free    │             \\│/ P-Load                │/",
    "  End --->│═══════════════════════════════════════╡/ <-- Fixed End",
    "                                                R ^/",
    "          │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reaction at Fixed End",
    "          2. Maximum Moment at Fixed End",
    "          3. Maximum Deflection",
    " ",
    "   If Moment, Shear and Deflection at a distance X from the",
    "   LEFT end of beam are desired, enter distance X when prompted",
    "  --------------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("          Beam Length in feet  ");
  c.attention_signal();
  P = c.ask_number("          Concentrated Load 'P', kips");
  c.attention_signal();
  a = c.ask_number("          Distance 'a' in feet ");
  c.attention_signal();
  b = L - a;
  c.print_items({"          Distance 'b' = ", L - a, "feet"});
  // The signal before the echo line serves this prompt too.
  X = c.ask_number("          Distance X from the LEFT end of beam, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("          Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("          Moment of Inertia I, in^4 ");
  c.print_line("        ----------------------------------------------");
}

void results(Console& c) {
  // The fixed-end moment hogs, so it prints negative for a downward load;
  // 12^3 turns feet into inches and 1000 kips into pounds.
  R = P;
  Mmax = (-P) * b;
  Mx2 = (X - a) * P;
  Dmax = pow3(12.0f) * pow2(b) * (L * 3.0f - b) / (I * E * 6.0f) * P * 1000.0f;
  Da = pow3(12.0f) * pow3(b) / (I * E * 3.0f) * P * 1000.0f;
  Dx1 = pow3(12.0f) * pow2(b) * (L * 3.0f - X * 3.0f - b) / (I * E * 6.0f) * P *
        1000.0f;
  Dx2 = pow3(12.0f) * pow2(L - X) * (b * 3.0f - L + X) / (I * E * 6.0f) * P *
        1000.0f;

  c.print_line(" ");
  c.print_items({"         Max Moment at Fixed End = ", Mmax, "ft-kips "});
  c.print_line(" ");
  c.print_items({"         Reaction at Fixed End = ", R, "kips"});
  c.print_line(" ");
  c.print_items({"         Deflection at Free End = ", Dmax, "inches "});
  c.print_line(" ");
  c.print_items({"         Deflection at point of load = ", Da, "inches"});
  c.print_line(" ");
  c.print_items(
      {"         Moment at distance X = ", Mx2, "ft-kips when x > a"});
  c.print_line(" ");
  c.print_items(
      {"         Deflection at distance X = ", Dx1, "inches when x < a"});
  c.print_items(
      {"         Deflection at distance X = ", Dx2, "inches when x > a"});
  c.print_line(
      "       -----------------------------------------------------------");
  pause_for_return(c);
  c.print_line(" ");
}

constexpr CaseDefinition girder21 = {
    .case_number = 21,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder21); }
