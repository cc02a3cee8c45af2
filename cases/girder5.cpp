// Simple beam with uniform load partially distributed at one end.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// One template serves both precisions: solve reads it as float and beam as double. The members
// must keep the order in which solve unpacks them.
template <typename T>
struct Inputs {
  T L, a, w, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"a", position, "length of the load from the left support"},
    {"w", force_per_length, "uniformly distributed load"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  float Mmax, xMmax, RL, RR, Mx, Vx, Dx;
};
// The conditions limit where a row holds. For xMmax the condition is on a, because a load of zero
// length leaves no single peak to locate.
constexpr auto results = results_of(
    inputs, {
                {"Mmax", moment, "Max. Positive Moment", always, maxM},
                // With no load every point is the maximum.
                {"xMmax", position, "Max. moment, from the LEFT support",
                 "a > 0", xmaxM},
                {"RL", force, "Reaction LEFT", always, R("0")},
                {"RR", force, "Reaction RIGHT", always, R("L")},
                {"Mx", moment, "Moment at distance X", always, M("X")},
                {"Vx", force, "Shear at distance X", always, V("X")},
                {"Dx", deflection, "Deflection at distance X", always, D("X")},
            });

Results solve(const Inputs<float>& in) {
  const auto [L, a, w, X, E, I] = in;
  // The loaded stretch's formulas hold for X up to a, its end included.
  const bool loaded = X <= a;

  Results r;
  // The load's centre lies a / 2 from the left support, so its lever arm about the right support
  // is L - a / 2. With L=20, a=8 and w=2 that is 16 * 16 / 20 = 12.8 kips, and RR takes the
  // remaining 3.2.
  r.RL = (L * 2.0f - a) * w * a / L * 0.5f;
  r.RR = pow2(a) * w / L * 0.5f;
  // The shear falls by w per foot under the load and reaches -RR at X = a, 12.8 - 16 = -3.2, so it
  // joins the constant value beyond without a jump.
  const float Va = r.RL - w * X;
  r.Vx = loaded ? Va : -r.RR;
  // Under the load the moment is RL * X - w * X * X / 2, which peaks where the shear is 0, at X =
  // RL / w. That point cannot pass a while a <= L, since RL never exceeds w * a. Here it is at 6.4
  // ft, with 163.84 / 4 = 40.96 ft-kips.
  r.Mmax = pow2(r.RL) / w * 0.5f;
  r.xMmax = r.RL / w;
  const float Ma = r.RL * X - pow2(X) * w * 0.5f;
  // Beyond the load just RR acts to the right of X, so the moment falls in a straight line to 0 at
  // L. At X=8 both forms give 38.4 ft-kips.
  const float Mb = (L - X) * r.RR;
  r.Mx = loaded ? Ma : Mb;
  const float Da = in3_per_ft3 *
                   (pow2(a) * pow2(L * 2.0f - a) -
                    pow2(X) * (L * 2.0f - a) * a * 2.0f + pow3(X) * L) /
                   (L * I * E * 24.0f) * w * X * 1000.0f;
  // The deflection beyond the load, 0 at X = L through the factor L - X. It must agree with Da at
  // X = a, and it does: before the common factors both come to 688128 at X=8, counting w in each.
  // A change to one formula has to keep that match.
  const float Db = in3_per_ft3 * pow2(a) * (L - X) *
                   (X * L * 4.0f - pow2(X) * 2.0f - pow2(a)) /
                   (L * I * E * 24.0f) * w * 1000.0f;
  r.Dx = loaded ? Da : Db;
  return r;
}

// A pin at each end and the load over a from the left support.
Beam beam(const Inputs<double>& in) {
  // The load starts at the left support, so a serves as its end position as well as its length.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0, in.a, in.w, "w over a")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "      Uniform Load Partially Distributed at One End",
    "          reference: AISC Manual, page 2-115",
    "     ----------------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "           │<─── x ───>│",
    "           │  ",
    "           │<──────── a ─────────>",
    "           │     W = w * a ",
    "           │---------------------│",
    "           │═══════════════════════════════════════╡",
    "           ^ R(L)                             R(R) ^",
    "           │<──────────────── L ──────────────────>│",
    " ",
};

constexpr std::string_view scope_lines[] = {
    "           1. Reactions at LEFT and RIGHT supports",
    "           2. Maximum positive Moment",
    " ",
    "    If Moment, Shear and Deflection at a distance X from the ",
    "    LEFT support are desired, enter distance X when prompted",
    "   ----------------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "         Beam Length in feet  "),
    attention_signal,
    ask("a", "         Distance 'a', feet"),
    attention_signal,
    ask("w", "         Uniformly distributed load 'w', kips/lin.ft "),
    attention_signal,
    line(" "),
    ask("X", "         Distance X from the LEFT support, ft "),
    attention_signal,
    line(" "),
    ask("E", "         Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "         Moment of Inertia I, in^4 "),
    line("   -------------------------------------------------------"),
};

constexpr Step report[] = {
    pause("         press <RETURN> key to continue"),
    line(" "),
    show("         Max. Positive Moment = ", "Mmax", "ft-kips"),
    show("         Max.Moment is", "xMmax", "ft from LEFT support"),
    line(" "),
    show("         Reaction LEFT  = ", "RL", "kips"),
    show("         Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("         Moment at distance X = ", "Mx", "ft-kips"),
    line(" "),
    show("         Shear at distance X = ", "Vx", "kips"),
    line(" "),
    show("         Deflection at distance X = ", "Dx", "inches"),
};

}  // namespace

// solver and describer both receive the Inputs template itself, not an instance of it, which lets
// solve and beam use different number types for the same table of inputs.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder5 = {
    .case_number = 5,
    .group = CaseGroup::simple,
    .title = "Simple beam, uniform load partially distributed at one end",
    .loading = "Uniform Load Partially Distributed at One End",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 a=8 w=2 X=5 E=29000000 I=1000",
};
