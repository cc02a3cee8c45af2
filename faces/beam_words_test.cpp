/*
 * Checks how the words of a beam are read into the model and how the text of a beam file is split
 * into words. Most tests pass their words through read and compare the fields of the resulting
 * beam. The first test wants its figures exact, while converted values go through expect_close,
 * against factors worked out here from the definitions of the units. The refusals and the support
 * parts are driven by tables, so a new case is a new row. The tests share only these constants and
 * helpers, and may run in any order.
 */
#include "faces/beam_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using beamcalc::Beam;
using beamcalc::BeamWordError;
using beamcalc::SupportKind;

// The exact definitions: 1 ft = 0.3048 m, 1 lbf = 4.4482216152605 N.
constexpr double m = 1 / 0.3048;                                     // ft
// Deflections are in inches, so a millimetre is counted in inches here, not in feet as m is: 16 *
// mm is about 0.63 in.
constexpr double mm = 1 / 25.4;                                      // in
// The definition gives newtons to the pound, and the thousands on both sides cancel, so the same
// figure serves kN to the kip.
constexpr double kN = 1 / 4.4482216152605;                           // kips
// With this factor 8e7 mm4 comes to about 192.2 in4.
constexpr double mm4 = 1 / (25.4 * 25.4 * 25.4 * 25.4);              // in^4
// The divisor is one psi in pascals, about 6894.76, so 200 GPa is about 29.0e6 psi.
constexpr double GPa = 1e9 / (4.4482216152605 / (0.0254 * 0.0254));  // psi

Beam read(const std::vector<std::string>& words) {
  return beamcalc::beam_of_words(words);
}

// The tolerance is relative, a few units in the last place of a double, because the reader may
// round in another order than the test. The 1e-300 keeps it above zero when the expected value is
// 0.
void expect_close(double value, double expected) {
  EXPECT_NEAR(value, expected, std::fabs(expected) * 1e-15 + 1e-300);
}

TEST(BeamWords, ReadsAContinuousBeamInUsUnits) {
  const Beam b =
      read({"L=30ft", "pin@0", "pin@12ft", "roller@30", "w=0.9klf@0..12ft",
            "w=3.3klf@12ft..30ft", "P.crane=5kip@24", "M=-10kip-ft@9",
            "E=29000ksi", "I=984in4", "X=6", "X.tip=21"});
  EXPECT_EQ(b.length, 30);
  // The counts are asserted, not merely expected, since the lines below index the vectors and must
  // not run on a shorter one.
  ASSERT_EQ(b.supports.size(), 3u);
  EXPECT_EQ(b.supports[1].x, 12);
  EXPECT_EQ(b.supports[2].kind(), SupportKind::pin);  // a roller is a pin
  EXPECT_EQ(b.supports[2].name, "");                  // unnamed
  ASSERT_EQ(b.distributed_loads.size(), 2u);
  EXPECT_EQ(b.distributed_loads[1].x1, 12);
  EXPECT_EQ(b.distributed_loads[1].w2, 3.3);
  ASSERT_EQ(b.point_loads.size(), 1u);
  EXPECT_EQ(b.point_loads[0].name, "crane");
  EXPECT_EQ(b.moments[0].moment, -10);
  // E is held in psi though the word gives ksi, so 29000 becomes 29e6.
  EXPECT_EQ(*b.E, 29e6);
  EXPECT_EQ(*b.I, 984);
  ASSERT_EQ(b.points.size(), 2u);
  // A point without a name is labelled X; a name after the dot takes the place of that label.
  EXPECT_EQ(b.points[0].input, "X");
  EXPECT_EQ(b.points[1].input, "tip");
  EXPECT_EQ(b.points[1].x, 21);
}

TEST(BeamWords, ConvertsSiValuesAndGivesARangeOneUnit) {
  const Beam b = read({"L=6m", "pin@0", "pin@6000mm", "w=1..2kN/m@0..6m",
                       "E=200GPa", "I=8e7mm4"});
  expect_close(b.length, 6 * m);
  expect_close(b.supports[1].x, 6 * m);
  const auto& w = b.distributed_loads[0];
  // The bare 1 takes the kN/m of the other end, as 0 takes the m.
  expect_close(w.w1, 1 * kN / m);
  expect_close(w.w2, 2 * kN / m);
  // Zero is the same in feet and metres, so no tolerance is needed.
  EXPECT_EQ(w.x1, 0);
  expect_close(w.x2, 6 * m);
  expect_close(*b.E, 200 * GPa);
  expect_close(*b.I, 8e7 * mm4);
}

TEST(BeamWords, RefusesAWordItDoesNotUnderstand) {
  // Each row has the words of a beam, the word that must be blamed and a piece of the message.
  // Where good words come first, the row also shows that the error names the offending word: of
  // L=10 and L=12, it is the second.
  const struct {
    std::vector<std::string> words;
    std::string word;
    std::string message;
  } cases[] = {
      {{"L=10", "beam"}, "beam", "a beam's words are "},
      {{"L=10", "pin@0", "P=10kN/m@5"},
       "P=10kN/m@5",
       "'kN/m' is a force per length; P is a force: N, kN, kip, lb"},
      {{"L=10", "L=12"}, "L=12", "the length is given twice"},
      {{"w=1@5"}, "w=1@5", "the load's place is a range FROM..TO"},
      {{"P=10"}, "P=10", "a load is written P=FORCE@X"},
      {{"post@5"}, "post@5", "a support is pin@X"},
      {{"spring@5:k=5"}, "spring@5:k=5", "a spring support is pin@X:k="},
      {{"pin@0:kr=5"}, "pin@0:kr=5", "a pin leaves the rotation free"},
      {{"pin@0:turn=1"}, "pin@0:turn=1", "a pin leaves the rotation free"},
      {{"guided@0:k=5"}, "guided@0:k=5", "a guided support is free to"},
      {{"guided@0:settle=1"}, "guided@0:settle=1", "a guided support is"},
      {{"pin@0:k=5:settle=1"}, "pin@0:k=5:settle=1", "settles only where"},
      {{"fixed@0:kr=5:turn=1"}, "fixed@0:kr=5:turn=1", "turned only where"},
      {{"pin@0:k=5:k=6"}, "pin@0:k=5:k=6", "k is given twice"},
      {{"pin@0:k=5kip"},
       "pin@0:k=5kip",
       "'kip' is a force; k is a stiffness: kN/mm"},
      {{"fixed@0:kr=5kip/in"},
       "fixed@0:kr=5kip/in",
       "'kip/in' is a force per length; kr is a rotational stiffness"},
      {{"pin@0:settle=2rad"}, "pin@0:settle=2rad", "settle is a deflection"},
      {{"pin@0:k"}, "pin@0:k", "after a support's place come :k=STIFFNESS"},
      {{"pin@0:"}, "pin@0:", "after a support's place come"},
      {{"hinge@5:k=1"}, "hinge@5:k=1", "a hinge is hinge@X, with nothing"},
      {{"pin.a b@0"}, "pin.a b@0", "a name is letters, digits"},
      {{"L=ten"}, "L=ten", "'ten'"},
  };
  for (const auto& c : cases) {
    try {
      read(c.words);
      // Reached only when read returns without throwing; the failure is recorded and the remaining
      // rows still run.
      ADD_FAILURE() << c.word << " was taken";
    } catch (const BeamWordError& error) {
      EXPECT_EQ(error.word, c.word);
      // Only a fragment is searched for, so the text around it can change without touching the
      // table.
      EXPECT_NE(error.message.find(c.message), std::string::npos)
          << error.message;
    }
  }
}

// A support's parts, each in the units it is given in: the restraint that
// holds its deflection and its rotation.
TEST(BeamWords, ReadsSpringsSettlementsTurnsAndHinges) {
  using beamcalc::Hold;
  const struct {
    const char* word;
    Hold deflection;
    // Compared with the stiffness when the hold is a spring and with the imposed deflection
    // otherwise, so 0 in a rigid or free row means that nothing is imposed. As kips/in, 10 kN/mm
    // is about 57.1.
    double k_or_settlement;  // kips/in or inches
    Hold rotation;
    double kr_or_turn;  // ft-kips/rad or rad
  } cases[] = {
      {"pin@20ft:k=50kip/in", Hold::spring, 50, Hold::free, 0},
      {"roller@6m:k=10kN/mm", Hold::spring, 10 * kN / mm, Hold::free, 0},
      {"pin@0:k=200lb/in", Hold::spring, 0.2, Hold::free, 0},
      {"fixed@0:kr=20000kip-ft/rad", Hold::rigid, 0, Hold::spring, 20000},
      {"fixed@0:kr=5000kN-m/rad", Hold::rigid, 0, Hold::spring, 5000 * kN * m},
      {"guided@10:kr=300", Hold::free, 0, Hold::spring, 300},
      {"fixed@0:k=30:kr=9000", Hold::spring, 30, Hold::spring, 9000},
      {"pin@30:settle=0.625in", Hold::rigid, 0.625, Hold::free, 0},
      {"pin@30:settle=16mm", Hold::rigid, 16 * mm, Hold::free, 0},
      {"pin@30:settle=-0.25", Hold::rigid, -0.25, Hold::free, 0},  // heave
      {"fixed@0:turn=2mrad:settle=5mm", Hold::rigid, 5 * mm, Hold::rigid,
       0.002},
      {"guided@0:turn=-0.001", Hold::free, 0, Hold::rigid, -0.001},
      {"fixed@0:k=40:turn=0.003rad", Hold::spring, 40, Hold::rigid, 0.003},
  };
  for (const auto& c : cases) {
    // All rows fail at the same source lines, so the trace adds the word that tells them apart.
    SCOPED_TRACE(c.word);
    const Beam b = read({c.word});
    // A failed assertion leaves the whole test, so the later rows and the hinges below would then
    // go unchecked.
    ASSERT_EQ(b.supports.size(), 1u);
    const auto& d = b.supports[0].deflection;
    const auto& r = b.supports[0].rotation;
    EXPECT_EQ(d.hold, c.deflection);
    expect_close(d.hold == Hold::spring ? d.stiffness : d.imposed,
                 c.k_or_settlement);
    EXPECT_EQ(r.hold, c.rotation);
    expect_close(r.hold == Hold::spring ? r.stiffness : r.imposed,
                 c.kr_or_turn);
  }
  // Hinges go to a list of their own: the pin is the third word here and yet supports[0].
  const Beam b = read({"hinge@12ft", "hinge.h@4m", "pin.A@0:k=5"});
  ASSERT_EQ(b.hinges.size(), 2u);
  EXPECT_EQ(b.hinges[0].x, 12);
  EXPECT_EQ(b.hinges[0].name, "");
  expect_close(b.hinges[1].x, 4 * m);
  EXPECT_EQ(b.hinges[1].name, "h");
  EXPECT_EQ(b.supports[0].name, "A");
}

TEST(BeamWords, ABeamWithoutALengthHasNone) {
  // NaN is unequal even to itself, so EXPECT_EQ could not check this.
  EXPECT_TRUE(std::isnan(read({"pin@0"}).length));
}

TEST(BeamWords, AFileHoldsWordsAndComments) {
  // A # needs no blank before it, so P=5@5#kips ends at P=5@5. The comment line and the double
  // blank must give no empty words.
  EXPECT_EQ(beamcalc::words_of_text("# a beam\nL=10ft  pin@0\tfixed@10 # wall\n"
                                    "P=5@5#kips\n"),
            (std::vector<std::string>{"L=10ft", "pin@0", "fixed@10", "P=5@5"}));
}

}  // namespace
