// Beam overhanging one support, uniformly distributed load between supports.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "               Beam Overhanging One Support ",
    "         Uniformly Distributed Load Between Supports",
    "            reference: AISC Manual, page 2-123",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│           │<── x1 ──>│ ",
    "        │             ",
    "        │   W = w * L  ",
    "        │---------------------------│",
    "        │═══════════════════════════│═══════════════╡",
    "        ^ R(L)                 R(R) ^",
    "        │<─────────── L ───────────>│<───── a ─────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X or X1  ",
    " are desired, enter distances X and X1 when prompted",
    "--------------------------------------------------------",
};

// The overhang length a is asked but enters no formula.
struct Inputs {
  float L, w, a, X, X1, E, I;
};
// Dov is the deflection at X1 as printed: the overhang rises, so it is
// negative.
struct Results {
  float RL, Mmax, Mx, Dmax, Dx, Dov;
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
  r.RL = w * L * 0.5f;
  r.Mmax = pow2(L) * w * 0.125f;
  r.Mx = (L - X) * w * X * 0.5f;
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 384.0f) * w * 5000.0f;
  r.Dx = in3_per_ft3 * (pow3(L) - pow2(X) * L * 2.0f + pow3(X)) /
         (I * E * 24.0f) * w * X * 1000.0f;
  r.Dov = -(in3_per_ft3 * pow3(L) / (I * E * 24.0f) * w * X1 * 1000.0f);
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max. Positive Moment = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("RL", "       Reactions LEFT and RIGHT = ", r.RL, "kips");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X between supports = ", r.Mx,
            "ft-kips");
  out.print_line(" ");
  out.value("Dmax", "       Max Deflection at Center of Beam = ", r.Dmax,
            "inches");
  out.value("Dx", "       Deflection at distance X btwn supports = ", r.Dx,
            "inches");
  out.value("Dov", "       Deflection at distance X1 for overhang = ", r.Dov,
            "inches");
  out.print_line(
      "      ------------------------------------------------------------");
  out.pause("              Press <RETURN> key to continue ");
  out.print_line(" ");
}

// A pin at each support, the load between them and a bare overhang.
Beam beam(const Inputs& in) {
  return BeamBuilder("L + a", plus(in.L, in.a))
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0f, in.L, in.w, "w over L")
      .section(in.E, in.I)
      .point("X", in.X)
      .point("X1", plus(in.L, in.X1));
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder27 = {
    .case_number = 27,
    .group = CaseGroup::overhanging,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 w=2 a=6 X=5 X1=3 E=29000000 I=1000",
};
