/*
 * Runs one case as a console dialogue, from the title screen to the question whether to start
 * over, and turns whatever stops it into an exit status. A run passes through the title and scope
 * screens, the case's model and the closing screen, all on one console that outlasts the run.
 * Failures travel as exceptions to the session loop, which reports the cause; running out of
 * memory is handled one level further out. With arguments, the command line takes over instead.
 */
#include "beamcalc/run_case.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "beamcalc/command_line.h"
#include "beamcalc/memory_reserve.h"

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
  print_lines(console, banner);
  console.print_line("                        B E A M   " +
                     std::to_string(definition.case_number) + " ");
  print_lines(console, definition.title_block);
  print_lines(console, definition.diagram);
  if (definition.signal_before_title_pause) console.attention_signal();
  pause_for_return(console, "              press <RETURN> key to continue");
}

void scope_screen(const CaseDefinition& definition, Console& console) {
  console.print_line(" ");
  console.print_line("               The Program calculates: ");
  print_lines(console, definition.scope_lines);
}

// Prints the closing screen and reports whether the user asked to start
// over. Input that ends here ends the program normally; a read error does
// not.
bool closing_screen(Console& console) {
  // The catch covers only the question, so input that ends at an earlier pause or question still
  // counts as an incomplete run.
  console.print_line(closing_separator);
  print_lines(console, credits);
  console.print_line(closing_separator);
  console.print_line("          To Start over again press S key and <CR>");
  console.print_line("          To Quit the program press Q key and <CR>");
  console.print_line(" ");
  try {
    // Only an answer returned as exactly "s" starts over; anything else, not just Q, ends the
    // program.
    return console.ask_text("                   Press S or Q ") == "s";
  } catch (const InputEnded&) {
    return false;
  }
}

// One run from the banner to the restart question.
bool run_once(const CaseDefinition& definition, Console& console) {
  // The console is shared by successive runs, so its flags are reset here. Without this, an
  // undefined value in one run would bring up the note in the next.
  console.attention_flag = 1;
  console.printed_undefined = false;
  title_screen(definition, console);
  scope_screen(definition, console);
  // Set again so that the dialogue starts from the same value whatever the title and scope screens
  // did with the flag.
  console.attention_flag = 1;
  ConsoleAsker asker(console);
  ScreenReporter screen(console, /*pauses=*/true);
  definition.model(asker, screen);
  // This has to follow the model, since printing the results is what sets the flag.
  print_undefined_note(console);
  return closing_screen(console);
}

}  // namespace

void print_undefined_note(Console& console) {
  if (console.printed_undefined) print_lines(console, undefined_note);
}

// End of input is raised by ask_text and passes through, so a pause that gets no line stops the
// run.
void pause_for_return(Console& console, std::string_view prompt) {
  console.ask_text(prompt);
}

namespace {

// Runs the case until the user declines to start over, with the reason
// when it cannot on `errors`.
int run_sessions(const CaseDefinition& definition, Console& console,
                 std::FILE* errors, const std::string& program) {
  try {
    while (run_once(definition, console)) {
    }
    // The flush stays inside the try so that an output failure it raises is reported like one
    // raised during a run.
    console.flush();
    return 0;
  } catch (const InputEnded&) {
    // Memory is asked about before the complaint, here and in the other handlers, so that a
    // shortage is not reported as a fault of the input or output.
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
  // All the handlers above end here, so a reader that has gone away still gives status 1, only
  // without a message.
  return 1;
}

}  // namespace

int run_case(const CaseDefinition& definition, Console& console,
             std::FILE* errors) {
  // Short enough to need no memory beyond the string itself.
  const std::string program = program_name(definition);
  try {
    // The reserve lives as long as the try block, covering both the sessions and the check after
    // them. It is destroyed before the bad_alloc handler starts.
    const MemoryReserve reserve(program, console.output(), errors);
    const int status = run_sessions(definition, console, errors, program);
    stop_if_memory_ran_out();
    return status;
  } catch (const std::bad_alloc&) {
    // What was written goes out before the message.
    console.flush_quietly();
    complain_out_of_memory(errors, program);
    return 1;
  }
}

int run_case(const CaseDefinition& definition, int argc, char** argv) {
  // The first argument is the program's own name, so a count of 1 means that the user gave none.
  if (argc > 1) {
    return run_command_line(definition, argc, argv, stdin, stdout, stderr);
  }
  Console console(stdin, stdout);
  return run_case(definition, console, stderr);
}

}  // namespace beamcalc
