// Simple beam with uniformly distributed load and variable end moments.
#include <cmath>

#include "beamcalc/run_case.h"

namespace {

using namespace beamcalc;

// Inputs. ML and MR are positive when they hog the beam's ends.
float L, w, ML, MR, X, E, I;
// Results. xV is the vertex of the moment parabola; Kd and Pd are the factor
// and the bracket of the deflection at X; hI is half the distance between
// the inflection points, hI2 its square.
float RL, RR, Vx, Mmax, xV, xMmax, Mx, Kd, Pd, hI2, hI, xI1, xI2, Dx;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                   S I M P L E   B E A M ",
    "                Uniformly Distributed Load",
    "            and Variable End Moments ML and MR",
    "            reference: AISC Manual, page 2-125",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "      │<───── x ─────>│   ML is positive when turning ",
    "      │                      counter-clockwise ",
    "      │   W = w * L       MR is positive when turning clockwise ",
    "      │---------------------------------------│",
    "   ML │═══════════════════════════════════════╡ MR",
    "      ^ R(L)                             R(R) ^",
    "      │<──────────────── L ──────────────────>│  Assumption: ML > MR",
    "  ",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive and negative Moments",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    "-----------------------------------------------------------",
};

void dialogue(Console& c) {
  c.attention_signal();
  L = c.ask_number("    ENTER Beam Length in feet  ");
  c.attention_signal();
  w = c.ask_number("    ENTER Uniformly distributed load 'w', kips/lin.ft ");
  c.attention_signal();
  ML = c.ask_number("    ENTER End Moment at LEFT  support 'ML' = ");
  c.attention_signal();
  MR = c.ask_number("    ENTER End Moment at RIGHT support 'MR' = ");
  c.attention_signal();
  X = c.ask_number("    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  E = c.ask_number("    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  I = c.ask_number("    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
}

void results(Console& c) {
  RL = w * L * 0.5f + (ML - MR) / L;
  RR = w * L * 0.5f - (ML - MR) / L;
  Vx = (L * 0.5f - X) * w + (ML - MR) / L;
  Mmax = pow2(L) * w * 0.125f - (ML + MR) * 0.5f +
         pow2(ML - MR) / (pow2(L) * w) * 0.5f;
  xV = L * 0.5f + (ML - MR) / (L * w);
  // The parabola's vertex can lie off the span when the end moments outweigh
  // the load's own; the largest moment on the beam is then at the nearer end.
  xMmax = xV;
  if (w > 0.0f && xV < 0.0f) {
    Mmax = -ML;
    xMmax = 0.0f;
  } else if (w > 0.0f && xV > L) {
    Mmax = -MR;
    xMmax = L;
  }
  Mx = (L - X) * w * X * 0.5f + (ML - MR) * X / L - ML;
  // 12^3 turns the cubic feet of Pd into cubic inches, 1000 kips into pounds.
  Kd = pow3(12.0f) / (I * E * 24.0f) * w * X * 1000.0f;
  Pd = pow3(X) -
       (L * 2.0f - MR * 4.0f / (L * w) + ML * 4.0f / (L * w)) * pow2(X) +
       ML * X / w * 12.0f - MR * L * 4.0f / w - ML * L * 8.0f / w + pow3(L);
  hI2 = pow2(L) * 0.25f - (ML + MR) / w + pow2((ML - MR) / (L * w));
  hI = std::sqrt(hI2);
  xI1 = xV - hI;
  xI2 = xV + hI;
  Dx = Kd * Pd;

  c.print_line(" ");
  c.print_items({"       Max. Positive Moment = ", Mmax, "ft-kips"});
  c.print_items({"       occurs ", xMmax, "feet from LEFT support"});
  c.print_line(" ");
  c.print_items({"       Reaction LEFT  = ", RL, "kips"});
  c.print_items({"       Reaction RIGHT = ", RR, "kips"});
  c.print_line(" ");
  c.print_items({"       Moment at distance X = ", Mx, "ft-kips"});
  c.print_line(" ");
  c.print_items({"       Shear at distance X = ", Vx, "kips"});
  c.print_line(" ");
  c.print_items({"       Deflection at distance X = ", Dx, "inches"});
  c.print_line(" ");
  c.print_items(
      {"       First  Inflection Point is ", xI1, "feet from left support"});
  c.print_items(
      {"       Second Inflection Point is ", xI2, "feet from left support"});
  c.print_line(" ");
  pause_for_return(c, "       Press <RETURN> key to continue ");
}

constexpr CaseDefinition girder32 = {
    .case_number = 32,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .dialogue = dialogue,
    .results = results,
};

}  // namespace

int main() { return beamcalc::run_case(girder32); }
