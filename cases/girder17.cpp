// Beam fixed at both ends with concentrated load at any point.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, P, a, X, E, I;
// Results.
float b, RL, RR, ML, MR, Mmax, Mx1, Dmax, xDmax, Da, Dx1;

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "               Beam Fixed at Both Ends ",
    "            Concentrated Load At Any Point ",
    "          Reference:  AISC Manual, page 2-119",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<─────── x ───────>│",
    "          │             ",
    "          │<───── a ────><────────── b ──────────>│",
    "          │              │                        │",
    " Fixed   /│             \\│/ P-Load                │/",
    " End --> /│═══════════════════════════════════════╡/ <-- Fixed End",
    "         /^ R(L)                             R(R) ^/",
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
  // 12^3 turns feet into inches and 1000 kips into pounds (2000 = 2 * 1000).
  RL = pow2(b) * (a * 3.0f + b) / pow3(L) * P;
  RR = pow2(a) * (b * 3.0f + a) / pow3(L) * P;
  ML = (-P) * pow2(b) / pow2(L) * a;
  MR = (-P) * pow2(a) / pow2(L) * b;
  Mmax = pow2(a) * pow2(b) * P * 2.0f / pow3(L);
  Mx1 = RL * X - pow2(b) / pow2(L) * P * a;
  Dmax = pow3(12.0f) * pow3(a) * pow2(b) / (pow2(a * 3.0f + b) * I * E * 3.0f) *
         P * 2000.0f;
  xDmax = a * L * 2.0f / (a * 3.0f + b);
  Da = pow3(12.0f) * pow3(a) * pow3(b) / (pow3(L) * I * E * 3.0f) * P * 1000.0f;
  Dx1 = pow3(12.0f) * pow2(b) * pow2(X) *
        (a * L * 3.0f - a * X * 3.0f - b * X) / (pow3(L) * I * E * 6.0f) * P *
        1000.0f;

  c.print_line(" ");
  c.print_items(
      {"         Max. Positive Moment = ", Mmax, "ft-kips at point of load"});
  c.print_line(" ");
  c.print_items({"         Moment at Left Fixed End  = ", ML, "ft-kips"});
  c.print_items({"         Moment at Right Fixed End = ", MR, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT  = ", RL, "kips"});
  c.print_items({"         Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"         Maximum Deflection = ", Dmax, "inches when a > b"});
  c.print_items({"         and occurs at ", xDmax, "feet from left support"});
  c.print_line(" ");
  c.print_items({"         Deflection at point of load = ", Da, "inches"});
  c.print_line(" ");
  c.print_items(
      {"         Moment at distance X = ", Mx1, "ft-kips when x < a"});
  c.print_line(" ");
  c.print_items(
      {"         Deflection at distance X = ", Dx1, "inches when x < a"});
  c.print_line(
      "       -----------------------------------------------------------");
  pause_for_return(c);
  c.print_line(" ");
}

constexpr CaseDefinition girder17 = {
    .case_number = 17,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder17); }
