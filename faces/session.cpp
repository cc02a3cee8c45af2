/*
 * Plays a case's screens, kept as lists of steps, over one console. A run walks the dialogue to
 * fill the array of inputs, solves the case, walks the report to print the results, and ends at
 * the restart question. Failures travel as exceptions: run_once lets them through, run_sessions
 * turns those of input and output into status 1, and run_session does the same for lack of memory.
 * The console outlives a run, so its flags are set afresh in each.
 */
#include "faces/session.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "faces/memory_reserve.h"
#include "faces/messages.h"

namespace beamcalc {

namespace {

constexpr std::string_view banner[] = {
    "               --------------------------------",
    "                  B E A M   F O R M U L A S ",
    "               --------------------------------",
    "              for various static load conditions",
    "           ----------------------------------------",
    "             from the Manual of Steel Construction",
    "               AISC Publication, Eighth Edition",
    "           ----------------------------------------",
};

constexpr std::string_view closing_separator =
    "      ---------------------------------------------";

constexpr std::string_view credits[] = {
    "       beamcalc: beam diagrams and formulas on the console",
    "       Published by the beamcalc project",
    "       Closed-form formulas of each case, in single precision",
    "       Units: ft, kips, kips/ft, ft-kips, psi, in^4 and inches",
    "       WARNING: every result must be checked by a qualified",
    "       engineer before it is used.",
};

constexpr std::string_view undefined_note[] = {
    " Note: a value shown as undefined cannot be computed for these inputs",
    " (its formula divides by zero or takes the root of a negative number).",
};

void print_lines(Console& console, Lines lines) {
  for (std::string_view line : lines) console.print_line(line);
}

void title_screen(const CaseDefinition& definition, Console& console) {
  const Screens& screens = definition.screens;
  print_lines(console, banner);
  console.print_line("                        B E A M   " +
                     std::to_string(definition.case_number) + " ");
  print_lines(console, screens.title_block);
  print_lines(console, screens.diagram);
  if (screens.signal_before_title_pause) console.attention_signal();
  // The answer is dropped, so any line goes on. Input that ends here leaves run_once as InputEnded
  // and makes the exit status 1.
  console.ask_text("              press <RETURN> key to continue");
}

void scope_screen(const CaseDefinition& definition, Console& console) {
  console.print_line(" ");
  console.print_line("               The Program calculates: ");
  print_lines(console, definition.screens.scope_lines);
}

// Prints the closing screen and reports whether the user asked to start
// over. Input that ends here ends the program normally; a read error does
// not.
bool closing_screen(Console& console) {
  console.print_line(closing_separator);
  print_lines(console, credits);
  console.print_line(closing_separator);
  console.print_line("          To Start over again press S key and <CR>");
  console.print_line("          To Quit the program press Q key and <CR>");
  console.print_line(" ");
  try {
    // The match is exact: an empty line or "ss" ends the sessions just as "q" does.
    return console.ask_text("                   Press S or Q ") == "s";
  } catch (const InputEnded&) {
    return false;
  }
}

// One run from the banner to the restart question.
bool run_once(const CaseDefinition& definition, Console& console) {
  // Both fields belong to the console and keep their values between runs. Without the reset, an
  // undefined value in one run would bring its note into the next run's results as well.
  console.attention_flag = 1;
  console.printed_undefined = false;
  title_screen(definition, console);
  scope_screen(definition, console);
  console.attention_flag = 1;
  const std::array<float, most_inputs> inputs = ask_inputs(definition, console);
  // The array has room for most_inputs values, so the span is cut to the number of inputs this
  // case has.
  print_results(definition,
                solve_case(definition,
                           std::span(inputs.data(), definition.inputs.size())),
                console, /*pauses=*/true);
  return closing_screen(console);
}

// The step that asks for `symbol`, where a refused check asks again from.
std::size_t step_asking(std::span<const Step> steps, std::string_view symbol) {
  // The loop has no end test: the symbol of a check step must be one that an ask step of the same
  // dialogue reads.
  std::size_t i = 0;
  while (steps[i].kind != Step::Kind::ask || steps[i].symbol != symbol) ++i;
  return i;
}

}  // namespace

std::array<float, most_inputs> ask_inputs(const CaseDefinition& definition,
                                          Console& console) {
  const std::span<const Step> steps = definition.screens.dialogue;
  std::array<float, most_inputs> inputs{};
  // A view of the array, not a copy, so each answer stored below is seen at once by the show and
  // check steps that follow it.
  const std::span<const float> asked(inputs.data(), definition.inputs.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    switch (step.kind) {
      case Step::Kind::line:
        console.print_line(step.text);
        break;
      case Step::Kind::signal:
        console.attention_signal();
        break;
      case Step::Kind::ask:
        inputs[*input_index(definition, step.symbol)] =
            console.ask_number(step.text);
        break;
      case Step::Kind::show: {
        // An echoed value needs only the inputs asked before it; the
        // others are 0 until they are asked.
        const CaseResults echoed = solve_case(definition, asked);
        console.print_items(
            {step.text, echoed.values[*result_index(definition, step.symbol)],
             step.after});
        break;
      }
      case Step::Kind::check:
        if (!refusal_of(definition, asked).empty()) {
          console.print_line(step.text);
          // The loop's ++i undoes the -1: for an ask at step 2, i becomes 1 and then 2. For an ask
          // at step 0 the unsigned i wraps to its largest value, and ++i brings it back to 0. The
          // steps from there on run again, so later inputs are asked again too, and until then
          // they keep their earlier answers.
          i = step_asking(steps, step.symbol) - 1;
        }
        break;
      case Step::Kind::pause:
        console.ask_text(step.text);
        break;
    }
  }
  return inputs;
}

namespace {

// The words the result lines write a US unit with.
constexpr std::string_view us_words[] = {"ft-kips", "kips", "inches", "feet",
                                         "ft"};

// The text after a value, with its leading unit word in the output's unit.
std::string after_in(std::string_view after, Quantity quantity,
                     OutputUnits units) {
  if (units.system == UnitSystem::us) return std::string(after);
  const std::size_t start = after.find_first_not_of(' ');
  // Empty or blank text has no unit word to replace.
  if (start == std::string_view::npos) return std::string(after);
  for (std::string_view word : us_words) {
    const std::string_view rest = after.substr(start);
    // The word must end where the match ends. In "ft-kips" a "-" follows "ft", so "ft" does not
    // match there, whatever the order of us_words.
    if (rest.starts_with(word) &&
        (rest.size() == word.size() || rest[word.size()] == ' ' ||
         rest[word.size()] == ',' || rest[word.size()] == ')')) {
      // The matched word only marks what to cut; the new unit comes from the quantity. Leading
      // blanks and the rest stay, so for a moment in kN-m " ft-kips at center" becomes " kN-m at
      // center".
      return std::string(after.substr(0, start)) +
             std::string(units.word(quantity)) +
             std::string(rest.substr(word.size()));
    }
  }
  return std::string(after);
}

}  // namespace

void print_results(const CaseDefinition& definition, const CaseResults& results,
                   Console& console, bool pauses, OutputUnits units) {
  const auto value = [&](std::string_view symbol) {
    const std::size_t i = *result_index(definition, symbol);
    const float v = results.values[i];
    // US values skip the conversion and print exactly as solved. The cast below gives both returns
    // the type float, which the lambda's deduced return type requires.
    if (units.system == UnitSystem::us) return v;
    return static_cast<float>(
        units(definition.results[i].quantity, static_cast<double>(v)));
  };
  // Takes the quantity from the same result as the value does, so that number and unit agree.
  const auto after = [&](std::string_view symbol, std::string_view text) {
    return after_in(
        text, definition.results[*result_index(definition, symbol)].quantity,
        units);
  };
  for (const Step& step : definition.screens.report) {
    switch (step.kind) {
      case Step::Kind::show:
        if (step.symbol2.empty()) {
          const std::string tail = after(step.symbol, step.after);
          console.print_items(
              {step.text, value(step.symbol), std::string_view(tail)});
        } else {
          const std::string tail = after(step.symbol, step.after);
          const std::string tail2 = after(step.symbol2, step.after2);
          console.print_items({step.text, value(step.symbol),
                               std::string_view(tail), value(step.symbol2),
                               std::string_view(tail2)});
        }
        break;
      case Step::Kind::pause:
        if (pauses) console.ask_text(step.text);
        break;
      // Any other kind is printed as its text: a report does not signal, ask or check.
      default:
        console.print_line(step.text);
        break;
    }
  }
  // The flag is read but not cleared here, so a caller that prints several results on one console
  // must clear it in between, as run_once does.
  if (console.printed_undefined) print_lines(console, undefined_note);
}

namespace {

// Runs the case until the user declines to start over, with the reason
// when it cannot on `errors`.
int run_sessions(const CaseDefinition& definition, Console& console,
                 std::FILE* errors, const std::string& program) {
  try {
    while (run_once(definition, console)) {
    }
    // Inside the try, so that a failure thrown by this last flush is reported like an earlier one,
    // and 0 is returned only after it.
    console.flush();
    return 0;
  } catch (const InputEnded&) {
    // Comes before the message, so that input is not blamed if memory was the cause. Input ending
    // at the restart question does not get here, since closing_screen catches it.
    stop_if_memory_ran_out();
    complain(errors, program, "input ended before the run was complete");
  } catch (const InputFailed& failure) {
    stop_if_memory_ran_out();
    complain(
        errors, program,
        std::string("cannot read the input: ") + std::strerror(failure.error));
  } catch (const OutputFailed& failure) {
    stop_if_memory_ran_out();
    // A reader that has gone away is no fault to report.
    if (failure.error != EPIPE) {
      complain(errors, program,
               std::string("cannot write the output: ") +
                   std::strerror(failure.error));
    }
  }
  return 1;
}

}  // namespace

int run_session(const CaseDefinition& definition, Console& console,
                std::FILE* errors) {
  // Short enough to need no memory beyond the string itself.
  const std::string program = program_name(definition);
  try {
    // Local to the try block, so it is already destroyed when the bad_alloc handler below runs.
    const MemoryReserve reserve(program, console.output(), errors);
    const int status = run_sessions(definition, console, errors, program);
    // The checks in run_sessions stand on its failure paths; this one also covers sessions that
    // ended with status 0.
    stop_if_memory_ran_out();
    return status;
  } catch (const std::bad_alloc&) {
    // What was written goes out before the message.
    console.flush_quietly();
    complain_out_of_memory(errors, program);
    return 1;
  }
}

}  // namespace beamcalc
