// Beam fixed at one end, free to deflect vertically but not rotate at other,
// with uniformly distributed load.
#include "beamcalc/cases.h"

namespace {

using namespace beamcalc;

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "            Beam Fixed at One End, Free to Deflect  ",
    "              Vertically but Not Rotate at Other",
    "              *  Uniformly Distributed Load  *",
    "            reference: AISC Manual, page 2-120",
    "           ----------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<───── x ─────>│",
    "          │             ",
    "          │   W = w * L  ",
    "          │---------------------------------------│/",
    "   (M) -->│═══════════════════════════════════════╡/<--- Fixed End",
    "                                                R ^/",
    "          │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reaction at Fixed End",
    "        2. Maximum Moment at Fixed End",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear and Deflection at a distance X from the",
    " LEFT end of beam are desired, enter distance X when prompted",
    "--------------------------------------------------------------",
};

// X is measured from the deflected (left) end.
struct Inputs {
  float L, w, X, E, I;
};
// ML is the moment at the deflected end.
struct Results {
  float Mmax, ML, R, Vx, Mx, Dmax, Dx;
};

Inputs dialogue(Asker& c) {
  Inputs in;
  c.attention_signal();
  in.L = c.ask_number("L", "    ENTER Beam Length in feet  ");
  c.attention_signal();
  in.w =
      c.ask_number("w", "    ENTER Uniformly distributed load, kips/lin.ft ");
  c.attention_signal();
  c.print_line(" ");
  in.X =
      c.ask_number("X", "    ENTER Distance X from the LEFT end of beam, ft ");
  c.attention_signal();
  c.print_line(" ");
  in.E = c.ask_number("E", "    ENTER Modulus of Elasticity E,  #/sq.in. ");
  c.attention_signal();
  in.I = c.ask_number("I", "    ENTER Moment of Inertia I, in^4 ");
  c.print_line("---------------------------------------------------------");
  return in;
}

Results solve(const Inputs& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  // The fixed-end moment hogs, so it prints negative for a downward load.
  r.Mmax = (-w) * pow2(L) / 3.0f;
  r.ML = pow2(L) * w / 6.0f;
  r.R = w * L;
  r.Vx = w * X;
  r.Mx = (pow2(L) - pow2(X) * 3.0f) * w / 6.0f;
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 24.0f) * w * 1000.0f;
  r.Dx = in3_per_ft3 * pow2(pow2(L) - pow2(X)) / (I * E * 24.0f) * w * 1000.0f;
  return r;
}

void report(Reporter& out, const Results& r) {
  out.print_line(" ");
  out.value("Mmax", "       Max.Moment at Fixed End = ", r.Mmax, "ft-kips");
  out.value("ML", "       Moment at Deflected End = ", r.ML, "ft-kips");
  out.print_line(" ");
  out.value("R", "       Reactions at Fixed End = ", r.R, "kips");
  out.print_line(" ");
  out.value("Dmax", "       Max Deflection at Free End = ", r.Dmax, "inches");
  out.print_line(" ");
  out.value("Mx", "       Moment at distance X = ", r.Mx, "ft-kips");
  out.print_line(" ");
  out.value("Vx", "       Shear at distance X = ", r.Vx, "kips");
  out.print_line(" ");
  out.value("Dx", "       Deflection at distance X = ", r.Dx, "inches");
}

// Guided at the left end, fixed at the right, the load over the length.
Beam beam(const Inputs& in) {
  return BeamBuilder("L", in.L)
      .guided(0.0f, "the deflected end")
      .fixed(in.L, "the fixed end")
      .uniform(0.0f, in.L, in.w, "w over L")
      .section(in.E, in.I)
      .point("X", in.X);
}

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder20 = {
    .case_number = 20,
    .group = CaseGroup::fixed_guided,
    .title_block = title_block,
    .diagram = diagram,
    .signal_before_title_pause = true,
    .scope_lines = scope_lines,
    .model = model<dialogue, solve, report, beam>,
    .example = "L=6 w=2 X=3 E=29000000 I=1000",
};
