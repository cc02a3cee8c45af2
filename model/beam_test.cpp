#include "model/beam.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "faces/beam_json.h"
#include "faces/beam_text.h"
#include "faces/formats.h"
#include "faces/limits.h"
#include "tests/reference/singularity_solution.h"
#include "tests/solved.h"

namespace {

using beamcalc::Beam;
using beamcalc::Restraint;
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
  // From a few supports to many, past the size at which the stiffness no
  // longer fits in place, to a thousand spans.
  const double l = 4, w = 2;
  for (int spans : {2, 9, 10, 11, 30, 1000}) {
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
      // A cantilever 1e-110 ft long: its deflections, with the cube of the
      // length, are below the smallest double of full precision.
      {"length",
       {.length = 1e-110,
        .supports = {{0, fixed}},
        .point_loads = {{1e-110, 1}}}},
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

TEST(Beam, ThreeEqualSpansUnderAFullUniformLoad) {
  // The textbook figures: 0.4 w L at the ends, 1.1 w L inside, and
  // -0.1 w L^2 over the inner supports.
  const double L = 15, w = 2;
  Solution s =
      solved({.length = 3 * L,
              .supports = {{0, pin}, {L, pin}, {2 * L, pin}, {3 * L, pin}},
              .distributed_loads = {{0, 3 * L, w, w}},
              .E = E,
              .I = I});
  expect_balanced(s);
  const double R[] = {0.4, 1.1, 1.1, 0.4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(s.reactions()[i].force, R[i] * w * L, 1e-10) << i;
  }
  EXPECT_NEAR(s.reactions()[1].moment, -0.1 * w * L * L, 1e-10);
  EXPECT_NEAR(s.reactions()[2].moment, -0.1 * w * L * L, 1e-10);
  // Of the two equal smallest moments the first keeps its place.
  EXPECT_NEAR(s.moment_range().min.value, -0.1 * w * L * L, 1e-10);
  EXPECT_EQ(s.moment_range().min.x, L);
  EXPECT_EQ(s.moment_range().min.also, (beamcalc::Places{2 * L}));
}

TEST(Beam, FixedBothEndsUnderALoadRisingAlongIt) {
  // From 0 at the left to w at the right: w L^2 / 30 and w L^2 / 20 at the
  // ends, both hogging, and reactions 3 w L / 20 and 7 w L / 20.
  const double L = 12, w = 3;
  Solution s = solved({.length = L,
                       .supports = {{0, fixed}, {L, fixed}},
                       .distributed_loads = {{0, L, 0, w}},
                       .E = E,
                       .I = I});
  expect_balanced(s);
  EXPECT_NEAR(s.reactions()[0].moment, -w * L * L / 30, 1e-10);
  EXPECT_NEAR(s.reactions()[1].moment, -w * L * L / 20, 1e-10);
  EXPECT_NEAR(s.reactions()[0].force, 3 * w * L / 20, 1e-11);
  EXPECT_NEAR(s.reactions()[1].force, 7 * w * L / 20, 1e-11);
  // The couples the walls apply are the jumps of the moment at them.
  EXPECT_NEAR(s.reactions()[0].couple, -w * L * L / 30, 1e-10);
  EXPECT_NEAR(s.reactions()[1].couple, w * L * L / 20, 1e-10);
}

TEST(Beam, MomentAtTheMiddleOfASimpleBeam) {
  // M0 clockwise at L/2: reactions -M0 / L and M0 / L; the moment jumps
  // from -M0/2 to M0/2 there, and the beam does not deflect at the middle.
  const double L = 10, M0 = 40;
  Solution s = solved({.length = L,
                       .supports = {{0, pin}, {L, pin}},
                       .moments = {{L / 2, M0}},
                       .E = E,
                       .I = I});
  expect_balanced(s);
  EXPECT_NEAR(s.reactions()[0].force, -M0 / L, 1e-13);
  EXPECT_NEAR(s.reactions()[1].force, M0 / L, 1e-13);
  EXPECT_NEAR(s.left_of(L / 2).moment, -M0 / 2, 1e-12);
  EXPECT_NEAR(s.at(L / 2).moment, M0 / 2, 1e-12);
  EXPECT_EQ(*s.at(L / 2).deflection, 0.0);
  // Both extremes are at the moment, on either side of its jump.
  EXPECT_EQ(s.moment_range().max.x, L / 2);
  EXPECT_EQ(s.moment_range().max.side, beamcalc::Side::right);
  EXPECT_EQ(s.moment_range().min.x, L / 2);
  EXPECT_EQ(s.moment_range().min.side, beamcalc::Side::left);
  // It deflects M0 L^2 / (72 sqrt 3 EI), up and down, at L / (2 sqrt 3)
  // from either end: down in the right half.
  const double peak = M0 * L * L / (72 * std::sqrt(3.0)) * inches;
  EXPECT_NEAR(s.deflection_range()->max.value, peak, 1e-14);
  EXPECT_NEAR(s.deflection_range()->max.x, L - L / (2 * std::sqrt(3.0)), 1e-9);
  EXPECT_NEAR(s.deflection_range()->min.value, -peak, 1e-14);
}

// ---------------------------------------------------------------------------
// Springs, settlements, imposed rotations and hinges.

// E I in kip in^2 and in kip ft^2 of the steel section.
constexpr double EI_in = E * I / 1000;
constexpr double EI_ft = EI_in / 144;

TEST(Beam, CantileverOnASpring) {
  // A load P at the tip of a cantilever propped by a spring k (kips/in)
  // deflects it P / (k + 3 EI / L^3): the spring and the cantilever share
  // the load by their stiffnesses, and the spring's force is k times that.
  const double L = 10, P = 6, L_in = 12 * L;
  for (double k : {0.5, 20.0, 3000.0}) {
    Solution s = solved(
        {.length = L,
         .supports = {{0, fixed}, {L, Restraint::spring(k), Restraint::free()}},
         .point_loads = {{L, P}},
         .E = E,
         .I = I});
    expect_balanced(s);
    const double tip = P / (k + 3 * EI_in / std::pow(L_in, 3));
    EXPECT_NEAR(*s.at(L).deflection, tip, 1e-12) << k;
    EXPECT_NEAR(s.reactions()[1].force, k * tip, 1e-11) << k;
    EXPECT_NEAR(s.reactions()[0].force, P - k * tip, 1e-11) << k;
  }
  // Under a uniform load it tends to the free cantilever (w L^4 / 8 EI at
  // the tip) as the spring softens, and to the propped one (3 w L / 8 on
  // the prop) as it stiffens.
  const double w = 2;
  const auto uniform = [&](double k) {
    return solved(
        {.length = L,
         .supports = {{0, fixed}, {L, Restraint::spring(k), Restraint::free()}},
         .distributed_loads = {{0, L, w, w}},
         .E = E,
         .I = I});
  };
  EXPECT_NEAR(*uniform(1e-9).at(L).deflection, w * std::pow(L, 4) / 8 * inches,
              1e-9);
  EXPECT_NEAR(uniform(1e12).reactions()[1].force, 3 * w * L / 8, 1e-6);
}

TEST(Beam, SettlementsAndImposedRotations) {
  const double L = 20, w = 1.5, d = 0.5;  // d inches
  const double d_ft = d / 12;
  // A propped cantilever whose prop settles by d: the prop's reaction
  // falls by 3 EI d / L^3 from 3 w L / 8.
  Solution propped = solved(beamcalc::BeamBuilder("L", 20.0f)
                                .fixed(0.0f)
                                .pin(20.0f)
                                .settles(0.5f)
                                .uniform(0.0f, 20.0f, 1.5f, "w")
                                .section(29e6f, 1000.0f));
  expect_balanced(propped);
  EXPECT_NEAR(propped.reactions()[1].force,
              3 * w * L / 8 - 3 * EI_ft * d_ft / std::pow(L, 3), 1e-10);
  EXPECT_NEAR(*propped.at(L).deflection, d, 1e-15);
  // A fixed-ended beam whose right end settles by d: 6 EI d / L^2 at the
  // ends (hogging at the left, sagging at the right) and 12 EI d / L^3
  // across.
  Solution settled = solved(
      {.length = L,
       .supports = {{0, fixed}, {L, Restraint::rigid(d), Restraint::rigid()}},
       .E = E,
       .I = I});
  expect_balanced(settled);
  const double end = 6 * EI_ft * d_ft / (L * L);
  EXPECT_NEAR(settled.reactions()[0].moment, -end, 1e-9);
  EXPECT_NEAR(settled.reactions()[1].moment, end, 1e-9);
  EXPECT_NEAR(settled.reactions()[0].force, 2 * end / L, 1e-10);
  EXPECT_NEAR(settled.reactions()[1].force, -2 * end / L, 1e-10);
  // Its left end turned clockwise by phi instead: 4 EI phi / L sagging
  // there and 2 EI phi / L hogging at the other end; the beam leaves the
  // wall going down at phi.
  const double phi = 0.002;
  Solution turned = solved(
      {.length = L,
       .supports = {{0, Restraint::rigid(), Restraint::rigid(phi)}, {L, fixed}},
       .E = E,
       .I = I});
  expect_balanced(turned);
  EXPECT_NEAR(turned.reactions()[0].moment, 4 * EI_ft * phi / L, 1e-9);
  EXPECT_NEAR(turned.reactions()[1].moment, -2 * EI_ft * phi / L, 1e-9);
  EXPECT_NEAR(*turned.at(0).slope, phi, 1e-15);
  EXPECT_GT(*turned.at(1).deflection, 0.0);
}

TEST(Beam, RotationalSpringsAtBothEnds) {
  // A simple beam held at its ends by rotational springs k (ft-kips/rad)
  // under a uniform load: end moments w L^2 / 12 times k L / (2 EI + k L),
  // from a simple beam's 0 to a fixed-ended one's w L^2 / 12.
  const double L = 16, w = 2;
  for (double k : {1e-3, 5e3, 1e5, 1e13}) {
    Solution s =
        solved({.length = L,
                .supports = {{0, Restraint::rigid(), Restraint::spring(k)},
                             {L, Restraint::rigid(), Restraint::spring(k)}},
                .distributed_loads = {{0, L, w, w}},
                .E = E,
                .I = I});
    expect_balanced(s);
    const double end = w * L * L / 12 * k * L / (2 * EI_ft + k * L);
    EXPECT_NEAR(s.reactions()[0].moment, -end, 1e-9 * w * L * L) << k;
    EXPECT_NEAR(s.reactions()[1].moment, -end, 1e-9 * w * L * L) << k;
    // The spring's couple is -k times the rotation there.
    EXPECT_NEAR(s.reactions()[0].couple, -k * *s.at(0).slope, 1e-9 * w * L * L)
        << k;
    EXPECT_NEAR(s.moment_range().max.value, w * L * L / 8 - end,
                1e-9 * w * L * L)
        << k;
  }
}

TEST(Beam, HingesThatMakeABeamDeterminate) {
  const double w = 1.5;
  // Two spans of 10 ft with a hinge at 12 ft: the part beyond it hangs on
  // the hinge and the last support, 4 w each, and the first part carries
  // the rest, by statics alone.
  Solution two = solved({.length = 20,
                         .supports = {{0, pin}, {10, pin}, {20, pin}},
                         .hinges = {{12}},
                         .distributed_loads = {{0, 20, w, w}},
                         .E = E,
                         .I = I});
  expect_balanced(two);
  EXPECT_NEAR(two.reactions()[0].force, 4 * w, 1e-12);
  EXPECT_NEAR(two.reactions()[1].force, 12 * w, 1e-12);
  EXPECT_NEAR(two.reactions()[2].force, 4 * w, 1e-12);
  EXPECT_EQ(two.at(12).moment, 0.0);
  EXPECT_NEAR(two.reactions()[1].moment, -(w * 2 * 2 / 2 + 4 * w * 2), 1e-12);
  // The slope jumps at the hinge; the deflection does not.
  EXPECT_GT(std::fabs(*two.at(12).slope - *two.left_of(12).slope), 1e-6);
  EXPECT_NEAR(*two.at(12).deflection, *two.left_of(12).deflection, 1e-16);
  // A Gerber beam: three spans of 10 ft with hinges at 12 and 18 ft hold a
  // suspended span of 6 ft, 3 w on each hinge.
  Solution gerber =
      solved({.length = 30,
              .supports = {{0, pin}, {10, pin}, {20, pin}, {30, pin}},
              .hinges = {{12}, {18}},
              .distributed_loads = {{0, 30, w, w}},
              .E = E,
              .I = I});
  expect_balanced(gerber);
  const double R[] = {4.2, 10.8, 10.8, 4.2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(gerber.reactions()[i].force, R[i] * w, 1e-12) << i;
  }
  EXPECT_NEAR(gerber.reactions()[1].moment, -8 * w, 1e-12);
  // The end spans' largest moment, R^2 / 2w at R / w, and the suspended
  // span's w 6^2 / 8 at its middle.
  EXPECT_NEAR(gerber.moment_range().max.value, 8.82 * w, 1e-12);
  EXPECT_NEAR(gerber.moment_range().max.x, 4.2, 1e-9);
  EXPECT_NEAR(gerber.moment_range().max.also[0], 25.8, 1e-9);
  EXPECT_NEAR(gerber.at(15).moment, 4.5 * w, 1e-12);
}

TEST(Beam, RefusesSupportsAndHingesThatCannotBeWithTheReason) {
  using beamcalc::BeamBuilder;
  const struct {
    Beam beam;
    const char* error;
  } rows[] = {
      {BeamBuilder("L", 10).pin(0).pin(10).pin(10).load(5, 1, "P"),
       "two supports at 10 ft"},
      {BeamBuilder("L", 10).pin(0).pin(10).hinge(0),
       "the hinge at 0 ft is at an end of the beam: a hinge joins two parts"},
      {BeamBuilder("L", 10).fixed(0).fixed(4).pin(10).hinge(4),
       "the hinge at 4 ft is at a support that holds the rotation"},
      {BeamBuilder("L", 10).fixed(0).pin(10).hinge(4).hinge(4),
       "two hinges at 4 ft"},
      {BeamBuilder("L", 10).pin(0).pin(10).hinge(4).load(4, 1, "P"),
       "the supports cannot hold the beam: it folds at the hinge at 4 ft"},
      {BeamBuilder("L", 10).fixed(0).hinge(3).hinge(6).pin(10),
       "the supports cannot hold the beam: it folds at the hinges at 3 ft "
       "and 6 ft"},
      {BeamBuilder("L", 10).fixed(0).pin(5).hinge(7),
       "the supports cannot hold the beam: it folds at the hinge at 7 ft"},
      {BeamBuilder("L", 10).pin(0).pin(10).moment(4, 1, "M").hinge(4).pin(6),
       "the moment M is at the hinge at 4 ft, which cannot carry it"},
      {BeamBuilder("L", 10).spring(0, 5).settles(1).pin(10).section(E, I),
       "the support at 0 ft can settle only where it holds the deflection "
       "rigidly"},
      {BeamBuilder("L", 10).spring(0, 0).pin(10).section(E, I),
       "the spring of the support at 0 ft must have a positive stiffness"},
      {BeamBuilder("L", 10).semi_rigid(0, -2).pin(10).section(E, I),
       "the rotational spring of the support at 0 ft must have a positive "
       "stiffness"},
      {BeamBuilder("L", 10).support(4, Restraint::free(), Restraint::free()),
       "the support at 4 ft holds neither the deflection nor the rotation"},
      {BeamBuilder("L", 10).fixed(0).spring(10, 3),
       "E and I are needed: the springs and imposed movements of this beam "
       "make its reactions depend on its stiffness"},
      {BeamBuilder("L", 10).fixed(0).pin(10).settles(0.25f),
       "E and I are needed: the springs and imposed movements of this beam "
       "make its reactions depend on its stiffness"},
      {BeamBuilder("L", 10).spring(5, 2).load(3, 1, "P").section(E, I),
       "the supports cannot hold the beam: it can turn about the support at "
       "5 ft"},
      // A spring a million times softer than the beam's span.
      {BeamBuilder("L", 10).spring(0, 1e-8f).pin(10).section(E, I),
       "the supports hold the beam too weakly to solve it reliably"},
  };
  for (const auto& row : rows) {
    beamcalc::Solved result = Solution::solve(row.beam);
    EXPECT_FALSE(result.solution.has_value()) << row.error;
    EXPECT_EQ(result.error, row.error);
  }
}

// ---------------------------------------------------------------------------
// Where the extremes are: the side of a jump, ties, and rounding.

enum class Of { shear, moment, deflection };

const beamcalc::Range& range(const Solution& s, Of of) {
  return of == Of::shear    ? s.shear_range()
         : of == Of::moment ? s.moment_range()
                            : *s.deflection_range();
}

TEST(Beam, TellsTheSideOfAJumpAndTheOtherPlacesOfAnExtreme) {
  using beamcalc::Places;
  using beamcalc::Side;
  constexpr Side none = Side::none, left = Side::left, right = Side::right;
  const struct {
    const char* what;
    Beam beam;
    Of of;
    bool largest;
    double value;
    double x;
    Side side;
    Places also;
  } rows[] = {
      // Two spans of 20 ft, the left one under 1 kip/ft: 7/16 of its load
      // on the end support, so -11.25 kips just left of the middle one and
      // +1.25 kips just right of it.
      {"the shear left of a support",
       {.length = 40,
        .supports = {{0, pin}, {20, pin}, {40, pin}},
        .distributed_loads = {{0, 20, 1, 1}}},
       Of::shear,
       false,
       -11.25,
       20,
       left,
       {}},
      // P = 6 down at 10 and up at 20 on a 30 ft span: 2 kips on (0, 10)
      // and again on (20, 30), -4 between.
      {"a shear reached again on another stretch",
       {.length = 30,
        .supports = {{0, pin}, {30, pin}},
        .point_loads = {{10, 6}, {20, -6}}},
       Of::shear,
       true,
       2,
       0,
       none,
       {20}},
      {"the shear right of a load",
       {.length = 30,
        .supports = {{0, pin}, {30, pin}},
        .point_loads = {{10, 6}, {20, -6}}},
       Of::shear,
       false,
       -4,
       10,
       right,
       {}},
      // The shear of a cantilever under its end load is P along it, through
      // the break of a moment: one stretch of constant value.
      {"a constant shear through a break",
       {.length = 10,
        .supports = {{0, fixed}},
        .point_loads = {{10, 3}},
        .moments = {{5, 7}}},
       Of::shear,
       true,
       3,
       0,
       none,
       {}},
      // A 20 ft cantilever each side of a wall at 10 ft, loaded 2 kips at
      // its left end only: -20 ft-kips left of the wall, nothing right of it.
      {"the moment left of a wall",
       {.length = 20, .supports = {{10, fixed}}, .point_loads = {{0, 2}}},
       Of::moment,
       false,
       -20,
       10,
       left,
       {}},
      {"no moment at both ends",
       {.length = 20,
        .supports = {{0, pin}, {20, pin}},
        .distributed_loads = {{0, 20, 1, 1}}},
       Of::moment,
       false,
       0,
       0,
       none,
       {20}},
      // Two equal spans of 12 ft: 9 w l^2 / 128 at 3 l / 8 from each end.
      {"equal spans' largest moments",
       {.length = 24,
        .supports = {{0, pin}, {12, pin}, {24, pin}},
        .distributed_loads = {{0, 24, 2, 2}}},
       Of::moment,
       true,
       9.0 * 2 * 144 / 128,
       4.5,
       none,
       {19.5}},
      // Loads P at the thirds of a simple beam: P L / 3 all between them.
      {"a constant moment between loads",
       {.length = 30,
        .supports = {{0, pin}, {30, pin}},
        .point_loads = {{10, 5}, {20, 5}}},
       Of::moment,
       true,
       50,
       10,
       none,
       {}},
      // Six spans of 10 ft, hinged over the inner supports so that each
      // sags as a simple beam: no deflection at the seven supports alone,
      // more places than are held in place.
      {"no deflection at seven supports",
       {.length = 60,
        .supports = {{0, pin},
                     {10, pin},
                     {20, pin},
                     {30, pin},
                     {40, pin},
                     {50, pin},
                     {60, pin}},
        .hinges = {{10}, {20}, {30}, {40}, {50}},
        .distributed_loads = {{0, 60, 1, 1}},
        .E = E,
        .I = I},
       Of::deflection,
       false,
       0,
       0,
       none,
       {10, 20, 30, 40, 50, 60}},
      {"the deflection of no span",
       {.length = 30,
        .supports = {{0, pin}, {30, pin}},
        .point_loads = {{10, 5}, {20, 5}},
        .E = E,
        .I = I},
       Of::deflection,
       false,
       0,
       0,
       none,
       {30}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Solution s = solved(row.beam);
    const beamcalc::Extreme& e =
        row.largest ? range(s, row.of).max : range(s, row.of).min;
    EXPECT_NEAR(e.value, row.value,
                1e-12 * std::max(1.0, std::fabs(row.value)));
    EXPECT_NEAR(e.x, row.x, 1e-12 * s.beam().length);
    EXPECT_EQ(e.side, row.side);
    ASSERT_EQ(e.also.size(), row.also.size());
    for (std::size_t i = 0; i < e.also.size(); ++i) {
      EXPECT_NEAR(e.also[i], row.also[i], 1e-9 * s.beam().length) << i;
    }
  }
  // Just right of the middle support of the first row: the span beyond.
  const Solution two = solved(rows[0].beam);
  EXPECT_NEAR(two.at(20).shear, 1.25, 1e-12);
}

TEST(Beam, GivesRoundingAsExactlyZero) {
  // A load on a support: nothing bends, and the deflection and the ratio
  // are none rather than a few units of rounding.
  const Solution on_support = solved(beamcalc::BeamBuilder("L", 28.62f)
                                         .pin(0.0f)
                                         .pin(28.62f)
                                         .load(0.0f, 39.5f, "P at a")
                                         .section(11728887.0f, 369.0f)
                                         .point("X", 17.39f));
  EXPECT_EQ(on_support.reactions()[0].force, 39.5);
  EXPECT_EQ(on_support.reactions()[1].force, 0.0);
  EXPECT_EQ(on_support.deflection_range()->max.value, 0.0);
  EXPECT_EQ(on_support.deflection_range()->min.value, 0.0);
  EXPECT_EQ(*on_support.at(17.39f).deflection, 0.0);
  EXPECT_FALSE(on_support.deflection_ratio().has_value());
  EXPECT_NE(beamcalc::beam_block({on_support, ""})
                .find("Deflection ratio: none (the beam does not deflect)"),
            std::string::npos);
  // The scales come from the loads and reactions, not from the values.
  EXPECT_EQ(on_support.scales().force, 39.5);
  EXPECT_GT(on_support.scales().deflection, 0.0);

  const struct {
    const char* what;
    Beam beam;
    double x;
    Of of;
  } zeros[] = {
      // Equal loads at the thirds: no shear between them.
      {"shear between equal loads",
       {.length = 30,
        .supports = {{0, pin}, {30, pin}},
        .point_loads = {{10, 7.3}, {20, 7.3}}},
       15,
       Of::shear},
      // The slope at the middle of a symmetric fixed-ended beam.
      {"slope at the middle",
       {.length = 17.3,
        .supports = {{0, fixed}, {17.3, fixed}},
        .point_loads = {{8.65, 3.1}},
        .E = E,
        .I = I},
       8.65,
       Of::deflection},
      // A couple on a guided and fixed beam bends it with no shear at all;
      // the spans beyond the fixed support carry nothing.
      {"shear of a couple",
       {.length = 43.5,
        .supports = {{0, guided}, {26.9, fixed}, {30.9, pin}, {33.8, pin}},
        .moments = {{13.6, 104.9}},
        .E = E,
        .I = I},
       31.5,
       Of::shear},
  };
  for (const auto& row : zeros) {
    SCOPED_TRACE(row.what);
    const Solution s = solved(row.beam);
    const beamcalc::Section at = s.at(row.x);
    EXPECT_EQ(row.of == Of::shear ? at.shear : *at.slope, 0.0);
  }
  const Solution couple = solved(zeros[2].beam);
  EXPECT_EQ(couple.shear_range().max.value, 0.0);
  EXPECT_EQ(couple.shear_range().min.value, 0.0);
  for (const beamcalc::Reaction& r : couple.reactions()) {
    EXPECT_EQ(r.force, 0.0);
  }
  // Reactions of 1e306 kips a foot apart leave the unloaded overhang with
  // no moment, exactly.
  const Solution huge = solved({.length = 1000,
                                .supports = {{0, pin}, {1, pin}},
                                .moments = {{0.5, 1e306}}});
  EXPECT_NEAR(huge.reactions()[1].force, 1e306, 1e292);
  EXPECT_EQ(huge.at(500).moment, 0.0);
  EXPECT_EQ(huge.at(500).shear, 0.0);
}

TEST(Beam, TellsWhatTheDeflectionRatioIsTakenOver) {
  using beamcalc::RatioKind;
  const double k = 50;  // kips/in
  const struct {
    const char* what;
    Beam beam;
    RatioKind kind;
    double from, to, length;
    double deflection;  // the largest, in inches, from its line
  } rows[] = {
      {"a span",
       {.length = 20,
        .supports = {{0, pin}, {20, pin}},
        .distributed_loads = {{0, 20, 2, 2}},
        .E = E,
        .I = I},
       RatioKind::span,
       0,
       20,
       20,
       5 * 2 * std::pow(20.0, 4) / 384 * inches},
      {"a cantilever",
       {.length = 10,
        .supports = {{10, fixed}},
        .point_loads = {{0, 5}},
        .E = E,
        .I = I},
       RatioKind::overhang,
       0,
       10,
       20,
       5 * 1000.0 / 3 * inches},
      {"an overhang",
       {.length = 20,
        .supports = {{0, pin}, {15, pin}},
        .point_loads = {{20, 10}},
        .E = E,
        .I = I},
       RatioKind::overhang,
       15,
       20,
       10,
       10 * 25 * 20.0 / 3 * inches},
      {"a guided end",
       {.length = 10,
        .supports = {{0, fixed}, {10, guided}},
        .point_loads = {{10, 4}},
        .E = E,
        .I = I},
       RatioKind::guided,
       0,
       10,
       20,
       4 * 1000.0 / 12 * inches},
      // On two springs the span sinks w L / 2k at both ends; from the chord
      // between them it bends as on rigid supports.
      {"a span on springs",
       {.length = 20,
        .supports = {{0, Restraint::spring(k), Restraint::free()},
                     {20, Restraint::spring(k), Restraint::free()}},
        .distributed_loads = {{0, 20, 2, 2}},
        .E = E,
        .I = I},
       RatioKind::span,
       0,
       20,
       20,
       5 * 2 * std::pow(20.0, 4) / 384 * inches},
      // A support at 10 ft settles 0.3 in: the unloaded span turns as a
      // whole and does not bend, and the 5 ft overhang beyond turns with it,
      // 0.3 / 2 in at its tip below the support.
      {"an overhang of a settled support",
       {.length = 15,
        .supports = {{0, pin}, {10, Restraint::rigid(0.3), Restraint::free()}},
        .point_loads = {{3, 0.0}},
        .E = E,
        .I = I},
       RatioKind::overhang,
       10,
       15,
       10,
       0.15},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Solution s = solved(row.beam);
    ASSERT_TRUE(s.deflection_ratio().has_value());
    const beamcalc::DeflectionRatio& r = *s.deflection_ratio();
    EXPECT_EQ(r.kind, row.kind);
    EXPECT_EQ(r.from, row.from);
    EXPECT_EQ(r.to, row.to);
    EXPECT_EQ(r.length, row.length);
    EXPECT_NEAR(r.ratio, row.length * 12 / row.deflection, 1e-9 * r.ratio);
  }
}

// ---------------------------------------------------------------------------
// A structure solved for many loadings, and their combinations.

TEST(Beam, CombinesTheLoadingsOfOneStructure) {
  // Three spans of 12 ft on pins with a spring under the middle of the
  // second, fixed at the right end.
  Beam structure{.length = 36,
                 .supports = {{0, pin},
                              {12, pin},
                              {18, Restraint::spring(40), Restraint::free()},
                              {24, pin},
                              {36, fixed}},
                 .E = E,
                 .I = I};
  beamcalc::Prepared prepared = beamcalc::Structure::prepare(structure);
  ASSERT_EQ(prepared.error, "");
  const beamcalc::Structure& frame = *prepared.structure;
  const beamcalc::Loading dead{.distributed_loads = {{0, 36, 1.2, 1.2}}};
  const beamcalc::Loading live{.point_loads = {{15, 8}, {30, 5}},
                               .moments = {{6, 12}},
                               .distributed_loads = {{24, 36, 0, 2}}};
  const Solution D = *frame.solve(dead).solution;
  const Solution Lv = *frame.solve(live).solution;
  // The same as solving the beam with those loads directly.
  Beam whole = structure;
  whole.distributed_loads = dead.distributed_loads;
  const Solution direct_dead = solved(whole);
  for (double x : {0.0, 7.5, 12.0, 18.0, 29.0}) {
    EXPECT_EQ(D.at(x).moment, direct_dead.at(x).moment) << x;
    EXPECT_EQ(*D.at(x).deflection, *direct_dead.at(x).deflection) << x;
  }
  // 1.2 D + 1.6 L against the beam with both loadings so scaled.
  const Solution::Part parts[] = {{1.2, &D}, {1.6, &Lv}};
  const beamcalc::Solved sum = Solution::combined(parts);
  ASSERT_EQ(sum.error, "");
  Beam both = structure;
  both.distributed_loads = {{0, 36, 1.44, 1.44}, {24, 36, 0, 3.2}};
  both.point_loads = {{15, 12.8}, {30, 8}};
  both.moments = {{6, 19.2}};
  const Solution together = solved(both);
  const Solution& c = *sum.solution;
  expect_balanced(c);
  EXPECT_EQ(c.breaks(), together.breaks());
  for (std::size_t i = 0; i < c.reactions().size(); ++i) {
    EXPECT_NEAR(c.reactions()[i].force, together.reactions()[i].force, 1e-11);
    EXPECT_NEAR(c.reactions()[i].moment, together.reactions()[i].moment, 1e-10);
  }
  for (int i = 0; i <= 72; ++i) {
    const double x = i * 0.5;
    for (bool left : {false, true}) {
      const beamcalc::Section a = left ? c.left_of(x) : c.at(x);
      const beamcalc::Section b = left ? together.left_of(x) : together.at(x);
      EXPECT_NEAR(a.shear, b.shear, 1e-11) << x;
      EXPECT_NEAR(a.moment, b.moment, 1e-10) << x;
      EXPECT_NEAR(*a.slope, *b.slope, 1e-15) << x;
      EXPECT_NEAR(*a.deflection, *b.deflection, 1e-13) << x;
    }
  }
  for (Of of : {Of::shear, Of::moment, Of::deflection}) {
    EXPECT_NEAR(range(c, of).max.value, range(together, of).max.value, 1e-10);
    EXPECT_NEAR(range(c, of).max.x, range(together, of).max.x, 1e-7);
    EXPECT_NEAR(range(c, of).min.value, range(together, of).min.value, 1e-10);
    EXPECT_NEAR(range(c, of).min.x, range(together, of).min.x, 1e-7);
  }
  EXPECT_NEAR(c.deflection_ratio()->ratio, together.deflection_ratio()->ratio,
              1e-9 * together.deflection_ratio()->ratio);
  // A loading less itself is nothing, exactly.
  const Solution::Part nothing[] = {{1.0, &Lv}, {-1.0, &Lv}};
  const Solution none = *Solution::combined(nothing).solution;
  EXPECT_EQ(none.moment_range().max.value, 0.0);
  EXPECT_EQ(none.moment_range().min.value, 0.0);
  EXPECT_FALSE(none.deflection_ratio().has_value());
  // Solutions of two structures do not combine.
  const Solution other = solved({.length = 36,
                                 .supports = {{0, pin}, {36, pin}},
                                 .point_loads = {{15, 8}},
                                 .E = E,
                                 .I = I});
  const Solution::Part mixed[] = {{1.0, &D}, {1.0, &other}};
  EXPECT_EQ(Solution::combined(mixed).error,
            "the solutions combined are not of one structure");
  EXPECT_EQ(Solution::combined({}).error, "there is nothing to combine");
  // A loading is checked as the loads of a beam are.
  EXPECT_EQ(frame.solve({.point_loads = {{40, 1, "P"}}}).error,
            "the load P lies off the beam (0 to L)");
  // A structure its supports cannot hold is refused as its beam would be.
  EXPECT_EQ(beamcalc::Structure::prepare({.length = 10, .supports = {{4, pin}}})
                .error,
            "the supports cannot hold the beam: it can turn about the support "
            "at 4 ft");
}

// ---------------------------------------------------------------------------
// Large beams are ordinary.

TEST(Beam, SolvesAThousandSpansAndTenThousandLoads) {
  const int spans = 1000;
  const double l = 10;
  Beam beam{.length = spans * l, .E = E, .I = I};
  for (int i = 0; i <= spans; ++i) beam.supports.push_back({i * l, pin});
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> along(0.0, spans * l);
  std::uniform_real_distribution<double> size(0.5, 20.0);
  double total = 0.0;
  for (int i = 0; i < 10000; ++i) {
    beam.point_loads.push_back({along(random), size(random)});
    total += beam.point_loads.back().force;
  }
  for (int i = 0; i < 100; ++i) {
    const double x = along(random);
    beam.distributed_loads.push_back({x, std::min(x + 30, spans * l), 1, 2});
    total += 1.5 * (beam.distributed_loads.back().x2 - x);
  }
  const Solution s = solved(beam);
  double reactions = 0.0;
  for (const beamcalc::Reaction& r : s.reactions()) reactions += r.force;
  EXPECT_NEAR(reactions, total, 1e-9 * total);
  EXPECT_NEAR(s.force_residual(), 0.0, 1e-9 * total);
  EXPECT_EQ(s.stretches().size(), s.breaks().size() - 1);
  // Each load makes the shear jump by itself.
  for (int i = 0; i < 10000; i += 97) {
    const beamcalc::PointLoad& p = s.beam().point_loads[i];
    EXPECT_NEAR(s.left_of(p.x).shear - s.at(p.x).shear, p.force, 1e-9 * total)
        << p.x;
  }
  // No support deflects.
  for (int i = 0; i <= spans; i += 50) {
    EXPECT_EQ(*s.at(i * l).deflection, 0.0) << i;
  }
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

// A solution made in the storage of the one before it is the same, to the
// last bit, as one made afresh, whatever the one before held (more spans,
// hinges, no deflections) or whether it failed.
TEST(BeamSolvedInPlace, IsTheSameAsAFreshSolution) {
  Random random(7);
  beamcalc::Solved reused;
  for (int i = 0; i < 500; ++i) {
    Beam beam = random_beam(random);
    if (i % 7 == 3) beam.E.reset();
    SCOPED_TRACE(described(beam));
    const beamcalc::Solved fresh = Solution::solve(beam);
    Solution::solve(Beam(beam), reused);
    ASSERT_EQ(reused.error, fresh.error);
    ASSERT_EQ(reused.solution.has_value(), fresh.solution.has_value());
    if (!fresh.solution) continue;
    const auto json = [](const Solution& s) {
      return beamcalc::json_text(
          beamcalc::beam_json(s, beamcalc::UnitSystem::us));
    };
    ASSERT_EQ(json(*reused.solution), json(*fresh.solution));
    ASSERT_EQ(reused.solution->stretches().size(),
              fresh.solution->stretches().size());
  }
}

}  // namespace old_and_new

}  // namespace
