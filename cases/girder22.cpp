// Cantilever beam with concentrated load at free end.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs; X is measured from the free (left) end.
float L, P, X, E, I;
// Results.
float R, Mmax, Mx, Dmax, Dx;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "             C A N T I L E V E R   B E A M  ",
    "             Concentrated Load At Free End ",
    "          Reference:  AISC Manual, page 2-121",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─────── x ───────>│",
    "           │                                       │",
    "  Free    \\│/ P-Load                               │/",
    "  End ---> │═══════════════════════════════════════╡/ <-- Fixed End",
    "                                                 R ^/",
    "           │<──────────────── L ──────────────────>│",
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
  X = c.ask_number("          Distance X from the LEFT end of beam, ft ");
  c.attention_signal();
  c.print_line(" ");
  E = c.ask_number("          Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("          Moment of Inertia I, in^4 ");
  c.print_line("        ----------------------------------------------");
}

void results(Console& c) {
  // The fixed-end moment prints negative for a downward load while the
  // moment at X prints as a positive size; 12^3 turns feet into inches and
  // 1000 kips into pounds.
  R = P;
  Mmax = (-P) * L;
  Mx = P * X;
  Dmax = pow3(12.0f) * pow3(L) / (I * E * 3.0f) * P * 1000.0f;
  Dx = pow3(12.0f) * (pow3(L) * 2.0f - pow2(L) * X * 3.0f + pow3(X)) /
       (I * E * 6.0f) * P * 1000.0f;

  c.print_line(" ");
  c.print_items({"         Max Moment at Fixed End = ", Mmax, "ft-kips "});
  c.print_line(" ");
  c.print_items({"         Reaction at Fixed End = ", R, "kips"});
  c.print_line(" ");
  c.print_items({"         Deflection at Free End = ", Dmax, "inches "});
  c.print_line(" ");
  c.print_items({"         Moment at distance X = ", Mx, "ft-kips "});
  c.print_line(" ");
  c.print_items({"         Deflection at distance X = ", Dx, "inches"});
  c.print_line(
      "       -----------------------------------------------------------");
  pause_for_return(c);
  c.print_line(" ");
}

constexpr CaseDefinition girder22 = {
    .case_number = 22,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder22); }
