// Simple beam with two equal concentrated loads unsymmetrically placed.
#include "cases/cases.h"

namespace {

using namespace beamcalc;
using namespace beamcalc::general;
using namespace beamcalc::screen;
using enum Quantity;

// There is no E or I: the case gives no deflections, so beam() sets no section either.
template <typename T>
struct Inputs {
  T L, P, a, b, X;
};
constexpr Input inputs[] = {
    {"L", length, "beam length"},
    {"P", force, "each of the two concentrated loads"},
    {"a", position, "distance of the left load from the left support"},
    {"b", length, "distance of the right load from the right support"},
    {"X", position, "distance X from the left support"},
};

// The case takes a sum a + b a rounding above L as equal to it; that puts
// the right load a rounding left of the left one, which its formulas do
// not follow: the values that depend on the order of the loads hold for
// a + b <= L.
struct Results {
  // Mx1 and Mx2 are the moment at the same X by two formulas, one for X up to the left load and
  // one for X between the loads.
  float M1, M2, RL, RR, Mx1, Mx2, Vx;
};
// Shear jumps at a load while moment is continuous, so the range of Vx stops short of L - b where
// that of Mx2 includes it. At X = a, Vx is the value just right of the load.
constexpr auto results = results_of(
    inputs,
    {
        {"M1", moment, "Max. Moment at P(L)", "a + b <= L", M("a")},
        {"M2", moment, "Max. Moment at P(R)", "a + b <= L", M("L - b")},
        {"RL", force, "Reaction LEFT", always, R("0")},
        {"RR", force, "Reaction RIGHT", always, R("L")},
        {"Mx1", moment, "Moment at distance X", "X <= a and a + b <= L",
         M("X")},
        {"Mx2", moment, "Moment at distance X", "a <= X <= L - b", M("X")},
        {"Vx", force, "Shear at distance X", "a <= X and X < L - b", V("X")},
    });

// A sum equal to L on paper may round above it in float: that passes.
std::string refuse(const Inputs<float>& in) {
  // An empty string means there is nothing to refuse. With L=10, a=3 and b=4 the sum is 7, so the
  // example passes.
  if (!sum_exceeds(in.a, in.b, in.L)) return "";
  return "the sum of 'a' and 'b' is greater than 'L'";
}

Results solve(const Inputs<float>& in) {
  const auto [L, P, a, b, X] = in;
  Results r;
  // Moments about the right support, P * (L - a) + P * b, divided by L, which must not be zero.
  // For L=10, P=10, a=3, b=4 this is 11 kips; RR is 9, and together they carry 2P = 20.
  r.RL = (L - a + b) * P / L;
  r.RR = (L - b + a) * P / L;
  // Equal to RL - P, so it is the shear between the loads only: 11 - 10 = 1 kip.
  r.Vx = (b - a) * P / L;
  r.M1 = r.RL * a;
  // Worked from the right end, where RR is the only force before P(R): 9 * 4 = 36 ft-kips, against
  // M1 = 33.
  r.M2 = r.RR * b;
  r.Mx1 = r.RL * X;
  // Agrees with Mx1 at X = a, where the subtracted term is zero. X=5 gives 55 - 20 = 35 ft-kips.
  // The example's X=2 lies left of a, so there Mx1 = 22 is the moment that applies.
  r.Mx2 = r.RL * X - (X - a) * P;
  return r;
}

// A pin at each end, P at a and P at b from the right support.
Beam beam(const Inputs<double>& in) {
  // Positions count from the left end, so the right load goes in at L - b, 10 - 4 = 6 ft in the
  // example.
  return BeamBuilder("L", in.L)
      .pin(0.0, "the left support")
      .pin(in.L, "the right support")
      .load(in.a, in.P, "P(L) at a")
      .load(in.L - in.b, in.P, "P(R) at L - b")
      .point("X", in.X);
}

constexpr std::string_view title_block[] = {
    "          -------------------------------------",
    "                S I M P L E   B E A M ",
    "    Two Equal Concentrated Loads Unsymmetrically Placed ",
    "          Reference:  AISC Manual, page 2-117",
    "         --------------------------------------",
    " ",
};

constexpr std::string_view diagram[] = {
    "          │<────── x ──────>│",
    "          │             ",
    "          │<─── a ───>             <───── b ─────>│",
    "          │          │             │              │",
    "          │         \\│/ P(L)      \\│/ P(R)        │  P(L)=P(R)=P",
    "          │═══════════════════════════════════════╡",
    "          ^ R(L)                             R(R) ^",
    "          │<──────────────── L ──────────────────>│",
    "",
};

constexpr std::string_view scope_lines[] = {
    "          1. Reactions at LEFT and RIGHT supports",
    "          2. Maximum positive Moment ",
    " ",
    "   If Moment and Shear at a distance X from the LEFT",
    "   support are desired, enter distance X when prompted",
    "  ----------------------------------------------------------",
};

// The sum test needs L, a and b, so its step follows those three questions; X has no part in it.
constexpr Step dialogue[] = {
    attention_signal,
    ask("L", "          Beam Length in feet  "),
    attention_signal,
    ask("P", "          Concentrated Load 'P', kips"),
    attention_signal,
    ask("a", "          Distance 'a' in feet "),
    attention_signal,
    ask("b", "          Distance 'b' in feet "),
    check(" The sum of 'a' and 'b' is greater than 'L'. Please start over "
          "again !!!",
          "a"),
    attention_signal,
    line(" "),
    ask("X", "          Distance X from the LEFT support, ft "),
    attention_signal,
    line(" "),
    line("        ----------------------------------------------"),
};

// The notes on M1 and M2 follow from M1 - M2 = P * (a - b) * (L - a - b) / L, whose sign is that
// of a - b while the loads are apart. The example gives 10 * (-1) * 3 / 10 = -3, which is 33 - 36.
constexpr Step report[] = {
    line(" "),
    show("         Max. Moment at P(L) = ", "M1", "ft-kips (max. when a > b)"),
    show("         Max. Moment at P(R) = ", "M2", "ft-kips (max. when a < b)"),
    line(" "),
    show("         Reaction LEFT  = ", "RL", "kips"),
    show("         Reaction RIGHT = ", "RR", "kips"),
    line(" "),
    show("         Moment at distance X = ", "Mx1", "ft-kips when x < a)"),
    show("         Moment at distance X = ", "Mx2",
         "ft-kips when x>a & <(L-b)"),
    line(" "),
    show("         Shear at distance X = ", "Vx", "kips when x>a & <(L-b)"),
};

}  // namespace

constinit const beamcalc::CaseDefinition beamcalc::cases::girder10 = {
    .case_number = 10,
    .group = CaseGroup::simple,
    .title = "Simple beam, two equal concentrated loads unsymmetrically placed",
    .loading = "Two Equal Concentrated Loads Unsymmetrically Placed",
    .inputs = inputs,
    .results = results,
    .solve = solver<Inputs, solve>(inputs, results),
    .refusal = refuser<Inputs, refuse>(),
    .beam = describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, true, scope_lines, dialogue, report},
    .example = "L=10 P=10 a=3 b=4 X=2",
};
