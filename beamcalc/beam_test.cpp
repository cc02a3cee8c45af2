#include "beamcalc/beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "faces/beam_json.h"
#include "faces/beam_text.h"
#include "faces/limits.h"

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
       "the supports cannot hold the beam: it is free to move"},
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
      // Reactions of 1e306 kips a foot apart: on the unloaded overhang the
      // moment is nil, but each reaction's share of it 500 ft away is
      // beyond the largest double, and their sum is not a number.
      {"value along the beam",
       {.length = 1000,
        .supports = {{0, pin}, {1, pin}},
        .moments = {{0.5, 1e306}}}},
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

}  // namespace
