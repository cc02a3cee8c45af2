#include "beamcalc/batch.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "beamcalc/command_line.h"
#include "beamcalc/csv.h"
#include "beamcalc/formats.h"
#include "beamcalc/run_case.h"

namespace beamcalc {

namespace {

// The dialogue answered from one line's values, in the order of the
// case's inputs.
class RowAsker : public Asker {
 public:
  RowAsker(const std::vector<Question>& inputs, const std::vector<float>& row)
      : inputs_(inputs), row_(row) {}

  void attention_signal() override {}
  void print_line(std::string_view) override {}
  void print_items(std::initializer_list<Item>) override {}
  float ask_number(std::string_view name, std::string_view) override {
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
      if (inputs_[i].name == name) return row_[i];
    }
    throw Refused{"the dialogue asked for " + std::string(name) +
                  ", which is not an input"};
  }
  void refuse(std::string_view text) override {
    throw Refused{std::string(trim(text))};
  }

 private:
  const std::vector<Question>& inputs_;
  const std::vector<float>& row_;
};

// The values a report prints, in order, and nothing else.
class ValueList : public Reporter {
 public:
  void print_line(std::string_view) override {}
  void print_items(std::initializer_list<Item> items) override {
    for (const Item& item : items) {
      if (item.is_number()) values.push_back(item.value());
    }
  }
  void pause(std::string_view) override {}

  std::vector<float> values;
};

// A field that is not a number, as a message or the table shows it: its
// bytes outside printable ASCII as '?', and no more than 40 characters.
std::string shown(const CsvField& field) {
  constexpr std::size_t most = 40;
  std::string text;
  for (char c : field.text.substr(0, most)) {
    text += c >= ' ' && c <= '~' ? c : '?';
  }
  if (field.cut || field.text.size() > most) text += "...";
  return text;
}

std::string names_of(const std::vector<Question>& inputs) {
  std::string names;
  for (const Question& input : inputs) {
    if (!names.empty()) names += ", ";
    names += input.name;
  }
  return names;
}

// For each of the case's inputs, the column of the header that holds it.
std::vector<std::size_t> read_header(const CsvRecord& header,
                                     const std::vector<Question>& inputs) {
  const std::string known = "the inputs are " + names_of(inputs);
  if (!header.fault.empty()) {
    throw UsageError{"the header (line 1): " + header.fault};
  }
  constexpr std::size_t none = static_cast<std::size_t>(-1);
  std::vector<std::size_t> columns(inputs.size(), none);
  for (std::size_t column = 0; column < header.fields.size(); ++column) {
    const CsvField& field = header.fields[column];
    const std::string_view name = trim(field.text);
    std::size_t input = 0;
    while (input < inputs.size() && inputs[input].name != name) ++input;
    if (field.cut || input == inputs.size()) {
      throw UsageError{"the header names '" + shown(field) +
                       "', which is not an input; " + known};
    }
    if (columns[input] != none) {
      throw UsageError{"the header names input " + std::string(name) +
                       " twice"};
    }
    columns[input] = column;
  }
  std::vector<Question> missing;
  for (std::size_t input = 0; input < inputs.size(); ++input) {
    if (columns[input] == none) missing.push_back(inputs[input]);
  }
  if (!missing.empty()) {
    throw UsageError{"the header misses input" +
                     std::string(missing.size() == 1 ? " " : "s ") +
                     names_of(missing) + "; " + known};
  }
  return columns;
}

// Of the largest and the smallest, the one of the larger size.
const Extreme& larger(const Range& range) {
  return std::fabs(range.min.value) > std::fabs(range.max.value) ? range.min
                                                                 : range.max;
}

void add_number(std::string& text, double value) {
  text += ',';
  append_json_number(text, value);
}

// The general solution's columns of one line.
void add_figures(std::string& text, const Solution& solution) {
  const Range& moment = solution.moment_range();
  add_number(text, moment.max.value);
  add_number(text, moment.max.x);
  add_number(text, moment.min.value);
  add_number(text, moment.min.x);
  add_number(text, larger(solution.shear_range()).value);
  if (const std::optional<Range>& deflection = solution.deflection_range()) {
    add_number(text, larger(*deflection).value);
    add_number(text, larger(*deflection).x);
  } else {
    text += ",,";
  }
  if (const std::optional<DeflectionRatio>& ratio =
          solution.deflection_ratio()) {
    add_number(text, ratio->ratio);
  } else {
    text += ',';
  }
}

class Batch {
 public:
  Batch(const CaseDefinition& definition,
        const std::vector<DeflectionLimit>& limits, std::FILE* out,
        std::FILE* errors)
      : definition_(definition),
        limits_(limits),
        out_(out),
        errors_(errors),
        program_(program_name(definition)),
        inputs_(case_inputs(definition)) {
    RecordingAsker recording;
    ResultList results;
    definition.model(recording, results);
    results_ = results.results.size();
    for (const Question& input : inputs_) {
      text_ += (text_.empty() ? "" : ",") + input.name;
    }
    for (const Result& result : results.results) text_ += "," + result.name;
    for (std::string_view column : batch_beam_columns) {
      text_ += ",";
      text_ += column;
    }
    if (!limits_.empty()) text_ += ",pass";
    text_ += ",error\n";
  }

  const std::vector<Question>& inputs() const { return inputs_; }

  // One line of the table for the record; false when it could not be used
  // or does not meet the limits.
  bool add_row(const CsvRecord& record,
               const std::vector<std::size_t>& columns);

  // Writes what is kept when there is enough of it, or all of it.
  void write(bool all);

 private:
  std::string read_inputs(const CsvRecord& record,
                          const std::vector<std::size_t>& columns);
  std::string compute();

  const CaseDefinition& definition_;
  const std::vector<DeflectionLimit>& limits_;
  std::FILE* out_;
  std::FILE* errors_;
  std::string program_;
  std::vector<Question> inputs_;
  std::size_t results_ = 0;
  std::string text_;  // written in pieces of about 64 KB
  std::vector<float> row_;
  ValueList values_;
  std::optional<Solution> solution_;
};

// The inputs' columns of the line, and the first reason the record cannot
// be used (empty when it can).
std::string Batch::read_inputs(const CsvRecord& record,
                               const std::vector<std::size_t>& columns) {
  std::string reason = record.fault;
  const std::size_t count = record.fields.size();
  if (reason.empty() && count == 1 && record.fields[0].text.empty()) {
    reason = "the line is empty";
  } else if (reason.empty() && count != columns.size()) {
    reason = "the line has " + std::to_string(count) + " field" +
             (count == 1 ? "" : "s") + ", the header " +
             std::to_string(columns.size());
  }
  row_.assign(inputs_.size(), 0.0f);
  for (std::size_t input = 0; input < inputs_.size(); ++input) {
    if (input > 0) text_ += ',';
    if (columns[input] >= count) continue;
    const CsvField& field = record.fields[columns[input]];
    std::optional<float> value;
    if (!field.cut && trim(field.text).size() <= Console::kept_length) {
      value = parse_number(field.text);
    }
    if (value) {
      row_[input] = *value;
      append_json_number(text_, *value);
      continue;
    }
    text_ += csv_field(shown(field));
    if (reason.empty()) {
      const std::string& name = inputs_[input].name;
      reason =
          trim(field.text).empty()
              ? "input " + name + " is empty"
              : "input " + name + ": '" + shown(field) + "' is not a number";
    }
  }
  return reason;
}

// The case's results and the general solution of the line's beam, or the
// reason there are none.
std::string Batch::compute() {
  values_.values.clear();
  solution_.reset();
  std::optional<Beam> beam;
  try {
    RowAsker asker(inputs_, row_);
    beam = definition_.model(asker, values_);
  } catch (const Refused& refusal) {
    return refusal.text;
  }
  if (!beam) return "the case describes no beam";
  Solved solved = Solution::solve(*beam);
  if (!solved.solution) {
    return "no general solution of the beam: " + solved.error;
  }
  solution_ = std::move(solved.solution);
  return "";
}

bool Batch::add_row(const CsvRecord& record,
                    const std::vector<std::size_t>& columns) {
  std::string reason = read_inputs(record, columns);
  if (reason.empty()) reason = compute();
  if (!reason.empty()) {
    text_.append(results_ + std::size(batch_beam_columns), ',');
    if (!limits_.empty()) text_ += ',';
    text_ += "," + csv_field(reason) + "\n";
    std::fprintf(errors_, "%s: line %zu: %s\n", program_.c_str(), record.line,
                 reason.c_str());
    write(false);
    return false;
  }
  for (std::size_t i = 0; i < results_; ++i) {
    text_ += ',';
    if (i < values_.values.size()) {
      append_json_number(text_, values_.values[i]);
    }
  }
  add_figures(text_, *solution_);
  bool pass = true;
  if (!limits_.empty()) {
    for (const DeflectionLimit& limit : limits_) {
      pass = check_limit(*solution_, limit).pass && pass;
    }
    text_ += pass ? ",1" : ",0";
  }
  text_ += ",\n";
  write(false);
  return pass;
}

void Batch::write(bool all) {
  if (!all && text_.size() < (1 << 16)) return;
  if (std::fwrite(text_.data(), 1, text_.size(), out_) != text_.size()) {
    throw OutputFailed{errno};
  }
  text_.clear();
}

}  // namespace

int run_batch(const CaseDefinition& definition,
              const std::vector<DeflectionLimit>& limits, std::FILE* in,
              std::string_view source, std::FILE* out, std::FILE* errors) {
  Batch batch(definition, limits, out, errors);
  CsvReader reader(in);
  CsvRecord record;
  bool has_header = false;
  try {
    has_header = reader.next(record);
  } catch (const InputFailed& failure) {
    throw UsageError{"cannot read " + std::string(source) + ": " +
                     std::strerror(failure.error)};
  }
  if (!has_header) {
    throw UsageError{"the batch is empty: its first line names the inputs, " +
                     names_of(batch.inputs())};
  }
  const std::vector<std::size_t> columns = read_header(record, batch.inputs());
  bool all_pass = true;
  try {
    while (reader.next(record)) {
      all_pass = batch.add_row(record, columns) && all_pass;
    }
  } catch (const InputFailed&) {
    batch.write(true);  // the lines computed so far
    throw;
  }
  batch.write(true);
  return all_pass ? 0 : 1;
}

}  // namespace beamcalc
