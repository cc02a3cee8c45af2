#include "model/envelope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using beamcalc::Beam;
using beamcalc::Code;
using beamcalc::Combination;
using beamcalc::LoadCases;
using beamcalc::LoadType;
using beamcalc::SupportKind;

Combination combination(const std::string& text) {
  return std::get<Combination>(beamcalc::parse_combination(text));
}

LoadCases solved(const Beam& beam, std::vector<LoadType> patterned) {
  auto cases = LoadCases::solve(beam, patterned);
  if (const std::string* error = std::get_if<std::string>(&cases)) {
    ADD_FAILURE() << *error;
  }
  return std::get<LoadCases>(std::move(cases));
}

// Pins at each of `supports`, dead load wd and live load wl over the whole
// length.
Beam continuous(std::vector<double> supports, double wd, double wl) {
  Beam beam{.length = supports.back(), .E = 29e6, .I = 1000};
  for (double x : supports) beam.supports.emplace_back(x, SupportKind::pin);
  beam.distributed_loads.push_back(
      {0, beam.length, wd, wd, "dead", LoadType::D});
  beam.distributed_loads.push_back(
      {0, beam.length, wl, wl, "live", LoadType::L});
  return beam;
}

// The spans loaded in an extreme, by their numbers from 1.
std::vector<std::size_t> spans_of(const LoadCases& cases,
                                  const beamcalc::EnvelopeExtreme& e) {
  std::vector<std::size_t> spans;
  for (std::size_t k : e.loaded) spans.push_back(*cases.cases()[k].span + 1);
  return spans;
}

TEST(Combinations, TheCodesOrsExpandedAndTheAbsentTypesDropped) {
  const LoadType dl[] = {LoadType::D, LoadType::L};
  std::vector<std::string> names;
  for (const Combination& c : code_combinations(Code::lrfd, dl)) {
    names.push_back(c.name);
  }
  // 1.2D + 1.6(Lr or S or R) + (L or 0.5W) leaves 1.2D + L and 1.2D, and
  // 1.2D + 1.0W + L + ... is 1.2D + L again.
  EXPECT_EQ(names, (std::vector<std::string>{"1.4D", "1.2D + 1.6L", "1.2D + L",
                                             "1.2D", "0.9D"}));
  const LoadType all[] = {LoadType::D, LoadType::L, LoadType::Lr,
                          LoadType::S, LoadType::R, LoadType::W};
  const std::vector<Combination> asd = code_combinations(Code::asd, all);
  ASSERT_EQ(asd.size(), 1u + 1 + 3 + 3 + 1 + 3 + 1);
  EXPECT_EQ(asd[9].name, "D + 0.75L + 0.75(0.6W) + 0.75Lr");
  EXPECT_DOUBLE_EQ(asd[9].factor(LoadType::W), 0.45);
  EXPECT_EQ(code_combinations(Code::lrfd, all).size(), 1u + 3 + 6 + 3 + 1);

  const Combination own = combination("1.2D+1.6L + 0.5Lr");
  EXPECT_EQ(own.name, "1.2D + 1.6L + 0.5Lr");
  EXPECT_EQ(own.factor(LoadType::Lr), 0.5);
  EXPECT_EQ(own.factor(LoadType::L), 1.6);
  for (const char* bad : {"", "1.2D+", "1.2X", "D+D", "1.2.3D", "1.2 D L"}) {
    EXPECT_TRUE(
        std::holds_alternative<std::string>(beamcalc::parse_combination(bad)))
        << bad;
  }
}

// Two spans of 12 ft and 18 ft, D = 0.75 and L = 1.5 kips/ft, under
// 1.2D + 1.6L with the live load placed span by span. By the three-moment
// equation the moment over the middle support is -(w1 12^3 + w2 18^3) /
// (8 * 30), and the end reactions w l / 2 + M / l.
TEST(Envelope, PlacesTheLiveLoadWhereItDoesTheMostHarm) {
  const Beam beam = continuous({0, 12, 30}, 0.75, 1.5);
  const LoadCases cases = solved(beam, {LoadType::L});
  const LoadType dl[] = {LoadType::D, LoadType::L};
  const std::vector<Combination> combos = code_combinations(Code::lrfd, dl);
  const beamcalc::Envelope e = envelope_of(cases, combos);
  const auto middle = [](double w1, double w2) {
    return -(w1 * 1728.0 + w2 * 5832.0) / 240.0;
  };
  // The largest moment: live load on the long span only, 93.83 ft-kips,
  // 8 % above the 86.73 of both spans loaded.
  const double m_long = middle(0.9, 3.3);
  const double rc = 3.3 * 9.0 + m_long / 18.0;
  EXPECT_NEAR(e.moment.max.value, rc * rc / 6.6, 1e-9);
  EXPECT_NEAR(e.moment.max.x, 30.0 - rc / 3.3, 1e-9);
  EXPECT_EQ(combos[e.moment.max.combination].name, "1.2D + 1.6L");
  EXPECT_EQ(spans_of(cases, e.moment.max), (std::vector<std::size_t>{2}));
  EXPECT_NEAR(e.moment.max.acting.shear, 0.0, 1e-9);
  const double r_all = 3.3 * 9.0 + middle(3.3, 3.3) / 18.0;
  EXPECT_GT(e.moment.max.value, 1.08 * r_all * r_all / 6.6);
  // The smallest moment is over the middle support with both spans loaded.
  EXPECT_NEAR(e.moment.min.value, middle(3.3, 3.3), 1e-9);
  EXPECT_EQ(e.moment.min.x, 12.0);
  EXPECT_EQ(spans_of(cases, e.moment.min), (std::vector<std::size_t>{1, 2}));
  // The left end lifts with the live load on the long span only, which
  // loading every span never shows.
  EXPECT_NEAR(e.reactions[0].min.value, 0.9 * 6.0 + m_long / 12.0, 1e-9);
  EXPECT_LT(e.reactions[0].min.value, 0.0);
  EXPECT_EQ(spans_of(cases, e.reactions[0].min), (std::vector<std::size_t>{2}));
  const beamcalc::Solved all_spans = cases.combined(combos[1]);
  EXPECT_GT(all_spans.solution->reactions()[0].force, 0.0);

  // Read at 100 points a span, the envelope is low: its largest lies
  // between them.
  double sampled = -1e300;
  for (int i = 0; i <= 100; ++i) {
    for (const double x : {12.0 * i / 100.0, 12.0 + 18.0 * i / 100.0}) {
      sampled =
          std::max(sampled, envelope_at(cases, combos, x, false).moment_max);
    }
  }
  EXPECT_LT(sampled, e.moment.max.value - 1e-4);
}

// Three equal spans of 10 ft: dead load 1 and live load 2 kips/ft, under
// D + L. The three-moment equations of the two inner supports give, for
// loads w1, w2, w3 on the spans, M_B = -l^2 (4 (w1 + w2) - (w2 + w3)) / 60
// and M_C the same mirrored.
TEST(Envelope, ThreeSpansAsTheThreeMomentEquationGivesThem) {
  const Beam beam = continuous({0, 10, 20, 30}, 1.0, 2.0);
  const LoadCases cases = solved(beam, {LoadType::L});
  const Combination dl[] = {combination("D+L")};
  const beamcalc::Envelope e = envelope_of(cases, dl);
  const auto mb = [](double w1, double w2, double w3) {
    return -100.0 * (4.0 * (w1 + w2) - (w2 + w3)) / 60.0;
  };
  // Over the first inner support: live load on the two spans beside it.
  EXPECT_NEAR(e.moment.min.value, mb(3, 3, 1), 1e-9);
  EXPECT_EQ(e.moment.min.x, 10.0);
  EXPECT_EQ(spans_of(cases, e.moment.min), (std::vector<std::size_t>{1, 2}));
  // In the end span: live load on the end spans, R_A = 15 + M_B / 10, at
  // R_A / 3 from the end; the mirror image in the third span ties.
  const double ra = 15.0 + mb(3, 1, 3) / 10.0;
  EXPECT_NEAR(e.moment.max.value, ra * ra / 6.0, 1e-9);
  EXPECT_NEAR(e.moment.max.x, ra / 3.0, 1e-9);
  EXPECT_EQ(spans_of(cases, e.moment.max), (std::vector<std::size_t>{1, 3}));
  // The largest inner reaction: the live load on the spans beside it; the
  // smallest end reaction: the live load on the middle span only.
  const double m_b = mb(3, 3, 1);
  const double m_c = -100.0 * (4.0 * (3 + 1) - (3 + 3)) / 60.0;
  EXPECT_NEAR(e.reactions[1].max.value,
              15.0 - m_b / 10.0 + 15.0 + (m_c - m_b) / 10.0, 1e-9);
  EXPECT_NEAR(e.reactions[0].min.value, 5.0 + mb(1, 3, 1) / 10.0, 1e-9);
}

// The largest of EI v / (w l^4) over a span, v = -r x^3 / 6 + x^4 / 24 +
// c x in x / l: read off a fine grid, which is exact to far beyond the
// test's tolerance near a smooth maximum.
double largest_coefficient(double r, double c) {
  double largest = 0.0;
  for (int i = 0; i <= 100000; ++i) {
    const double x = i / 100000.0;
    largest =
        std::max(largest, -r * x * x * x / 6.0 + x * x * x * x / 24.0 + c * x);
  }
  return largest;
}

TEST(Envelope, RatesEachTypesServiceDeflectionSpanBySpan) {
  const double ei = 29e3 * 1000.0 / 144.0;  // kip-ft^2
  // A simple beam under its live load: 5 w L^4 / 384 E I at mid-span,
  // whether the load is placed span by span or not.
  Beam simple{.length = 20, .E = 29e6, .I = 1000};
  simple.supports = {{0, SupportKind::pin}, {20, SupportKind::pin}};
  simple.distributed_loads.push_back({0, 20, 2, 2, "live", LoadType::L});
  const double d = 12.0 * 5.0 * 2.0 * 160000.0 / (384.0 * ei);  // inches
  for (bool pattern : {false, true}) {
    const LoadCases cases = solved(
        simple, pattern ? std::vector{LoadType::L} : std::vector<LoadType>{});
    const auto ratio = envelope_ratio(cases, combination("L"));
    ASSERT_TRUE(ratio.has_value());
    EXPECT_NEAR(ratio->ratio, 240.0 / d, 1e-9) << pattern;
    EXPECT_NEAR(ratio->x, 10.0, 1e-6);
  }
  // Two equal spans of 10 ft under 1 kip/ft of live load deflect more with
  // one span loaded than with both: the end reaction is 7 w l / 16 against
  // 3 w l / 8, and EI v = w l^4 (-r x^3 / 6 + x^4 / 24 + c x) with c = 1/32
  // against 1/48 (about 0.00915 against 0.00542 at the largest).
  const Beam two = continuous({0, 10, 20}, 0.0, 1.0);
  const auto both = envelope_ratio(solved(two, {}), combination("L"));
  const auto one = envelope_ratio(solved(two, {LoadType::L}), combination("L"));
  ASSERT_TRUE(both && one);
  EXPECT_NEAR(10.0 / both->ratio,
              largest_coefficient(6.0 / 16.0, 1.0 / 48.0) * 1e4 / ei, 1e-12);
  EXPECT_NEAR(10.0 / one->ratio,
              largest_coefficient(7.0 / 16.0, 1.0 / 32.0) * 1e4 / ei, 1e-12);
  EXPECT_EQ(one->from, 0.0);  // the first span governs, of two that tie
}

TEST(Envelope, RefusesALoadWithoutItsType) {
  Beam beam = continuous({0, 10}, 1.0, 1.0);
  beam.point_loads.push_back({5, 1, "crane"});
  const auto cases = LoadCases::solve(beam, {});
  ASSERT_TRUE(std::holds_alternative<std::string>(cases));
  EXPECT_EQ(std::get<std::string>(cases), "the load crane has no load type");
}

}  // namespace
