// Simple beam with uniform load partially distributed at each end.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

template <typename T>
struct Inputs {
  T L, a, b, w1, w2, X;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"a", position, "length of the left load from the left support"},
    {"b", length, "unloaded length between the loads"},
    {"w1", force_per_length, "uniformly distributed load at the left"},
    {"w2", force_per_length, "uniformly distributed load at the right"},
    {"X", position, "distance X from the left support"},
};

// With a + b a hair above L the case computes with c a hair below 0 and
// the beam has no right load: the results hold where a + b <= L.
struct Results {
  float c, Mmax, xMmax, RL, RR, Mx, Vx;
};
constexpr auto results = results_of(
    inputs, {
                {"c", length, "Distance 'c'", always, none, echo},
                {"Mmax", moment, "Max. Positive Moment", "a + b <= L", maxM},
                // With no load every point is the maximum.
                {"xMmax", position, "Max. moment, from the LEFT support",
                 "a + b <= L and w1 * a + w2 * (L - a - b) > 0", xmaxM},
                {"RL", force, "Reaction LEFT", "a + b <= L", R("0")},
                {"RR", force, "Reaction RIGHT", "a + b <= L", R("L")},
                {"Mx", moment, "Moment at distance X", "a + b <= L", M("X")},
                {"Vx", force, "Shear at distance X", "a + b <= L", V("X")},
            });

Results solve(const Inputs<float>& in) {
  const auto [L, a, b, w1, w2, X] = in;
  Results r;
  r.c = L - b - a;
  const float c = r.c;
  r.RL = ((L * 2.0f - a) * w1 * a + pow2(c) * w2) / L * 0.5f;
  r.RR = ((L * 2.0f - c) * w2 * c + pow2(a) * w1) / L * 0.5f;
  const float Vx1 = r.RL - w1 * X;
  const float Vx2 = r.RL - w1 * a;
  // Under the right load the shear falls to -RR at the right support.
  const float Vx3 = (L - X) * w2 - r.RR;
  // The region that holds X, its ends included, gives the shear at X.
  if (X > L) {  // past the right support nothing acts on the beam
    r.Vx = 0.0f;
  } else if (X <= a) {
    r.Vx = Vx1;
  } else if (X < a + b) {
    r.Vx = Vx2;
  } else {
    r.Vx = Vx3;
  }

  const float Mmax1 = pow2(r.RL) / w1 * 0.5f;
  const float xMmax1 = r.RL / w1;
  const float Mmax2 = pow2(r.RR) / w2 * 0.5f;
  const float xMmax2 = L - r.RR / w2;
  // A candidate that does not count compares as 0 (unscaled: it may be
  // infinite).
  const float counted1 = w1 * a > r.RL ? Mmax1 : 0.0f;
  const float counted2 = w2 * c > r.RR ? Mmax2 : 0.0f;
  // With one load at 0 the other acts alone and its candidate is the
  // maximum: the unused one divides by 0, and for an upward load its test
  // would let it in.
  const bool first = w1 != 0.0f && (w2 == 0.0f || counted1 > counted2);
  r.Mmax = first ? Mmax1 : Mmax2;
  r.xMmax = first ? xMmax1 : xMmax2;
  const float Mx1 = r.RL * X - pow2(X) * w1 * 0.5f;
  const float Mx2 = r.RL * X - (X * 2.0f - a) * w1 * a * 0.5f;
  const float Mx3 = (L - X) * r.RR - pow2(L - X) * w2 * 0.5f;
  // The region that holds X gives the moment at X, whatever its sign.
  if (X <= a) {
    r.Mx = Mx1;
  } else if (X < a + b) {
    r.Mx = Mx2;
  } else {
    r.Mx = Mx3;
  }
  return r;
}

// A pin at each end, w1 over a at the left and w2 over c at the right.
Beam beam(const Inputs<double>& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0, in.a, in.w1, "w1 over a")
      .uniform(in.a + in.b, in.L, in.w2, "w2 over c")
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "            -------------------------------------",
    "                  S I M P L E   B E A M ",
    "       Uniform Load Partially Distributed at Each End",
    "           reference: AISC Manual, page 2-115",
    "      -------------------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<───── x ─────>│        ",
    "          │             ",
    "          │<── a ───><────── b ──────><──── c ───>│",
    "          │  w1 * a                      w2 * c   │",
    "          │---------│                │------------│",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "         1. Reactions at LEFT and RIGHT supports",
    "         2. Maximum positive Moment",
    " ",
    "      If Moment and Shear at a distance X from the LEFT ",
    "      support are desired, enter distance X when prompted",
    "     -----------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "      Beam Length in feet  "),
    attention_signal,
    ask("a", "      Distance 'a', feet"),
    attention_signal,
    ask("b", "      Distance 'b', feet"),
    show("      Distance 'c'= ", "c", "feet"),
    attention_signal,
    ask("w1", "      Uniformly distributed load 'w1', kips/lin.ft "),
    attention_signal,
    ask("w2", "      Uniformly distributed load 'w2', kips/lin.ft "),
    line(" "),
    ask("X", "      Distance X from the LEFT support, ft "),
    attention_signal,
    line("      ----------------------------------------------"),
};

constexpr Step report[] = {
    pause("            press <RETURN> key to continue"),
    line(" "),
    line(" "),
    line(" "),
    show("        Max. Positive Moment = ", "Mmax", "ft-kips"),
    show("        Max.Moment is", "xMmax", "feet from LEFT support"),
    line(" "),
    show("        Reaction LEFT  = ", "RL", "kips"),
    show("        Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("        Moment at distance X = ", "Mx", "ft-kips"),
    line(" "),
    show("        Shear at distance X = ", "Vx", "kips "),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder6 = {
    .case_number = 6,
    .group = CaseGroup::simple,
    .title = "Simple beam, uniform load partially distributed at each end",
    .loading = "Uniform Load Partially Distributed at Each End",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 a=4 b=10 w1=2 w2=3 X=5",
};
