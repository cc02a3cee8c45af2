// Beam fixed at both ends with concentrated load at center.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, X, E, I;
// Results.
float R, Mmax, Mx, Dmax, Dx, Vx;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                Beam Fixed at Both Ends ",
    "              Concentrated Load At Center ",
    "          Reference:  AISC Manual, page 2-119",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─── x ───>│",
    "           │             ",
    "           │<─────── L/2 ──────><────── L/2 ──────>│",
    "           │                   │                   │",
    "  Fixed   /│                  \\│/ P-Load           │/ <--Fixed",
    "  End --> /│═══════════════════════════════════════╡/    End",
    "          /^ R(L)                             R(R) ^/",
    "           │<──────────────── L ──────────────────>│",
    " ",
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
  // 12^3 turns feet into inches and 1000 kips into pounds.
  R = P * 0.5f;
  Mmax = P * L * 0.125f;
  Mx = (X * 4.0f - L) * P * 0.125f;
  Dmax = pow3(12.0f) * pow3(L) / (I * E * 192.0f) * P * 1000.0f;
  Dx = pow3(12.0f) * pow2(X) * (L * 3.0f - X * 4.0f) / (I * E * 48.0f) * P *
       1000.0f;
  // The shear line holds for every X, so right of the load it is negative.
  Vx = X > L * 0.5f ? -(P * 0.5f) : P * 0.5f;

  c.print_line(" ");
  c.print_items({"         Moments at Ends and at Center = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT and RIGHT = ", R, "kips"});
  c.print_line(" ");
  c.print_items({"         Maximum Deflection = ", Dmax, "inches at center"});
  c.print_line(" ");
  c.print_items(
      {"         Moment at distance X = ", Mx, "ft-kips when x < L/2"});
  c.print_line(" ");
  c.print_items({"         Shear at distance X = ", Vx, "kips"});
  c.print_line(" ");
  c.print_items(
      {"         Deflection at distance X = ", Dx, "inches when x < L/2"});
}

constexpr CaseDefinition girder16 = {
    .case_number = 16,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder16); }
