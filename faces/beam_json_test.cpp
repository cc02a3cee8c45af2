/*
 * Tests that a beam survives the trip through JSON in both unit systems, that supports are written
 * with just the parts they have, that input in mixed units reaches the model's units, and that bad
 * input is refused at the right place. The first two kinds of test build beams with BeamBuilder
 * and solve them, as beam_json takes a Solution; the others parse JSON text directly, with no
 * solving. Expected numbers are worked out from the exact conversion factors, so a wrong factor in
 * either direction shows up even where a round trip would cancel it.
 */
#include "faces/beam_json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/solved.h"

namespace {

using beamcalc::Beam;
using beamcalc::BeamBuilder;
using beamcalc::BeamJsonError;
using beamcalc::Json;
using beamcalc::Solution;
using beamcalc::UnitSystem;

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

// Every part a support may have, on a beam that a hinge joins: a settling
// semi-rigid wall, a spring, a turned end on a spring, a settling pin.
Beam elastic() {
  using beamcalc::Restraint;
  // The order of the calls matters: settles applies to the support added just before it, here the
  // pin at 30. The two middle supports and the pin have empty names, which exercises the null
  // name.
  return BeamBuilder("L", 30)
      .support(0, Restraint::rigid(0.25), Restraint::spring(20000), "wall")
      .spring(10, 50, "")
      .support(20, Restraint::spring(40), Restraint::rigid(0.002), "")
      .pin(30, "")
      .settles(-0.5)
      .hinge(25, "h")
      .linear(0, 18, 0, 2, "w")
      .load(27, 5, "crane")
      .moment(9, 10, "M")
      .section(29e6, 500)
      .point("X", 6);
}

// The tolerance is relative to b, the reference. With relative 0.0 the values must be equal to the
// last bit; with 1e-15 a length of 24 may be off by 2.4e-14. A reference of zero allows no
// difference in either case.
void expect_same(const Beam& a, const Beam& b, double relative) {
  const auto close = [&](double x, double y) {
    EXPECT_NEAR(x, y, std::fabs(y) * relative);
  };
  close(a.length, b.length);
  // ASSERT leaves the function when the sizes differ, so the loop cannot index past the shorter
  // list. It can be used here because the function returns void.
  ASSERT_EQ(a.supports.size(), b.supports.size());
  for (std::size_t i = 0; i < a.supports.size(); ++i) {
    close(a.supports[i].x, b.supports[i].x);
    // Each support holds two restraints, one on deflection and one on rotation; both are compared
    // in hold, stiffness and imposed movement.
    for (const auto& [ra, rb] :
         {std::pair{a.supports[i].deflection, b.supports[i].deflection},
          std::pair{a.supports[i].rotation, b.supports[i].rotation}}) {
      EXPECT_EQ(ra.hold, rb.hold);
      close(ra.stiffness, rb.stiffness);
      close(ra.imposed, rb.imposed);
    }
    EXPECT_EQ(a.supports[i].name, b.supports[i].name);
  }
  ASSERT_EQ(a.hinges.size(), b.hinges.size());
  for (std::size_t i = 0; i < a.hinges.size(); ++i) {
    close(a.hinges[i].x, b.hinges[i].x);
    EXPECT_EQ(a.hinges[i].name, b.hinges[i].name);
  }
  ASSERT_EQ(a.point_loads.size(), b.point_loads.size());
  // The loads are compared by samples from the first of each kind, so both beams need at least one
  // of each.
  close(a.point_loads[0].force, b.point_loads[0].force);
  close(a.moments[0].moment, b.moments[0].moment);
  close(a.distributed_loads[0].w2, b.distributed_loads[0].w2);
  close(a.distributed_loads[0].x2, b.distributed_loads[0].x2);
  // Dereferenced without a test, so both beams must have E and I.
  close(*a.E, *b.E);
  close(*a.I, *b.I);
  ASSERT_EQ(a.points.size(), 1u);
  EXPECT_EQ(a.points[0].input, b.points[0].input);
  close(a.points[0].x, b.points[0].x);
}

TEST(BeamJson, ReadsBackWhatItWrites) {
  for (const Beam& beam : {propped(), elastic()}) {
    const Solution s = solved(beam);
    // In US units the numbers are the model's, exactly.
    const Json us = beamcalc::beam_json(s, UnitSystem::us);
    EXPECT_EQ(us["units"]["moment"], "ft-kips");
    // The reference is the solution's own beam, and no tolerance is given: in US units the factors
    // are 1, and anything but exact equality means a conversion crept in.
    expect_same(beamcalc::beam_from_json(us), s.beam(), 0.0);
    // In SI, through the exact factors and back, to a rounding or two.
    const Json si = beamcalc::beam_json(s, UnitSystem::si);
    EXPECT_EQ(si["units"]["x"], "m");
    // Checks the written number itself, since a factor wrong in the same way both ways would pass
    // the comparison below.
    EXPECT_NEAR(si["length"].get<double>(), beam.length * 0.3048, 1e-14);
    expect_same(beamcalc::beam_from_json(si), s.beam(), 1e-15);
  }
}

// A support is written by its kind and only the parts it has, in the units
// the object names: a spring of 50 kips/in is 50 * 4.4482216152605 / 25.4
// kN/mm.
TEST(BeamJson, WritesASupportsPartsInItsUnits) {
  const Solution s = solved(elastic());
  const Json us = beamcalc::beam_json(s, UnitSystem::us);
  // Whole objects are compared, so an extra member, such as a "k" of null on this rigidly held
  // wall, would fail too. Integers in the parsed text equal doubles of the same value.
  EXPECT_EQ(us["supports"][0],
            Json::parse(R"({"kind": "fixed", "x": 0, "name": "wall",
                            "kr": 20000, "settle": 0.25})"));
  // The empty name becomes null, and the rigid parts do not appear.
  EXPECT_EQ(us["supports"][1],
            Json::parse(R"({"kind": "pin", "x": 10, "name": null, "k": 50})"));
  // A fixed support on a spring: "k" comes from the deflection's restraint and "turn" from the
  // rotation's.
  EXPECT_EQ(us["supports"][2], Json::parse(R"({"kind": "fixed", "x": 20,
                                "name": null, "k": 40, "turn": 0.002})"));
  EXPECT_EQ(us["supports"][3]["settle"], -0.5);
  EXPECT_EQ(us["hinges"], Json::parse(R"([{"x": 25, "name": "h"}])"));
  EXPECT_EQ(us["units"]["stiffness"], "kips/in");
  EXPECT_EQ(us["units"]["rotational_stiffness"], "ft-kips/rad");
  EXPECT_EQ(us["units"]["rotation"], "rad");
  const Json si = beamcalc::beam_json(s, UnitSystem::si);
  EXPECT_EQ(si["units"]["stiffness"], "kN/mm");
  // About 8.756 kN/mm: kips to kilonewtons, divided by the 25.4 mm in an inch.
  EXPECT_NEAR(si["supports"][1]["k"].get<double>(), 50 * 4.4482216152605 / 25.4,
              1e-14);
  // About 27116 kN-m/rad; the foot in ft-kips turns to metres, while the radian stays as it is.
  EXPECT_NEAR(si["supports"][0]["kr"].get<double>(),
              20000 * 4.4482216152605 * 0.3048, 1e-10);
  EXPECT_NEAR(si["supports"][0]["settle"].get<double>(), 0.25 * 25.4, 1e-14);
  // A rotational spring's couple is -k times the rotation; a pin has none.
  const double rotation = *s.at(0).slope;
  EXPECT_NEAR(us["reactions"][0]["couple"].get<double>(), -20000 * rotation,
              1e-9);
  // Exactly zero, not merely small, as a pin leaves the rotation free.
  EXPECT_EQ(us["reactions"][1]["couple"], 0);
}

TEST(BeamJson, TakesAnyUnitItsQuantityAccepts) {
  // Mixes SI units of different sizes and leaves out modulus, moment and others, which then keep
  // their defaults. The supports give each part once, and "k": null stands beside a real part.
  const Beam b = beamcalc::beam_from_json(Json::parse(R"({
      "units": {"x": "mm", "force": "N", "force_per_length": "kN/m",
                "stiffness": "lb/in", "rotational_stiffness": "kN-m/rad",
                "deflection": "mm", "rotation": "mrad"},
      "length": 6000,
      "supports": [{"kind": "pin", "x": 0, "settle": 5.08},
                   {"kind": "roller", "x": 6000, "k": 2000},
                   {"kind": "fixed", "x": 3000, "turn": 2, "k": null},
                   {"kind": "guided", "x": 4500, "kr": 50}],
      "hinges": [{"x": 1500}],
      "loads": [{"kind": "distributed", "x1": 0, "x2": 6000, "w1": 10,
                 "w2": 10}]})"));
  // 6000 mm is 6 m, or about 19.685 ft. It also shows that the unit of x reaches the length, which
  // has no unit member of its own.
  EXPECT_NEAR(b.length, 6 / 0.3048, 1e-13);
  // 10 kN/m is about 2.248 kips per metre, and so about 0.685 kips/ft.
  EXPECT_NEAR(b.distributed_loads[0].w1, 10 / 4.4482216152605 * 0.3048, 1e-15);
  EXPECT_EQ(b.supports[1].name, "");  // unnamed
  EXPECT_FALSE(b.E);
  // 2000 lb/in is 2 kips/in; the stiffness has its own unit, whatever units force and deflection
  // are given in.
  EXPECT_NEAR(b.supports[1].deflection.stiffness, 2, 1e-15);        // kips/in
  EXPECT_NEAR(b.supports[0].deflection.imposed, 0.2, 1e-15);        // in
  EXPECT_EQ(b.supports[2].deflection.hold, beamcalc::Hold::rigid);  // null k
  EXPECT_NEAR(b.supports[2].rotation.imposed, 0.002, 1e-18);        // rad
  // About 36.88 ft-kips/rad, the reverse of the conversion tested on writing.
  EXPECT_NEAR(b.supports[3].rotation.stiffness, 50 / 4.4482216152605 / 0.3048,
              1e-13);  // ft-kips/rad
  ASSERT_EQ(b.hinges.size(), 1u);
  EXPECT_NEAR(b.hinges[0].x, 1.5 / 0.3048, 1e-14);
}

TEST(BeamJson, SaysWhereABeamCannotBeRead) {
  // The place must match exactly, while the message need only contain the given fragment, so its
  // other words can change without touching the table.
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
      {R"({"length": 20, "supports": [{"kind": "spring", "x": 1}]})",
       "/supports/0/kind", "a spring is a pin with k"},
      {R"({"length": 20, "supports": [{"kind": "pin", "x": 1, "kr": 5}]})",
       "/supports/0/kr", "a pin leaves the rotation free"},
      {R"({"length": 20, "supports": [{"kind": "guided", "x": 1,
           "settle": 1}]})",
       "/supports/0/settle", "a guided support is free to deflect"},
      {R"({"length": 20, "supports": [{"kind": "fixed", "x": 1, "kr": 5,
           "turn": 1}]})",
       "/supports/0/turn", "turned only where it holds the rotation rigidly"},
      {R"({"length": 20, "supports": [{"kind": "pin", "x": 1, "k": "5"}]})",
       "/supports/0/k", "k is a number"},
      {R"({"length": 20, "hinges": [{"x": 1, "k": 2}]})", "/hinges/0/k",
       "not known here"},
      {R"({"length": 20, "hinges": [{"name": "h"}]})", "/hinges/0",
       "it has no x"},
      {R"({"length": 20, "hinges": {"x": 1}})", "/hinges", "is an array"},
      {R"({"length": 20, "units": {"stiffness": "kip-ft/rad"}})",
       "/units/stiffness", "'kip-ft/rad' is a rotational stiffness"},
      {R"({"length": 20, "loads": [{"kind": "point", "x": 1}]})", "/loads/0",
       "it has no force"},
      {R"({"length": 20, "loads": [{"kind": "point", "x": 1, "force": 2,
           "w": 1}]})",
       "/loads/0/w", "not known here"},
  };
  for (const auto& c : cases) {
    try {
      // Reaching the line after this one means that nothing was thrown, which is the failure. Only
      // BeamJsonError is caught, so any other exception, even from parsing the case's text, fails
      // the test through GoogleTest.
      beamcalc::beam_from_json(Json::parse(c.json));
      ADD_FAILURE() << c.json;
    } catch (const BeamJsonError& error) {
      // EXPECT and not ASSERT, so that one bad case does not hide the ones after it; the case's
      // JSON is printed to tell which it was.
      EXPECT_EQ(error.where, c.where) << c.json;
      EXPECT_NE(error.message.find(c.message), std::string::npos)
          << error.message;
    }
  }
}

}  // namespace
