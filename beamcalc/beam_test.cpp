#include "beamcalc/beam.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "beamcalc/whole_beam.h"
#include "tests/reference/singularity_solution.h"

namespace {

using beamcalc::Beam;
using beamcalc::Solution;
using beamcalc::SupportKind;

constexpr SupportKind pin = SupportKind::pin;
constexpr SupportKind fixed = SupportKind::fixed;
constexpr SupportKind guided = SupportKind::guided;

// A steel section: E = 29000000 psi, I = 1000 in^4, and the factor that
// turns w L^4 / EI (kips/ft, ft, psi, in^4) into inches: 1000 pounds in a
// kip and 1728 cubic inches in a cubic foot.
constexpr double E = 29e6;
constexpr double I = 1000.0;
constexpr double inches = 1000.0 * 1728.0 / (E * I);

Solution solved(const Beam& beam) {
  beamcalc::Solved result = Solution::solve(beam);
  EXPECT_EQ(result.error, "");
  EXPECT_TRUE(result.solution.has_value());
  return *result.solution;
}

// Equilibrium holds to rounding.
void expect_balanced(const Solution& s) {
  EXPECT_NEAR(s.force_residual(), 0.0, 1e-9);
  EXPECT_NEAR(s.moment_residual(), 0.0, 1e-8);
}

TEST(Beam, SimpleBeamUnderAUniformLoad) {
  const double L = 20, w = 2;
  Solution s = solved({.length = L,
                       .supports = {{0, pin}, {L, pin}},
                       .distributed_loads = {{0, L, w, w}},
                       .E = E,
                       .I = I});
  expect_balanced(s);
  EXPECT_NEAR(s.reactions()[0].force, w * L / 2, 1e-12);
  EXPECT_NEAR(s.reactions()[1].force, w * L / 2, 1e-12);
  EXPECT_NEAR(s.moment_range().max.value, w * L * L / 8, 1e-10);
  EXPECT_NEAR(s.moment_range().max.x, L / 2, 1e-9);
  EXPECT_NEAR(s.deflection_range()->max.value,
              5 * w * std::pow(L, 4) / 384 * inches, 1e-12);
  EXPECT_NEAR(s.deflection_range()->max.x, L / 2, 1e-6);
  EXPECT_NEAR(s.shear_range().max.value, w * L / 2, 1e-12);
  EXPECT_EQ(s.shear_range().max.x, 0.0);
  EXPECT_NEAR(s.shear_range().min.value, -w * L / 2, 1e-12);
  EXPECT_EQ(s.shear_range().min.x, L);
  // At x the shear is w (L/2 - x) and the slope at the left end is
  // w L^3 / 24 EI, downward to the right.
  EXPECT_NEAR(s.at(5).shear, w * (L / 2 - 5), 1e-12);
  EXPECT_NEAR(*s.at(0).slope, w * std::pow(L, 3) / 24 * inches / 12, 1e-14);
  EXPECT_NEAR(s.deflection_ratio()->ratio,
              L * 12 / (5 * w * std::pow(L, 4) / 384 * inches), 1e-6);
  EXPECT_EQ(s.deflection_ratio()->length, L);
}

TEST(Beam, CantileverWithAnEndLoad) {
  const double L = 10, P = 5;
  Solution s = solved({.length = L,
                       .supports = {{0, fixed}},
                       .point_loads = {{L, P}},
                       .E = E,
                       .I = I});
  expect_balanced(s);
  EXPECT_NEAR(s.reactions()[0].force, P, 1e-12);
  EXPECT_NEAR(s.reactions()[0].moment, -P * L, 1e-11);  // hogging
  EXPECT_NEAR(s.moment_range().min.value, -P * L, 1e-11);
  EXPECT_EQ(s.moment_range().min.x, 0.0);
  EXPECT_NEAR(s.deflection_range()->max.value, P * std::pow(L, 3) / 3 * inches,
              1e-12);
  EXPECT_EQ(s.deflection_range()->max.x, L);
  // Codes take a cantilever at twice its length.
  EXPECT_EQ(s.deflection_ratio()->length, 2 * L);
  EXPECT_EQ(s.deflection_ratio()->x, L);
}

TEST(Beam, FixedBothEndsWithACentralLoad) {
  const double L = 16, P = 12;
  Solution s = solved({.length = L,
                       .supports = {{0, fixed}, {L, fixed}},
                       .point_loads = {{L / 2, P}},
                       .E = E,
                       .I = I});
  expect_balanced(s);
  EXPECT_NEAR(s.reactions()[0].moment, -P * L / 8, 1e-10);
  EXPECT_NEAR(s.reactions()[1].moment, -P * L / 8, 1e-10);
  EXPECT_NEAR(s.moment_range().max.value, P * L / 8, 1e-10);
  EXPECT_NEAR(s.moment_range().max.x, L / 2, 1e-12);
  EXPECT_NEAR(s.deflection_range()->max.value,
              P * std::pow(L, 3) / 192 * inches, 1e-12);
  // Under the load the shear is the value just right of it.
  EXPECT_NEAR(s.at(L / 2).shear, -P / 2, 1e-12);
  EXPECT_NEAR(s.at(L / 2 - 1e-9).shear, P / 2, 1e-12);
  // At the right end, the value just left of it.
  EXPECT_NEAR(s.at(L).shear, -P / 2, 1e-12);
}

TEST(Beam, ProppedCantileverUnderAUniformLoad) {
  const double L = 20, w = 3;
  Solution s = solved({.length = L,
                       .supports = {{0, fixed}, {L, pin}},
                       .distributed_loads = {{0, L, w, w}},
                       .E = E,
                       .I = I});
  expect_balanced(s);
  EXPECT_NEAR(s.reactions()[1].force, 3 * w * L / 8, 1e-10);
  EXPECT_NEAR(s.reactions()[0].force, 5 * w * L / 8, 1e-10);
  EXPECT_NEAR(s.reactions()[0].moment, -w * L * L / 8, 1e-9);
  EXPECT_NEAR(s.moment_range().max.value, 9 * w * L * L / 128, 1e-9);
  EXPECT_NEAR(s.moment_range().max.x, 5 * L / 8, 1e-9);
  // The deflection is w x^2 (3 L^2 - 5 L x + 2 x^2) / 48 EI from the fixed
  // end; it is largest (w L^4 / 185 EI) where its slope is zero, at
  // x = L (15 - sqrt(33)) / 16, 0.4215 L from the prop.
  const double xi = (15 - std::sqrt(33.0)) / 16;
  EXPECT_NEAR(
      s.deflection_range()->max.value,
      w * std::pow(L, 4) * xi * xi * (3 - 5 * xi + 2 * xi * xi) / 48 * inches,
      1e-12);
  EXPECT_NEAR(s.deflection_range()->max.x, xi * L, 1e-7);
}

TEST(Beam, TwoEqualSpansUnderAFullUniformLoad) {
  const double L = 12, w = 2;
  Solution s = solved({.length = 2 * L,
                       .supports = {{0, pin}, {L, pin}, {2 * L, pin}},
                       .distributed_loads = {{0, 2 * L, w, w}},
                       .E = E,
                       .I = I});
  expect_balanced(s);
  EXPECT_NEAR(s.reactions()[0].force, 3 * w * L / 8, 1e-10);
  EXPECT_NEAR(s.reactions()[1].force, 5 * w * L / 4, 1e-10);
  EXPECT_NEAR(s.reactions()[2].force, 3 * w * L / 8, 1e-10);
  EXPECT_NEAR(s.reactions()[1].moment, -w * L * L / 8, 1e-10);
  EXPECT_NEAR(s.moment_range().min.value, -w * L * L / 8, 1e-10);
  EXPECT_NEAR(s.moment_range().min.x, L, 1e-12);
  // The two spans' maxima are equal: the left one is reported.
  EXPECT_NEAR(s.moment_range().max.x, 3 * L / 8, 1e-9);
}

// The support moments of equal spans l under a uniform load w, from the
// three-moment equation M[i-1] + 4 M[i] + M[i+1] = -w l^2 / 2 with no
// moment at the ends, solved by elimination down the tridiagonal system.
std::vector<double> three_moment(int spans, double w, double l) {
  std::vector<double> M(spans + 1, 0.0), diagonal(spans + 1, 4.0),
      rhs(spans + 1, -w * l * l / 2);
  for (int i = 2; i < spans; ++i) {
    diagonal[i] -= 1 / diagonal[i - 1];
    rhs[i] -= rhs[i - 1] / diagonal[i - 1];
  }
  for (int i = spans - 1; i >= 1; --i) {
    M[i] = (rhs[i] - M[i + 1]) / diagonal[i];
  }
  return M;
}

TEST(Beam, ManyEqualSpansUnderAFullUniformLoad) {
  // From a few supports to many, past the size at which the system of the
  // support conditions no longer fits on the stack; rounding grows with the
  // system.
  const double l = 4, w = 2;
  for (int spans : {2, 9, 10, 11, 30}) {
    Beam beam{.length = spans * l,
              .distributed_loads = {{0, spans * l, w, w}},
              .E = E,
              .I = I};
    for (int i = 0; i <= spans; ++i) beam.supports.push_back({i * l, pin});
    Solution s = solved(beam);
    expect_balanced(s);
    const std::vector<double> M = three_moment(spans, w, l);
    ASSERT_EQ(s.reactions().size(), M.size());
    for (int i = 0; i <= spans; ++i) {
      const double left = i > 0 ? w * l / 2 + (M[i - 1] - M[i]) / l : 0;
      const double right = i < spans ? w * l / 2 + (M[i + 1] - M[i]) / l : 0;
      EXPECT_NEAR(s.reactions()[i].force, left + right, 1e-8)
          << spans << " spans, support " << i;
      EXPECT_NEAR(s.reactions()[i].moment, M[i], 1e-8)
          << spans << " spans, support " << i;
    }
  }
}

TEST(Beam, GuidedEnd) {
  const double L = 10, w = 2, P = 4;
  // A uniform load: w L^2 / 3 hogging at the fixed end, w L^2 / 6 sagging
  // at the guided end, which drops w L^4 / 24 EI.
  Solution uniform = solved({.length = L,
                             .supports = {{0, fixed}, {L, guided}},
                             .distributed_loads = {{0, L, w, w}},
                             .E = E,
                             .I = I});
  expect_balanced(uniform);
  EXPECT_NEAR(uniform.reactions()[0].force, w * L, 1e-10);
  EXPECT_NEAR(uniform.reactions()[1].force, 0.0, 1e-12);
  EXPECT_NEAR(uniform.reactions()[0].moment, -w * L * L / 3, 1e-10);
  EXPECT_NEAR(uniform.reactions()[1].moment, w * L * L / 6, 1e-10);
  EXPECT_NEAR(*uniform.at(L).deflection, w * std::pow(L, 4) / 24 * inches,
              1e-12);
  EXPECT_NEAR(*uniform.at(L).slope, 0.0, 1e-15);
  // A load at the guided end: P L / 2 at each end, P L^3 / 12 EI.
  Solution point = solved({.length = L,
                           .supports = {{0, fixed}, {L, guided}},
                           .point_loads = {{L, P}},
                           .E = E,
                           .I = I});
  EXPECT_NEAR(point.reactions()[0].moment, -P * L / 2, 1e-10);
  EXPECT_NEAR(point.reactions()[1].moment, P * L / 2, 1e-10);
  EXPECT_NEAR(point.deflection_range()->max.value,
              P * std::pow(L, 3) / 12 * inches, 1e-12);
  // It is half of a fixed-ended span of 2 L loaded 2 P at its middle, whose
  // ratio is taken over 2 L.
  EXPECT_EQ(point.deflection_ratio()->length, 2 * L);
}

TEST(Beam, OverhangWithALoadAtItsEnd) {
  const double L = 15, a = 5, P = 10;
  Solution s = solved({.length = L + a,
                       .supports = {{0, pin}, {L, pin}},
                       .point_loads = {{L + a, P}},
                       .E = E,
                       .I = I});
  expect_balanced(s);
  EXPECT_NEAR(s.reactions()[0].force, -P * a / L, 1e-12);  // holds it down
  EXPECT_NEAR(s.reactions()[1].force, P * (L + a) / L, 1e-12);
  EXPECT_NEAR(s.moment_range().min.value, -P * a, 1e-11);
  EXPECT_NEAR(s.moment_range().min.x, L, 1e-12);
  const double tip = P * a * a * (L + a) / 3 * inches;
  EXPECT_NEAR(s.deflection_range()->max.value, tip, 1e-12);
  // Between the supports the beam rises most at L / sqrt(3), by
  // P a L^2 / (9 sqrt(3) EI).
  EXPECT_NEAR(s.deflection_range()->min.value,
              -P * a * L * L / (9 * std::sqrt(3.0)) * inches, 1e-12);
  EXPECT_NEAR(s.deflection_range()->min.x, L / std::sqrt(3.0), 1e-7);
  // The overhang governs, taken at twice its length.
  EXPECT_EQ(s.deflection_ratio()->length, 2 * a);
  EXPECT_NEAR(s.deflection_ratio()->ratio, 2 * a * 12 / tip, 1e-9);
}

TEST(Beam, TriangularLoadAndEndMomentsOnASimpleBeam) {
  const double L = 18, w = 3, W = w * L / 2;
  Solution rising = solved({.length = L,
                            .supports = {{0, pin}, {L, pin}},
                            .distributed_loads = {{0, L, 0, w}}});
  expect_balanced(rising);
  EXPECT_NEAR(rising.reactions()[0].force, W / 3, 1e-12);
  EXPECT_NEAR(rising.reactions()[1].force, 2 * W / 3, 1e-12);
  EXPECT_NEAR(rising.moment_range().max.value, 2 * W * L / (9 * std::sqrt(3.0)),
              1e-10);
  EXPECT_NEAR(rising.moment_range().max.x, L / std::sqrt(3.0), 1e-9);
  EXPECT_FALSE(rising.has_deflections());
  EXPECT_FALSE(rising.at(3).deflection.has_value());
  EXPECT_FALSE(rising.deflection_ratio().has_value());

  // End moments that hog both ends: counter-clockwise at the left end,
  // clockwise at the right.
  const double ML = 40, MR = 20;
  Solution ends = solved({.length = L,
                          .supports = {{0, pin}, {L, pin}},
                          .moments = {{0, -ML}, {L, MR}}});
  expect_balanced(ends);
  EXPECT_NEAR(ends.at(0).moment, -ML, 1e-12);
  EXPECT_NEAR(ends.at(L).moment, -MR, 1e-12);
  EXPECT_NEAR(ends.reactions()[0].force, (ML - MR) / L, 1e-12);
  EXPECT_NEAR(ends.at(L / 3).moment, -ML + (ML - MR) / 3, 1e-12);
}

TEST(Beam, APositionWithinRoundingOfAnEndIsAtTheEnd) {
  // 4.4f + 5.8f lands just above 10.2f: the load reaches the support.
  const float a = 4.4f, b = 5.8f, L = 10.2f;
  ASSERT_GT(a + b, L);
  Solution s = solved(beamcalc::BeamBuilder("L", L)
                          .pin(0)
                          .pin(L)
                          .uniform(a, a + b, 1.0f, "w over b")
                          .point("X", a + b));
  EXPECT_EQ(s.beam().distributed_loads[0].x2, s.beam().length);
  EXPECT_NEAR(s.reactions()[0].force + s.reactions()[1].force, b, 1e-6);
  beamcalc::Solved beyond = Solution::solve(
      beamcalc::BeamBuilder("L", L).pin(0).pin(L).point("X", L * 1.00001f));
  EXPECT_EQ(beyond.error, "X lies off the beam (0 to L)");
}

TEST(Beam, PlacesSumsOfInputsExactly) {
  // In float 10 + 1e-7 is 10: the overhang and its load would be lost. Its
  // w a = 1 kip, at a / 2 past the support, rests on the right support
  // as w a (1 + a / 2L) and lifts the left one by w a^2 / 2L.
  const float L = 10.0f, a = 1e-7f, w = 1e7f;
  ASSERT_EQ(L + a, L);
  Solution s = solved(beamcalc::BeamBuilder("L + a", beamcalc::plus(L, a))
                          .pin(0.0f)
                          .pin(L)
                          .uniform(L, beamcalc::plus(L, a), w, "w over a"));
  const double wa = static_cast<double>(w) * static_cast<double>(a);
  const double over = static_cast<double>(a) / (2.0 * static_cast<double>(L));
  EXPECT_NEAR(s.reactions()[1].force, wa * (1.0 + over), 1e-12);
  EXPECT_NEAR(s.reactions()[0].force, -wa * over, 1e-12);
  // A short load far along keeps its length: 99 + 0.0001 in float is
  // 99.0000992, and the load would be 0.8% short.
  Solution part = solved(
      beamcalc::BeamBuilder("L", 100.0f)
          .pin(0.0f)
          .pin(100.0f)
          .uniform(99.0f, beamcalc::plus(99.0f, 1e-4f), 1e4f, "w over b"));
  const double total = static_cast<double>(1e4f) * static_cast<double>(1e-4f);
  EXPECT_NEAR(part.reactions()[0].force + part.reactions()[1].force, total,
              1e-12);
}

TEST(Beam, SolvesLongAndShortBeamsAlike) {
  // A uniform load w on a span L: reactions w L / 2, moment w L^2 / 8; fixed
  // at both ends: w L^2 / 12 at the ends.
  for (double L : {1e-5, 0.5, 30000.0}) {
    Solution simple = solved({.length = L,
                              .supports = {{0, pin}, {L, pin}},
                              .distributed_loads = {{0, L, 1, 1}},
                              .E = E,
                              .I = I});
    EXPECT_NEAR(simple.reactions()[0].force, L / 2, L * 1e-12) << L;
    EXPECT_NEAR(simple.moment_range().max.value, L * L / 8, L * L * 1e-12);
    Solution fixed_ends = solved({.length = L,
                                  .supports = {{0, fixed}, {L, fixed}},
                                  .distributed_loads = {{0, L, 1, 1}},
                                  .E = E,
                                  .I = I});
    EXPECT_NEAR(fixed_ends.reactions()[0].moment, -L * L / 12, L * L * 1e-10)
        << L;
  }
}

TEST(Beam, RefusesABeamThatIsNotOneWithTheReason) {
  using beamcalc::BeamBuilder;
  const struct {
    Beam beam;
    const char* error;
  } rows[] = {
      {BeamBuilder("L", 0).pin(0), "L must be a positive length"},
      {BeamBuilder("2L", -2).pin(0), "2L must be a positive length"},
      {BeamBuilder("L", NAN).pin(0), "L must be a positive length"},
      {BeamBuilder("L", 10).fixed(0).section(0, I),
       "E must be a positive number"},
      {BeamBuilder("L", 10).fixed(0).section(E, -1),
       "I must be a positive number"},
      {BeamBuilder("L", 10).fixed(0).section(INFINITY, I),
       "E must be a positive number"},
      {BeamBuilder("L", 10), "the beam has no support"},
      {BeamBuilder("L + a", 10).pin(0).pin(11, "the support at L"),
       "the support at L lies off the beam (0 to L + a)"},
      {BeamBuilder("L", 10).fixed(0).load(-1, 2, "P at a"),
       "the load P at a lies off the beam (0 to L)"},
      {BeamBuilder("L", 10).fixed(0).load(1, NAN, "P"),
       "the load P is not finite"},
      {BeamBuilder("L", 10).fixed(0).uniform(6, 4, 1, "w from a to b"),
       "the load w from a to b lies off the beam (0 to L)"},
      {BeamBuilder("L", 10).pin(0).pin(10).moment(12, 1, "MR"),
       "the moment MR lies off the beam (0 to L)"},
      {BeamBuilder("L", 10).fixed(0).point("X", 12),
       "X lies off the beam (0 to L)"},
      {BeamBuilder("L", 10).pin(5).load(1, 1, "P"),
       "the supports cannot hold the beam: it can turn about the support at "
       "5 ft"},
      {BeamBuilder("L", 10).guided(0).guided(10),
       "the supports cannot hold the beam: it is free to move"},
      {BeamBuilder("L", 10).pin(0).pin(1e-9f).load(10, 1, "P"),
       "the supports are too nearly at one place to solve the beam "
       "reliably"},
  };
  for (const auto& row : rows) {
    beamcalc::Solved result = Solution::solve(row.beam);
    EXPECT_FALSE(result.solution.has_value()) << row.error;
    EXPECT_EQ(result.error, row.error);
  }
}

TEST(Beam, RefusesABeamWhoseFiguresOverflow) {
  const struct {
    const char* what;
    Beam beam;
  } rows[] = {
      // E I of 2e-308 kip ft^2: the deflection at midspan, P L^3 / 48 EI,
      // is beyond the largest double, not the 0 of the support at x = 0.
      {"deflection",
       {.length = 20,
        .supports = {{0, pin}, {20, pin}},
        .point_loads = {{10, 10}},
        .E = E,
        .I = 1e-310}},
      // Reactions of 1e307 kips 50 ft from x = 0: their moments about it
      // are beyond the largest double, and so is the residual.
      {"residual",
       {.length = 100,
        .supports = {{50, pin}, {51, pin}},
        .moments = {{51, 1e307}}}},
      // A moment of 1e306 ft-kips between supports a thousandth of a foot
      // apart: its reactions are beyond the largest double.
      {"reaction",
       {.length = 1000,
        .supports = {{0, pin}, {1e-3, pin}},
        .moments = {{0.5e-3, 1e306}}}},
  };
  for (const auto& row : rows) {
    beamcalc::Solved result = Solution::solve(row.beam);
    EXPECT_FALSE(result.solution.has_value()) << row.what;
    EXPECT_EQ(result.error, "the beam cannot be solved for these inputs");
  }
}

TEST(Beam, TakesALoadOfNoLengthAsNothing) {
  // A distributed load of no length puts nothing on the beam, whatever its
  // w: the cantilever carries its end load alone.
  Solution nothing = solved({.length = 10,
                             .supports = {{0, fixed}},
                             .point_loads = {{10, 1}},
                             .distributed_loads = {{5, 5, 1.7e308, 1.7e308}}});
  EXPECT_EQ(nothing.reactions()[0].force, 1.0);
  expect_balanced(nothing);
}

TEST(Beam, GivesNoRatioForADeflectionTooSmallForOne) {
  // An overhang that deflects a few denormals: twice its length over that
  // is beyond the largest double, so the beam has no deflection ratio.
  Solution tiny = solved({.length = 10,
                          .supports = {{0, pin}, {2.5, pin}},
                          .moments = {{0, -5e-324}},
                          .E = 37,
                          .I = 56});
  EXPECT_GT(tiny.deflection_range()->max.value, 0.0);
  EXPECT_FALSE(tiny.deflection_ratio().has_value());
  // The block does not call it a beam that does not deflect.
  EXPECT_NE(beamcalc::beam_block({tiny, ""})
                .find("Deflection ratio: none (the deflection is too small "
                      "for a ratio)"),
            std::string::npos);
  EXPECT_EQ(check_limit(tiny, *beamcalc::parse_limit("L/360")).verdict,
            "pass (the deflection is too small for a ratio)");
}

// ---------------------------------------------------------------------------
// The solution against the singularity functions it replaces, on random
// beams of the kinds the cases make and beyond.

namespace old_and_new {

using beamcalc::Support;

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  double real(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(engine_);
  }
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_);
  }
  bool chance(double p) { return real(0.0, 1.0) < p; }

 private:
  std::mt19937_64 engine_;
};

// Supports at least this part of the length apart: the old solution
// refused supports near each other well before the new one does.
constexpr double spacing = 0.02;

Beam random_beam(Random& r) {
  Beam beam;
  const double L = r.chance(0.1) ? std::array{1e-3, 0.5, 3000.0}[r.pick(3)]
                                 : r.real(2.0, 60.0);
  beam.length = L;
  std::vector<Support>& s = beam.supports;
  switch (r.pick(8)) {
    case 0:
      s = {{0, pin}, {L, pin}};
      break;
    case 1:
      s = r.chance(0.5) ? std::vector<Support>{{0, pin}, {L, fixed}}
                        : std::vector<Support>{{0, fixed}, {L, pin}};
      break;
    case 2:
      s = {{0, fixed}, {L, fixed}};
      break;
    case 3:
      s = {{r.chance(0.5) ? 0.0 : L, fixed}};
      break;
    case 4:
      s = r.chance(0.5) ? std::vector<Support>{{0, guided}, {L, fixed}}
                        : std::vector<Support>{{0, fixed}, {L, guided}};
      break;
    case 5: {
      const double a = r.chance(0.3) ? 0.0 : r.real(0.0, 0.4 * L);
      const double b = r.chance(0.3) ? 0.0 : r.real(0.0, 0.4 * L);
      s = {{a, pin}, {L - b, pin}};
      break;
    }
    default: {
      // Continuous spans or any supports, with guided ends now and then.
      std::vector<double> xs;
      const std::size_t n = 1 + r.pick(6);
      for (std::size_t i = 0; i < n; ++i) {
        xs.push_back(r.chance(0.2) ? (r.chance(0.5) ? 0.0 : L)
                                   : r.real(0.0, L));
      }
      std::sort(xs.begin(), xs.end());
      for (double x : xs) {
        if (!s.empty() && x - s.back().x < spacing * L) continue;
        s.push_back({x, r.chance(0.25) ? fixed : pin});
      }
      if (s.front().x > 0.0 && r.chance(0.2)) s.insert(s.begin(), {0, guided});
      if (s.back().x < L && r.chance(0.2)) s.push_back({L, guided});
      break;
    }
  }
  const auto place = [&] {
    if (r.chance(0.25)) return s[r.pick(s.size())].x;  // on a support
    if (r.chance(0.1)) return r.chance(0.5) ? 0.0 : L;
    return r.real(0.0, L);
  };
  for (std::size_t n = r.pick(4); n > 0; --n) {
    beam.point_loads.push_back({place(), r.real(-20.0, 40.0)});
  }
  for (std::size_t n = r.pick(3); n > 0; --n) {
    beam.moments.push_back({place(), r.real(-50.0, 50.0) * L / 20.0});
  }
  for (std::size_t n = r.pick(4); n > 0; --n) {
    double x1 = place(), x2 = place();
    if (x2 < x1) std::swap(x1, x2);
    if (r.chance(0.3)) x1 = 0.0, x2 = L;
    const double w1 = r.real(-2.0, 5.0);
    beam.distributed_loads.push_back(
        {x1, x2, w1, r.chance(0.5) ? w1 : r.real(-2.0, 5.0)});
  }
  if (r.chance(0.75)) {
    beam.E = r.chance(0.5) ? 29e6 : r.real(1e6, 3e7);
    beam.I = r.real(10.0, 5000.0);
  }
  return beam;
}

std::string described(const Beam& beam) {
  std::string text = "L=" + std::to_string(beam.length);
  for (const Support& s : beam.supports) {
    text += " support(" + std::to_string(static_cast<int>(*s.kind())) + ")@" +
            std::to_string(s.x);
  }
  for (const auto& p : beam.point_loads) {
    text += " P=" + std::to_string(p.force) + "@" + std::to_string(p.x);
  }
  for (const auto& m : beam.moments) {
    text += " M=" + std::to_string(m.moment) + "@" + std::to_string(m.x);
  }
  for (const auto& d : beam.distributed_loads) {
    text += " w=" + std::to_string(d.w1) + ".." + std::to_string(d.w2) + "@" +
            std::to_string(d.x1) + ".." + std::to_string(d.x2);
  }
  if (beam.E) text += " E=" + std::to_string(*beam.E);
  if (beam.I) text += " I=" + std::to_string(*beam.I);
  return text;
}

double larger(const reference::Range& r) {
  return std::max(std::fabs(r.max.value), std::fabs(r.min.value));
}

// The values agree to 1e-9 of their beam's size; an extreme is where the
// old one is, to 1e-7 of the length, or where the old solution reaches the
// same value (a tie, told apart by rounding).
void expect_same(const Solution& s, const reference::SingularitySolution& old) {
  // The sizes of the beam's values: the new solution's scales, from its
  // loads and reactions, or the old values where they are larger.
  const double L = s.beam().length;
  double force = std::max(s.scales().force, larger(old.shear_range()));
  double moment = std::max(s.scales().moment, larger(old.moment_range()));
  for (const auto& r : old.reactions()) {
    force = std::max(force, std::fabs(r.force));
    moment = std::max(moment, std::fabs(r.moment));
  }
  const double deflection =
      old.has_deflections()
          ? std::max(s.scales().deflection, larger(*old.deflection_range()))
          : 0.0;
  double slope = s.scales().slope;
  std::vector<double> xs = s.breaks();
  for (int i = 0; i <= 16; ++i) xs.push_back(L * i / 16.0);
  if (old.has_deflections()) {
    for (double x : xs) slope = std::max(slope, std::fabs(*old.at(x).slope));
  }
  const double near = 1e-9;
  // A scale of zero (no loads) still leaves the values' own rounding.
  const auto tolerance = [&](double scale) { return near * scale + 1e-300; };
  ASSERT_EQ(s.reactions().size(), old.reactions().size());
  for (std::size_t i = 0; i < s.reactions().size(); ++i) {
    EXPECT_NEAR(s.reactions()[i].force, old.reactions()[i].force,
                tolerance(force))
        << "reaction " << i;
    EXPECT_NEAR(s.reactions()[i].moment, old.reactions()[i].moment,
                tolerance(moment))
        << "reaction " << i;
  }
  for (double x : xs) {
    for (bool left : {false, true}) {
      const beamcalc::Section a = left ? s.left_of(x) : s.at(x);
      const beamcalc::Section b = left ? old.left_of(x) : old.at(x);
      EXPECT_NEAR(a.shear, b.shear, tolerance(force)) << x << " " << left;
      EXPECT_NEAR(a.moment, b.moment, tolerance(moment)) << x << " " << left;
      ASSERT_EQ(a.deflection.has_value(), b.deflection.has_value());
      if (a.deflection) {
        EXPECT_NEAR(*a.slope, *b.slope, tolerance(slope)) << x << " " << left;
        EXPECT_NEAR(*a.deflection, *b.deflection, tolerance(deflection))
            << x << " " << left;
      }
    }
  }
  const auto same_extreme = [&](const beamcalc::Extreme& e,
                                const reference::Extreme& o, double scale,
                                int quantity, const char* what) {
    EXPECT_NEAR(e.value, o.value, tolerance(scale)) << what;
    if (std::fabs(e.x - o.x) <= 1e-7 * L) return;
    const beamcalc::Section at =
        e.side == beamcalc::Side::left ? old.left_of(e.x) : old.at(e.x);
    const double value = quantity == 0   ? at.shear
                         : quantity == 1 ? at.moment
                                         : *at.deflection;
    EXPECT_NEAR(value, o.value, tolerance(scale))
        << what << " at " << e.x << ", the old one at " << o.x;
  };
  same_extreme(s.shear_range().max, old.shear_range().max, force, 0,
               "largest shear");
  same_extreme(s.shear_range().min, old.shear_range().min, force, 0,
               "smallest shear");
  same_extreme(s.moment_range().max, old.moment_range().max, moment, 1,
               "largest moment");
  same_extreme(s.moment_range().min, old.moment_range().min, moment, 1,
               "smallest moment");
  if (!old.has_deflections()) return;
  same_extreme(s.deflection_range()->max, old.deflection_range()->max,
               deflection, 2, "largest deflection");
  same_extreme(s.deflection_range()->min, old.deflection_range()->min,
               deflection, 2, "smallest deflection");
  const auto& ratio = s.deflection_ratio();
  const auto& old_ratio = old.deflection_ratio();
  if (!old_ratio) {
    EXPECT_FALSE(ratio.has_value());
    return;
  }
  // The old solution took a ratio of rounding too.
  const double old_largest = old_ratio->length * 12.0 / old_ratio->ratio;
  if (!ratio) {
    EXPECT_LE(old_largest, tolerance(deflection));
    return;
  }
  EXPECT_EQ(ratio->length, old_ratio->length);
  EXPECT_NEAR(ratio->length * 12.0 / ratio->ratio, old_largest,
              tolerance(deflection));
  if (std::fabs(ratio->x - old_ratio->x) > 1e-7 * L) {
    EXPECT_NEAR(std::fabs(*old.at(ratio->x).deflection), old_largest,
                tolerance(deflection))
        << "ratio's place " << ratio->x << ", the old one's " << old_ratio->x;
  }
}

TEST(BeamAgainstSingularityFunctions, AgreesOnRandomBeams) {
  Random random(20240611);
  int solved_both = 0, refused_both = 0, refused_old_near = 0;
  for (int i = 0; i < 4000; ++i) {
    const Beam beam = random_beam(random);
    SCOPED_TRACE(described(beam));
    const beamcalc::Solved now = Solution::solve(beam);
    const reference::Solved then = reference::SingularitySolution::solve(beam);
    if (!then.solution && !now.solution) {
      ++refused_both;
      continue;
    }
    if (!then.solution && then.error.find("too nearly") != std::string::npos) {
      ++refused_old_near;  // the old formulation's own weakness
      continue;
    }
    ASSERT_EQ(now.error, "") << then.error;
    ASSERT_EQ(then.error, "");
    ++solved_both;
    expect_same(*now.solution, *then.solution);
    if (::testing::Test::HasFailure()) return;
  }
  // Most beams are solved by both; a few are mechanisms.
  EXPECT_GT(solved_both, 3000);
  std::printf("solved by both %d, refused by both %d, by the old alone %d\n",
              solved_both, refused_both, refused_old_near);
}

}  // namespace old_and_new

}  // namespace
