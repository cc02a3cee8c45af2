#include "faces/beam_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "faces/beam_json.h"
#include "faces/limits.h"
#include "tests/solved.h"

namespace {

using beamcalc::Beam;
using beamcalc::BeamBuilder;
using beamcalc::Json;
using beamcalc::Solution;

bool holds(const std::string& text, const std::string& line) {
  return text.find(line) != std::string::npos;
}

// Two equal spans of 20 ft, w = 1 on the left one: R1 = 7 w L / 16 = 8.75,
// R2 = 10 w L / 16 = 12.5, so the shear is 8.75 - 20 = -11.25 just left of
// the middle support and 1.25 just right of it.
Beam two_spans_one_loaded() {
  return BeamBuilder("2L", 40)
      .pin(0)
      .pin(20)
      .pin(40)
      .uniform(0, 20, 1, "w")
      .section(29e6f, 500)
      .point("X", 20);
}

TEST(WholeBeam, AnExtremeAtAJumpSaysItsSide) {
  const Solution s = solved(two_spans_one_loaded());
  const std::string block = beamcalc::beam_block({s, ""});
  EXPECT_TRUE(holds(block, "smallest -11.25 kips just left of 20 ft\n"))
      << block;
  EXPECT_TRUE(holds(block, "At X (20 ft): shear 1.25 kips, moment -25 ft"));
  EXPECT_TRUE(holds(block, "(just left of it: shear -11.25 kips, moment -25"));
  const Json json = beamcalc::beam_json(s, beamcalc::UnitSystem::us);
  const Json& min = json["extremes"]["shear"]["min"];
  EXPECT_NEAR(min["value"].get<double>(), -11.25, 1e-12);
  EXPECT_EQ(min["x"], 20);
  EXPECT_EQ(min["side"], "left");
  EXPECT_TRUE(json["extremes"]["shear"]["max"]["side"].is_null());
  const Json& at = json["at"][0];
  EXPECT_NEAR(at["shear"].get<double>(), 1.25, 1e-12);
  EXPECT_NEAR(at["left"]["shear"].get<double>(), -11.25, 1e-12);
  EXPECT_NEAR(at["left"]["moment"].get<double>(), -25, 1e-12);
  // Where nothing jumps, there is no other side.
  EXPECT_TRUE(beamcalc::beam_json(solved(BeamBuilder("L", 20)
                                             .pin(0)
                                             .pin(20)
                                             .uniform(0, 20, 1, "w")
                                             .point("X", 5)),
                                  beamcalc::UnitSystem::us)["at"][0]["left"]
                  .is_null());
}

TEST(WholeBeam, AnExtremeReachedTwiceSaysBothPlaces) {
  // Equal hogging end moments of 10 ft-kips on a simple beam of 20 ft
  // under w = 1: the smallest moment, -10, is at both ends; the largest,
  // w L^2 / 8 - 10 = 40, at mid-span only.
  const Solution s = solved(BeamBuilder("L", 20)
                                .pin(0)
                                .pin(20)
                                .uniform(0, 20, 1, "w")
                                .moment(0, -10, "ML")
                                .moment(20, 10, "MR"));
  const std::string block = beamcalc::beam_block({s, ""});
  EXPECT_TRUE(holds(block, "smallest -10 ft-kips at 0 ft and 20 ft\n"))
      << block;
  EXPECT_TRUE(holds(block, "largest  40 ft-kips at 10 ft\n")) << block;
  const Json moment =
      beamcalc::beam_json(s, beamcalc::UnitSystem::us)["extremes"]["moment"];
  EXPECT_EQ(moment["min"]["x"], 0);
  EXPECT_EQ(moment["min"]["also"], Json::array({20}));
  EXPECT_EQ(moment["max"]["also"], Json::array());
  // A value held along a stretch is one place: the shear of a cantilever
  // with a tip load is P from end to end, reached at 0 alone.
  const Solution cantilever =
      solved(BeamBuilder("L", 10).fixed(0).load(10, 5, "P"));
  EXPECT_EQ(cantilever.shear_range().max.x, 0);
  EXPECT_TRUE(cantilever.shear_range().max.also.empty());
}

TEST(WholeBeam, TwoPlacesARoundingApartAreWrittenOnce) {
  // Two roots 7.5e-7 ft apart at the end of a 20 ft beam, as a stiff
  // beam's near-double root gives them, write as 20 ft once.
  const beamcalc::Extreme e{
      -1.0, 0.0, beamcalc::Side::none, {19.99999925517254, 20.0}};
  EXPECT_EQ(beamcalc::extreme_place(e, {}), "at 0 ft and 20 ft");
}

TEST(WholeBeam, RoundingNoiseIsZeroAndABeamThatDoesNotBendHasNoRatio) {
  // The load stands on the left support: nothing bends, though rounding
  // leaves deflections of 1e-14 inches in the sums.
  const Solution s = solved(BeamBuilder("L", 28.62f)
                                .pin(0)
                                .pin(28.62f)
                                .load(0, 39.5f, "P at a")
                                .section(11728887, 369)
                                .point("X", 17.39f));
  EXPECT_EQ(s.deflection_range()->min.value, 0.0);
  EXPECT_EQ(s.deflection_range()->max.value, 0.0);
  EXPECT_FALSE(s.deflection_ratio());
  EXPECT_EQ(*s.at(17.39).deflection, 0.0);
  const std::string block = beamcalc::beam_block({s, ""});
  EXPECT_TRUE(
      holds(block, "Deflection ratio: none (the beam does not deflect)"));
  EXPECT_FALSE(holds(block, "E-")) << block;
  EXPECT_TRUE(beamcalc::check_limit(s, *beamcalc::parse_limit("L/360")).pass);
  EXPECT_TRUE(beamcalc::check_limit(s, *beamcalc::parse_limit("1e-9in")).pass);
}

TEST(WholeBeam, TheRatioSaysWhatItIsTakenOver) {
  const struct {
    Beam beam;
    std::string over;
  } cases[] = {
      {BeamBuilder("L", 20)
           .pin(0)
           .pin(20)
           .uniform(0, 20, 1, "w")
           .section(29e6f, 1000),
       "the 20 ft span"},
      {BeamBuilder("L + a", 25)
           .pin(0)
           .pin(20)
           .load(25, 4, "P")
           .section(29e6f, 1000),
       "twice the 5 ft overhang"},
      {BeamBuilder("L", 10).fixed(0).load(10, 5, "P").section(29e6f, 1000),
       "twice the 10 ft cantilever"},
      {BeamBuilder("L", 10)
           .fixed(0)
           .guided(10)
           .uniform(0, 10, 1, "w")
           .section(29e6f, 1000),
       "twice the 10 ft span to the guided end"},
  };
  for (const auto& c : cases) {
    const Solution s = solved(c.beam);
    EXPECT_EQ(beamcalc::ratio_length(s, *s.deflection_ratio()), c.over);
    EXPECT_TRUE(holds(beamcalc::beam_block({s, ""}), "(over " + c.over + ", "));
  }
}

TEST(WholeBeam, AnOverhangOfNoGivenLengthIsRatedTheSameAtAnyX1) {
  // P at a on a simple span L, and an unloaded overhang past the right
  // support: the slope there is P a (L^2 - a^2) / 6 L EI, and the overhang
  // rates 2 over it, whatever its length. EI = 8818397 * 1482.2 / 144000
  // kip ft^2.
  const double L = 22.5, P = 47.26, a = 12.03;
  const double EI = 8818397.0 * 1482.2 / 144000.0;
  const double slope = P * a * (L * L - a * a) / (6 * L * EI);
  for (float X1 : {0.0f, 1.0f, 7.5f}) {
    const Solution s = solved(BeamBuilder("L + X1", 22.5f + X1)
                                  .pin(0)
                                  .pin(22.5f)
                                  .load(12.03f, 47.26f, "P at a")
                                  .section(8818397, 1482.2f)
                                  .open_overhang()
                                  .point("X1", 22.5f + X1));
    ASSERT_TRUE(s.deflection_ratio()) << X1;
    // The inputs are the floats nearest the decimals: 1e-6 of rounding.
    EXPECT_NEAR(s.deflection_ratio()->ratio, 2 / slope, 2 / slope * 1e-6) << X1;
    EXPECT_EQ(beamcalc::ratio_length(s, *s.deflection_ratio()),
              "twice the overhang, of any length");
    const beamcalc::LimitCheck check =
        beamcalc::check_limit(s, *beamcalc::parse_limit("L/180"));
    EXPECT_FALSE(check.pass) << X1;
    EXPECT_EQ(check.verdict,
              "fail (L/119.2 over twice the overhang, of any "
              "length)")
        << X1;
  }
}

TEST(WholeBeam, AVerdictIsHeldToTheFigureItPrints) {
  // P = 10 at the middle of L = 20: the deflection P L^3 / 48 EI is
  // 10 * 8000 * 1728 * 1000 / (48 * 29e6 * 1000) = 0.09931034482758621
  // inches, and the ratio 240 over it, 2416.666... .
  const Solution s = solved(BeamBuilder("L", 20)
                                .pin(0)
                                .pin(20)
                                .load(10, 10, "P")
                                .section(29e6f, 1000));
  const struct {
    const char* limit;
    bool pass;
    const char* verdict;
  } cases[] = {
      // A hair under the deflection, read in double, fails; in float it
      // would round up past it.
      {"0.0993103448in", false,
       "fail (largest deflection 0.09931034483 inches)"},
      // Ten digits would round past this limit: the figure takes eleven.
      {"0.099310344828in", true,
       "pass (largest deflection 0.099310344828 inches)"},
      {"0.1in", true, "pass (largest deflection 0.09931034483 inches)"},
      {"L/2416.7", false, "fail (L/2416.6 over the 20 ft span)"},
      // Tenths would show 2416.6, below the limit it meets.
      {"L/2416.65", true, "pass (L/2416.66 over the 20 ft span)"},
      {"L/360", true, "pass (L/2416.6 over the 20 ft span)"},
  };
  for (const auto& c : cases) {
    const beamcalc::LimitCheck check =
        beamcalc::check_limit(s, *beamcalc::parse_limit(c.limit));
    EXPECT_EQ(check.pass, c.pass) << c.limit;
    EXPECT_EQ(check.verdict, c.verdict) << c.limit;
  }
}

}  // namespace
