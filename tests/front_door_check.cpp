// Runs the built girder as a user does: `girder 8 ...` must be `girder8 ...`
// byte for byte, in the dialogue and on the command line, with the same
// standard error and exit status; a program that is not beside girder
// cannot be run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/run_program.h"

namespace {

const std::string programs = BEAMCALC_PROGRAM_DIR;
const std::string sessions = BEAMCALC_SOURCE_DIR "/tests/sessions";

std::vector<std::string> words_of(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> words;
  std::string word;
  while (file >> word) words.push_back(word);
  return words;
}

// `girder CASE ARGUMENTS` and `girder8 ARGUMENTS` on the same input.
void expect_same_run(const std::string& name,
                     const std::vector<std::string>& arguments,
                     const std::string& input = "") {
  std::vector<std::string> direct = {programs + "/girder8"};
  std::vector<std::string> through = {programs + "/girder", name};
  direct.insert(direct.end(), arguments.begin(), arguments.end());
  through.insert(through.end(), arguments.begin(), arguments.end());
  const ProgramRun expected = run_program(direct, input, true);
  const ProgramRun actual = run_program(through, input, true);
  const std::string what = testing::PrintToString(through);
  EXPECT_NE(expected.output + expected.errors, "") << what;
  EXPECT_EQ(actual.output, expected.output) << what;
  EXPECT_EQ(actual.errors, expected.errors) << what;
  EXPECT_EQ(actual.status, expected.status) << what;
}

TEST(FrontDoorRun, RunsTheDialogueOfTheCaseAsItsProgramDoes) {
  // The number of the case, or its program's name, read alike.
  for (const std::string name : {"8", "girder8", "08", "girder08"}) {
    expect_same_run(name, {}, sessions + "/girder8/example.in");
  }
  // No input: the dialogue ends at once, with its message and status 1.
  expect_same_run("8", {});
}

TEST(FrontDoorRun, RunsTheCommandLineOfTheCaseAsItsProgramDoes) {
  const std::vector<std::string> inputs =
      words_of(sessions + "/girder8/example.args");
  ASSERT_FALSE(inputs.empty());
  expect_same_run("8", inputs);
  std::vector<std::string> json = inputs;
  json.push_back("--format=json");
  expect_same_run("girder8", json);
  expect_same_run("8", {"--help"});
  expect_same_run("8", {"L=10", "Q=1"});  // a usage error of girder8: 2
}

TEST(FrontDoorRun, SaysWhyAProgramThatIsNotBesideItCannotRun) {
  std::string directory = testing::TempDir() + "front_door_XXXXXX";
  ASSERT_NE(mkdtemp(directory.data()), nullptr);
  const std::string girder = directory + "/girder";
  std::filesystem::copy_file(programs + "/girder", girder);
  const ProgramRun run = run_program({girder, "8", "--help"}, "", true);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "girder: cannot run " + directory +
                            "/girder8: No such file or directory\n");
  std::filesystem::remove(girder);
  std::filesystem::remove(directory);
}

}  // namespace

// girder --page finds the page in share/beamcalc/ beside the bin/ that
// holds girder, as a package installs them, or says it is not there.
TEST(FrontDoorRun, TellsWhereThePageIsInstalled) {
  namespace fs = std::filesystem;
  char pattern[] = "/tmp/girder_page.XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path root = pattern;
  fs::create_directories(root / "bin");
  fs::copy_file(programs + "/girder", root / "bin" / "girder");
  const std::string girder = (root / "bin" / "girder").string();
  const std::string page =
      (root / "share" / "beamcalc" / "beamcalc.html").string();

  const ProgramRun none = run_program({girder, "--page"}, "", true);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.output, "");
  EXPECT_EQ(none.errors, "girder: the page is not installed: no " +
                             (root / "bin").string() +
                             "/../share/beamcalc/beamcalc.html (it is built "
                             "where emscripten's emcc is found)\n");

  fs::create_directories(root / "share" / "beamcalc");
  std::ofstream(page) << "<!doctype html>\n";
  const ProgramRun found = run_program({girder, "--pa"}, "", true);
  EXPECT_EQ(found.status, 0);
  EXPECT_EQ(found.output, page + "\n");
  EXPECT_EQ(found.errors, "");
  const ProgramRun extra = run_program({girder, "--page", "x"}, "", true);
  EXPECT_EQ(extra.status, 2);
  EXPECT_EQ(extra.errors, "girder: --page takes no other argument\n");
  fs::remove_all(root);
}
