#include "beamcalc/batch.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "beamcalc/command_line.h"
#include "beamcalc/csv.h"
#include "beamcalc/formats.h"
#include "beamcalc/run_case.h"
#include "beamcalc/worker_pool.h"

namespace beamcalc {

namespace {

// The lines of a block that each worker writes.
constexpr std::size_t lines_per_worker = 256;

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

// The values a report prints, in order, and nothing else: a ResultList
// without the labels and units, whose texts would cost a line as much as
// its beam's solution.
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
// first 40 bytes, as every message shows bytes.
std::string shown(const CsvField& field) {
  constexpr std::size_t most = 40;
  std::string text =
      printable_text(std::string_view(field.text).substr(0, most));
  if (field.cut || field.text.size() > most) text += "...";
  return text;
}

// For each of the case's inputs, the column of the header that holds it.
std::vector<std::size_t> read_header(const CsvRecord& header,
                                     const std::vector<Question>& inputs) {
  const std::string known = "the inputs are " + joined_names(inputs);
  if (!header.fault.empty()) {
    throw UsageError{"the header (line 1): " + header.fault};
  }
  if (header.field_count > header.fields.size()) {
    throw UsageError{"the header has " + std::to_string(header.field_count) +
                     " columns; " + known};
  }
  constexpr std::size_t none = static_cast<std::size_t>(-1);
  std::vector<std::size_t> columns(inputs.size(), none);
  for (std::size_t column = 0; column < header.fields.size(); ++column) {
    const CsvField& field = header.fields[column];
    const std::string_view name = trim(field.text);
    std::size_t input = 0;
    while (input < inputs.size() && inputs[input].name != name) ++input;
    if (name.empty()) {
      throw UsageError{"column " + std::to_string(column + 1) +
                       " of the header is empty; " + known};
    }
    if (field.cut || input == inputs.size()) {
      // A header in one column may be separated by something else.
      const bool one = header.fields.size() == 1 &&
                       field.text.find_first_of(";\t") != std::string::npos;
      throw UsageError{"the header names '" + shown(field) +
                       "', which is not an input; " + known +
                       (one ? ", separated by commas" : "")};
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
                     joined_names(missing) + "; " + known};
  }
  return columns;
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
  add_number(text, larger_in_size(solution.shear_range()).value);
  if (const std::optional<Range>& deflection = solution.deflection_range()) {
    add_number(text, larger_in_size(*deflection).value);
    add_number(text, larger_in_size(*deflection).x);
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

// What every line shares: the case, its inputs and results, the limits and
// the column of the header that holds each input.
struct Table {
  const CaseDefinition& definition;
  const std::vector<DeflectionLimit>& limits;
  std::vector<Question> inputs;
  std::vector<std::string> results;
  std::vector<std::size_t> columns;
};

Table describe(const CaseDefinition& definition,
               const std::vector<DeflectionLimit>& limits) {
  Table table{definition, limits, case_inputs(definition), {}, {}};
  RecordingAsker recording;
  ResultList results;
  run_model(definition, recording, results);
  for (const PrintedValue& result : results.results) {
    table.results.push_back(result.name);
  }
  return table;
}

std::string header_line(const Table& table) {
  std::string line;
  for (const Question& input : table.inputs) {
    line += (line.empty() ? "" : ",") + input.name;
  }
  for (const std::string& result : table.results) line += "," + result;
  for (std::string_view column : batch_beam_columns) {
    line += ",";
    line += column;
  }
  if (!table.limits.empty()) line += ",pass";
  return line + ",error\n";
}

// The lines of the table for records, one after another, kept as text with
// the reasons for the lines that failed.
class LineWriter {
 public:
  explicit LineWriter(const Table& table) : table_(table) {}

  // The lines of the records, in place of the last ones.
  void write_lines(std::span<const CsvRecord> records);

  std::string text;
  struct Failure {
    std::size_t line;
    std::string reason;
  };
  std::vector<Failure> failures;
  bool all_pass = true;  // every line computed and within the limits

 private:
  // Adds the record's line; false when it could not be used or does not
  // meet the limits.
  bool add(const CsvRecord& record);
  std::string read_inputs(const CsvRecord& record);
  std::string compute();

  const Table& table_;
  std::vector<float> row_;
  ValueList values_;
  std::optional<Solution> solution_;
};

// The inputs' columns of the line, and the first reason the record cannot
// be used (empty when it can).
std::string LineWriter::read_inputs(const CsvRecord& record) {
  std::string reason = record.fault;
  const std::size_t count = record.field_count;
  if (reason.empty() && count == 1 && record.fields[0].text.empty()) {
    reason = "the line is empty";
  } else if (reason.empty() && count != table_.columns.size()) {
    reason = "the line has " + std::to_string(count) + " field" +
             (count == 1 ? "" : "s") + ", the header " +
             std::to_string(table_.columns.size());
  }
  row_.assign(table_.inputs.size(), 0.0f);
  for (std::size_t input = 0; input < table_.inputs.size(); ++input) {
    if (input > 0) text += ',';
    if (table_.columns[input] >= record.fields.size()) continue;
    const CsvField& field = record.fields[table_.columns[input]];
    std::optional<float> value;
    if (!field.cut && trim(field.text).size() <= Console::kept_length) {
      value = parse_number(field.text);
    }
    if (value) {
      row_[input] = *value;
      append_json_number(text, *value);
      continue;
    }
    text += csv_field(shown(field));
    if (reason.empty()) {
      const std::string& name = table_.inputs[input].name;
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
std::string LineWriter::compute() {
  values_.values.clear();
  solution_.reset();
  std::optional<Beam> beam;
  try {
    RowAsker asker(table_.inputs, row_);
    beam = run_model(table_.definition, asker, values_);
  } catch (const Refused& refusal) {
    return refusal.text;
  }
  if (!beam) return "the case describes no beam";
  // Each value goes under its result's name by its place in the report.
  if (values_.values.size() != table_.results.size()) {
    return "the case reported " + std::to_string(values_.values.size()) +
           " values for its " + std::to_string(table_.results.size()) +
           " results";
  }
  Solved solved = Solution::solve(std::move(*beam));
  if (!solved.solution) {
    return "no general solution of the beam: " + solved.error;
  }
  solution_ = std::move(solved.solution);
  return "";
}

bool LineWriter::add(const CsvRecord& record) {
  std::string reason = read_inputs(record);
  if (reason.empty()) reason = compute();
  if (!reason.empty()) {
    text.append(table_.results.size() + std::size(batch_beam_columns), ',');
    if (!table_.limits.empty()) text += ',';
    text += "," + csv_field(reason) + "\n";
    failures.push_back({record.line, std::move(reason)});
    return false;
  }
  for (float value : values_.values) {
    text += ',';
    append_json_number(text, value);
  }
  add_figures(text, *solution_);
  bool pass = true;
  if (!table_.limits.empty()) {
    for (const DeflectionLimit& limit : table_.limits) {
      pass = check_limit(*solution_, limit).pass && pass;
    }
    text += pass ? ",1" : ",0";
  }
  text += ",\n";
  return pass;
}

void LineWriter::write_lines(std::span<const CsvRecord> records) {
  text.clear();
  failures.clear();
  all_pass = true;
  for (const CsvRecord& record : records) all_pass = add(record) && all_pass;
}

}  // namespace

int run_batch(const CaseDefinition& definition,
              const std::vector<DeflectionLimit>& limits, std::size_t workers,
              std::FILE* in, std::string_view source, std::FILE* out,
              std::FILE* errors) {
  Table table = describe(definition, limits);
  CsvReader reader(in);
  CsvRecord header;
  bool has_header = false;
  try {
    has_header = reader.next(header);
  } catch (const InputFailed& failure) {
    throw UsageError{"cannot read " + std::string(source) + ": " +
                     std::strerror(failure.error)};
  }
  if (!has_header) {
    throw UsageError{"the batch is empty: its first line names the inputs, " +
                     joined_names(table.inputs)};
  }
  table.columns = read_header(header, table.inputs);
  write_bytes(out, header_line(table));

  // The lines go in blocks: the reader fills one, each worker writes the
  // lines of its share, and their texts are written in order, so that the
  // table and the messages are the same for any number of workers (which
  // may be fewer than asked, when threads cannot be had).
  WorkerPool pool(std::max<std::size_t>(workers, 1));
  std::vector<LineWriter> writers(pool.size(), LineWriter(table));
  std::vector<CsvRecord> records(pool.size() * lines_per_worker);
  const std::string program = program_name(definition);
  bool all_pass = true;
  for (bool more = true; more;) {
    std::size_t count = 0;
    std::optional<int> unread;  // the error, after the lines read before it
    try {
      while (count < records.size() && reader.next(records[count])) ++count;
    } catch (const InputFailed& failure) {
      unread = failure.error;
    }
    more = !unread && count == records.size();
    const std::span<const CsvRecord> block(records.data(), count);
    pool.run([&](std::size_t k) {
      const std::size_t from = std::min(count, k * lines_per_worker);
      writers[k].write_lines(
          block.subspan(from, std::min(count - from, lines_per_worker)));
    });
    bool failed = false;
    for (const LineWriter& writer : writers) {
      write_bytes(out, writer.text);
      failed = failed || !writer.failures.empty();
      all_pass = all_pass && writer.all_pass;
    }
    // The block's messages follow its rows once they are out, so that with
    // both streams on one file (2>&1) neither cuts a line of the other.
    if (failed && std::fflush(out) != 0) throw OutputFailed{errno};
    for (const LineWriter& writer : writers) {
      for (const LineWriter::Failure& failure : writer.failures) {
        complain(
            errors, program,
            "line " + std::to_string(failure.line) + ": " + failure.reason);
      }
    }
    if (unread) throw BatchReadFailed{std::string(source), *unread};
  }
  return all_pass ? 0 : 1;
}

}  // namespace beamcalc
