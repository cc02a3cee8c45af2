// Beam fixed at one end, supported at the other, concentrated load at center.
#include <cmath>

#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, X, E, I;
// Results.
float RL, RR, MR, Mmax, Mx1, Mx2, Dmax, xDmax, Da, Dx1, Dx2;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "        Beam Fixed at One End, Supported at Other ",
    "          Concentrated Load At Center of Beam",
    "          Reference:  AISC Manual, page 2-118",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─── x ───>│",
    "          │             ",
    "          │<─────── L/2 ──────><────── L/2 ──────>│",
    "          │                   │                   │",
    "          │                  \\│/ P-Load           │/",
    "          │═══════════════════════════════════════╡/ <-- Fixed End",
    "          ^ R(L)                             R(R) ^/",
    "          │<──────────────── L ──────────────────>│",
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
  // 12^3 turns feet into inches and 1000 kips into pounds (7000 = 7 * 1000).
  RL = P * 0.3125f;
  RR = P * 0.6875f;
  MR = P * L * (-0.1875f);
  Mmax = P * L * 0.15625f;
  Mx1 = P * X * 0.3125f;
  Mx2 = (L * 0.5f - X * 0.6875f) * P;
  Dmax =
      pow3(12.0f) * pow3(L) / (std::sqrt(5.0f) * I * E * 48.0f) * P * 1000.0f;
  xDmax = L * 0.4472f;
  Da = pow3(12.0f) * pow3(L) / (I * E * 768.0f) * P * 7000.0f;
  Dx1 = pow3(12.0f) * (pow2(L) * 3.0f - pow2(X) * 5.0f) / (I * E * 96.0f) * P *
        X * 1000.0f;
  Dx2 = pow3(12.0f) * pow2(X - L) * (X * 11.0f - L * 2.0f) / (I * E * 96.0f) *
        P * 1000.0f;

  c.print_line(" ");
  c.print_items(
      {"         Max. Positive Moment = ", Mmax, "ft-kips at point of load"});
  c.print_items({"         Moment at Fixed End  = ", MR, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT  = ", RL, "kips"});
  c.print_items({"         Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"         Maximum Deflection = ", Dmax, "inches"});
  c.print_items({"         occurs at ", xDmax, "feet from left support"});
  c.print_line(" ");
  c.print_items({"         Deflection at point of load = ", Da, "inches"});
  c.print_line(" ");
  c.print_items(
      {"         Moment at distance X = ", Mx1, "ft-kips when x < L/2"});
  c.print_items(
      {"         Moment at distance X = ", Mx2, "ft-kips when x > L/2"});
  c.print_line(" ");
  c.print_items(
      {"         Deflection at distance X = ", Dx1, "inches when x < L/2"});
  c.print_items(
      {"         Deflection at distance X = ", Dx2, "inches when x > L/2"});
  c.print_line("       ---------------------------------------------");
  pause_for_return(c);
  c.print_line(" ");
}

constexpr CaseDefinition girder13 = {
    .case_number = 13,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder13); }
