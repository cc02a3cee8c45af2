// Cantilever beam with load increasing uniformly to fixed end.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// X is measured from the free (left) end.
template <typename T>
struct Inputs {
  // solve unpacks these fields by position, and all five share one type, so a swapped pair would
  // still compile and give wrong results. Keep the order here, in the inputs table and in the
  // unpacking line the same. solve works on the float form, beam on the double form.
  T L, w, X, E, I;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"w", force_per_length, "intensity of the load at the fixed end"},
    {"X", position, "distance X from the free end"},
    {"E", modulus, "modulus of elasticity"},
    {"I", second_moment, "moment of inertia"},
};

// The case prints moments and shears as sizes: for a downward load every
// one of them hogs or points down.
struct Results {
  float Mmax, R, Dmax, Mx, Vx, Dx;
};
// The minus signs turn hogging moments and downward shears into the positive sizes that solve
// returns. Positions count from the free end, so the largest deflection is read at 0 and the
// largest moment at L.
constexpr auto results = results_of(
    inputs,
    {
        {"Mmax", moment, "Max. Moment at Fixed End", always, -M("L")},
        {"R", force, "Reaction at Fixed End", always, R("L")},
        {"Dmax", deflection, "Max. Deflection at Free End", always, D("0")},
        {"Mx", moment, "Moment at distance X", always, -M("X")},
        {"Vx", force, "Shear at distance X", always, -V("X")},
        {"Dx", deflection, "Deflection at distance X", always, D("X")},
    });

Results solve(const Inputs<float>& in) {
  const auto [L, w, X, E, I] = in;
  Results r;
  // Everything after the total load works on W, not on the intensity w.
  const float W = w * L * 0.5f;
  // A triangular load acts through its centroid, a third of L from the heavy end. With L=12 and
  // w=2, W is 12 kips and the moment is 12 * 12 / 3 = 48 ft-kips.
  r.Mmax = W * L / 3.0f;
  r.R = W;
  // The load left of X is a smaller triangle whose base and height both shrink by X / L, so it
  // carries the square of that ratio. At X=6 of 12 this is 36 / 144 * 12 = 3 kips.
  r.Vx = pow2(X) / pow2(L) * W;
  // That smaller triangle acts X / 3 from the section: 3 kips * 2 ft = 6 ft-kips at X=6. At X = L
  // the formula becomes W * L / 3, the same as Mmax.
  r.Mx = pow3(X) / (pow2(L) * 3.0f) * W;
  // in3_per_ft3 takes cubic feet to cubic inches and 1000 takes kips to pounds, which leaves
  // inches after the division by E * I.
  r.Dmax = in3_per_ft3 * pow3(L) / (I * E * 15.0f) * W * 1000.0f;
  // The bracket is 4 L^5 at X = 0, which reduces to the 1 / 15 of Dmax, and 1 - 5 + 4 = 0 times
  // L^5 at X = L, so the fixed end does not move.
  r.Dx = in3_per_ft3 * (pow5(X) - pow4(L) * X * 5.0f + pow5(L) * 4.0f) /
         (pow2(L) * I * E * 60.0f) * W * 1000.0f;
  return r;
}

// Fixed at the right end; the load rises from 0 at the free end to w.
Beam beam(const Inputs<double>& in) {
  // The last two numbers of the linear load are its intensities at the start and the end. Swapped,
  // they would put the peak at the free end and double the fixed-end moment.
  return BeamBuilder("L", in.L)
      .fixed(in.L, "the fixed end")
      .linear(0.0, in.L, 0.0, in.w, "w rising over L")
      .section(in.E, in.I)
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "            -------------------------------------",
    "               C A N T I L E V E R   B E A M ",
    "           Load Increasing Uniformly to Fixed End",
    "          (triangular load w/max 'w' at right end)",
    "            reference: AISC Manual, page 2-120",
    "           --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "        │<───── x ─────>│",
    "        │             ",
    "        │                 W = w * L/2           │<--- w = max",
    " Free   │<--- w = 0                             │/",
    " End -->│═══════════════════════════════════════╡/<--- Fixed End",
    "                                              R ^/",
    "        │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reaction at Fixed End",
    "        2. Maximum Moment at Fixed End",
    "        3. Maximum Deflection",
    " ",
    " If Moment, Shear, and Deflection at a distance X from the",
    " LEFT end of beam are desired, enter distance X when prompted",
    " -------------------------------------------------------------",
};

constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "        ENTER Beam Length in feet  "),
    attention_signal,
    ask("w", "        ENTER max 'w' load at fixed end, kips/lin.ft "),
    attention_signal,
    line(" "),
    ask("X", "        ENTER Distance X from the LEFT end of beam, ft "),
    attention_signal,
    line(" "),
    ask("E", "        ENTER Modulus of Elasticity E,  #/sq.in. "),
    attention_signal,
    ask("I", "        ENTER Moment of Inertia I, in^4 "),
    line("      ----------------------------------------------"),
};

constexpr Step report[] = {
    line(" "),
    show("       Max.Moment at Fixed End = ", "Mmax", "ft-kips"),
    line(" "),
    show("       Reaction at Fixed End = ", "R", "kips"),
    line(" "),
    show("       Max Deflection at Free End = ", "Dmax", "inches"),
    line(" "),
    show("       Moment at distance X = ", "Mx", "ft-kips"),
    show("       Shear at distance X = ", "Vx", "kips"),
    show("       Deflection at distance X = ", "Dx", "inches"),
};

}  // namespace

// constinit requires this object to be initialized at compile time, so whatever it refers to must
// be usable in a constant expression. The designated members must also keep the order in which
// CaseDefinition declares them.
constinit const beamcalc::CaseDefinition beamcalc::cases::girder18 = {
    .case_number = 18,
    .group = CaseGroup::cantilever,
    .title = "Cantilever, load increasing uniformly to the fixed end",
    .loading =
        "Load Increasing Uniformly to Fixed End (triangular load w/max 'w' at "
        "right end)",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=12 w=2 X=6 E=29000000 I=1000",
};
