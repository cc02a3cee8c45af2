/*
 * Drives run_command_line as a caller would, in the same process, and checks its exit status, its
 * output and its error line. Most tests run a made-up case, `fake`, whose sums can be done by
 * hand; one runs girder1 to check SI units against textbook values. run passes a list of words to
 * run_case, which builds argv, captures both streams in memory and returns them with the status as
 * an Outcome. A test that needs a particular file, pipe or device behind the output passes its own
 * stream instead, and closes it itself. Scratch gives the file tests a directory that goes away
 * with them.
 */
#include "faces/command_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "cases/cases.h"
#include "faces/messages.h"
#include "tests/captured.h"

namespace {

using beamcalc::CaseDefinition;
using namespace beamcalc::screen;
using enum beamcalc::Quantity;

// The case's inputs by name. refuse and solve take them as float, the precision the case's
// formulas compute in, and beam takes them as double, for the general solution; hence the
// template. The fields stand in the same order as the rows of `inputs`.
template <typename T>
struct Inputs {
  T n, m;
};
// The names are what NAME=VALUE must match, case included: N=1 is refused as unknown. The quantity
// sets the units accepted, and a bare number is in ft for n and in kips for m. The descriptions
// come back word for word in --help.
constexpr beamcalc::Input inputs[] = {
    {"n", position, "where the load stands"},
    {"m", force, "the load"},
};

// What solve returns, in the order of the rows of `results`. solve fills it by position, so a
// field moved here changes which formula it gets.
struct Results {
  float s, q, h;
};
// Each row is there for an output rule: s has no condition, q has one that the JSON and CSV output
// must report with its verdict, and the label of h holds a comma and quotes, so that CSV has to
// quote the field and double the quotes inside it.
constexpr auto results = beamcalc::results_of(
    inputs, {
                {"s", force, "Sum", beamcalc::always, beamcalc::general::none},
                {"q", force, "Ratio", "n > 0", beamcalc::general::none},
                {"h", length, "Half, \"quoted\"", beamcalc::always,
                 beamcalc::general::none},
            });

// Like the cases that place two loads on a span, it turns down n + m > 10.
std::string refuse(const Inputs<float>& in) {
  // 6 + 5 = 11 is turned down and 4 + 2 = 6 is not. n=12 with m=-3 sums to 9 and gets through as
  // well, which is how the tests below reach a load beyond the 10 ft beam.
  return beamcalc::sum_exceeds(in.n, in.m, 10.0f) ? "the sum is greater than 10"
                                                  : "";
}

// n=4 and m=2 give 6, 2 and 2. With m=0 the quotient is not finite, and nothing here stops it: the
// tests rely on that to see how each format writes a value it has no number for.
Results solve(const Inputs<float>& in) {
  return {in.n + in.m, in.n / in.m, in.n * 0.5f};
}

// A simple beam of 10 ft with the load m at n, and no E and I.
beamcalc::Beam beam(const Inputs<double>& in) {
  return beamcalc::BeamBuilder("10 ft", 10.0)
      .pin(0.0)
      .pin(10.0)
      .load(in.n, in.m, "m at n");
}

// The words for the case's screens. The tests expect neither this block nor the diagram in the
// command line's output, which begins with the report.
constexpr std::string_view title_block[] = {
    "   ------------",      "     T E S T   B E A M ", "   Two Loads",
    "   reference: page 1", "   ------------",         " "};
constexpr std::string_view diagram[] = {"D", ""};
// --help shows the first of these lines under the title, with its indent cut to two blanks.
constexpr std::string_view scope_lines[] = {"   1. Sum and ratio", " ",
                                            "   ----"};

// The questions and the check belong to the dialogue, and the command line prints none of them.
// Its refusal uses the words of refuse, not those of the check here.
constexpr beamcalc::Step dialogue[] = {
    attention_signal,
    ask("n", "    ENTER Load 'n', kips "),
    ask("m", "    Distance 'm' ="),
    check(" The sum is greater than 10. Please start over again !!!", "n"),
    line("----"),
};

// The report as the text format prints it: the blank line first, then the two lines with values.
// The pause between them must leave no trace in the output. The second line carries two results, q
// and h, so the text between and after them is tested too.
constexpr beamcalc::Step report[] = {
    line(" "),
    show("    Sum = ", "s", "kips"),
    pause("    press <RETURN> key to continue"),
    show("    Ratio = ", "q", "when n > 0, half =", "h", "ft, \"quoted\""),
};

// The number 40 makes the program's name girder40, which begins the error lines expected below.
// The example is what --help ends with, so it has to satisfy refuse: 4 + 2 = 6.
constexpr CaseDefinition fake = {
    .case_number = 40,
    .group = beamcalc::CaseGroup::simple,
    .title = "Test beam, two loads",
    .loading = "Two Loads",
    .inputs = inputs,
    .results = results,
    .solve = beamcalc::solver<Inputs, solve>(inputs, results),
    .refusal = beamcalc::refuser<Inputs, refuse>(),
    .beam = beamcalc::describer<Inputs, beam>(inputs),
    .screens = {title_block, diagram, false, scope_lines, dialogue, report},
    .example = "n=4 m=2",
};

using Outcome = Captured;

// A run of the case's command line, with standard input `in`.
Outcome run_case(const CaseDefinition& definition,
                 std::vector<std::string> words, std::FILE* out = nullptr,
                 std::FILE* in = stdin) {
  // The program's name goes in as argv[0] before any pointer is taken, because the insertion moves
  // the strings and may reallocate the vector.
  words.insert(words.begin(), beamcalc::program_name(definition));
  std::vector<char*> argv;
  // argv points into the strings of `words`, which therefore must stay unchanged until the run is
  // over.
  for (std::string& word : words) argv.push_back(word.data());
  // The closing null is what C promises for argv[argc]; argc comes from `words`, so it does not
  // count it.
  argv.push_back(nullptr);
  // With a stream of the caller's own, the results go there and the Outcome's `out` stays empty;
  // the errors are captured either way.
  return capture([&](std::FILE* memory_out, std::FILE* errors) {
    return beamcalc::run_command_line(
        definition, static_cast<int>(words.size()), argv.data(), in,
        out ? out : memory_out, errors);
  });
}

Outcome run(std::vector<std::string> words, std::FILE* out = nullptr,
            std::FILE* in = stdin) {
  return run_case(fake, std::move(words), out, in);
}

// A directory of the test's own, with files written and read whole; it
// is removed with what it holds.
class Scratch {
 public:
  // mkdtemp replaces the six X's in place, so path_ holds the real name from then on. A failure
  // aborts, since a constructor cannot use gtest's ASSERT macros, and going on would put the
  // test's files in a directory that does not exist.
  Scratch() : path_(testing::TempDir() + "command_line_XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) std::abort();
  }
  // Runs on an early return from a failed ASSERT too, so such a test leaves no directory behind.
  ~Scratch() { std::filesystem::remove_all(path_); }

  std::string file(const std::string& name, const std::string& text = "") {
    // The stream is a temporary that closes at the end of its statement, so the text is in the
    // file by the time the caller gets the path.
    const std::string path = path_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string read(const std::string& path) {
    // Binary, so that the bytes compare as they were written. A file that cannot be opened reads
    // as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in),
            std::istreambuf_iterator<char>()};
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The same two inputs in five spellings: either order, an option before or between them, its value
// joined or apart, blanks around a number, a sign and an exponent. Each has to give 4 + 2 = 6, 4 /
// 2 = 2 and 4 * 0.5 = 2. Only the start is compared, as the general solution follows.
TEST(CommandLine, PrintsTheResultLinesWithoutPausesOrDialogue) {
  for (std::vector<std::string> words : {std::vector<std::string>{"n=4", "m=2"},
                                         {"m=2", "n=4"},
                                         {"--format=text", "n=4", "m=2"},
                                         {"n=4", "--format", "text", "m=2"},
                                         {"n= 4 ", "m=+2.0e0"}}) {
    Outcome result = run(words);
    EXPECT_EQ(result.status, 0) << words[0];
    EXPECT_TRUE(result.out.starts_with(
        " \n"
        "    Sum =  6 kips\n"
        "    Ratio =  2 when n > 0, half = 2 ft, \"quoted\"\n"
        "\n"
        "       General solution of the beam (double precision)\n"))
        << words[0] << result.out;
    EXPECT_EQ(result.errors, "");
  }
}

// 4 / 0 has no finite value, but the run still succeeds: the word "undefined" takes the number's
// place, and the note that explains it comes after the results and before the general solution.
TEST(CommandLine, NotesUndefinedValuesAsTheSessionDoes) {
  Outcome result = run({"n=4", "m=0"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Ratio =  undefined when"), std::string::npos);
  EXPECT_NE(result.out.find(" (its formula divides by zero or takes the root "
                            "of a negative number).\n\n       General"),
            std::string::npos);
}

TEST(CommandLine, WritesJsonWithTheScreensNamesAndExactValues) {
  Outcome result = run({"--format=json", "n=0.1", "m=3"});
  ASSERT_EQ(result.status, 0) << result.errors;
  // ordered_json keeps the keys as they were written, so comparing a dump checks their order as
  // well as their values.
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(result.out);
  EXPECT_EQ(document["program"], "girder40");
  EXPECT_EQ(document["case"], "Test beam, two loads");
  EXPECT_EQ(document["inputs"].dump(), R"({"n":0.1,"m":3})");
  EXPECT_EQ(document["input_units"].dump(), R"({"n":"ft","m":"kips"})");
  const nlohmann::ordered_json& results = document["results"];
  // An ASSERT, because the lines below index the array and must not run on a shorter one.
  ASSERT_EQ(results.size(), 3u);
  // n + m = 3.1 in single precision is 3.0999999, 3.1 as a float.
  EXPECT_EQ(results[0].dump(),
            R"({"name":"s","label":"Sum","value":3.1,"unit":"kips",)"
            R"("quantity":"force","condition":null,"holds":null,)"
            R"("general":null})");
  EXPECT_EQ(results[1]["name"], "q");
  EXPECT_EQ(results[1]["label"], "Ratio");
  EXPECT_EQ(results[1]["unit"], "kips");
  EXPECT_EQ(results[1]["condition"], "n > 0");
  // The condition is reported both as its text and as its verdict for these inputs: 0.1 > 0 holds.
  EXPECT_EQ(results[1]["holds"], true);
  // 0.1f / 3 in single precision, read back exactly.
  EXPECT_EQ(results[1]["value"].get<double>(), 0.033333335);
  // Narrowing the parsed double must give back the very float that solve computed, so the digits
  // printed have to be enough to identify it.
  EXPECT_EQ(static_cast<float>(results[1]["value"].get<double>()), 0.1f / 3.0f);
  EXPECT_EQ(results[2]["label"], "Half, \"quoted\"");
  EXPECT_EQ(results[2]["unit"], "ft");
}

// JSON has no way to write infinity, which 1 / 0 gives in solve, so the value is null and the
// document still parses.
TEST(CommandLine, WritesJsonNullForAValueThatIsNotFinite) {
  Outcome result = run({"--format=json", "n=1", "m=0"});
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(result.out);
  EXPECT_TRUE(document["results"][1]["value"].is_null());
}

// The row of q has an empty value for 4 / 0, yet its condition holds, 4 > 0, and is written as 1:
// the verdict is about the input and not the value. Rows without a condition leave both of the
// last fields empty.
TEST(CommandLine, WritesCsvWithQuotedFields) {
  Outcome result = run({"--format=csv", "n=4", "m=0"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out,
            "name,label,value,unit,condition,holds\n"
            "s,Sum,4,kips,,\n"
            "q,Ratio,,kips,n > 0,1\n"
            "h,\"Half, \"\"quoted\"\"\",2,ft,,\n");
}

TEST(CommandLine, TabulatesTheBeamInsteadOfTheResults) {
  // 3 kips at 3.5 ft on 10 ft: reactions 3 * 6.5 / 10 = 1.95 and 1.05 kips;
  // the moment peaks under the load at 1.95 * 3.5 = 6.825 ft-kips, where
  // the shear jumps from 1.95 to -1.05: both sides have a row, left first.
  Outcome text = run({"--along=2", "n=3.5", "m=3"});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out,
            "           x ft     shear kips moment ft-kips      slope rad  "
            "deflection in\n"
            "              0           1.95              0              -   "
            "           -\n"
            "       3.5 left           1.95          6.825              -   "
            "           -\n"
            "      3.5 right          -1.05          6.825              -   "
            "           -\n"
            "              5          -1.05           5.25              -   "
            "           -\n"
            "             10          -1.05              0              -   "
            "           -\n");
  // One step leaves the two ends and the load's two rows: with the header, five lines. The values
  // are matched only by their first digits, because the CSV output prints doubles in full and the
  // last digits of 1.95 or -1.05 may differ by rounding.
  Outcome csv = run({"--along=1", "--format=csv", "n=3.5", "m=3"});
  EXPECT_TRUE(csv.out.starts_with(
      "x[ft],shear[kips],moment[ft-kips],slope[rad],deflection[in],side\n"
      "0,1.9"));
  EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 5);
  EXPECT_NE(csv.out.find("\n3.5,1.9"), std::string::npos);
  EXPECT_NE(csv.out.find(",left\n3.5,-1.0"), std::string::npos);
  EXPECT_NE(csv.out.find(",right\n10,"), std::string::npos);
  Outcome json = run({"--along=1", "--format=json", "n=3.5", "m=3"});
  const nlohmann::ordered_json along =
      nlohmann::ordered_json::parse(json.out)["along"];
  ASSERT_EQ(along.size(), 4u);
  // Only a station with a jump has a side; the end of the beam has one row and a null.
  EXPECT_TRUE(along[0]["side"].is_null());
  // Rows 1 and 2 are the two sides of the load: same x and same moment, with the shear 3 kips
  // apart.
  for (std::size_t i : {1u, 2u}) {
    const nlohmann::ordered_json& row = along[i];
    EXPECT_EQ(row["x"], 3.5);
    EXPECT_EQ(row["side"], i == 1 ? "left" : "right");
    EXPECT_NEAR(row["shear"].get<double>(), i == 1 ? 1.95 : -1.05, 1e-12);
    EXPECT_NEAR(row["moment"].get<double>(), 6.825, 1e-12);
    EXPECT_TRUE(row["slope"].is_null());
    EXPECT_TRUE(row["deflection"].is_null());
  }
}

TEST(CommandLine, ABeamWithNoSolutionKeepsTheResultsAndSaysWhy) {
  // The sum, 9, satisfies refuse, so the case's own formulas have results, while a load at 12 ft
  // is off a beam of 10. Without an option that needs the general solution, this is reported in
  // the output and the status stays 0.
  Outcome text = run({"n=12", "m=-3"});
  EXPECT_EQ(text.status, 0);
  EXPECT_TRUE(text.out.ends_with(
      "       General solution of the beam (double precision)\n"
      "       none: the load m at n lies off the beam (0 to 10 ft)\n"));
  Outcome json = run({"--format=json", "n=12", "m=-3"});
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(json.out);
  EXPECT_TRUE(document["beam"].is_null());
  EXPECT_EQ(document["beam_error"],
            "the load m at n lies off the beam (0 to 10 ft)");
  // With a drawing to make, the results print and the run fails.
  for (std::vector<std::string> words :
       {std::vector<std::string>{"--diagram"},
        {"--svg=/dev/null"},
        {"--svg=/dev/null", "--format=json"}}) {
    words.insert(words.end(), {"n=12", "m=-3"});
    Outcome checked = run(words);
    EXPECT_EQ(checked.status, 1) << words[0];
    EXPECT_NE(checked.out.find("Sum"), std::string::npos) << words[0];
    EXPECT_EQ(checked.errors,
              "girder40: no general solution of the beam: the load m at n "
              "lies off the beam (0 to 10 ft)\n");
  }
  // The table replaces the results, so here nothing is left to print and the output is empty,
  // unlike in the runs above.
  Outcome along = run({"--along=4", "n=12", "m=-3"});
  EXPECT_EQ(along.status, 1);
  EXPECT_EQ(along.out, "");
  EXPECT_EQ(along.errors,
            "girder40: no general solution of the beam: the load m at n lies "
            "off the beam (0 to 10 ft)\n");
}

TEST(CommandLine, DrawsTheDiagramsAfterTheResultsOrThePictureAlone) {
  // --diagram adds to the results, so both the sum and the drawing's peak, 1.95 * 3.5 = 6.825,
  // have to be there; --svg=- gives the picture alone, and the sum must not appear.
  Outcome text = run({"--diagram", "--ascii", "n=3.5", "m=3"});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("Sum =  6.5 kips"), std::string::npos);
  EXPECT_NE(text.out.find("max 6.825 ft-kips at 3.5 ft"), std::string::npos);
  Outcome svg = run({"--svg=-", "n=3.5", "m=3"});
  EXPECT_EQ(svg.status, 0);
  EXPECT_TRUE(svg.out.starts_with("<?xml"));
  EXPECT_EQ(svg.out.find("Sum ="), std::string::npos);
  for (const char* option : {"--diagram", "--svg=-"}) {
    Outcome none = run({option, "n=12", "m=-3"});
    EXPECT_EQ(none.status, 1) << option;
    EXPECT_EQ(none.errors,
              "girder40: no general solution of the beam: the load m at n "
              "lies off the beam (0 to 10 ft)\n");
  }
}

TEST(CommandLine, RefusesAPictureInTheFileOfTheResults) {
  Scratch scratch;
  const std::string results = scratch.file("results.txt");
  // The message repeats the path as it was given, not the file it leads to, so one pattern serves
  // for the plain name and for the descriptor.
  const auto refusal = [](const std::string& path) {
    return "girder40: --svg=" + path +
           " is the standard output, where the results go; --svg=- writes "
           "the picture there alone\n";
  };
  // girder40 ... --svg=results.txt > results.txt: the picture's rename
  // would take the place of the file the results go to.
  std::FILE* out = std::fopen(results.c_str(), "w");
  Outcome same = run({"--svg=" + results, "n=3.5", "m=3"}, out);
  // --svg=/dev/stdout with the output appended to a file: the picture
  // would be written from the start of it, under the results.
  std::FILE* appended = std::fopen(results.c_str(), "a");
  // On Linux this path leads to the file that the descriptor has open, as /dev/stdout does for
  // descriptor 1, so the program cannot tell by comparing names.
  const std::string descriptor =
      "/proc/self/fd/" + std::to_string(fileno(appended));
  Outcome through = run({"--svg=" + descriptor, "n=3.5", "m=3"}, appended);
  // Both streams are closed before the file is read back: whatever a run had left in their buffers
  // would then show up in it.
  std::fclose(appended);
  std::fclose(out);
  EXPECT_EQ(same.status, 2);
  EXPECT_EQ(same.errors, refusal(results));
  EXPECT_EQ(through.status, 2);
  EXPECT_EQ(through.errors, refusal(descriptor));
  // Empty means that both runs were refused before they wrote any picture or results.
  EXPECT_EQ(Scratch::read(results), "");
  // A pipe would get the picture and the results mixed.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE* pipe_out = fdopen(ends[1], "w");
  Outcome piped =
      run({"--svg=/proc/self/fd/" + std::to_string(ends[1]), "n=3.5", "m=3"},
          pipe_out);
  // This closes ends[1] as well, which belongs to the stream since fdopen; only the reading end is
  // left to close.
  std::fclose(pipe_out);
  close(ends[0]);
  EXPECT_EQ(piped.status, 2);
  // A device takes both as they come.
  std::FILE* null = std::fopen("/dev/null", "w");
  // /dev/null is the output and the picture's target at once, like the files above, but there is
  // no content that one could spoil for the other.
  EXPECT_EQ(run({"--svg=/dev/null", "n=3.5", "m=3"}, null).status, 0);
  std::fclose(null);
}

TEST(CommandLine, WritesAPictureWholeBesideAnyFileAndWhateverItsName) {
  Scratch scratch;
  // A name as long as the directory takes, and a temporary file as a run
  // that stopped would have left it, with this process's number in it.
  const std::string longest(255 - 4, 'p');
  // The run happens in this process, so getpid gives the same number the program would see.
  const std::string stale_name =
      "beam.svg." + std::to_string(getpid()) + ".part";
  const std::string stale = scratch.file(stale_name, "a stale temporary");
  for (const std::string& name : {longest + ".svg", std::string("beam.svg")}) {
    const std::string path = scratch.path() + "/" + name;
    const Outcome drawn = run({"--svg=" + path, "n=3.5", "m=3"});
    EXPECT_EQ(drawn.status, 0) << drawn.errors;
    // The first and last words of the picture are both checked, so one that was cut short does not
    // pass.
    const std::string svg = Scratch::read(path);
    EXPECT_TRUE(svg.starts_with("<?xml") && svg.ends_with("</svg>\n"));
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
    names.push_back(entry.path().filename());
  // A directory lists its entries in no set order. Sorted, "beam.svg" comes before the longer name
  // that begins with it, and the p's come last.
  std::sort(names.begin(), names.end());
  // The exact list shows that no temporary file of either run is left, and the check after it that
  // the stale one was neither used nor changed.
  EXPECT_EQ(names, (std::vector<std::string>{"beam.svg", stale_name,
                                             longest + ".svg"}));
  EXPECT_EQ(Scratch::read(stale), "a stale temporary");
}

TEST(CommandLine, RefusesAFifoThatNoProcessReads) {
  Scratch scratch;
  const std::string fifo = scratch.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Without a reader the open would wait for one for ever.
  const Outcome alone = run({"--svg=" + fifo, "n=3.5", "m=3"});
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(alone.out, "");
  EXPECT_EQ(alone.errors, "girder40: cannot write " + fifo +
                              ": it is a FIFO that no process is reading\n");
  // A reader gets the whole picture.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Back to blocking, so that a read waits for more of the picture while the program holds the
  // FIFO open, instead of failing.
  fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
  std::string svg;
  // The reading needs its own thread because run returns only when the picture is written, and a
  // FIFO holds a limited amount: a longer picture would block the writer with nobody to empty it.
  std::thread reading([&] {
    // Until the picture has come: before the program opens the FIFO, a
    // read finds no writer and ends at once.
    char buffer[4096];
    // At most 10000 empty reads of about a millisecond's sleep each, so if the picture never comes
    // the test fails after some ten seconds and does not hang.
    for (int waits = 0; !svg.ends_with("</svg>\n") && waits < 10000;) {
      const ssize_t n = read(reader, buffer, sizeof buffer);
      if (n > 0) {
        svg.append(buffer, static_cast<std::size_t>(n));
      } else {
        ++waits;
        usleep(1000);
      }
    }
  });
  const Outcome through = run({"--svg=" + fifo, "n=3.5", "m=3"});
  // The thread appends to svg without a lock, so the join has to come before the text is looked
  // at.
  reading.join();
  close(reader);
  EXPECT_EQ(through.status, 0) << through.errors;
  EXPECT_TRUE(svg.starts_with("<?xml") && svg.ends_with("</svg>\n"));
}

TEST(CommandLine, RefusesABatchThatReadsTheFileItsTableGoesTo) {
  Scratch scratch;
  const std::string table = "n,m\n1,2\n";
  const std::string path = scratch.file("self.csv", table);
  const std::string refusal = ": it is the file that the table is written to\n";
  // girder40 --batch=self.csv >> self.csv would read its own lines on and
  // on; so would girder40 --batch < self.csv >> self.csv.
  std::FILE* out = std::fopen(path.c_str(), "a");
  // A second stream on the same file, for the case where the shell connects it to standard input
  // and the program is given no name for it.
  std::FILE* in = std::fopen(path.c_str(), "r");
  Outcome named = run({"--batch=" + path}, out);
  Outcome piped = run({"--batch"}, out, in);
  std::fclose(in);
  std::fclose(out);
  EXPECT_EQ(named.status, 2);
  EXPECT_EQ(named.errors, "girder40: cannot read " + path + refusal);
  EXPECT_EQ(piped.status, 2);
  EXPECT_EQ(piped.errors, "girder40: cannot read standard input" + refusal);
  // The output was opened for appending, which keeps the table's text; any header or row written
  // before the refusal would show at its end.
  EXPECT_EQ(Scratch::read(path), table);
  // Another file takes the table.
  const std::string other = scratch.file("table.csv");
  // The same table is accepted once the output is a different file, so it was the shared file that
  // was refused and not its contents.
  std::FILE* elsewhere = std::fopen(other.c_str(), "w");
  EXPECT_EQ(run({"--batch=" + path}, elsewhere).status, 0);
  std::fclose(elsewhere);
  EXPECT_TRUE(
      Scratch::read(other).starts_with("n[ft],m[kips],s[kips],q[kips],"
                                       "q_holds,h[ft],"));
}

TEST(CommandLine, RefusesWhatTheDialogueTurnsDownWithStatusOne) {
  // 6 + 5 = 11. Both inputs are well formed, so this is the case's refusal, status 1, and not a
  // usage error, status 2.
  Outcome result = run({"n=6", "m=5"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.errors, "girder40: the sum is greater than 10\n");
}

TEST(CommandLine, ReportsUsageErrorsWithStatusTwo) {
  const std::string inputs = "; the inputs are n, m\n";
  // Each row is a command line and its whole message after "girder40: ". An option may be cut to a
  // start that fits only one: --dia is --diagram, while --a fits both --along and --ascii. --batch
  // without a value counts as '-', as its message shows. Some literals are split because a \x
  // escape takes every hex digit after it: "\x9b31m" in one piece would not be the byte 9B
  // followed by "31m".
  const struct {
    std::vector<std::string> words;
    std::string message;
  } rows[] = {
      {{"n=1"}, "missing input m" + inputs},
      {{"--format=json"}, "missing inputs n, m" + inputs},
      {{"n=1", "m=2", "k=3"}, "unknown input 'k'" + inputs},
      {{"N=1", "m=2"}, "unknown input 'N'" + inputs},
      {{"n=1", "n=2", "m=2"}, "input n is given twice\n"},
      {{"n", "m=2"}, "'n' is not NAME=VALUE" + inputs},
      {{"=1", "m=2"}, "'=1' is not NAME=VALUE" + inputs},
      {{"--frob", "n=1", "m=2"}, "unknown or ambiguous option '--frob'\n"},
      {{"--a=3", "n=1", "m=2"}, "unknown or ambiguous option '--a=3'\n"},
      {{"-qx", "n=1", "m=2"}, "unknown option '-q'\n"},
      {{"-x", "n=1", "m=2"}, "unknown option '-x'\n"},
      {{"n=1", "m=2", "--format"}, "option '--format' needs a value\n"},
      {{"--help=1"}, "option '--help' takes no value\n"},
      {{"--dia=yes", "n=1", "m=2"}, "option '--diagram' takes no value\n"},
      // A message stays one line of text whatever the arguments hold.
      {{"n=1\n2", "m=2"},
       "input n: '1\\n2"
       "' is not a number (a plain decimal such as 20, -2.5 or 29e6, bare in "
       "ft or with its unit: m, mm, cm, ft, in)\n"},
      {{"--\x1b[2J\t", "n=1", "m=2"},
       "unknown or ambiguous option '--\\x1B[2J\\t'\n"},
      {{"-\x01", "n=1", "m=2"}, "unknown option '-\\x01'\n"},
      // Nor does a byte beyond ASCII reach the terminal: U+009B begins an
      // escape sequence, U+202E turns the text after it around.
      {{"n=\xc2\x9b"
        "31m",
        "m=2"},
       "input n: '\\xC2\\x9B31m"
       "' is not a number (a plain decimal such as 20, -2.5 or 29e6, bare in "
       "ft or with its unit: m, mm, cm, ft, in)\n"},
      {{"--\xe2\x80\xae"
        "tamrof",
        "n=1", "m=2"},
       "unknown or ambiguous option '--\\xE2\\x80\\xAEtamrof'\n"},
      {{"--format=xml", "n=1", "m=2"},
       "unknown format 'xml' (text, json or csv)\n"},
      {{"--along=0", "n=1", "m=2"},
       "--along takes a whole number of steps from 1 to 100000, not '0'\n"},
      {{"--along=100001", "n=1", "m=2"},
       "--along takes a whole number of steps from 1 to 100000, not "
       "'100001'\n"},
      {{"--along=2.5", "n=1", "m=2"},
       "--along takes a whole number of steps from 1 to 100000, not '2.5'\n"},
      {{"--along=", "n=1", "m=2"},
       "--along takes a whole number of steps from 1 to 100000, not ''\n"},
      {{"--limit=360", "n=1", "m=2"},
       "--limit takes L/N or a deflection with its unit, such as 1in or 25mm, "
       "not "
       "'360'\n"},
      {{"--limit=L/0", "n=1", "m=2"},
       "--limit takes L/N or a deflection with its unit, such as 1in or 25mm, "
       "not "
       "'L/0'\n"},
      {{"--limit=L/360", "n=1", "m=2"},
       "--limit needs a deflection, and this case asks no E and I\n"},
      {{"--ascii", "n=1", "m=2"},
       "--ascii draws the --diagram in ASCII; give both\n"},
      {{"--diagram", "--format=csv", "n=1", "m=2"},
       "--diagram draws with text and does not go with --format=json or csv "
       "(--svg=FILE does)\n"},
      {{"--svg=-", "--format=json", "n=1", "m=2"},
       "--svg=- takes standard output for the picture alone\n"},
      {{"--svg=", "n=1", "m=2"}, "--svg needs a file name, or -\n"},
      {{"--along=3", "--diagram", "n=1", "m=2"},
       "--along tabulates the beam instead of the results, and neither "
       "draws nor checks limits\n"},
      {{"--along=3", "--limit=1in", "n=1", "m=2"},
       "--along tabulates the beam instead of the results, and neither "
       "draws nor checks limits\n"},
      {{"--svg=-", "--limit=1in", "n=1", "m=2"},
       "--svg=- takes standard output for the picture alone\n"},
      // An option of one value, given twice: neither is kept silently.
      {{"--format=json", "n=1", "--form", "csv", "m=2"},
       "--format is given twice, 'json' and 'csv'; it takes one value\n"},
      {{"--format=text", "--format=text", "n=1", "m=2"},
       "--format is given twice, 'text' and 'text'; it takes one value\n"},
      {{"--svg=a.svg", "--svg=-", "n=1", "m=2"},
       "--svg is given twice, 'a.svg' and '-'; it takes one value\n"},
      {{"--along=4", "--along=5", "n=1", "m=2"},
       "--along is given twice, '4' and '5'; it takes one value\n"},
      {{"--batch", "--batch=in.csv"},
       "--batch is given twice, '-' and 'in.csv'; it takes one value\n"},
      {{"--batch", "--jobs=2", "--jobs=3"},
       "--jobs is given twice, '2' and '3'; it takes one value\n"},
  };
  for (const auto& row : rows) {
    Outcome result = run(row.words);
    EXPECT_EQ(result.status, 2) << row.message;
    // A usage error leaves the output empty, even where the inputs themselves were complete.
    EXPECT_EQ(result.out, "") << row.message;
    EXPECT_EQ(result.errors, "girder40: " + row.message);
  }
}

TEST(PrintableText, ShowsEveryByteThatIsNotPrintableAsciiAsAnEscape) {
  // The row with a zero byte gives its length, 6, since the string would otherwise end at that
  // byte: 00, 1B, "[", "2", "J" and 7F.
  const struct {
    std::string bytes;
    std::string shown;
  } rows[] = {
      {"L=20 ~!", "L=20 ~!"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {std::string("\0\x1b[2J\x7f", 6), "\\x00\\x1B[2J\\x7F"},
      // A C1 control, a change of writing direction, invalid UTF-8 (a lone
      // continuation byte, a cut sequence) and a letter of Latin-1: the
      // rule does not read UTF-8, so none of them can slip through.
      {"\xc2\x9b"
       "31m",
       "\\xC2\\x9B31m"},
      {"\xe2\x80\xae"
       "cba",
       "\\xE2\\x80\\xAEcba"},
      {"\x80\xff\xe2\x80", "\\x80\\xFF\\xE2\\x80"},
      {"\xc3\x89ND", "\\xC3\\x89ND"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(beamcalc::printable_text(row.bytes), row.shown) << row.shown;
  }
}

TEST(CommandLine, RefusesValuesTheDialogueWouldRefuse) {
  for (const std::string& value :
       std::vector<std::string>{"", "abc", "5 ft", "1,5", "nan", "inf"}) {
    // Among these, "5 ft" fails for the blank between number and unit, "1,5" for its comma, and
    // nan and inf although C's strtod would read them as numbers.
    Outcome result = run({"n=" + value, "m=2"});
    EXPECT_EQ(result.status, 2) << value;
    EXPECT_EQ(result.errors, "girder40: input n: '" + value +
                                 "' is not a number (a plain decimal such as "
                                 "20, -2.5 or 29e6, bare in ft or with its "
                                 "unit: m, mm, cm, ft, in)\n");
  }
  // A number with a word after it is taken for a unit.
  EXPECT_EQ(run({"n=0x10", "m=2"}).errors,
            "girder40: input n: 'x10' is not a unit of length: m, mm, cm, "
            "ft, in\n");
  // kN is a unit the program knows, but of another quantity, so the message names both instead of
  // calling it unknown.
  EXPECT_EQ(run({"n=2kN", "m=2"}).errors,
            "girder40: input n: 'kN' is a force; n is a position along the "
            "beam: m, mm, cm, ft, in\n");
  // The case's formulas compute in single precision: a number it cannot
  // hold would be read as another.
  for (const std::string& value : std::vector<std::string>{"1e50", "1e-50"}) {
    // A float ends near 3.4e38, so 1e50 would become infinity; 1e-50 is below its smallest value,
    // about 1.4e-45, and would become 0.
    Outcome result = run({"n=" + value, "m=2"});
    EXPECT_EQ(result.status, 2) << value;
    EXPECT_EQ(result.errors, "girder40: input n: '" + value +
                                 "' is beyond single precision, which the "
                                 "case's formulas compute in\n");
  }
  // The longest answer the dialogue keeps is taken, blanks around it
  // aside; a longer one is refused for its length, shown by its start.
  EXPECT_EQ(run({"n= " + std::string(255, '0') + "1 ", "m=2"}).status, 0);
  // The run above has 255 zeros and a 1, exactly 256 characters without the blanks, and reads as
  // 1. This one has 257, and its message shows only the first 40.
  const Outcome long_value = run({"n=" + std::string(257, '1'), "m=2"});
  EXPECT_EQ(long_value.status, 2);
  EXPECT_EQ(long_value.errors, "girder40: input n: '" + std::string(40, '1') +
                                   "...' is not a number: it has 257 "
                                   "characters, a number at most 256\n");
}

TEST(CommandLine, HelpListsTheInputsWithTheirUnitsAndAnExample) {
  for (std::vector<std::string> words :
       {std::vector<std::string>{"--help"}, {"n=1", "--help"}, {"--he"}}) {
    // --help is answered whatever else is given or absent: "n=1 --help" lacks m and still
    // succeeds. --he is enough to name it.
    Outcome result = run(words);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(
        result.out.starts_with("Usage: girder40 [OPTION]... NAME=VALUE...\n"));
    EXPECT_NE(result.out.find("  Test beam, two loads.\n"
                              "  1. Sum and ratio\n"),
              std::string::npos);
    EXPECT_NE(result.out.find("  n     where the load stands (ft; or m, mm, "
                              "cm, ft, in)\n"
                              "  m     the load (kips; or N, kN, kip, lb)\n"),
              std::string::npos);
    EXPECT_TRUE(result.out.ends_with("Example:\n  girder40 n=4 m=2\n"));
  }
}

TEST(CommandLine, VersionNamesTheProgramAndTheProject) {
  Outcome result = run({"--version"});
  EXPECT_EQ(result.status, 0);
  // Only the names are fixed here; what follows them, the version, is free to change.
  EXPECT_TRUE(result.out.starts_with("girder40 (beamcalc) "));
}

TEST(CommandLine, OutputThatCannotBeWrittenFailsWithTheReason) {
  // Linux's /dev/full takes an open but fails each write with ENOSPC. So short an output can sit
  // in the stream's buffer, so the program has to flush and check before it returns, or the
  // failure would only show at the fclose below.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  for (std::string format : {"text", "json", "csv"}) {
    Outcome result = run({"--format=" + format, "n=4", "m=2"}, full);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors,
              std::string("girder40: cannot write the output: ") +
                  std::strerror(ENOSPC) + "\n");
  }
  std::fclose(full);
}

// A simple beam of 6 m under 10 kN/m, E = 200 GPa, I = 8e7 mm^4: the
// textbook's 45 kN-m at mid-span (w L^2 / 8), 30 kN at each support
// (w L / 2) and 5 w L^4 / 384 E I = 10.546875 mm of deflection, through
// the exact factors to the case's US units and back.
TEST(CommandLine, TakesAndGivesEveryValueInSiUnits) {
  const CaseDefinition& girder1 = beamcalc::cases::girder1;
  const std::vector<std::string> beam = {"L=6m", "w=10kN/m", "X=3m", "E=200GPa",
                                         "I=8e7mm4"};
  std::vector<std::string> words = beam;
  // The limit of 10.55 mm is just above the 10.546875 mm expected, so an error of one part in a
  // thousand in the units would turn the verdict.
  words.insert(words.end(), {"--units=si", "--limit=10.55mm"});
  const Outcome text = run_case(girder1, words);
  EXPECT_EQ(text.status, 0) << text.errors;
  // The case's own result is shown as 10.54688, in the digits of single precision, while the limit
  // is checked against the general solution's 10.546875.
  for (const char* line :
       {"       Max. Positive Moment =  45 kN-m\n",
        "       Reactions LEFT and RIGHT =  30 kN\n",
        "       Maximum Deflection =  10.54688 mm\n",
        "         at 0 m: 30 kN, 0 kN-m\n",
        "       Moment:     largest  45 kN-m at 3 m\n",
        "       Limit 10.55mm: pass (largest deflection 10.546875 mm)\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
  }
  words = beam;
  words.insert(words.end(), {"--units=si", "--format=json"});
  const nlohmann::ordered_json json =
      nlohmann::ordered_json::parse(run_case(girder1, words).out);
  EXPECT_EQ(json["input_units"]["E"], "MPa");
  // Given as 200 GPa and written in the output's own unit, MPa, hence 200000.
  EXPECT_NEAR(json["inputs"]["E"].get<double>(), 200000, 1e-9);
  EXPECT_EQ(json["results"][0]["unit"], "kN-m");
  // The case's results are floats and get a relative tolerance of 1e-6; the general solution below
  // is in doubles and is held to about 1e-14, or 1e-13 for the deflection.
  EXPECT_NEAR(json["results"][0]["value"].get<double>(), 45, 45 * 1e-6);
  const nlohmann::ordered_json& solved = json["beam"];
  EXPECT_EQ(solved["units"]["deflection"], "mm");
  EXPECT_NEAR(solved["length"].get<double>(), 6, 1e-14);
  EXPECT_NEAR(solved["reactions"][0]["force"].get<double>(), 30, 30e-14);
  EXPECT_NEAR(solved["extremes"]["moment"]["max"]["value"].get<double>(), 45,
              45e-14);
  EXPECT_NEAR(solved["extremes"]["deflection"]["max"]["value"].get<double>(),
              10.546875, 10.546875e-13);
  // Bare numbers keep the case's US units, and the US output is as ever.
  const Outcome us = run_case(
      girder1, {"L=20", "w=2kip/ft", "X=5ft", "E=29000ksi", "I=1000in4"});
  // 2 * 20^2 / 8 = 100 ft-kips. The bare 20 is read as ft.
  EXPECT_NE(us.out.find("       Max. Positive Moment =  100 ft-kips\n"),
            std::string::npos);
  // A batch gives a column's unit once in its header, a cell its own.
  std::string table =
      "L[m],w[kN/m],X,E[GPa],I[mm4]\n"
      "6,10,3m,200,8e7\n";
  // The stream reads from the string itself, so `table` has to stay as it is until fclose. X has
  // no unit in the header and brings its own in the cell, 3m.
  std::FILE* in = fmemopen(table.data(), table.size(), "r");
  const Outcome batch =
      run_case(girder1, {"--batch", "--units=si"}, nullptr, in);
  std::fclose(in);
  EXPECT_EQ(batch.status, 0) << batch.errors;
  EXPECT_TRUE(batch.out.starts_with(
      "L[m],w[kN/m],X[m],E[MPa],I[mm^4],Mmax[kN-m],RL[kN],Dmax[mm],"))
      << batch.out;
  // The case's float results, and the general solution's doubles.
  const std::size_t row = batch.out.find("\n6,10,3,200000,80000000,");
  ASSERT_NE(row, std::string::npos) << batch.out;
  std::vector<double> values;
  // Starts after the line break that find matched and goes field by field to the end of that row.
  // strtod stops at the comma by itself, and a field that is not a number counts as 0, so the
  // indexes below stay equal to the column numbers: 0 to 4 are the inputs, and Mmax is 5.
  for (std::size_t at = row + 1; at < batch.out.size();) {
    std::size_t end = batch.out.find_first_of(",\n", at);
    values.push_back(std::strtod(batch.out.c_str() + at, nullptr));
    if (batch.out[end] == '\n') break;
    at = end + 1;
  }
  EXPECT_NEAR(values[5], 45, 45e-6);          // Mmax
  EXPECT_NEAR(values[6], 30, 30e-6);          // RL
  EXPECT_NEAR(values[7], 10.546875, 1e-5);    // Dmax
  EXPECT_NEAR(values[11], 45, 45e-14);        // beam_M_max
  EXPECT_NEAR(values[16], 10.546875, 1e-13);  // beam_D_max
}

}  // namespace
