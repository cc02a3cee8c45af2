// Simple beam with uniformly distributed load and variable end moments.
#include <cmath>

#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// ML and MR are positive when they hog the beam's ends.
template <typename T>
struct Inputs {
  T L, w, ML, MR, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "uniformly distributed load"},
    {"ML", moment, "end moment at the left support"},
    {"MR", moment, "end moment at the right support"},
    {"X", position, "distance X from the left support"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

struct Results {
  float Mmax, xMmax, RL, RR, Mx, Vx, Dx, xI1, xI2;
};
constexpr auto results = results_of(
    inputs,
    {
        // At the vertex, or at the nearer end when the vertex is off the
        // span.
        {"Mmax", moment, "Max. Positive Moment", always, maxM},
        {"xMmax", position,
         "Max. positive moment occurs, from the left support", always, xmaxM},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        {"Mx", moment, "Moment at distance X", always, M("X")},
        {"Vx", force, "Shear at distance X", always, V("X")},
        {"Dx", deflection, "Deflection at distance X", always, D("X")},
        // The zeros of the moment's parabola -ML + RL x - w x^2 / 2, which
        // it has where its vertex reaches zero; they may lie off the span.
        {"xI1", position, "First Inflection Point, from the left support",
         "RL * RL >= 2 * w * ML", none},
        {"xI2", position, "Second Inflection Point, from the left support",
         "RL * RL >= 2 * w * ML", none},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, w, ML, MR, X, E, I] = in;
  Results r;
  r.RL = w * L * 0.5f + (ML - MR) / L;
  r.RR = w * L * 0.5f - (ML - MR) / L;
  r.Vx = (L * 0.5f - X) * w + (ML - MR) / L;
  r.Mmax = pow2(L) * w * 0.125f - (ML + MR) * 0.5f +
           pow2(ML - MR) / (pow2(L) * w) * 0.5f;
  // xV is the vertex of the moment parabola.
  const float xV = L * 0.5f + (ML - MR) / (L * w);
  // The parabola's vertex can lie off the span when the end moments outweigh
  // the load's own; the largest moment on the beam is then at the nearer end.
  r.xMmax = xV;
  if (w > 0.0f && xV < 0.0f) {
    r.Mmax = -ML;
    r.xMmax = 0.0f;
  } else if (w > 0.0f && xV > L) {
    r.Mmax = -MR;
    r.xMmax = L;
  }
  r.Mx = (L - X) * w * X * 0.5f + (ML - MR) * X / L - ML;
  // Kd and Pd are the factor and the bracket of the deflection at X.
  const float Kd = in3_per_ft3 / (I * E * 24.0f) * w * X * 1000.0f;
  const float Pd =
      pow3(X) -
      (L * 2.0f - MR * 4.0f / (L * w) + ML * 4.0f / (L * w)) * pow2(X) +
      ML * X / w * 12.0f - MR * L * 4.0f / w - ML * L * 8.0f / w + pow3(L);
  // hI is half the distance between the inflection points, hI2 its square.
  const float hI2 = pow2(L) * 0.25f - (ML + MR) / w + pow2((ML - MR) / (L * w));
  const float hI = std::sqrt(hI2);
  r.xI1 = xV - hI;
  r.xI2 = xV + hI;
  r.Dx = Kd * Pd;
  return r;
}

// A pin at each end, the load over the span and a moment at each end.
Beam beam(const Inputs<double>& in) {
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .uniform(0.0, in.L, in.w, "w")
      .moment(0.0, -in.ML, "ML")
      .moment(in.L, in.MR, "MR")
      .section(in.E, in.I)
      .point("X", in.X);
}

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

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "    ENTER Uniformly distributed load 'w', kips/lin.ft "),
    attention_signal,
    ask("ML", "    ENTER End Moment at LEFT  support 'ML' = "),
    attention_signal,
    ask("MR", "    ENTER End Moment at RIGHT support 'MR' = "),
    attention_signal,
    ask("X", "    ENTER Distance X from the LEFT support, ft "),
    attention_signal,
    ask("E", "    ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "    ENTER Moment of Inertia I, in^4 "),
    line("---------------------------------------------------------"),
};

constexpr Step report[] = {
    line(" "),
    show("       Max. Positive Moment = ", "Mmax", "ft-kips"),
    show("       occurs ", "xMmax", "feet from LEFT support"),
    line(" "),
    show("       Reaction LEFT  = ", "RL", "kips"),
    show("       Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("       Moment at distance X = ", "Mx", "ft-kips"),
    line(" "),
    show("       Shear at distance X = ", "Vx", "kips"),
    line(" "),
    show("       Deflection at distance X = ", "Dx", "inches"),
    line(" "),
    show("       First  Inflection Point is ", "xI1", "feet from left support"),
    show("       Second Inflection Point is ", "xI2", "feet from left support"),
    line(" "),
    pause("       Press <RETURN> key to continue "),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder32 = {
    .case_number = 32,
    .group = CaseGroup::simple,
    .title = "Simple beam, uniformly distributed load and end moments",
    .loading = "Uniformly Distributed Load and Variable End Moments ML and MR",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 w=2 ML=40 MR=20 X=5 E=29000000 I=1000",
};
