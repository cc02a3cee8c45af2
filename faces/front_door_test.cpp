#include "faces/front_door.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cases/cases.h"
#include "faces/command_line.h"
#include "tests/captured.h"

namespace {

using beamcalc::CaseDefinition;
using beamcalc::cases::all;

std::vector<std::string> programs(
    const std::vector<const CaseDefinition*>& found) {
  std::vector<std::string> names;
  for (const CaseDefinition* definition : found) {
    names.push_back(beamcalc::program_name(*definition));
  }
  return names;
}

std::vector<std::string> girders(std::initializer_list<int> numbers) {
  std::vector<std::string> names;
  for (const int n : numbers) names.push_back("girder" + std::to_string(n));
  return names;
}

// The expected cases are read off the titles and the group headings, with
// the other names a search knows: "propped cantilever", "simply
// supported", "built in", "fixed free" for a cantilever, "2" spans, a
// concentrated load as a "point" load, "centre" and "midspan" for center
// and "udl" for a distributed load.
TEST(FrontDoor, FindsTheCasesWhoseDescriptionHoldsEveryWord) {
  const struct {
    std::vector<std::string> query;
    std::vector<std::string> expected;
  } rows[] = {
      {{"cantilever", "point"}, girders({13, 14, 21, 22})},
      {{"CANTILEVER"}, girders({12, 13, 14, 18, 19, 21, 22})},
      {{"propped", "cantilever"}, girders({12, 13, 14})},
      {{"simply", "supported", "udl"}, girders({1, 4, 5, 6, 32})},
      // girder23 is fixed, "free to deflect", with a concentrated load.
      {{"fixed", "free", "point"}, girders({21, 22, 23})},
      {{"built", "in", "midspan"}, girders({16})},
      {{"2", "span"}, girders({29, 30, 31})},
      {{"simple", "beam", "concentrated", "center"}, girders({7, 33})},
      // "uniform" begins "Uniformly" too, as in "Increasing Uniformly".
      {{"uniform", "simple"}, girders({1, 2, 3, 4, 5, 6, 32})},
      {{"overhang"}, girders({24, 25, 26, 27, 28})},
      {{"two", "span"}, girders({29, 30, 31})},
      {{"two-span"}, girders({29, 30, 31})},
      {{"moment", "end"}, girders({32, 33})},
      {{"triangular"}, girders({2, 18})},
      // The group heading's words count: the titles say "free to deflect".
      {{"guided"}, girders({20, 23})},
      {{"fixed", "both"}, girders({15, 16, 17})},
      // The words need not stand together: "fixed at one end, free to...".
      {{"free", "end"}, girders({18, 20, 22, 23})},
      {{"deflect"}, girders({20, 23})},
      {{"deflected"}, girders({23})},
      {{"concentrated", "any", "point"}, girders({8, 14, 17, 21, 28, 31})},
      {{"cantilever", "overhang"}, {}},
      {{"beam", "reference"}, {}},  // the reference line is no description
  };
  for (const auto& row : rows) {
    std::vector<std::string> words;
    for (const std::string& argument : row.query) {
      for (const std::string& word : beamcalc::words_of(argument)) {
        words.push_back(word);
      }
    }
    EXPECT_EQ(programs(beamcalc::find_cases(all, words)), row.expected)
        << testing::PrintToString(row.query);
  }
}

TEST(FrontDoor, DescribesACaseByItsGroupAndTitle) {
  const std::vector<std::string> words =
      beamcalc::description_words(beamcalc::cases::girder8);
  // The group's heading and other names, then the title's words, a
  // concentrated load also a point load.
  const std::vector<std::string> expected = {
      "simple", "beams",        "simply", "supported", "simple", "beam",
      "point",  "concentrated", "load",   "at",        "any",    "point"};
  EXPECT_EQ(words, expected);
}

TEST(FrontDoor, TellsWhatACaseHandlesFromItsTitle) {
  const struct {
    const CaseDefinition& definition;
    std::string loading;
  } rows[] = {
      {beamcalc::cases::girder1, "Uniformly Distributed Load"},
      {beamcalc::cases::girder2,
       "Load Increasing Uniformly to One End (triangular load w/max 'w' at "
       "right end)"},
      {beamcalc::cases::girder20, "Uniformly Distributed Load"},
      {beamcalc::cases::girder23, "Concentrated Load At Deflected End"},
      {beamcalc::cases::girder33,
       "Concentrated Load At Center of Beam and Variable End Moments ML and "
       "MR"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(beamcalc::case_loading(row.definition), row.loading);
  }
  for (const CaseDefinition* definition : all) {
    EXPECT_NE(beamcalc::case_loading(*definition), "")
        << beamcalc::program_name(*definition);
  }
}

// The sections of the manual's CASES: each heading and the programs under
// it, in order.
std::vector<std::pair<std::string, std::vector<std::string>>> manual_cases() {
  std::ifstream page(BEAMCALC_SOURCE_DIR "/man/girder.1.in");
  std::vector<std::pair<std::string, std::vector<std::string>>> sections;
  bool inside = false;
  std::string line;
  while (std::getline(page, line)) {
    if (line.starts_with(".SH")) inside = line == ".SH CASES";
    if (!inside) continue;
    if (line.starts_with(".SS ")) {
      std::string heading = line.substr(4);
      if (heading.front() == '"')
        heading = heading.substr(1, heading.size() - 2);
      sections.push_back({heading, {}});
    } else if (line.starts_with(".B girder") && !sections.empty()) {
      sections.back().second.push_back(line.substr(3));
    }
  }
  return sections;
}

TEST(FrontDoor, ListsTheCasesInTheManualsGroupsAndColumns) {
  std::vector<std::pair<std::string, std::vector<std::string>>> expected;
  std::istringstream list(beamcalc::case_list(all, all));
  std::string line;
  while (std::getline(list, line)) {
    EXPECT_LE(line.size(), 78u) << line;
    EXPECT_FALSE(line.ends_with(" ")) << line;
    if (line.empty()) continue;
    if (line.front() != ' ') {
      expected.push_back({line, {}});
    } else if (line.starts_with("  girder")) {
      expected.back().second.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
  }
  EXPECT_EQ(expected, manual_cases());
  EXPECT_EQ(expected.size(), 7u);
  // A case's line: its program, what it handles, its inputs' symbols.
  EXPECT_NE(beamcalc::case_list(all, all).find(
                "\n  girder21  Concentrated Load At Any Point   "),
            std::string::npos);
}

using Outcome = Captured;

Outcome run(std::vector<std::string> words) {
  words.insert(words.begin(), "girder");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return capture([&](std::FILE* out, std::FILE* errors) {
    return beamcalc::run_front_door(all, static_cast<int>(words.size()),
                                    argv.data(), stdin, out, errors);
  });
}

TEST(FrontDoor, ListsAloneOrWithListAndFindsWithTheSameLines) {
  const Outcome alone = run({});
  EXPECT_EQ(alone.status, 0);
  EXPECT_TRUE(alone.out.starts_with(beamcalc::case_list(all, all)));
  EXPECT_EQ(run({"--list"}).out, alone.out);
  EXPECT_EQ(run({"--li"}).out, alone.out);
  const Outcome found = run({"find", "Fixed", "FREE", "Any"});
  EXPECT_EQ(found.status, 0);
  EXPECT_EQ(found.errors, "");
  EXPECT_EQ(found.out, "Cantilevers\n" +
                           alone.out.substr(alone.out.find("  girder21 "),
                                            alone.out.find("  girder22 ") -
                                                alone.out.find("  girder21 ")));
}

TEST(FrontDoor, HelpAndVersionAsTheOtherPrograms) {
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: girder [--list]\n"));
  const Outcome version = run({"--vers"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, beamcalc::version_text("girder"));
  EXPECT_TRUE(version.out.starts_with("girder (beamcalc) "));
}

// The one program is a case's program when called by that program's name,
// as its links are, from any directory; by any other name it is girder.
TEST(FrontDoor, IsTheProgramOfTheCaseItIsCalledBy) {
  const struct {
    const char* invoked_as;
    int case_number;  // 0: the front door
  } rows[] = {
      {"girder8", 8},
      {"/usr/bin/girder33", 33},
      {"./build/default/girder1", 1},
      {"girder", 0},
      {"/usr/bin/girder", 0},
      {"girder08", 0},
      {"girder34", 0},
      {"girder8x", 0},
      {"Girder8", 0},
      {"girder8/", 0},
      {"", 0},
      {nullptr, 0},
  };
  for (const auto& row : rows) {
    const CaseDefinition* found = beamcalc::case_called(all, row.invoked_as);
    EXPECT_EQ(found ? found->case_number : 0, row.case_number)
        << (row.invoked_as ? row.invoked_as : "(no name)");
  }
}

TEST(FrontDoor, ReportsWhatIsValidForAnUnknownCaseWordOrOption) {
  const std::string commands =
      "; give a case number 1 to 33 or its program's name, beam WORD..., "
      "find WORD..., --list, --page, --help or --version\n";
  const std::string options =
      "; the options are --list, --page, --help and --version\n";
  const struct {
    std::vector<std::string> words;
    int status;
    std::string message;
  } rows[] = {
      {{"0"}, 2, "no case 0; the cases are 1 to 33\n"},
      {{"34", "L=1"}, 2, "no case 34; the cases are 1 to 33\n"},
      {{"girderx"},
       2,
       "no program girderx; the programs are girder1 to girder33\n"},
      {{"girder34"},
       2,
       "no program girder34; the programs are girder1 to girder33\n"},
      {{"girder034"},
       2,
       "no program girder034; the programs are girder1 to girder33\n"},
      {{"girder"},
       2,
       "no program girder; the programs are girder1 to girder33\n"},
      {{"beam"},
       2,
       "give the beam's words, such as: girder beam L=20 pin@0 pin@20 "
       "w=2@0..20 (girder beam --help tells them)\n"},
      {{"beams"}, 2, "unknown command 'beams'" + commands},
      // Its messages show bytes as every program's do.
      {{"\xe2\x80\xae"
        "maeb\t"},
       2,
       "unknown command '\\xE2\\x80\\xAEmaeb\\t'" + commands},
      {{"-8"}, 2, "unknown option '-8'" + options},
      {{"--"}, 2, "unknown option '--'" + options},
      {{"--lists"}, 2, "unknown option '--lists'" + options},
      {{"--list", "8"}, 2, "--list takes no other argument\n"},
      {{"find"},
       2,
       "find needs words to look for, such as: girder find cantilever "
       "point\n"},
      {{"find", "--"},
       2,
       "find needs words to look for, such as: girder find cantilever "
       "point\n"},
      // A word given that holds no letter or digit is named.
      {{"find", "!!"},
       2,
       "find needs words of letters and digits to look for, not '!!'; such "
       "as: girder find cantilever point\n"},
      {{"find", "cantilever", "-"},
       2,
       "find needs words of letters and digits to look for, not '-'; such "
       "as: girder find cantilever point\n"},
      {{"find", "cantilever", "overhang"},
       1,
       "no case is described by all of cantilever overhang (girder --list "
       "lists every case)\n"},
  };
  for (const auto& row : rows) {
    const Outcome result = run(row.words);
    EXPECT_EQ(result.status, row.status) << row.message;
    EXPECT_EQ(result.out, "") << row.message;
    EXPECT_EQ(result.errors, "girder: " + row.message);
  }
  // A word that begins no word of a description lists those there are.
  const Outcome unknown = run({"find", "cantilevr", "point", "xyz"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_TRUE(unknown.errors.starts_with(
      "girder: no case is described by a word that begins 'cantilevr' or "
      "'xyz'; the words are: 2 and any at beam beams "))
      << unknown.errors;
  EXPECT_NE(unknown.errors.find(" cantilever cantilevers "), std::string::npos);
  EXPECT_EQ(std::count(unknown.errors.begin(), unknown.errors.end(), '\n'), 1);
  // A letter beyond ASCII is part of its word, which no description holds
  // (not a gap that leaves "nd" of "ÉND" to look for).
  for (const auto& [word, shown] : {std::pair{"\xc2\xa3", "\\xC2\\xA3"},
                                    std::pair{"\xc3\x89ND", "\\xC3\\x89nd"},
                                    std::pair{"two-\xc3\xa9", "\\xC3\\xA9"}}) {
    const Outcome beyond = run({"find", word});
    EXPECT_EQ(beyond.status, 2) << shown;
    EXPECT_TRUE(beyond.errors.starts_with(
        "girder: no case is described by a word that begins '" +
        std::string(shown) + "'; the words are: "))
        << beyond.errors;
  }
  // "--" ends the options: the words after it are looked for.
  const Outcome after = run({"find", "--", "overhang"});
  EXPECT_EQ(after.status, 0) << after.errors;
  EXPECT_EQ(after.out, run({"find", "overhang"}).out);
}

TEST(FrontDoor, OutputThatCannotBeWrittenFailsWithTheReason) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  char* errors_buffer = nullptr;
  std::size_t errors_size = 0;
  std::FILE* errors = open_memstream(&errors_buffer, &errors_size);
  char arg0[] = "girder";
  char* argv[] = {arg0, nullptr};
  EXPECT_EQ(beamcalc::run_front_door(all, 1, argv, stdin, full, errors), 1);
  std::fclose(errors);
  std::fclose(full);
  EXPECT_EQ(std::string(errors_buffer, errors_size),
            std::string("girder: cannot write the output: ") +
                std::strerror(ENOSPC) + "\n");
  std::free(errors_buffer);
}

}  // namespace
