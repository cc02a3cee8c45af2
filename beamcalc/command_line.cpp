#include "beamcalc/command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string_view>

#include "beamcalc/formats.h"
#include "beamcalc/run_case.h"

namespace beamcalc {

namespace {

enum class Format { text, json, csv };

struct UsageError {
  std::string message;
};

struct Arguments {
  bool help = false;
  bool version = false;
  Format format = Format::text;
  std::vector<std::string> assignments;  // the NAME=VALUE arguments
};

using Values = std::map<std::string, float, std::less<>>;

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

Format format_named(std::string_view name) {
  if (name == "text") return Format::text;
  if (name == "json") return Format::json;
  if (name == "csv") return Format::csv;
  throw UsageError{"unknown format '" + std::string(name) +
                   "' (text, json or csv)"};
}

// The options as getopt_long reads them: long names, which may be cut to
// any unambiguous beginning, with "=VALUE" or the next argument as value.
Arguments parse_arguments(int argc, char** argv) {
  enum { format = 1, help, version };
  static const option options[] = {
      {"format", required_argument, nullptr, format},
      {"help", no_argument, nullptr, help},
      {"version", no_argument, nullptr, version},
      {nullptr, 0, nullptr, 0},
  };
  Arguments arguments;
  opterr = 0;  // the messages are ours
  optind = 0;  // start afresh, as a second parse in one process must
  int option;
  while ((option = getopt_long(argc, argv, ":", options, nullptr)) != -1) {
    const std::string given = argv[optind - 1];
    switch (option) {
      case format:
        arguments.format = format_named(optarg);
        break;
      case help:
        arguments.help = true;
        break;
      case version:
        arguments.version = true;
        break;
      case ':':
        throw UsageError{"option '" + given + "' needs a value"};
      default:
        throw UsageError{"unknown option '" + given + "'"};
    }
  }
  for (int i = optind; i < argc; ++i) arguments.assignments.push_back(argv[i]);
  return arguments;
}

std::string joined_names(const std::vector<Question>& inputs) {
  std::string names;
  for (const Question& input : inputs) {
    if (!names.empty()) names += ", ";
    names += input.name;
  }
  return names;
}

bool is_input(const std::vector<Question>& inputs, std::string_view name) {
  for (const Question& input : inputs) {
    if (input.name == name) return true;
  }
  return false;
}

// The value of every input, from the NAME=VALUE arguments, each read as
// the dialogue reads a typed answer.
Values read_values(const std::vector<std::string>& assignments,
                   const std::vector<Question>& inputs) {
  const std::string known = "the inputs are " + joined_names(inputs);
  Values values;
  for (const std::string& assignment : assignments) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) {
      throw UsageError{"'" + assignment + "' is not NAME=VALUE; " + known};
    }
    const std::string name = assignment.substr(0, equals);
    const std::string_view text =
        std::string_view(assignment).substr(equals + 1);
    if (!is_input(inputs, name)) {
      throw UsageError{"unknown input '" + name + "'; " + known};
    }
    if (values.count(name) != 0) {
      throw UsageError{"input " + name + " is given twice"};
    }
    std::optional<float> value;
    if (trim(text).size() <= Console::kept_length) value = parse_number(text);
    if (!value) {
      throw UsageError{"input " + name + ": '" + std::string(text) +
                       "' is not a number (a plain decimal within single "
                       "precision, such as 20, -2.5 or 29e6)"};
    }
    values.emplace(name, *value);
  }
  std::vector<Question> missing;
  for (const Question& input : inputs) {
    if (values.count(input.name) == 0) missing.push_back(input);
  }
  if (!missing.empty()) {
    throw UsageError{
        (missing.size() == 1 ? "missing input " : "missing inputs ") +
        joined_names(missing) + "; " + known};
  }
  return values;
}

// A question without its layout: "ENTER Beam Length in feet  " reads
// "Beam Length in feet".
std::string question_text(std::string_view prompt) {
  std::string_view text = trim(prompt);
  if (text.substr(0, 6) == "ENTER ") text.remove_prefix(6);
  if (!text.empty() && text.back() == '=') text.remove_suffix(1);
  return std::string(trim(text));
}

bool is_separator(std::string_view line) {
  line = trim(line);
  return line.empty() || line.find_first_not_of('-') == std::string_view::npos;
}

void write(std::FILE* out, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
    throw OutputFailed{errno};
  }
}

void write_help(const CaseDefinition& definition, std::FILE* out) {
  const std::string program = program_name(definition);
  std::string text = "Usage: " + program + " [OPTION]... NAME=VALUE...\n";
  text += "  or:  " + program + "\n";
  text += "Reactions, shears, moments and deflections of one beam case:\n";
  text += "  " + case_title(definition) + ".\n";
  for (std::string_view line : definition.scope_lines) {
    line = trim(line);
    if (!line.empty() && line.front() >= '1' && line.front() <= '9') {
      text += "  " + std::string(line) + "\n";
    }
  }
  text += "\nWith no arguments, " + program +
          " asks for each input in turn on the terminal\n"
          "and offers to start over. Given every input as NAME=VALUE, it "
          "prints the\nresults once, as the dialogue shows them.\n";
  text += "\nInputs, in the order the dialogue asks them:\n";
  for (const Question& input : case_inputs(definition)) {
    std::string name = "  " + input.name;
    name.resize(8, ' ');
    text += name + question_text(input.prompt) + "\n";
  }
  text +=
      "\nOptions:\n"
      "  --format=FORMAT  write the results as text (the default), as one "
      "JSON\n"
      "                   object, or as CSV rows of name,label,value,unit\n"
      "  --help           display this help and exit\n"
      "  --version        output version information and exit\n"
      "\nExit status: 0 when the results are written, 1 when the inputs "
      "are refused\nor the output cannot be written, 2 for a usage error.\n";
  text +=
      "\nExample:\n  " + program + " " + std::string(definition.example) + "\n";
  write(out, text);
}

void write_version(const CaseDefinition& definition, std::FILE* out) {
  write(out, program_name(definition) + " (beamcalc) " BEAMCALC_VERSION
                                        "\n"
                                        "Copyright (C) 2026 The beamcalc "
                                        "project.\n"
                                        "License MIT: the terms are in the "
                                        "LICENSE file of the sources.\n"
                                        "This is free software: you are free "
                                        "to change and redistribute it.\n"
                                        "There is NO WARRANTY, to the extent "
                                        "permitted by law.\n");
}

void write_text(const CaseDefinition& definition, Asker& asker,
                std::FILE* out) {
  Console console(nullptr, out);
  ScreenReporter plain(console, /*pauses=*/false);
  definition.model(asker, plain);
  print_undefined_note(console);
  console.flush();
}

void write_json(const CaseDefinition& definition, Asker& asker,
                const std::vector<Question>& inputs, const Values& values,
                std::FILE* out) {
  ResultList list;
  definition.model(asker, list);
  Json document;
  document["program"] = program_name(definition);
  document["case"] = case_title(definition);
  Json& inputs_object = document["inputs"] = Json::object();
  for (const Question& input : inputs) {
    inputs_object[input.name] = json_number(values.find(input.name)->second);
  }
  Json& results = document["results"] = Json::array();
  for (const Result& result : list.results) {
    results.push_back({{"name", result.name},
                       {"label", result.label},
                       {"value", json_number(result.value)},
                       {"unit", result.unit}});
  }
  write(out, json_text(document) + "\n");
}

void write_csv(const CaseDefinition& definition, Asker& asker, std::FILE* out) {
  ResultList list;
  definition.model(asker, list);
  std::string text = "name,label,value,unit\n";
  for (const Result& result : list.results) {
    text += csv_field(result.name) + "," + csv_field(result.label) + "," +
            shortest_decimal(result.value) + "," + csv_field(result.unit) +
            "\n";
  }
  write(out, text);
}

int run(const CaseDefinition& definition, int argc, char** argv,
        std::FILE* out) {
  const Arguments arguments = parse_arguments(argc, argv);
  if (arguments.help) {
    write_help(definition, out);
    return 0;
  }
  if (arguments.version) {
    write_version(definition, out);
    return 0;
  }
  const std::vector<Question> inputs = case_inputs(definition);
  const Values values = read_values(arguments.assignments, inputs);
  AnswerAsker asker(values);
  switch (arguments.format) {
    case Format::text:
      write_text(definition, asker, out);
      break;
    case Format::json:
      write_json(definition, asker, inputs, values, out);
      break;
    case Format::csv:
      write_csv(definition, asker, out);
      break;
  }
  if (std::fflush(out) != 0) throw OutputFailed{errno};
  return 0;
}

}  // namespace

std::string program_name(const CaseDefinition& definition) {
  return "girder" + std::to_string(definition.case_number);
}

std::string case_title(const CaseDefinition& definition) {
  std::string title;
  for (std::string_view line : definition.title_block) {
    line = trim(line);
    if (is_separator(line)) continue;
    if (line.substr(0, 10) == "reference:" ||
        line.substr(0, 10) == "Reference:") {
      continue;
    }
    if (!title.empty()) title += ", ";
    title += line;
  }
  return title;
}

std::vector<Question> case_inputs(const CaseDefinition& definition) {
  RecordingAsker recording;
  ResultList ignored;
  definition.model(recording, ignored);
  return recording.questions;
}

int run_command_line(const CaseDefinition& definition, int argc, char** argv,
                     std::FILE* out, std::FILE* errors) {
  const std::string program = program_name(definition);
  try {
    return run(definition, argc, argv, out);
  } catch (const UsageError& error) {
    std::fprintf(errors, "%s: %s\n", program.c_str(), error.message.c_str());
    return 2;
  } catch (const Refused& refusal) {
    std::fprintf(errors, "%s: %s\n", program.c_str(),
                 std::string(trim(refusal.text)).c_str());
  } catch (const OutputFailed& failure) {
    if (failure.error != EPIPE) {
      std::fprintf(errors, "%s: cannot write the output: %s\n", program.c_str(),
                   std::strerror(failure.error));
    }
  }
  return 1;
}

}  // namespace beamcalc
