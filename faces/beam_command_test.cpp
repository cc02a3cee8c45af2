#include "faces/beam_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cases/cases.h"
#include "faces/command_line.h"
#include "faces/messages.h"
#include "tests/captured.h"

namespace {

using Json = nlohmann::ordered_json;

// girder beam with these words after "beam", reading `input` where it
// reads standard input.
Captured beam(std::vector<std::string> words, const std::string& input = "") {
  words.insert(words.begin(), "beam");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::string text = input;
  std::FILE* in =
      fmemopen(text.data(), std::max<std::size_t>(text.size(), 1), "r");
  if (text.empty()) std::fgetc(in);  // fmemopen takes no empty buffer
  const Captured run = capture([&](std::FILE* out, std::FILE* errors) {
    return beamcalc::run_beam_command(static_cast<int>(words.size()),
                                      argv.data(), in, out, errors);
  });
  std::fclose(in);
  return run;
}

Json solved(std::vector<std::string> words) {
  words.push_back("--format=json");
  const Captured run = beam(words);
  EXPECT_EQ(run.status, 0) << run.errors;
  return Json::parse(run.out)["beam"];
}

double reaction(const Json& beam, std::size_t i) {
  return beam["reactions"][i]["force"].get<double>();
}

// Textbook beams that no case is: the coefficients of the three-moment
// equation, a propped cantilever under part of its span, an applied moment
// and a fixed-fixed beam under a triangular load.
TEST(BeamCommand, SolvesTextbookBeamsThatNoCaseIs) {
  // Three equal spans L = 10 ft under w = 2 kips/ft: 0.4 w L at the ends,
  // 1.1 w L at the inner supports, -0.1 w L^2 over them.
  const Json three =
      solved({"L=30", "pin@0", "pin@10", "pin@20", "pin@30", "w=2@0..30"});
  for (std::size_t i : {0u, 3u}) EXPECT_NEAR(reaction(three, i), 8, 1e-12);
  for (std::size_t i : {1u, 2u}) {
    EXPECT_NEAR(reaction(three, i), 22, 1e-12);
    EXPECT_NEAR(three["reactions"][i]["moment"].get<double>(), -20, 1e-11);
  }
  // Fixed at 0, propped at L = 12 ft, w = 1.5 kips/ft on the first a = 5
  // ft: the prop takes w a^3 (4L - a) / 8 L^3, the cantilever's deflection
  // of the partial load, w a^3 (4L - a) / 24 EI, undone by its own L^3/3EI.
  const double w = 1.5, a = 5, L = 12;
  const Json propped = solved({"L=12ft", "fixed@0", "pin@12ft",
                               "w=1.5klf@0..5ft", "E=29000ksi", "I=500in4"});
  const double prop = w * a * a * a * (4 * L - a) / (8 * L * L * L);
  EXPECT_NEAR(reaction(propped, 1), prop, 1e-12);
  EXPECT_NEAR(reaction(propped, 0), w * a - prop, 1e-12);
  // An applied moment M0 = 24 ft-kips, clockwise, at the middle of a
  // simple beam of 12 ft: reactions -M0/L and M0/L; the moment jumps from
  // -M0/2 to M0/2 there, and the beam's middle does not deflect.
  const Json moment =
      solved({"L=12", "pin@0", "pin@12", "M=24@6", "X=6", "E=29e6", "I=500"});
  EXPECT_NEAR(reaction(moment, 0), -2, 1e-12);
  EXPECT_NEAR(reaction(moment, 1), 2, 1e-12);
  EXPECT_NEAR(moment["at"][0]["left"]["moment"].get<double>(), -12, 1e-11);
  EXPECT_NEAR(moment["at"][0]["moment"].get<double>(), 12, 1e-11);
  EXPECT_EQ(moment["at"][0]["deflection"].get<double>(), 0);
  // Fixed at both ends, a load rising from 0 to w = 3 kips/ft over L = 10
  // ft: end moments -w L^2 / 30 and -w L^2 / 20, reactions 3wL/20, 7wL/20.
  const Json fixed = solved({"L=10", "fixed@0", "fixed@10", "w=0..3@0..10"});
  EXPECT_NEAR(fixed["reactions"][0]["moment"].get<double>(), -10, 1e-11);
  EXPECT_NEAR(fixed["reactions"][1]["moment"].get<double>(), -15, 1e-11);
  EXPECT_NEAR(reaction(fixed, 0), 4.5, 1e-12);
  EXPECT_NEAR(reaction(fixed, 1), 10.5, 1e-12);
}

// Springs, settlements, turns and hinges, written in their units, against
// the closed forms of the textbooks. E = 29000 ksi and I = 500 in^4 give
// EI = 1.45e7 kip in^2.
TEST(BeamCommand, SolvesSpringsSettlementsTurnsAndHingesInClosedForm) {
  constexpr double EI = 1.45e7;               // kip in^2
  constexpr double EI_ft = EI / 144;          // kip ft^2
  constexpr double kN = 1 / 4.4482216152605;  // kips
  const std::vector<std::string> section = {"E=29000ksi", "I=500in4"};
  struct Case {
    const char* what;
    std::vector<std::string> words;
    std::vector<std::pair<const char*, double>> expected;  // JSON pointers
    double relative;
  };
  std::vector<Case> cases;
  // A cantilever of L = 10 ft = 120 in with P = 10 kips at its tip, on a
  // spring k there: the tip deflects P / (k + 3 EI / L^3), and the spring
  // takes k times that. As k falls it is the free cantilever, P L^3 / 3EI
  // at the tip; as k grows the propped one, the prop taking all of P.
  const double L = 120, P = 10, cantilever = 3 * EI / (L * L * L);
  for (const auto& [k_word, k] :
       {std::pair{"0.001lb/in", 1e-6}, std::pair{"50kip/in", 50.0},
        std::pair{"1e9kN/mm", 1e9 * kN * 25.4}}) {
    const double tip = P / (k + cantilever);
    cases.push_back({k_word,
                     {"L=10ft", "fixed@0", std::string("pin@10ft:k=") + k_word,
                      "P=10kip@10ft", "X=10ft"},
                     {{"/at/0/deflection", tip},
                      {"/reactions/1/force", k * tip},
                      {"/reactions/0/force", P - k * tip}},
                     1e-9});
  }
  cases.push_back({"free as k falls",
                   cases[0].words,
                   {{"/at/0/deflection", P * L * L * L / (3 * EI)}},
                   1e-7});
  cases.push_back({"propped as k grows",
                   cases[2].words,
                   {{"/reactions/1/force", P}, {"/reactions/0/moment", 0.0}},
                   1e-6});
  // A propped cantilever of 20 ft under w = 1 klf whose prop settles by
  // d = 0.625 in (15.875 mm): the prop's 3 w L / 8 less 3 EI d / L^3.
  const double settled = 3 * EI * 0.625 / (240.0 * 240 * 240);
  cases.push_back(
      {"settling prop",
       {"L=20ft", "fixed@0", "pin@20ft:settle=15.875mm", "w=1klf@0..20ft"},
       {{"/reactions/1/force", 7.5 - settled},
        {"/reactions/0/force", 12.5 + settled}},
       1e-12});
  // Fixed at both ends, 20 ft, the right end settling by d = 0.5 in:
  // 6 EI d / L^2 at the ends, hogging at the left, sagging at the right.
  const double fixed_end = 6 * EI * 0.5 / (240.0 * 240) / 12;  // ft-kips
  cases.push_back({"settling fixed end",
                   {"L=20ft", "fixed@0", "fixed@20ft:settle=0.5in"},
                   {{"/reactions/0/moment", -fixed_end},
                    {"/reactions/1/moment", fixed_end},
                    {"/reactions/0/force", 2 * fixed_end / 20}},
                   1e-12});
  // The same beam with its left end turned clockwise by 0.002 rad: the
  // beam leaves it going down, 4 EI t / L sagging there and 2 EI t / L
  // hogging at the other end, the couples that the supports apply.
  const double near = 4 * EI_ft * 0.002 / 20, far = 2 * EI_ft * 0.002 / 20;
  cases.push_back({"turned fixed end",
                   {"L=20ft", "fixed@0:turn=2mrad", "fixed@20ft"},
                   {{"/reactions/0/moment", near},
                    {"/reactions/1/moment", -far},
                    {"/reactions/0/couple", near},
                    {"/reactions/1/couple", far},
                    {"/reactions/0/force", -(near + far) / 20}},
                   1e-12});
  // Rotational springs k at both ends of a span of 20 ft under w = 1
  // klf: end moments w L^2 / 12 / (1 + 2 EI / k L), from the simple beam's
  // 0 as k falls to the fixed one's 33.33 as it grows; the middle takes
  // w L^2 / 8 less that.
  for (const auto& [kr_word, kr] :
       {std::pair{"1e-3", 1e-3}, std::pair{"10000kN-m/rad", 1e4 * kN / 0.3048},
        std::pair{"10069.44444444444", 2 * EI_ft / 20},
        std::pair{"1e9kip-ft/rad", 1e9}}) {
    const double end = 400.0 / 12 / (1 + 2 * EI_ft / (kr * 20));
    cases.push_back(
        {kr_word,
         {"L=20ft", std::string("fixed@0:kr=") + kr_word,
          std::string("fixed@20ft:kr=") + kr_word, "w=1klf@0..20", "X=10"},
         {{"/reactions/0/moment", -end},
          {"/reactions/1/moment", -end},
          {"/reactions/0/couple", -end},
          {"/reactions/1/couple", end},
          {"/at/0/moment", 50 - end}},
         1e-9});
  }
  // A hinge at 6 ft between a wall and a pin at 10 ft, P = 12 at 8 ft:
  // the part beyond the hinge is a simple span, 6 kips on each end, which
  // the part before it carries as a cantilever. Just left of the hinge the
  // cantilever's tip turns 6 x 6^2 / 2EI; just right the span turns by the
  // chord, -(6 x 6^3 / 3EI) / 4, and by its load, 12 x 2 (4^2 - 2^2) / (6 x
  // 4 EI): -96 / EI in all.
  cases.push_back({"hinged cantilever",
                   {"L=10", "fixed@0", "hinge@6", "pin@10", "P=12@8", "X=6"},
                   {{"/reactions/0/force", 6},
                    {"/reactions/0/moment", -36},
                    {"/reactions/1/force", 6},
                    {"/at/0/moment", 0},
                    {"/at/0/left/slope", 108 / EI_ft},
                    {"/at/0/slope", -96 / EI_ft}},
                   1e-12});
  // A Gerber beam: spans of 10 ft, hinges at 13 and 17 ft holding a
  // suspended span of 4 ft under w = 2 klf, 4 kips on each hinge. About
  // the first support, 10 R2 = 2 x 13 x 6.5 + 4 x 13, so R2 = 22.1 and R1
  // = 30 - 22.1; over the support the moment is -(2 x 3 x 1.5 + 4 x 3).
  cases.push_back({"Gerber beam",
                   {"L=30", "pin@0", "pin@10", "pin@20", "pin@30", "hinge@13",
                    "hinge@17", "w=2@0..30", "X=10", "X=15"},
                   {{"/reactions/0/force", 7.9},
                    {"/reactions/1/force", 22.1},
                    {"/reactions/2/force", 22.1},
                    {"/reactions/3/force", 7.9},
                    {"/at/0/moment", -21},
                    {"/at/1/moment", 2 * 4 * 4 / 8.0}},
                   1e-12});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.words.insert(c.words.end(), section.begin(), section.end());
    const Json b = solved(c.words);
    for (const auto& [pointer, value] : c.expected) {
      EXPECT_NEAR(b[Json::json_pointer(pointer)].get<double>(), value,
                  std::max(std::fabs(value), 1.0) * c.relative)
          << pointer;
    }
  }
}

// Under each reaction of a support that is not a classic one, the text
// says what its spring takes, and the CSV has a row for each: the
// cantilever on 50 kips/in above deflects 10 / (50 + 25.17361) =
// 0.1330254 in there; with rotational springs of 2 EI / L = 10069.44
// ft-kips/rad a span of 20 ft under 1 klf has half the fixed end's
// moment, 16.66667 ft-kips, and turns 16.66667 / 10069.44 = 0.001655172
// rad at its ends.
TEST(BeamCommand, SaysWhatItsSpringsTake) {
  const std::vector<std::string> spring = {
      "L=10ft",       "fixed@0",    "pin@10ft:k=50kip/in",
      "P=10kip@10ft", "E=29000ksi", "I=500in4"};
  const Captured text = beam(spring);
  EXPECT_NE(text.out.find("         at 10 ft: 6.65127 kips, 0 ft-kips\n"
                          "           spring 50 kips/in: deflection "
                          "0.1330254 inches\n"),
            std::string::npos)
      << text.out;
  // The span's ratio leaves out what the spring moves its end.
  EXPECT_NE(text.out.find("         (measured from its moving supports"),
            std::string::npos);
  std::vector<std::string> csv_words = spring;
  csv_words.push_back("--format=csv");
  const Captured csv = beam(csv_words);
  const std::string row = "deflection at the support,10,,";
  const std::size_t at = csv.out.find(row);
  ASSERT_NE(at, std::string::npos) << csv.out;
  EXPECT_NEAR(std::atof(csv.out.c_str() + at + row.size()),
              10 / (50 + 3 * 1.45e7 / 1728000), 1e-15);
  const Captured ends = beam({"L=20ft", "fixed@0:kr=10069.44444444444",
                              "fixed@20ft:kr=10069.44444444444", "w=1klf@0..20",
                              "E=29000ksi", "I=500in4", "--units=si"});
  // In SI: 10069.44 ft-kips/rad is 13652.33 kN-m/rad and 16.66667 ft-kips
  // 22.59697 kN-m (1 ft-kip = 1.3558179483314 kN-m).
  EXPECT_NE(ends.out.find("           rotational spring 13652.33 kN-m/rad: "
                          "rotation 0.001655172 rad\n"
                          "           couple -22.59697 kN-m\n"),
            std::string::npos)
      << ends.out;
}

// Words and the beam object they make describe one beam: written as JSON
// and read back, it is the same beam to the last bit in US units, and
// through SI to the digits the text writes.
TEST(BeamCommand, ReadsBackTheSpringsAndHingesItWrites) {
  const std::vector<std::string> words = {
      "L=9m",
      "fixed.wall@0:kr=20000kN-m/rad:settle=12mm",
      "pin@3m:k=8kN/mm",
      "guided@9m:turn=-1.5mrad",
      "hinge.h@4.5m",
      "w=0..12kN/m@0..9m",
      "P.crane=30kN@7m",
      "E=200GPa",
      "I=3e8mm4",
      "X=4.5m"};
  std::vector<std::string> json_words = words;
  json_words.push_back("--format=json");
  const Captured us = beam(json_words);
  ASSERT_EQ(us.status, 0) << us.errors;
  EXPECT_EQ(beam({"--json=-", "--format=json"}, us.out).out, us.out);
  json_words.push_back("--units=si");
  const Captured si = beam(json_words);
  EXPECT_EQ(beam({"--json=-"}, si.out).out, beam(words).out);
}

// Every case's beam, as its JSON gives it, is the same beam to girder
// beam: the same solution, to the last bit.
TEST(BeamCommand, SolvesEachCasesOwnBeamAsTheCaseDoes) {
  for (const beamcalc::CaseDefinition* definition : beamcalc::cases::all) {
    std::vector<std::string> words = {beamcalc::program_name(*definition),
                                      "--format=json"};
    std::string example(definition->example);
    for (std::size_t at = 0; at < example.size();) {
      const std::size_t blank = example.find(' ', at);
      words.push_back(example.substr(at, blank - at));
      at = blank == std::string::npos ? example.size() : blank + 1;
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    const Captured run = capture([&](std::FILE* out, std::FILE* errors) {
      return beamcalc::run_command_line(*definition,
                                        static_cast<int>(argv.size()),
                                        argv.data(), stdin, out, errors);
    });
    const Json document = Json::parse(run.out);
    ASSERT_FALSE(document["beam"].is_null()) << words[0];
    const Captured again = beam({"--json=-", "--format=json"}, run.out);
    ASSERT_EQ(again.status, 0) << words[0] << again.errors;
    EXPECT_EQ(Json::parse(again.out)["beam"], document["beam"]) << words[0];
  }
}

// The words in a file, with comments; the names given are in the outputs.
TEST(BeamCommand, ReadsItsWordsFromAFile) {
  const std::string file =
      "# a cantilever\n"
      "L=10ft fixed.wall@0   # the wall\n"
      "P.tip=10kip@10ft E=29000ksi I=1000in4\n";
  const Captured run = beam({"--file=-"}, file);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.out.find("at 0 ft (wall): 10 kips, -100 ft-kips"),
            std::string::npos)
      << run.out;
  const Captured json = beam({"--file=-", "--format=json"}, file);
  const Json b = Json::parse(json.out)["beam"];
  EXPECT_EQ(b["supports"][0]["name"], "wall");
  EXPECT_EQ(b["loads"][0]["name"], "tip");
  // P L^3 / 3 E I = 10 * 1000 * 1728 / (3 * 29e6 * 1000) inches at the tip.
  EXPECT_NEAR(b["extremes"]["deflection"]["max"]["value"].get<double>(),
              17280.0 / 87000.0, 1e-12);
}

TEST(BeamCommand, RefusesWhatIsNotABeam) {
  const struct {
    std::vector<std::string> words;
    int status;
    std::string message;
  } cases[] = {
      {{"L=10", "pin@0", "pin@10", "Q=5"},
       2,
       "girder: 'Q=5': a beam's words are L=LENGTH, pin@X"},
      {{"L=10", "pin@0", "P=5kN/m@5"},
       2,
       "girder: 'P=5kN/m@5': 'kN/m' is a force per length; P is a force"},
      {{"pin@0", "pin@10"}, 1, "girder: the beam has no length: give L=LENGTH"},
      {{"L=10", "pin@0", "pin@10", "P=5@12"},
       1,
       "girder: the load at 12 ft lies off the beam (0 to L)"},
      {{"L=10", "pin@5", "P=5@2"}, 1, "girder: the supports cannot hold"},
      {{}, 2, "girder: give the beam's words"},
      {{"--limit=L/360", "L=10", "pin@0", "pin@10", "P=1@5"},
       1,
       "girder: --limit needs a deflection, and the beam has no E and I"},
      {{"L=10", "pin@0", "pin@10", "hinge@5", "P=1@5"},
       1,
       "girder: the supports cannot hold the beam: it folds at the hinge at "
       "5 ft"},
      {{"L=10", "fixed@0", "pin@10:k=50kip/in", "P=1@5"},
       1,
       "girder: E and I are needed: the springs and imposed movements"},
      {{"L=10", "fixed@0", "fixed@10:turn=0.001"},
       1,
       "girder: E and I are needed"},
      // Past small movements: a settlement of more than the beam's 120 in,
      // a turn of more than a radian.
      {{"L=10", "pin@0", "pin@10:settle=121in", "P=1@5", "E=29e6", "I=100"},
       1,
       "girder: the settlement imposed at 10 ft is more than the beam is "
       "long: the solution is of small movements"},
      {{"L=10", "fixed@0:turn=1.01", "pin@10", "P=1@5", "E=29e6", "I=100"},
       1,
       "girder: the rotation imposed at 0 ft is more than a radian"},
      // A spring of 5 kips/in beside a beam a millionth of a foot long is
      // nothing to the solve: it holds, but too weakly to count.
      {{"L=1e-6", "pin@0", "pin@1e-6:k=5", "w=1@0..1e-6", "E=29e6", "I=100"},
       1,
       "girder: the supports hold the beam too weakly to solve it reliably: "
       "a spring is too soft"},
      {{"L=10", "fixed@0", "pin@10:k=0", "E=29e6", "I=500"},
       1,
       "girder: the spring of the support at 10 ft must have a positive "
       "stiffness"},
      {{"L=10", "fixed@0", "pin@10:k=50kip"},
       2,
       "girder: 'pin@10:k=50kip': 'kip' is a force; k is a stiffness"},
      {{"L=10", "pin@0:kr=5", "pin@10"},
       2,
       "girder: 'pin@0:kr=5': a pin leaves the rotation free"},
  };
  for (const auto& c : cases) {
    const Captured run = beam(c.words);
    EXPECT_EQ(run.status, c.status) << run.errors;
    EXPECT_TRUE(run.errors.starts_with(c.message)) << run.errors;
    EXPECT_EQ(run.out, "");
  }
}

TEST(BeamCommand, ReadsABatchOfJsonLines) {
  const std::string good =
      R"({"length": 10, "supports": [{"kind": "pin", "x": 0}, )"
      R"({"kind": "pin", "x": 10}], "loads": [{"kind": "point", "x": 5, )"
      R"("force": 4}]})";
  const Captured run =
      beam({"--batch"},
           good + "\n\n{\"length\": 10\n" +
               R"({"length": 10, "supports": [{"kind": "pin", "x": 5}]})" +
               "\n" + good + "\n");
  EXPECT_EQ(run.status, 1);
  std::vector<Json> lines;
  for (std::size_t at = 0; at < run.out.size();) {
    const std::size_t end = run.out.find('\n', at);
    lines.push_back(Json::parse(run.out.substr(at, end - at)));
    at = end + 1;
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["line"], 1);
  EXPECT_NEAR(lines[0]["beam"]["reactions"][0]["force"].get<double>(), 2,
              1e-12);
  EXPECT_EQ(lines[1]["line"], 3);
  EXPECT_TRUE(
      lines[1]["error"].get<std::string>().starts_with("the line is not JSON"));
  EXPECT_EQ(lines[2]["line"], 4);
  EXPECT_TRUE(lines[2].contains("error"));
  EXPECT_EQ(lines[3]["line"], 5);
  EXPECT_TRUE(lines[3].contains("beam"));
  EXPECT_TRUE(run.errors.starts_with("girder: line 3: the line is not JSON"))
      << run.errors;
  // A limit on a beam without E and I is no verdict: the line fails.
  const Captured limit = beam({"--batch", "--limit=L/360"}, good + "\n");
  EXPECT_EQ(limit.status, 1);
  EXPECT_EQ(Json::parse(limit.out)["error"],
            "--limit needs a deflection, and the beam has no E and I");
}

// Two spans of 12 ft and 18 ft under D = 0.75 and L = 1.5 kips/ft, with
// the live load placed span by span. By the three-moment equation the
// moment over the middle support is -(w1 12^3 + w2 18^3) / 240, and the
// end reactions w l / 2 + M / l.
TEST(BeamCommand, CombinesTheLoadsByTypeIntoAnEnvelope) {
  const std::vector<std::string> words = {"L=30ft",
                                          "pin@0",
                                          "pin@12ft",
                                          "pin@30ft",
                                          "w=0.75klf@0..30ft:D",
                                          "w.live=1.5klf@0..30ft:L",
                                          "E=29000ksi",
                                          "I=984in4",
                                          "--combos=lrfd",
                                          "--pattern=L"};
  const auto middle = [](double w1, double w2) {
    return -(w1 * 1728.0 + w2 * 5832.0) / 240.0;
  };
  const double m_long = middle(0.9, 3.3);  // L on the long span alone
  const double rc = 3.3 * 9.0 + m_long / 18.0;
  const double ra = 0.9 * 6.0 + m_long / 12.0;  // the left end lifts

  std::vector<std::string> json = words;
  json.push_back("--format=json");
  const Captured run = beam(json);
  ASSERT_EQ(run.status, 0) << run.errors;
  const Json document = Json::parse(run.out);
  const Json& moment = document["envelope"]["moment"]["max"];
  EXPECT_NEAR(moment["value"].get<double>(), rc * rc / 6.6, 1e-9);
  EXPECT_NEAR(moment["x"].get<double>(), 30.0 - rc / 3.3, 1e-9);
  EXPECT_EQ(moment["combination"], "1.2D + 1.6L");
  EXPECT_EQ(moment["loaded"], Json::parse(R"({"L": [2]})"));
  const Json& left = document["envelope"]["reactions"][0]["min"];
  EXPECT_NEAR(left["value"].get<double>(), ra, 1e-12);
  EXPECT_EQ(left["loaded"], Json::parse(R"({"L": [2]})"));
  // Each combination is there with every load in place, as a beam that
  // reads back; the types are in the beam.
  EXPECT_EQ(document["combinations"][1]["name"], "1.2D + 1.6L");
  EXPECT_EQ(document["combinations"][1]["factors"],
            Json::parse(R"({"D": 1.2, "L": 1.6})"));
  EXPECT_NEAR(document["combinations"][1]["beam"]["reactions"][1]["moment"]
                  .get<double>(),
              middle(3.3, 3.3), 1e-12);
  EXPECT_EQ(document["beam"]["loads"][1]["type"], "L");

  const Captured text = beam(words);
  EXPECT_NE(text.out.find("       Envelope of the 5 combinations, L placed "
                          "span by span:\n"
                          "       Spans: 1 from 0 ft to 12 ft, 2 from 12 ft "
                          "to 30 ft\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("smallest -1.8225 kips under 1.2D + 1.6L, L on "
                          "span 2\n"),
            std::string::npos)
      << text.out;
}

// A simple beam of 20 ft under 2 kips/ft of live load and 1 of dead: the
// live load deflects it 5 w L^4 / 384 E I, L/966.7.
TEST(BeamCommand, ChecksADeflectionUnderTheLoadsItNames) {
  const std::vector<std::string> words = {
      "L=20",        "pin@0",  "pin@20", "w=1@0..20:D",
      "w=2@0..20:L", "E=29e6", "I=1000"};
  std::vector<std::string> limits = words;
  limits.insert(limits.end(),
                {"--limit=L:L/360", "--limit=L:L/1000", "--limit=D+L:L/360",
                 "--pattern=L", "--combo=D+L"});
  const Captured run = beam(limits);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Limit L:L/360: pass under L (L/966.6 over the 20 "
                         "ft span)\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Limit L:L/1000: fail under L (L/966.6 over the 20 "
                         "ft span)\n"),
            std::string::npos);
  // Under D + L: 3 kips/ft, L/644.4.
  EXPECT_NE(run.out.find("Limit D+L:L/360: pass under D + L (L/644.4 over "
                         "the 20 ft span)\n"),
            std::string::npos);
}

// A limit without loads named, with live load placed span by span, is
// checked under every load with L where it does the most harm: a span of
// 20 ft and an overhang of 10, D = 0.1 and L = 2 kips/ft, E I = 60416.7
// kip ft^2. L on the overhang alone lifts the span and drops the tip by
// (2.1 x 10^4 / 8 + 2.1 x 10^2 / 2 x 20 x 10 / 3 - 0.1 x 20^3 x 10 / 24) /
// E I = 0.1538 ft = 1.8455 in, twice the overhang over that L/130; with
// L everywhere it is 0.5214 in. A limit under L alone leaves out a
// settlement: two spans of 20 ft under 1 kip/ft of L deflect 0.00541 w l^4
// / E I = 0.1033 in, with the middle support settling 0.5 in far more.
TEST(BeamCommand, ChecksALimitUnderTheLoadsPlacedToDoTheMostHarm) {
  const Captured overhang =
      beam({"L=30", "pin@0", "pin@20", "w=0.1@0..30:D", "w=2@0..30:L", "E=29e6",
            "I=300", "--combos=lrfd", "--pattern=L", "--limit=1in",
            "--limit=L/120"});
  EXPECT_EQ(overhang.status, 1);
  EXPECT_NE(overhang.out.find("Limit 1in: fail under every load (largest "
                              "deflection 1.845517"),
            std::string::npos)
      << overhang.out;
  EXPECT_NE(overhang.out.find("Limit L/120: pass under every load (L/130 "
                              "over twice the 10 ft overhang)"),
            std::string::npos)
      << overhang.out;
  const Captured settled =
      beam({"L=40", "pin@0", "pin@20:settle=0.5in", "pin@40", "w=1@0..40:L",
            "E=29e6", "I=500", "--combo=L", "--limit=L:0.2in"});
  EXPECT_EQ(settled.status, 0) << settled.out;
  EXPECT_NE(settled.out.find("Limit L:0.2in: pass under L (largest "
                             "deflection 0.1032"),
            std::string::npos)
      << settled.out;
}

// A beam held by one fixed support in its middle, 1 kip at its left end
// and 2 at its right: by statics the moment is -1 x 10 just left of the
// support and -2 x 10 just right, the support's couple the difference.
TEST(BeamCommand, GivesBothMomentsAtASupportWhoseCoupleMakesThemJump) {
  const std::vector<std::string> words = {"L=20", "fixed@10", "P=1@0",
                                          "P=2@20"};
  EXPECT_NE(beam(words).out.find("         at 10 ft: 3 kips, -10 ft-kips just "
                                 "left and -20 ft-kips just right\n"),
            std::string::npos);
  const Json reaction = solved(words)["reactions"][0];
  EXPECT_EQ(reaction["moment_left"], -10.0);
  EXPECT_EQ(reaction["moment"], -20.0);
  std::vector<std::string> csv = words;
  csv.push_back("--format=csv");
  EXPECT_NE(beam(csv).out.find("moment at the support,10,left,-10,ft-kips\n"
                               "moment at the support,10,right,-20,ft-kips\n"),
            std::string::npos);
  // Where nothing jumps there is no left moment.
  EXPECT_TRUE(solved({"L=20", "pin@0", "pin@20",
                      "P=1@10"})["reactions"][0]["moment_left"]
                  .is_null());
}

TEST(BeamCommand, RefusesCombinationsItCannotRead) {
  const std::vector<std::string> beam_words = {
      "L=10", "pin@0", "pin@10", "w=1@0..10:D", "E=29e6", "I=100"};
  const struct {
    std::vector<std::string> more;
    int status;
    std::string message;
  } cases[] = {
      {{"P=5@5", "--combos=lrfd"},
       2,
       "girder: 'P=5@5': with combinations or a limit under some loads, "
       "each load has its type"},
      {{"P=5@5:Q"}, 2, "girder: 'P=5@5:Q': a load's type, after the ':', is"},
      {{"--combos=aisc"}, 2, "girder: --combos takes lrfd or asd, not 'aisc'"},
      {{"--combo=1.2X"}, 2, "girder: --combo: '1.2X' is not a combination"},
      {{"--pattern=L"}, 2, "girder: --pattern places a load type span by span"},
      {{"--pattern=Q", "--combos=asd"},
       2,
       "girder: --pattern takes load types"},
      {{"--limit=S:L/360"},
       1,
       "girder: the limit S:L/360 is under S, and no load of the beam is of "
       "its types"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = beam_words;
    words.insert(words.end(), c.more.begin(), c.more.end());
    const Captured run = beam(words);
    EXPECT_EQ(run.status, c.status) << run.errors;
    EXPECT_TRUE(run.errors.starts_with(c.message)) << run.errors;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
