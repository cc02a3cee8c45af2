// Beam fixed at one end, free to deflect vertically but not rotate at other,
// with uniformly distributed load.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// X is measured from the deflected (left) end.
template <typename T>
struct Inputs {
  // X = 0 is the guided end, which can move down but not rotate, and X = L is the fixed end. Since
  // both ends resist rotation, both carry a moment.
  T L, w, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "uniformly distributed load"},
    {"X", position, "distance X from the deflected end"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// ML is the moment at the deflected end. The case prints the shear as a
// size: for a downward load it points down.
struct Results {
  // Mmax, ML and Mx keep their signs: positive sags, negative hogs. Mmax is therefore largest in
  // size, yet usually the smallest number of the three.
  float Mmax, ML, R, Dmax, Mx, Vx, Dx;
};
// Only the shear row has a minus sign, because solve returns it as a size. The moment rows compare
// signed values, so adding a minus to one of them would break its match with solve.
constexpr auto results = results_of(
    inputs,
    {
        // Hogging: printed negative.
        {"Mmax", moment, "Max. Moment at Fixed End", always, M("L")},
        {"ML", moment, "Moment at Deflected End", always, M("0")},
        {"R", force, "Reactions at Fixed End", always, R("L")},
        {"Dmax", deflection, "Max Deflection at Free End", always, D("0")},
        {"Mx", moment, "Moment at distance X", always, M("X")},
        {"Vx", force, "Shear at distance X", always, -V("X")},
        {"Dx", deflection, "Deflection at distance X", always, D("X")},
    });

// With L=6, w=2, X=3, E=29000000 and I=1000 the results are Mmax -24 ft-kips, ML 12 ft-kips, R 12
// kips, Vx 6 kips, Mx 3 ft-kips, Dmax about 0.0064 in and Dx about 0.0036 in.
Results solve(const Inputs<float>& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  // The fixed-end moment hogs, so it prints negative for a downward load.
  r.Mmax = (-w) * pow2(L) / 3.0f;
  // This is half the size of the fixed-end moment and of opposite sign. The two sizes add up to w
  // * L^2 / 2, the moment of the whole load: 12 + 24 = 36 for L=6 and w=2.
  r.ML = pow2(L) * w / 6.0f;
  // The guided end gives no vertical support, so the fixed end carries the entire load.
  r.R = w * L;
  r.Vx = w * X;
  // One formula covers the beam: X = 0 gives ML and X = L gives Mmax. The sign changes at L /
  // sqrt(3), about 3.46 ft for L=6, so at X=3 the moment still sags: (36 - 27) * 2 / 6 = 3.
  r.Mx = (pow2(L) - pow2(X) * 3.0f) * w / 6.0f;
  // The 1 / 24 is a third of the 1 / 8 for a plain cantilever under the same load, because the
  // guide prevents rotation.
  r.Dmax = in3_per_ft3 * pow4(L) / (I * E * 24.0f) * w * 1000.0f;
  // Squaring L^2 - X^2 makes both deflection and slope zero at the fixed end, while the slope is
  // also zero at X = 0. For L=6 and X=3 the square is 27 * 27 = 729, against 1296 at the guided
  // end.
  r.Dx = in3_per_ft3 * pow2(pow2(L) - pow2(X)) / (I * E * 24.0f) * w * 1000.0f;
  return r;
}

// Guided at the left end, fixed at the right, the load over the length.
Beam beam(const Inputs<double>& in) {
  // The guided support is what separates this beam from a uniformly loaded cantilever. Without it
  // the fixed-end moment for L=6 and w=2 would be 36 ft-kips instead of 24.
  return BeamBuilder("L", in.L)
      .guided(0.0, "the deflected end")
      .fixed(in.L, "the fixed end")
      .uniform(0.0, in.L, in.w, "w over L")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "           ----------------------------------------",
    "            Beam Fixed at One End, Free to Deflect  ",
    "              Vertically but Not Rotate at Other",
    "              *  Uniformly Distributed Load  *",
    "            reference: AISC Manual, page 2-120",
    "           ----------------------------------------",
    " ",
};

// The (M) marks the moment acting at the guided end. No reaction arrow stands there, in keeping
// with R at the fixed end only.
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

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "    ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "    ENTER Uniformly distributed load, kips/lin.ft "),
    attention_signal,
    line(" "),
    ask("X", "    ENTER Distance X from the LEFT end of beam, ft "),
    attention_signal,
    line(" "),
    ask("E", "    ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "    ENTER Moment of Inertia I, in^4 "),
    line("---------------------------------------------------------"),
};

// The "Free End" in the deflection line is the guided end at X = 0, the same point as the
// "Deflected End" of the moment line.
constexpr Step report[] = {
    line(" "),
    show("       Max.Moment at Fixed End = ", "Mmax", "ft-kips"),
    show("       Moment at Deflected End = ", "ML", "ft-kips"),
    line(" "),
    show("       Reactions at Fixed End = ", "R", "kips"),
    line(" "),
    show("       Max Deflection at Free End = ", "Dmax", "inches"),
    line(" "),
    show("       Moment at distance X = ", "Mx", "ft-kips"),
    line(" "),
    show("       Shear at distance X = ", "Vx", "kips"),
    line(" "),
    show("       Deflection at distance X = ", "Dx", "inches"),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder20 = {
    .case_number = 20,
    .group = CaseGroup::fixed_guided,
    .title =
        "Beam fixed at one end, guided at the other, uniformly distributed "
        "load",
    .loading = "Uniformly Distributed Load",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=6 w=2 X=3 E=29000000 I=1000",
};
