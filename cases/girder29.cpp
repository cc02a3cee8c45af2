// Continuous beam of two equal spans, uniform load on one span.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "             Continuous Beam - Two Equal Spans ",
    "                Uniformly Load on One Span",
    "            reference: AISC Manual, page 2-124",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<──── x ────>│",
    "          │             ",
    "          │   W = w * L  ",
    "          │----------------------│",
    "          │══════════════════════╡════════════════════│",
    "          ^ R(1)            R(2) ^                R(3)^",
    "          │<──────── L ─────────>│<─────── L ─────────│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions R(1), R(2) and R(3)",
    "        2. Maximum positive and negative Moments",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT support are desired, enter distance X when prompted",
    "-----------------------------------------------------------",
};

struct Inputs {
  float L, w, X, E, I;
};
// R3, V2 and Mneg hold the values as printed: each is its size negated (R(3)
// pulls down, V(2) and the moment over R(2) are negative).
struct Results {
  float R1, R2, R3, V2, Mmax, xMmax, Mneg, Mx, Dmax, xDmax;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w = c.ask_number("w",
                      "    ENTER Uniformly distributed load 'w', kips/lin.ft ");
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
  const auto [L, w, X, E, I] = in;
  Results r;
  r.R1 = w * L * 0.4375f;
  r.R2 = w * L * 0.625f;
  r.R3 = -(w * L * 0.0625f);
  r.V2 = -(w * L * 0.5625f);
  r.Mmax = pow2(L) * w * 0.095703125f;
  r.xMmax = L * 0.4375f;
  r.Mneg = -(pow2(L) * w * 0.0625f);
  r.Mx = (L * 7.0f - X * 8.0f) * w * X * 0.0625f;
  // Past R(2) the moment falls linearly from the moment over R(2) to 0 at R(3).
  if (X > L && X <= L * 2.0f) r.Mx = (X - L * 2.0f) * w * L * 0.0625f;
  // 9.2 is 0.0092 with kips turned into pounds.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E) * w * 9.2f;
  r.xDmax = L * 0.472f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max Positive Moment = ", r.Mmax, "ft-kips");
  out.value("xMmax", "       occurs ", r.xMmax, "feet from the R(1) support");
  out.print_line(" ");
  out.value("Mneg", "       Negative Moment over R(2) support = ", r.Mneg,
            "ft-kips");
  out.print_line(" ");
  out.value("Mx", "       Moment at X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("R1", "       Reaction R(1) = ", r.R1, "kips = V(1)");
  out.value("R2", "       Reaction R(2) = ", r.R2, "kips");
  out.value("R3", "       Reaction R(3) = ", r.R3, "kips = V(3)");
  out.print_line(" ");
  out.value("V2", "       V(2) = Shear to the left from R(2) support = ", r.V2,
            "kips");
  out.print_line(" ");
  out.value("Dmax", "       Maximum Deflection = ", r.Dmax, "inches");
  out.value("xDmax", "       occurs ", r.xDmax, "feet from the R(1) support");
  out.print_line(" ");
  out.pause("         press <RETURN> key to continue");
}

// Pins at R(1), R(2) and R(3), the load over the first span.
Beam beam(const Inputs& in) {
  return BeamBuilder("2L", in.L * 2.0f)
      .pin(0.0f, "R(1)")
      .pin(in.L, "R(2)")
      .pin(in.L * 2.0f, "R(3)")
      .uniform(0.0f, in.L, in.w, "w over the first span")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder29 = {
    .case_number = 29,
    .group = CaseGroup::continuous,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=16 w=2 X=5 E=29000000 I=1000",
};
