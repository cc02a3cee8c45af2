// Simple beam with uniform load partially distributed.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// T lets solve work in float while beam takes the same inputs in double. The binding list in solve
// follows the member order, so change both together.
template <typename T>
struct Inputs {
  T L, a, b, w, X;
};
// The length c is not an input: it follows from L, a and b, and solve returns it with the results.
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"a", position, "distance of the start of the load from the left support"},
    {"b", length, "length of the load"},
    {"w", force_per_length, "uniformly distributed load"},
    {"X", position, "distance X from the left support"},
};

struct Results {
  float c, Mmax, xMmax, RL, RR, Mx, Vx;
};
// The row for c has none where the others name a beam quantity, since c is part of the layout and
// not an effect of the load.
constexpr auto results = results_of(
    inputs, {
                {"c", length, "Distance 'c'", always, none, echo},
                {"Mmax", moment, "Max. Positive Moment", always, maxM},
                {"xMmax", position, "Max. moment, from the LEFT support",
                 always, xmaxM},
                {"RL", force, "Reaction LEFT", always, R("0")},
                {"RR", force, "Reaction RIGHT", always, R("L")},
                {"Mx", moment, "Moment at distance X", always, M("X")},
                {"Vx", force, "Shear at distance X", always, V("X")},
            });

Results solve(const Inputs<float>& in) {
  const auto [L, a, b, w, X] = in;
  Results r;
  r.c = L - b - a;
  const float c = r.c;
  // Each reaction is the total load w * b times the distance from its centre to the opposite
  // support, over L. With L=20, a=4, b=8 and w=2, c is 8 and the load's centre is at 8 ft, so RL =
  // 16 * 12 / 20 = 9.6 and RR = 16 * 8 / 20 = 6.4 kips.
  r.RL = (c * 2.0f + b) * w * b / L * 0.5f;
  r.RR = (a * 2.0f + b) * w * b / L * 0.5f;
  const float Va = r.RL;
  // X - a is the loaded length to the left of X. Its resultant acts half that length away from X,
  // hence the halved square in Mb. At X=6 the shear is 9.6 - 4 = 5.6 and the moment 57.6 - 4 =
  // 53.6.
  const float Vb = r.RL - (X - a) * w;
  const float Ma = r.RL * X;
  const float Mb = r.RL * X - pow2(X - a) * w * 0.5f;
  // Taken from the right support, because RR is the one force between the load's end and L. At
  // X=12 it gives 51.2, the same as Mb, so the moment does not jump there.
  const float Mc = (L - X) * r.RR;
  // The stretch that holds X, its ends included, gives the shear and moment.
  if (X > L) {  // past the right support nothing acts on the beam
    // X > L has to be tested first; otherwise such an X would fall through to the last branch and
    // report -RR.
    r.Vx = 0.0f;
    r.Mx = 0.0f;
  } else if (X <= a) {
    // At X = a both the unloaded and the loaded forms give these values, so it does not matter
    // which branch owns the boundary.
    r.Vx = Va;
    r.Mx = Ma;
  } else if (X < a + b) {
    r.Vx = Vb;
    r.Mx = Mb;
  } else {
    // By the end of the load the shear has fallen to RL - w * b, which is -RR: 9.6 - 16 = -6.4.
    r.Vx = -r.RR;
    r.Mx = Mc;
  }
  // The moment peaks where Vb reaches 0, at RL / w past the start of the load. There RL * (a + RL
  // / w) less pow2(RL) / (2 * w) reduces to this product: 6.4 * 9.6 = 61.44 ft-kips at 8.8 ft.
  r.Mmax = (r.RL / w * 0.5f + a) * r.RL;
  r.xMmax = r.RL / w + a;
  return r;
}

// A pin at each end and the load over b, which starts at a.
Beam beam(const Inputs<double>& in) {
  // The load is given by its two end positions, so the second argument is a + b and not the length
  // b.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .uniform(in.a, in.a + in.b, in.w, "w over b")
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                 S I M P L E   B E A M ",
    "            Uniform Load Partially Distributed",
    "            reference: AISC Manual, page 2-115",
    "          --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "         │<───── x ─────>│",
    "         │             ",
    "         │<── a ───><────── b ──────><──── c ───>│",
    "         │            w * b                      │",
    "         │         │----------------│            │",
    "         │═══════════════════════════════════════╡",
    "         ^ R(L)                             R(R) ^",
    "         │<──────────────── L ──────────────────>│",
    "                                      ",
};

constexpr std::string_view scope_lines[] = {
    "        1. Reactions at LEFT and RIGHT supports",
    "        2. Maximum positive Moment",
    " ",
    "   If Moment and Shear at a distance X from the LEFT ",
    "   support are desired, enter distance X when prompted",
    "  -----------------------------------------------------",
};

// c can be shown right after b is answered, since it needs just L, a and b; w and X come later.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "        Beam Length in feet  "),
    attention_signal,
    ask("a", "        Distance 'a', feet"),
    attention_signal,
    ask("b", "        Distance 'b', feet"),
    show("        Distance 'c'= ", "c", "feet"),
    attention_signal,
    ask("w", "        Uniformly distributed load, kips/lin.ft "),
    attention_signal,
    line(" "),
    ask("X", "        Distance X from the LEFT support, ft "),
    attention_signal,
    line("     --------------------------------------------------"),
};

constexpr Step report[] = {
    line(" "),
    show("        Max. Positive Moment = ", "Mmax", "ft-kips"),
    show("        max.Moment is", "xMmax", "ft from LEFT support"),
    line(" "),
    show("        Reaction LEFT  = ", "RL", "kips"),
    show("        Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("        Moment at distance X = ", "Mx", "ft-kips"),
    line(" "),
    show("        Shear at distance X = ", "Vx", "kips"),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder4 = {
    .case_number = 4,
    .group = CaseGroup::simple,
    .title = "Simple beam, uniform load partially distributed",
    .loading = "Uniform Load Partially Distributed",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=20 a=4 b=8 w=2 X=6",
};
