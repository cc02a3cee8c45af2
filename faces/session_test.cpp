/*
 * Drives run_session and print_results with a made-up case of one input, n, and one result, r =
 * 1/n, whose output can be foretold to the letter: 4 gives 0.25 and 0 gives an undefined value.
 * Most tests type their lines through a MemorySession and compare the captured text with the
 * screens spelled out below. Those on failing input or output go through run_on, which passes real
 * streams to the console and collects the error text.
 */
#include "faces/session.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/memory_session.h"

namespace {

using beamcalc::CaseDefinition;
using beamcalc::Console;
using namespace beamcalc::screen;

constexpr std::string_view title_block[] = {"T"};
// The empty second line has to come out as a blank line, which the expected title_screen ends
// with.
constexpr std::string_view diagram[] = {"D", ""};
constexpr std::string_view scope_lines[] = {"S"};

// A template because solver takes Inputs itself as its argument, not Inputs<float>.
template <typename T>
struct Inputs {
  T n;
};
constexpr beamcalc::Input inputs[] = {{"n", beamcalc::Quantity::length}};

struct Results {
  float r;
};
constexpr auto results =
    beamcalc::results_of(inputs, {{"r", beamcalc::Quantity::length, "r"}});

// For n = 0 the float division gives infinity rather than a trap, which is how the tests get a
// value that prints as "undefined".
Results solve(const Inputs<float>& in) { return {1.0f / in.n}; }

constexpr beamcalc::Step dialogue[] = {attention_signal, ask("n", "n ")};
constexpr beamcalc::Step report[] = {show("r = ", "r", "u")};

// The number 7 shows up in the title as "B E A M   7" and in error messages as "girder7". The
// false among the screens is signal_before_title_pause, which with_title_signal turns on in a
// copy.
constexpr CaseDefinition fake = {
    .case_number = 7,
    .group = beamcalc::CaseGroup::simple,
    .inputs = inputs,
    .results = results,
    .solve = beamcalc::solver<Inputs, solve>(inputs, results),
    .screens = {title_block, diagram, false, scope_lines, dialogue, report},
    .example = "n=4",
};

CaseDefinition with_title_signal() {
  CaseDefinition definition = fake;
  definition.screens.signal_before_title_pause = true;
  return definition;
}

// Written out in full instead of being built from the program's own arrays, so a changed word on a
// screen fails the tests until it is changed here too.
const std::string title_screen =
    "               --------------------------------\n"
    "                  B E A M   F O R M U L A S \n"
    "               --------------------------------\n"
    "              for various static load conditions\n"
    "           ----------------------------------------\n"
    "             from the Manual of Steel Construction\n"
    "               AISC Publication, Eighth Edition\n"
    "           ----------------------------------------\n"
    "                        B E A M   7 \n"
    "T\n"
    "D\n"
    "\n";

const std::string title_pause = "              press <RETURN> key to continue";

const std::string scope_screen =
    " \n"
    "               The Program calculates: \n"
    "S\n";

const std::string closing_screen =
    "      ---------------------------------------------\n"
    "       beamcalc: beam diagrams and formulas on the console\n"
    "       Published by the beamcalc project\n"
    "       Closed-form formulas of each case, in single precision\n"
    "       Units: ft, kips, kips/ft, ft-kips, psi, in^4 and inches\n"
    "       WARNING: every result must be checked by a qualified\n"
    "       engineer before it is used.\n"
    "      ---------------------------------------------\n"
    "          To Start over again press S key and <CR>\n"
    "          To Quit the program press Q key and <CR>\n"
    " \n"
    "                   Press S or Q ";

const std::string note =
    " Note: a value shown as undefined cannot be computed for these inputs\n"
    " (its formula divides by zero or takes the root of a negative number).\n";

// Moves on by one character after each match, so overlapping matches count: "aa" is found twice in
// "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

TEST(Session, ShowsTheScreensInOrder) {
  // One typed line for each question: the title pause, n and the restart question. Typed text is
  // not part of the output, so "r = " follows the prompt "n " directly.
  MemorySession session("anything\n4\nq\n");
  EXPECT_EQ(beamcalc::run_session(fake, session.console(), session.errors()),
            0);
  EXPECT_EQ(session.output(), title_screen + title_pause + scope_screen +
                                  "\an r =  0.25 u\n" + closing_screen);
  EXPECT_EQ(session.error_output(), "");
}

TEST(Session, SignalsBeforeTheTitlePauseWhenTheCaseAsks) {
  MemorySession session("\n4\nq\n");
  EXPECT_EQ(beamcalc::run_session(with_title_signal(), session.console(),
                                  session.errors()),
            0);
  // The 1 in the length makes room for the "\a" between the title screen and its prompt.
  EXPECT_EQ(
      session.output().substr(0, title_screen.size() + 1 + title_pause.size()),
      title_screen + "\a" + title_pause);
}

TEST(Session, StartsOverOnlyOnLowerCaseS) {
  // Three runs of three lines each: n is 1, 2 and 4, and the restart answers are "s", " s " and
  // "S". Blanks around the s do no harm, so the second run leads to a third, which the capital
  // ends.
  MemorySession session("\n1\ns\n\n2\n s \n\n4\nS\n");
  EXPECT_EQ(beamcalc::run_session(with_title_signal(), session.console(),
                                  session.errors()),
            0);
  std::string output = session.output();
  EXPECT_EQ(count(output, "B E A M   7 "), 3u);
  // The flag is set at every run.
  EXPECT_EQ(count(output, "\a" + title_pause), 3u);
  EXPECT_EQ(count(output, "\an "), 3u);
}

TEST(Session, QuitsOnAnyOtherAnswer) {
  for (const char* answer : {"S\n", "q\n", "Q\n", "\n", "yes\n", "ss\n"}) {
    MemorySession session(std::string("\n4\n") + answer);
    EXPECT_EQ(beamcalc::run_session(fake, session.console(), session.errors()),
              0);
    EXPECT_EQ(count(session.output(), "B E A M   7 "), 1u) << answer;
  }
}

TEST(Session, InputEndingAtTheRestartQuestionEndsNormally) {
  MemorySession session("\n4\n");
  EXPECT_EQ(beamcalc::run_session(fake, session.console(), session.errors()),
            0);
  // The prompt got no answer, so a newline is expected after it to end the line.
  EXPECT_TRUE(session.output().ends_with(closing_screen + "\n"));
  EXPECT_EQ(session.error_output(), "");
}

TEST(Session, InputEndingBeforeTheRunIsCompleteFails) {
  // The input ends at the title pause, at the question for n, after an "x" that does not count as
  // a number, and at the title pause of a second run. The last fails although its first run was
  // complete.
  for (const char* input : {"", "\n", "\nx\n", "\n4\ns\n"}) {
    MemorySession session(input);
    EXPECT_EQ(beamcalc::run_session(fake, session.console(), session.errors()),
              1)
        << input;
    EXPECT_TRUE(session.output().ends_with("\n")) << input;
    EXPECT_EQ(session.error_output(),
              "girder7: input ended before the run was complete\n");
  }
}

TEST(Session, NotesAnUndefinedValueOnlyInTheRunThatPrintedIt) {
  // The first run has n = 0 and the second n = 4. The note must stand between the results and the
  // closing screen of the first, and must not come back in the second.
  MemorySession session("\n0\ns\n\n4\nq\n");
  EXPECT_EQ(beamcalc::run_session(fake, session.console(), session.errors()),
            0);
  std::string output = session.output();
  EXPECT_EQ(count(output, "r =  undefined u\n" + note + closing_screen), 1u);
  EXPECT_EQ(count(output, note), 1u);
}

// Runs the fake case on streams that fail, and gives what reached
// standard error.
struct FailedRun {
  int status;
  std::string output;
  std::string errors;
};

FailedRun run_on(std::FILE* in, std::FILE* out) {
  char* errors = nullptr;
  std::size_t errors_size = 0;
  std::FILE* error_stream = open_memstream(&errors, &errors_size);
  FailedRun run{};
  {
    Console console(in, out);
    run.status = beamcalc::run_session(fake, console, error_stream);
  }
  // The buffer and size of open_memstream are valid only after a flush or close, so the stream is
  // closed before they are read. The buffer is then the caller's to free.
  std::fclose(error_stream);
  run.errors.assign(errors, errors_size);
  std::free(errors);
  return run;
}

TEST(Session, InputThatCannotBeReadFailsWithTheReason) {
  // Reading a directory fails (EISDIR) rather than ending.
  std::FILE* directory = std::fopen("/", "r");
  ASSERT_NE(directory, nullptr);
  char* output = nullptr;
  std::size_t output_size = 0;
  std::FILE* out = open_memstream(&output, &output_size);
  FailedRun run = run_on(directory, out);
  std::fclose(directory);
  std::fclose(out);
  std::string shown(output, output_size);
  std::free(output);
  EXPECT_EQ(run.status, 1);
  // The title pause is the first read, so nothing beyond its prompt is shown, apart from the
  // newline that ends the line.
  EXPECT_TRUE(shown.ends_with(title_pause + "\n"));
  EXPECT_EQ(run.errors, std::string("girder7: cannot read the input: ") +
                            std::strerror(EISDIR) + "\n");
}

TEST(Session, OutputThatCannotBeWrittenFailsWithTheReason) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  char typed[] = "\n4\nq\n";
  // The size leaves out the string's closing zero. The five characters are enough for a whole run,
  // so the failure can come only from the output.
  std::FILE* in = fmemopen(typed, sizeof typed - 1, "r");
  FailedRun run = run_on(in, full);
  std::fclose(in);
  std::fclose(full);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, std::string("girder7: cannot write the output: ") +
                            std::strerror(ENOSPC) + "\n");
}

TEST(Session, APauseInTheResultsIgnoresWhatWasTyped) {
  static constexpr beamcalc::Step paused[] = {
      show("r = ", "r", "u"), pause(default_pause_prompt), line("after")};
  CaseDefinition definition = fake;
  definition.screens.report = paused;
  const float n = 4.0f;
  for (const bool pauses : {true, false}) {
    MemorySession session("whatever\n");
    beamcalc::print_results(definition,
                            beamcalc::solve_case(definition, std::span(&n, 1)),
                            session.console(), pauses);
    // Without pauses neither the prompt is printed nor a line read. With them, "after" follows the
    // prompt on the same line, since the typed newline is not output.
    EXPECT_EQ(session.output(),
              pauses ? "r =  0.25 u\n          Press <RETURN> key to "
                       "continueafter\n"
                     : "r =  0.25 u\nafter\n");
  }
}

}  // namespace
