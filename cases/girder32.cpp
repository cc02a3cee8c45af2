// Simple beam with uniformly distributed load and variable end moments.
#include <cmath>

#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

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

// ML and MR are positive when they hog the beam's ends.
struct Inputs {
  float L, w, ML, MR, X, E, I;
};
// xV is the vertex of the moment parabola; Kd and Pd are the factor and the
// bracket of the deflection at X; hI is half the distance between the
// inflection points, hI2 its square.
struct Results {
  float RL, RR, Vx, Mmax, xV, xMmax, Mx, Kd, Pd, hI2, hI, xI1, xI2, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w = c.ask_number("w",
                      "    ENTER Uniformly distributed load 'w', kips/lin.ft ");
  c.attention_signal();
  in.ML = c.ask_number("ML", "    ENTER End Moment at LEFT  support 'ML' = ");
  c.attention_signal();
  in.MR = c.ask_number("MR", "    ENTER End Moment at RIGHT support 'MR' = ");
  c.attention_signal();
  in.X = c.ask_number("X", "    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  in.E = c.ask_number("E", "    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, w, ML, MR, X, E, I] = in;
  Results r;
  r.RL = w * L * 0.5f + (ML - MR) / L;
  r.RR = w * L * 0.5f - (ML - MR) / L;
  r.Vx = (L * 0.5f - X) * w + (ML - MR) / L;
  r.Mmax = pow2(L) * w * 0.125f - (ML + MR) * 0.5f +
           pow2(ML - MR) / (pow2(L) * w) * 0.5f;
  r.xV = L * 0.5f + (ML - MR) / (L * w);
  // The parabola's vertex can lie off the span when the end moments outweigh
  // the load's own; the largest moment on the beam is then at the nearer end.
  r.xMmax = r.xV;
  if (w > 0.0f && r.xV < 0.0f) {
    r.Mmax = -ML;
    r.xMmax = 0.0f;
  } else if (w > 0.0f && r.xV > L) {
    r.Mmax = -MR;
    r.xMmax = L;
  }
  r.Mx = (L - X) * w * X * 0.5f + (ML - MR) * X / L - ML;
  r.Kd = in3_per_ft3 / (I * E * 24.0f) * w * X * 1000.0f;
  r.Pd = pow3(X) -
         (L * 2.0f - MR * 4.0f / (L * w) + ML * 4.0f / (L * w)) * pow2(X) +
         ML * X / w * 12.0f - MR * L * 4.0f / w - ML * L * 8.0f / w + pow3(L);
  r.hI2 = pow2(L) * 0.25f - (ML + MR) / w + pow2((ML - MR) / (L * w));
  r.hI = std::sqrt(r.hI2);
  r.xI1 = r.xV - r.hI;
  r.xI2 = r.xV + r.hI;
  r.Dx = r.Kd * r.Pd;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.value("xMmax", "       occurs ", r.xMmax, "feet from LEFT support");
  out.print_line(" ");
  out.value("RL", "       Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "       Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
  out.print_line(" ");
  out.value("xI1", "       First  Inflection Point is ", r.xI1,
            "feet from left support");
  out.value("xI2", "       Second Inflection Point is ", r.xI2,
            "feet from left support");
  out.print_line(" ");
  out.pause("       Press <RETURN> key to continue ");
}

// A pin at each end, the load over the span and a moment at each end.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0f, in.L, in.w, "w")
      .moment(0.0f, -in.ML, "ML")
      .moment(in.L, in.MR, "MR")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder32 = {
    .case_number = 32,
    .group = CaseGroup::simple,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 w=2 ML=40 MR=20 X=5 E=29000000 I=1000",
};
