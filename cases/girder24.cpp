// Beam overhanging one support with uniformly distributed load.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs.
float L, w, a, X, X1, E, I;
// Results.
float RL, RR, V1, V3, V2, Vx, Vov, Mmax, xMmax, MR, Mx, Mov, Dx, Dov;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "               Beam Overhanging One Support ",
    "                Uniformly Distributed Load",
    "            reference: AISC Manual, page 2-122",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │             ",
    "        │   W = w * (L+a)  ",
    "        │---------------------------│---------------│",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive and negative Moments",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("    ENTER Beam Length in feet  ");
  c.attention_signal();
  w = c.ask_number("    ENTER Uniformly distributed load, kips/lin.ft ");
  c.attention_signal();
  a = c.ask_number("    ENTER Distance 'a', in feet ");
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
  // 12^3 turns feet into inches and 1000 kips into pounds.
  RL = (pow2(L) - pow2(a)) * w / L * 0.5f;
  RR = pow2(L + a) * w / L * 0.5f;
  V1 = RL;
  V3 = w * a;
  V2 = (pow2(L) + pow2(a)) * w / L * 0.5f;
  Vx = RL - w * X;
  Vov = (a - X1) * w;
  Mmax = pow2(L + a) * pow2(L - a) / pow2(L) * w * 0.125f;
  xMmax = (1.0f - pow2(a) / pow2(L)) * L * 0.5f;
  // With a > L no moment between the supports is positive: 0 at 0, as at a = L.
  if (a > L) {
    Mmax = 0.0f;
    xMmax = 0.0f;
  }
  MR = (-w) * pow2(a) * 0.5f;
  Mx = (pow2(L) - pow2(a) - X * L) * w * X / L * 0.5f;
  Mov = pow2(a - X1) * w * 0.5f;
  Dx = pow3(12.0f) *
       (pow4(L) - pow2(L) * pow2(X) * 2.0f - pow2(a) * pow2(L) * 2.0f +
        pow3(X) * L + pow2(a) * pow2(X) * 2.0f) /
       (L * I * E * 24.0f) * w * X * 1000.0f;
  Dov = pow3(12.0f) *
        (pow2(a) * L * 4.0f - pow3(L) - pow2(X1) * a * 4.0f +
         pow2(a) * X1 * 6.0f + pow3(X1)) /
        (I * E * 24.0f) * w * X1 * 1000.0f;

  c.print_line(" ");
  c.print_items({"       Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_items({"       occurs ", xMmax, " feet from LEFT support"});
  c.print_line(" ");
  c.print_items({"       Moment over RIGHT support = ", MR, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Reaction LEFT  = ", RL, "kips"});
  c.print_items({"       Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"       Shear at LEFT support = ", V1, "kips"});
  c.print_items({"       Shear to the left from RIGHT support  =", V2, "kips"});
  c.print_items({"       Shear to the right from RIGHT support =", V3, "kips"});
  c.print_line(" ");
  c.print_items({"       Shear at distance 'X'  = ", Vx, "kips"});
  c.print_items({"       Shear at distance 'X1' = ", Vov, "kips"});
  c.print_line(" ");
  c.print_items(
      {"       Moment at distance X between supports = ", Mx, "ft-kips"});
  // Mov is the size of the hogging moment on the overhang.
  c.print_items(
      {"       Moment at distance X1 for overhang    = ", -Mov, "ft-kips"});
  c.print_line(" ");
  c.print_items(
      {"       Deflection at distance X btwn supports = ", Dx, "inches"});
  c.print_items(
      {"       Deflection at distance X1 for overhang = ", Dov, "inches"});
  c.print_line(
      "      ------------------------------------------------------------");
  pause_for_return(c, "              Press <RETURN> key to continue ");
  c.print_line(" ");
}

constexpr CaseDefinition girder24 = {
    .case_number = 24,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder24); }
