// Beam overhanging one support, concentrated load at any point between
// supports.
#include <cmath>

#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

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

// a places the load, measured from the left support. The overhang's length
// enters no formula and is not asked for.
struct Inputs {
  float L, P, a, X, X1, E, I;
};
// Dov is the deflection at X1 as printed: the overhang rises, so it is
// negative.
struct Results {
  float b, RL, RR, Mmax, Mx, Dmax, xDmax, Da, Dx1, Dx2, Dov;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.P = c.ask_number("P", "    ENTER Concentrated Load 'P', in kips ");
  c.attention_signal();
  in.a = c.ask_number("a", "    ENTER Distance 'a', in feet ");
  c.print_items({"    Distance 'b'= ", in.L - in.a, "feet "});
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
  const auto [L, P, a, X, X1, E, I] = in;
  Results r;
  r.b = L - a;
  const float b = r.b;
  r.RL = P * b / L;
  r.RR = P * a / L;
  r.Mmax = P * a * b / L;
  r.Mx = P * b * X / L;
  // The written maximum holds for a load right of centre; nearer the left
  // support the beam deflects most on the load's other side, by the mirror
  // form (a load on the support, a = 0, deflects nothing either way).
  if (a > 0.0f && a < b) {
    const float a2b = a * 2.0f + b;
    r.Dmax = in3_per_ft3 * a2b * std::sqrt(a2b * b * 3.0f) /
             (L * I * E * 27.0f) * P * a * b * 1000.0f;
    r.xDmax = L - std::sqrt(a2b * b / 3.0f);
  } else {
    const float b2a = b * 2.0f + a;
    r.Dmax = in3_per_ft3 * b2a * std::sqrt(b2a * a * 3.0f) /
             (L * I * E * 27.0f) * P * a * b * 1000.0f;
    r.xDmax = std::sqrt(b2a * a / 3.0f);
  }
  r.Da = in3_per_ft3 * pow2(a) * pow2(b) / (L * I * E * 3.0f) * P * 1000.0f;
  // The two deflections at X are the forms for x < a and x > a: both are
  // printed, each with its condition, for the user to read the one that
  // applies.
  r.Dx1 = in3_per_ft3 * (pow2(L) - pow2(b) - pow2(X)) / (L * I * E * 6.0f) * P *
          b * X * 1000.0f;
  r.Dx2 = in3_per_ft3 * (L - X) * (L * X * 2.0f - pow2(X) - pow2(a)) /
          (L * I * E * 6.0f) * P * a * 1000.0f;
  r.Dov =
      -(in3_per_ft3 * (L + a) / (L * I * E * 6.0f) * P * a * b * X1 * 1000.0f);
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Moment at Point of Load = ", r.Mmax, "ft-kips");
  out.print_line(" ");
  out.value("RL", "       Reaction LEFT  = ", r.RL, "kips");
  out.value("RR", "       Reaction RIGHT = ", r.RR, "kips");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx,
            "ft-kips, when x < a");
  out.print_line(" ");
  out.value("Dmax", "       Max Deflection between supports = ", r.Dmax,
            "inches");
  out.value("xDmax", "       occurs ", r.xDmax,
            "feet from LEFT support, when a > b");
  out.print_line(" ");
  out.value("Da", "       Deflection at Point of Load = ", r.Da, "inches");
  out.value("Dx1", "       Deflection at X btwn supports = ", r.Dx1,
            "inches, when x < a");
  out.value("Dx2", "       Deflection at X btwn supports = ", r.Dx2,
            "inches, when x > a");
  out.value("Dov", "       Deflection at distance X1 at overhang = ", r.Dov,
            "inches");
  out.print_line(
      "      ---------------------------------------------------------------");
  out.pause("              Press <RETURN> key to continue ");
  out.print_line(" ");
}

// A pin at each support and the load at a; the bare overhang reaches X1
// at least, and its length is no input.
Beam beam(const Inputs& in) {
  return BeamBuilder("L + X1", plus(in.L, in.X1))
      .pin(0.0f, "the left support")
      .pin(in.L, "the right support")
      .load(in.a, in.P, "P at a")
      .section(in.E, in.I)
      .open_overhang()
      .point("X", in.X)
      .point("X1", plus(in.L, in.X1));
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder28 = {
    .case_number = 28,
    .group = CaseGroup::overhanging,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=20 P=10 a=12 X=6 X1=4 E=29000000 I=1000",
};
