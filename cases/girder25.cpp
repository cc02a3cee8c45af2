// Beam overhanging one support, uniformly distributed load on overhang.
#include <cmath>

#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "                Beam Overhanging One Support ",
    "            Uniformly Distributed Load on Overhang",
    "              reference: AISC Manual, page 2-122",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │             ",
    "        │                              W = w * a",
    "        │                           │---------------│",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum Negative Moment",
    "        3. Maximum Deflections",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

struct Inputs {
  float L, w, a, X, X1, E, I;
};
// The values as shown: the left reaction pulls down, the overhang moment
// hogs and the span rises, so RL, Mov, Dmax and Dx are negative for a
// downward load; V1, the shear at the left support, is the size of RL.
struct Results {
  float RL, RR, V1, V3, Vov, MR, Mx, Mov, Dmax, xDmax, Dtip, Dx, Dov;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w = c.ask_number("w",
                      "    ENTER Uniformly distributed load 'w', kips/lin.ft ");
  c.attention_signal();
  in.a = c.ask_number("a", "    ENTER Distance 'a', in feet ");
  c.attention_signal();
  in.X = c.ask_number("X", "    ENTER Distance X from the LEFT support, ft ");
  c.attention_signal();
  in.X1 =
      c.ask_number("X1", "    ENTER Distance X1 from the RIGHT support, ft ");
  c.attention_signal();
  in.E = c.ask_number("E", "    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, w, a, X, X1, E, I] = in;
  Results r;
  r.RL = -(pow2(a) * w / L * 0.5f);
  r.RR = (L * 2.0f + a) * w * a / L * 0.5f;
  r.V1 = -r.RL;
  r.V3 = w * a;
  r.Vov = (a - X1) * w;
  r.MR = (-w) * pow2(a) * 0.5f;
  r.Mx = (-(pow2(a) * w * X)) / L * 0.5f;
  r.Mov = -(pow2(a - X1) * w * 0.5f);
  // 32.08 is the deflection coefficient 0.03208 times 1000.
  r.Dmax = -(in3_per_ft3 * pow2(a) * pow2(L) / (I * E) * w * 32.08f);
  r.xDmax = L / std::sqrt(3.0f);
  r.Dtip = in3_per_ft3 * pow3(a) * (L * 4.0f + a * 3.0f) / (I * E * 24.0f) * w *
           1000.0f;
  r.Dx = -(in3_per_ft3 * pow2(a) * (pow2(L) - pow2(X)) / (L * I * E * 12.0f) *
           w * X * 1000.0f);
  r.Dov = in3_per_ft3 *
          (pow2(a) * L * 4.0f - pow2(X1) * a * 4.0f + pow2(a) * X1 * 6.0f +
           pow3(X1)) /
          (I * E * 24.0f) * w * X1 * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("MR", "       Moment over RIGHT support = ", r.MR, "ft-kips");
  out.print_line(" ");
  out.value("RL", "       Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "       Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("V1", "       Shear at LEFT support = ", r.V1, "kips");
  out.value("V3", "       Shear to the right from RIGHT support =", r.V3,
            "kips");
  out.print_line(" ");
  out.value("Vov", "       Shear at distance 'X1' = ", r.Vov, "kips");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X between supports = ", r.Mx,
            "ft-kips");
  out.value("Mov", "       Moment at distance X1 for overhang    = ", r.Mov,
            "ft-kips");
  out.print_line(" ");
  out.value("Dmax", "       Max Deflection between supports = ", r.Dmax,
            "inches");
  out.value("xDmax", "       occurs ", r.xDmax, "feet from LEFT support");
  out.print_line(" ");
  out.value("Dtip", "       Max Deflection for Overhang (at X1 = a) = ", r.Dtip,
            "inches");
  out.print_line(" ");
  out.value("Dx", "       Deflection at distance X btwn supports = ", r.Dx,
            "inches");
  out.value("Dov", "       Deflection at distance X1 for overhang = ", r.Dov,
            "inches");
  out.print_line(
      "      ------------------------------------------------------------");
  out.pause("              Press <RETURN> key to continue ");
  out.print_line(" ");
}

// Pins at 0 and L, the overhang a beyond, and the load on the overhang only.
Beam beam(const Inputs& in) {
  return BeamBuilder("L + a", plus(in.L, in.a))
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .uniform(in.L, plus(in.L, in.a), in.w, "w over a")
      .section(in.E, in.I)
      .point("X", in.X)
      .point("X1", plus(in.L, in.X1));
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder25 = {
    .case_number = 25,
    .group = CaseGroup::overhanging,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=12 w=2 a=4 X=6 X1=2 E=29000000 I=500",
};
