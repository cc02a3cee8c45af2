// Simple beam with concentrated load at center and variable end moments.
#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs. ML and MR are positive when they hog the beam's ends.
float L, P, ML, MR, X, E, I;
// Results. Mx1 and Dx1 hold left of the load, Mx2 right of it. Kd and Pd
// are the factor and the bracket of the deflection at X; Cm = Sm * Fm is the
// end moments' share of the bracket.
float RL, RR, Mmax, Mx1, Mx2, Kd, Sm, Fm, Cm, Pd, Dx1;

constexpr std::string_view title_block[] = {
    "  ------------------------------------------------------",
    "                S I M P L E   B E A M ",
    "          Concentrated Load At Center of Beam",
    "          and Variable End Moments ML and MR",
    "          Reference:  AISC Manual, page 2-125",
    "  ------------------------------------------------------",
};

constexpr std::string_view diagram[] = {
    "                          ML is positive when turning ",
    "       │<─── x ───>│         counter-clockwise",
    "       │                  MR is positive when turning clockwise",
    "       │<─────── L/2 ──────><────── L/2 ──────>│",
    "       │                   │                   │",
    "       │                  \\│/ P-Load           │",
    "    ML │═══════════════════════════════════════╡ MR",
    "       ^ R(L)                             R(R) ^",
    "       │<──────────────── L ──────────────────>│  Assumption: ML > MR",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive and negative Moments",
    "          3. Maximum Deflections",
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
  ML = c.ask_number("          End Moment at Left  Support ");
  c.attention_signal();
  MR = c.ask_number("          End Moment at Right Support ");
  c.attention_signal();
  X = c.ask_number("          Distance X from the LEFT support, ft ");
  c.attention_signal();
  E = c.ask_number("          Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("          Moment of Inertia I, in^4 ");
  c.print_line("        ----------------------------------------------");
}

void results(Console& c) {
  RL = P * 0.5f + (ML - MR) / L;
  RR = P * 0.5f - (ML - MR) / L;
  Mmax = P * L * 0.25f - (ML + MR) * 0.5f;
  Mx1 = (P * 0.5f + (ML - MR) / L) * X - ML;
  Mx2 = (L - X) * P * 0.5f + (ML - MR) * X / L - ML;
  // 12^3 turns X * Pd from cubic feet into cubic inches; 1000 kips into pounds.
  Kd = pow3(12.0f) / (I * E * 48.0f) * P * X * 1000.0f;
  Sm = (L * 2.0f - X) * ML + (L + X) * MR;
  Fm = (L - X) * 8.0f / (L * P);
  Cm = Sm * Fm;
  Pd = pow2(L) * 3.0f - pow2(X) * 4.0f - Cm;
  Dx1 = Kd * Pd;

  c.print_line(" ");
  c.print_items({"         Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_line(" ");
  c.print_items({"         Reaction LEFT  = ", RL, "kips"});
  c.print_items({"         Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"         Moment at X = ", Mx1, "ft-kips when x < L/2"});
  c.print_items({"         Moment at X = ", Mx2, "ft-kips when x > L/2"});
  c.print_line(" ");
  // Only the left-half form is given; its unit text says where it holds.
  c.print_items({"         Deflection at X = ", Dx1, "inches when x < L/2"});
}

constexpr CaseDefinition girder33 = {
    .case_number = 33,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder33); }
