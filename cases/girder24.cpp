// Beam overhanging one support with uniformly distributed load.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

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

struct Inputs {
  float L, w, a, X, X1, E, I;
};
// Mov is the hogging moment on the overhang, negative for a downward load.
struct Results {
  float RL, RR, V1, V3, V2, Vx, Vov, Mmax, xMmax, MR, Mx, Mov, Dx, Dov;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w =
      c.ask_number("w", "    ENTER Uniformly distributed load, kips/lin.ft ");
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
  r.RL = (pow2(L) - pow2(a)) * w / L * 0.5f;
  r.RR = pow2(L + a) * w / L * 0.5f;
  r.V1 = r.RL;
  r.V3 = w * a;
  r.V2 = (pow2(L) + pow2(a)) * w / L * 0.5f;
  r.Vx = r.RL - w * X;
  r.Vov = (a - X1) * w;
  r.Mmax = pow2(L + a) * pow2(L - a) / pow2(L) * w * 0.125f;
  r.xMmax = (1.0f - pow2(a) / pow2(L)) * L * 0.5f;
  // With a > L no moment between the supports is positive: 0 at 0, as at a = L.
  if (a > L) {
    r.Mmax = 0.0f;
    r.xMmax = 0.0f;
  }
  r.MR = (-w) * pow2(a) * 0.5f;
  r.Mx = (pow2(L) - pow2(a) - X * L) * w * X / L * 0.5f;
  r.Mov = -(pow2(a - X1) * w * 0.5f);
  r.Dx = in3_per_ft3 *
         (pow4(L) - pow2(L) * pow2(X) * 2.0f - pow2(a) * pow2(L) * 2.0f +
          pow3(X) * L + pow2(a) * pow2(X) * 2.0f) /
         (L * I * E * 24.0f) * w * X * 1000.0f;
  r.Dov = in3_per_ft3 *
          (pow2(a) * L * 4.0f - pow3(L) - pow2(X1) * a * 4.0f +
           pow2(a) * X1 * 6.0f + pow3(X1)) /
          (I * E * 24.0f) * w * X1 * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.value("xMmax", "       occurs ", r.xMmax, " feet from LEFT support");
  out.print_line(" ");
  out.value("MR", "       Moment over RIGHT support = ", r.MR, "ft-kips");
  out.print_line(" ");
  out.value("RL", "       Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "       Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("V1", "       Shear at LEFT support = ", r.V1, "kips");
  out.value("V2", "       Shear to the left from RIGHT support  =", r.V2,
            "kips");
  out.value("V3", "       Shear to the right from RIGHT support =", r.V3,
            "kips");
  out.print_line(" ");
  out.value("Vx", "       Shear at distance 'X'  = ", r.Vx, "kips");
  out.value("Vov", "       Shear at distance 'X1' = ", r.Vov, "kips");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X between supports = ", r.Mx,
            "ft-kips");
  out.value("Mov", "       Moment at distance X1 for overhang    = ", r.Mov,
            "ft-kips");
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

// Pins at 0 and L, the overhang a beyond, and the load over the whole length.
Beam beam(const Inputs& in) {
  return BeamBuilder("L + a", plus(in.L, in.a))
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0f, plus(in.L, in.a), in.w, "w over L + a")
      .section(in.E, in.I)
      .point("X", in.X)
      .point("X1", plus(in.L, in.X1));
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder24 = {
    .case_number = 24,
    .group = CaseGroup::overhanging,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 w=1 a=5 X=10 X1=2 E=29000000 I=1000",
};
