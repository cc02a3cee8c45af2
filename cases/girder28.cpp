// Beam overhanging one support, concentrated load at any point between
// supports.
#include <cmath>

#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs; a places the load, measured from the left support. The
// overhang's length enters no formula and is not asked for.
float L, P, a, X, X1, E, I;
// Results.
float b, RL, RR, Mmax, Mx, Dmax, xDmax, Da, Dx1, Dx2, Dov;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                Beam Overhanging One Support ",
    "        Concentrated Load at Any Point Between Supports",
    "              reference: AISC Manual, page 2-123",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │        │ ",
    "        │       \\│/ P-Load            ",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<── a ──><────── b ───────>│",
    "        │<─────────── L ───────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum Positive Moment",
    "        3. Maximum Deflections",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("    ENTER Beam Length in feet  ");
  c.attention_signal();
  P = c.ask_number("    ENTER Concentrated Load 'P', in kips ");
  c.attention_signal();
  a = c.ask_number("    ENTER Distance 'a', in feet ");
  b = L - a;
  c.print_items({"    Distance 'b'= ", b, "feet "});
  c.attention_signal();
  X = c.ask_number("    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  X1 = c.ask_number("    ENTER Distance X1 from the RIGHT support, ft ");
  c.attention_signal();
  E = c.ask_number("    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
}

void results(Console& c) {
  // 12^3 turns feet into inches and 1000 kips into pounds. The two
  // deflections at X are the forms for x < a and x > a: both are printed,
  // each with its condition, for the user to read the one that applies.
  RL = P * b / L;
  RR = P * a / L;
  Mmax = P * a * b / L;
  Mx = P * b * X / L;
  // The written maximum holds for a load right of centre; nearer the left
  // support the beam deflects most on the load's other side, by the mirror
  // form (a load on the support, a = 0, deflects nothing either way).
  if (a > 0.0f && a < b) {
    const float a2b = a * 2.0f + b;
    Dmax = pow3(12.0f) * a2b * std::sqrt(a2b * b * 3.0f) / (L * I * E * 27.0f) *
           P * a * b * 1000.0f;
    xDmax = L - std::sqrt(a2b * b / 3.0f);
  } else {
    const float b2a = b * 2.0f + a;
    Dmax = pow3(12.0f) * b2a * std::sqrt(b2a * a * 3.0f) / (L * I * E * 27.0f) *
           P * a * b * 1000.0f;
    xDmax = std::sqrt(b2a * a / 3.0f);
  }
  Da = pow3(12.0f) * pow2(a) * pow2(b) / (L * I * E * 3.0f) * P * 1000.0f;
  Dx1 = pow3(12.0f) * (pow2(L) - pow2(b) - pow2(X)) / (L * I * E * 6.0f) * P *
        b * X * 1000.0f;
  Dx2 = pow3(12.0f) * (L - X) * (L * X * 2.0f - pow2(X) - pow2(a)) /
        (L * I * E * 6.0f) * P * a * 1000.0f;
  Dov = pow3(12.0f) * (L + a) / (L * I * E * 6.0f) * P * a * b * X1 * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Moment at Point of Load = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reaction LEFT  = ", RL, "kips"});
  c.print_items({"       Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"       Moment at distance X = ", Mx, "ft-kips, when x < a"});
  c.print_line(" ");
  c.print_items({"       Max Deflection between supports = ", Dmax, "inches"});
  c.print_items(
      {"       occurs ", xDmax, "feet from LEFT support, when a > b"});
  c.print_line(" ");
  c.print_items({"       Deflection at Point of Load = ", Da, "inches"});
  c.print_items(
      {"       Deflection at X btwn supports = ", Dx1, "inches, when x < a"});
  c.print_items(
      {"       Deflection at X btwn supports = ", Dx2, "inches, when x > a"});
  // The overhang rises, so its deflection prints negative.
  c.print_items(
      {"       Deflection at distance X1 at overhang = ", -Dov, "inches"});
  c.print_line(
      "      ---------------------------------------------------------------");
  pause_for_return(c, "              Press <RETURN> key to continue ");
  c.print_line(" ");
}

constexpr CaseDefinition girder28 = {
    .case_number = 28,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder28); }
