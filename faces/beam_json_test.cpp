#include "faces/beam_json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using beamcalc::Beam;
using beamcalc::BeamBuilder;
using beamcalc::BeamJsonError;
using beamcalc::Json;
using beamcalc::Solution;
using beamcalc::UnitSystem;

Solution solved(Beam beam) {
  beamcalc::Solved result = Solution::solve(std::move(beam));
  EXPECT_EQ(result.error, "");
  return std::move(*result.solution);
}

Beam propped() {
  return BeamBuilder("L", 24)
      .pin(0, "A")
      .fixed(24, "wall")
      .linear(0, 18, 0, 2, "w")
      .load(20, 5, "crane")
      .moment(9, 10, "M")
      .section(29e6, 500)
      .point("X", 6);
}

void expect_same(const Beam& a, const Beam& b, double relative) {
  const auto close = [&](double x, double y) {
    EXPECT_NEAR(x, y, std::fabs(y) * relative);
  };
  close(a.length, b.length);
  ASSERT_EQ(a.supports.size(), b.supports.size());
  for (std::size_t i = 0; i < a.supports.size(); ++i) {
    close(a.supports[i].x, b.supports[i].x);
    EXPECT_EQ(a.supports[i].kind(), b.supports[i].kind());
    EXPECT_EQ(a.supports[i].name, b.supports[i].name);
  }
  ASSERT_EQ(a.point_loads.size(), b.point_loads.size());
  close(a.point_loads[0].force, b.point_loads[0].force);
  close(a.moments[0].moment, b.moments[0].moment);
  close(a.distributed_loads[0].w2, b.distributed_loads[0].w2);
  close(a.distributed_loads[0].x2, b.distributed_loads[0].x2);
  close(*a.E, *b.E);
  close(*a.I, *b.I);
  ASSERT_EQ(a.points.size(), 1u);
  EXPECT_EQ(a.points[0].input, b.points[0].input);
  close(a.points[0].x, b.points[0].x);
}

TEST(BeamJson, ReadsBackWhatItWrites) {
  const Solution s = solved(propped());
  // In US units the numbers are the model's, exactly.
  const Json us = beamcalc::beam_json(s, UnitSystem::us);
  EXPECT_EQ(us["units"]["moment"], "ft-kips");
  expect_same(beamcalc::beam_from_json(us), s.beam(), 0.0);
  // In SI, through the exact factors and back, to a rounding or two.
  const Json si = beamcalc::beam_json(s, UnitSystem::si);
  EXPECT_EQ(si["units"]["x"], "m");
  EXPECT_NEAR(si["length"].get<double>(), 24 * 0.3048, 1e-15);
  expect_same(beamcalc::beam_from_json(si), s.beam(), 1e-15);
}

TEST(BeamJson, TakesAnyUnitItsQuantityAccepts) {
  const Beam b = beamcalc::beam_from_json(Json::parse(R"({
      "units": {"x": "mm", "force": "N", "force_per_length": "kN/m"},
      "length": 6000,
      "supports": [{"kind": "pin", "x": 0}, {"kind": "roller", "x": 6000}],
      "loads": [{"kind": "distributed", "x1": 0, "x2": 6000, "w1": 10,
                 "w2": 10}]})"));
  EXPECT_NEAR(b.length, 6 / 0.3048, 1e-13);
  EXPECT_NEAR(b.distributed_loads[0].w1, 10 / 4.4482216152605 * 0.3048, 1e-15);
  EXPECT_EQ(b.supports[1].name, "");  // unnamed
  EXPECT_FALSE(b.E);
}

TEST(BeamJson, SaysWhereABeamCannotBeRead) {
  const struct {
    const char* json;
    const char* where;
    const char* message;
  } cases[] = {
      {"[]", "", "a beam is a JSON object"},
      {R"({"supports": []})", "", "it has no length"},
      {R"({"length": "20"})", "/length", "length is a number"},
      {R"({"length": 20, "lenght": 2})", "/lenght", "a beam has no member"},
      {R"({"length": 20, "units": {"x": "kip"}})", "/units/x",
       "'kip' is a force"},
      {R"({"length": 20, "supports": [{"kind": "hinge", "x": 1}]})",
       "/supports/0/kind", "pin, roller, fixed or guided"},
      {R"({"length": 20, "loads": [{"kind": "point", "x": 1}]})", "/loads/0",
       "it has no force"},
      {R"({"length": 20, "loads": [{"kind": "point", "x": 1, "force": 2,
           "w": 1}]})",
       "/loads/0/w", "not known here"},
  };
  for (const auto& c : cases) {
    try {
      beamcalc::beam_from_json(Json::parse(c.json));
      ADD_FAILURE() << c.json;
    } catch (const BeamJsonError& error) {
      EXPECT_EQ(error.where, c.where) << c.json;
      EXPECT_NE(error.message.find(c.message), std::string::npos)
          << error.message;
    }
  }
}

}  // namespace
