// Checks that a program's one-shot face prints exactly the results part of
// its interactive example session.
//
//   oneshot_check PROGRAM BASE
//
// runs PROGRAM with the NAME=VALUE arguments of BASE.args (the inputs that
// the session BASE.in types), and compares what it prints with BASE.out
// (the whole screen of that session) cut to its results: what follows
// the dialogue's last line and comes before the closing screen, less the
// prompts of the results' pauses. The block of the general solution that
// the one-shot run prints after them is left out. Then the same run with
// --format=json must give each printed value, in screen order, with the
// screen's digits.
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "faces/console.h"
#include "tests/run_program.h"

namespace {

// The words of a file, one argument each.
std::vector<std::string> words_of(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> words;
  std::string word;
  while (file >> word) words.push_back(word);
  return words;
}

// The text without its pauses' prompts: blanks, "Press <RETURN>" (or
// "press"), blanks, "key to continue", and with `trailing_blank` the one
// blank after that, where there is one.
std::string without_prompts(const std::string& text, bool trailing_blank) {
  constexpr std::string_view press = "ress <RETURN>";
  constexpr std::string_view key = "key to continue";
  std::string kept;
  std::size_t copied = 0;
  for (std::size_t at = text.find(press, 1); at != std::string::npos;
       at = text.find(press, at + 1)) {
    if (at - 1 < copied || (text[at - 1] != 'P' && text[at - 1] != 'p')) {
      continue;
    }
    std::size_t end = at + press.size();
    const std::size_t blanks = end;
    while (end < text.size() && text[end] == ' ') ++end;
    if (end == blanks || text.compare(end, key.size(), key) != 0) continue;
    end += key.size();
    if (trailing_blank && end < text.size() && text[end] == ' ') ++end;
    std::size_t start = at - 1;
    while (start > copied && text[start - 1] == ' ') --start;
    kept.append(text, copied, start - copied);
    copied = end;
    at = end - 1;
  }
  kept.append(text, copied);
  return kept;
}

// True when every value of the JSON results stands in the text in order,
// in the number form of the screen, each after the text of its line.
bool json_matches_screen(const std::string& json_text,
                         const std::string& screen) {
  const nlohmann::json document = nlohmann::json::parse(json_text);
  std::size_t from = 0;
  for (const nlohmann::json& result : document.at("results")) {
    const nlohmann::json& value = result.at("value");
    const float number = value.is_null()
                             ? std::numeric_limits<float>::infinity()
                             : static_cast<float>(value.get<double>());
    const std::string digits = beamcalc::format_number(number);
    const std::size_t at = screen.find(digits, from);
    if (at == std::string::npos) {
      std::cout << "JSON result " << result.dump() << " is not on the screen"
                << " as '" << digits << "' after the values before it\n";
      return false;
    }
    from = at + digits.size() - 1;  // the trailing blank may start the next
  }
  return true;
}

const std::string closing_screen =
    "      ---------------------------------------------\n"
    "       beamcalc: beam diagrams and formulas on the console\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: oneshot_check PROGRAM BASE\n";
    return 2;
  }
  const std::string program = argv[1];
  const std::string base = argv[2];
  std::ifstream file(base + ".out", std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  const std::string transcript = contents.str();

  std::vector<std::string> command = {program};
  for (const std::string& argument : words_of(base + ".args")) {
    command.push_back(argument);
  }
  if (command.size() == 1) {
    std::cout << "no arguments in " << base << ".args\n";
    return 1;
  }
  ProgramRun oneshot = run_program(command);
  // The block of the general solution follows the case's own results.
  const std::size_t block =
      oneshot.output.find("\n       General solution of the beam");
  if (block != std::string::npos) oneshot.output.resize(block);
  if (oneshot.status != 0 || oneshot.output.empty()) {
    std::cout << "the example run ended with status " << oneshot.status
              << " and " << oneshot.output.size() << " bytes of output\n";
    return 1;
  }

  const std::size_t closing = transcript.find(closing_screen);
  if (closing == std::string::npos) {
    std::cout << "the transcript has no closing screen\n";
    return 1;
  }
  const std::string screens = transcript.substr(0, closing);
  // A pause's prompt is followed by what comes next on the same line, so
  // its trailing blank, if it has one, cannot be told from the next line's
  // first: both readings are tried.
  for (const bool trailing_blank : {false, true}) {
    // The title screen's pause comes before the results and stays.
    const std::size_t title_pause = screens.find("key to continue") + 15;
    const std::string results =
        screens.substr(0, title_pause) +
        without_prompts(screens.substr(title_pause), trailing_blank);
    if (results.size() < oneshot.output.size() ||
        results.compare(results.size() - oneshot.output.size(),
                        std::string::npos, oneshot.output) != 0) {
      continue;
    }
    // What comes before must be the dialogue's end: its last question
    // (no line end) or a separator line; a blank line there would mean that
    // the one-shot output lost its first lines.
    const std::string before =
        results.substr(0, results.size() - oneshot.output.size());
    if (before.back() != '\n' || before.ends_with("-\n")) {
      command.push_back("--format=json");
      return json_matches_screen(run_program(command).output, oneshot.output)
                 ? 0
                 : 1;
    }
    std::cout << "the one-shot output is the end of the results only\n";
    return 1;
  }
  std::cout << "the one-shot output is not the results of the transcript:\n"
            << oneshot.output;
  return 1;
}
