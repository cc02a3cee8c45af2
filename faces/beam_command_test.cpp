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
