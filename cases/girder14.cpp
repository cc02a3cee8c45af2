// Beam fixed at one end, supported at other, concentrated load at any point.
#include <cmath>

#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, a, X, E, I;
// Results.
float b, RL, RR, MR, Mmax, Mx1, Mx2, Dmax1, xDmax1, Dmax2, xDmax2, Da, Dx1, Dx2;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "        Beam Fixed at One End, Supported at Other ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-118",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    "          │             \\│/ P-Load                │/",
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
  a = c.ask_number("          Distance 'a' in feet ");
  // The signal before the echo line also serves the question for X.
  c.attention_signal();
  b = L - a;
  c.print_items({"          Distance 'b' = ", b, "feet"});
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
  RL = pow2(b) * (L * 2.0f + a) / pow3(L) * P * 0.5f;
  RR = (pow2(L) * 3.0f - pow2(a)) / pow3(L) * P * a * 0.5f;
  MR = (-P) * (a + L) / pow2(L) * a * b * 0.5f;
  Mmax = RL * a;
  Mx1 = RL * X;
  Mx2 = RL * X - (X - a) * P;
  Dmax1 = pow3(12.0f) * pow3(pow2(L) - pow2(a)) /
          (pow2(pow2(L) * 3.0f - pow2(a)) * I * E * 3.0f) * P * a * 1000.0f;
  xDmax1 = (pow2(L) + pow2(a)) / (pow2(L) * 3.0f - pow2(a)) * L;
  Dmax2 = pow3(12.0f) * pow2(b) * std::sqrt(a / (L * 2.0f + a)) /
          (I * E * 6.0f) * P * a * 1000.0f;
  xDmax2 = std::sqrt(a / (L * 2.0f + a)) * L;
  Da = pow3(12.0f) * pow2(a) * pow3(b) * (L * 3.0f + a) /
       (pow3(L) * I * E * 12.0f) * P * 1000.0f;
  Dx1 = pow3(12.0f) * pow2(b) *
        (pow2(L) * a * 3.0f - pow2(X) * L * 2.0f - pow2(X) * a) /
        (pow3(L) * I * E * 12.0f) * P * X * 1000.0f;
  Dx2 = pow3(12.0f) * pow2(L - X) *
        (pow2(L) * X * 3.0f - pow2(a) * X - pow2(a) * L * 2.0f) /
        (pow3(L) * I * E * 12.0f) * P * a * 1000.0f;

  c.print_line(" ");
  c.print_items(
      {"         Max. Positive Moment = ", Mmax, "ft-kips at point of load"});
  c.print_items({"         Moment at Fixed End  = ", MR, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT  = ", RL, "kips"});
  c.print_items({"         Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"         Maximum Deflection = ", Dmax1,
                 "inches when a < 0.414*L =", L * 0.414f, "ft"});
  c.print_items({"         and occurs at ", xDmax1, "feet from left support"});
  c.print_line(" ");
  c.print_items({"         Maximum Deflection = ", Dmax2,
                 "inches when a > 0.414*L =", L * 0.414f, "ft"});
  c.print_items({"         and occurs at ", xDmax2, " feet from left support"});
  c.print_line(" ");
  c.print_items({"         Deflection at point of load = ", Da, "inches"});
  c.print_line(" ");
  c.print_items(
      {"         Moment at distance X = ", Mx1, "ft-kips when x < a"});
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

constexpr CaseDefinition girder14 = {
    .case_number = 14,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder14); }
