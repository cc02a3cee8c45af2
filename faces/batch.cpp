#include "faces/batch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "faces/beam_text.h"
#include "faces/console.h"
#include "faces/csv_reader.h"
#include "faces/formats.h"
#include "faces/messages.h"
#include "faces/worker_pool.h"
#include "model/case.h"

namespace beamcalc {

namespace {

// The lines of a block, read, computed and written together. Each block
// passes between threads twice, and a thread that waits for one sleeps: on
// a busy machine a larger block is woken for less often (1024 lines made
// 8 threads half again as fast as 256), for about 11 MB more memory.
constexpr std::size_t lines_per_block = 1024;

// A field that is not a number, as a message or the table shows it: its
// first 40 bytes, as every message shows bytes.
std::string shown(const CsvField& field) {
  constexpr std::size_t most = 40;
  std::string text =
      printable_text(std::string_view(field.text).substr(0, most));
  if (field.cut || field.text.size() > most) text += "...";
  return text;
}

// The case's inputs' symbols, joined with ", ".
std::string input_names(const CaseDefinition& definition) {
  std::string names;
  for (const Input& input : definition.inputs) {
    if (!names.empty()) names += ", ";
    names += input.symbol;
  }
  return names;
}

// What every line shares: the case, the limits, the units written, and
// for each input the column of the header that holds it and the unit of a
// bare number there.
struct Table {
  Table(const CaseDefinition& definition,
        const std::vector<DeflectionLimit>& limits, OutputUnits units)
      : definition(definition), limits(limits), units(units) {
    for (std::size_t q = 0; q < quantity_count; ++q) {
      const auto quantity = static_cast<Quantity>(q);
      per_output[q] =
          model_per_unit(output_unit(quantity, units.system), quantity);
    }
  }

  // A model value in the output's unit, as OutputUnits converts it, with
  // the factor looked up once for the table rather than for every value.
  double output(Quantity quantity, double model_value) const {
    return model_value / per_output[static_cast<std::size_t>(quantity)];
  }

  const CaseDefinition& definition;
  const std::vector<DeflectionLimit>& limits;
  OutputUnits units;
  std::vector<std::size_t> columns;
  std::vector<const Unit*> bare_units;
  std::array<double, quantity_count> per_output{};
  // For each input, whether a bare number is written in the unit it is
  // read in: its unit's factor and the output's are 1.
  std::array<bool, most_inputs> written_as_read{};
  // Whether a bare number's unit has the factor 1.
  std::array<bool, most_inputs> read_as_is{};
};

// A header's name, "L", or its name and the unit of its column, "L[m]".
std::pair<std::string_view, std::string_view> name_and_unit(
    std::string_view text) {
  if (!text.ends_with(']')) return {text, {}};
  const std::size_t open = text.find('[');
  if (open == std::string_view::npos) return {text, {}};
  return {trim(text.substr(0, open)),
          text.substr(open + 1, text.size() - open - 2)};
}

// For each of the case's inputs, the column of the header that holds it
// and its unit.
void read_header(const CsvRecord& header, Table& table) {
  const CaseDefinition& definition = table.definition;
  const std::string known = "the inputs are " + input_names(definition);
  if (!header.fault.empty()) {
    throw UsageError{"the header (line 1): " + header.fault};
  }
  if (header.field_count > header.fields.size()) {
    throw UsageError{"the header has " + std::to_string(header.field_count) +
                     " columns; " + known};
  }
  constexpr std::size_t none = static_cast<std::size_t>(-1);
  const std::size_t count = definition.inputs.size();
  table.columns.assign(count, none);
  table.bare_units.assign(count, nullptr);
  for (std::size_t column = 0; column < header.fields.size(); ++column) {
    const CsvField& field = header.fields[column];
    const auto [name, unit] = name_and_unit(trim(field.text));
    if (name.empty()) {
      throw UsageError{"column " + std::to_string(column + 1) +
                       " of the header is empty; " + known};
    }
    const std::optional<std::size_t> input = input_index(definition, name);
    if (field.cut || !input) {
      // A header in one column may be separated by something else.
      const bool one = header.fields.size() == 1 &&
                       field.text.find_first_of(";\t") != std::string::npos;
      throw UsageError{"the header names '" + shown(field) +
                       "', which is not an input; " + known +
                       (one ? ", separated by commas" : "")};
    }
    if (table.columns[*input] != none) {
      throw UsageError{"the header names input " + std::string(name) +
                       " twice"};
    }
    table.columns[*input] = column;
    const Quantity quantity = definition.inputs[*input].quantity;
    table.bare_units[*input] = &model_unit(quantity);
    if (!unit.empty()) {
      const std::variant<const Unit*, UnitError> read =
          parse_unit(unit, quantity);
      if (const UnitError* error = std::get_if<UnitError>(&read)) {
        throw UsageError{"the header's column " + std::string(name) + ": " +
                         explain(*error, quantity, name)};
      }
      table.bare_units[*input] = std::get<const Unit*>(read);
    }
  }
  for (std::size_t input = 0; input < count; ++input) {
    const Quantity quantity = definition.inputs[input].quantity;
    table.read_as_is[input] =
        table.bare_units[input] != nullptr &&
        model_per_unit(*table.bare_units[input], quantity) == 1.0;
    table.written_as_read[input] =
        table.read_as_is[input] &&
        table.per_output[static_cast<std::size_t>(quantity)] == 1.0;
  }
  std::string missing;
  std::size_t absent = 0;
  for (std::size_t input = 0; input < count; ++input) {
    if (table.columns[input] != none) continue;
    missing += (missing.empty() ? "" : ", ") +
               std::string(definition.inputs[input].symbol);
    ++absent;
  }
  if (absent > 0) {
    throw UsageError{"the header misses input" +
                     std::string(absent == 1 ? " " : "s ") + missing + "; " +
                     known};
  }
}

// The text of a block of lines: appended to as a std::string is, but a
// number is written in place, without a copy and a string's checks for
// each (about a tenth of a line's instructions).
class LineText {
 public:
  LineText() = default;
  // Its pointers are into its own bytes: a copy would write into the
  // original's. A move takes them, and leaves the other with none.
  LineText(const LineText&) = delete;
  LineText& operator=(const LineText&) = delete;
  LineText(LineText&& other) noexcept
      : bytes_(std::move(other.bytes_)), at_(other.at_), end_(other.end_) {
    other.at_ = other.end_ = nullptr;
  }
  LineText& operator=(LineText&&) = delete;
  void clear() { at_ = bytes_.data(); }
  std::string_view view() const {
    return {bytes_.data(), static_cast<std::size_t>(at_ - bytes_.data())};
  }
  LineText& operator+=(char c) {
    *room(1) = c;
    ++at_;
    return *this;
  }
  LineText& operator+=(std::string_view text) {
    copy(room(text.size()), text.data(), text.size());
    at_ += text.size();
    return *this;
  }
  void append(std::size_t count, char c) {
    std::memset(room(count), c, count);
    at_ += count;
  }
  // The value as JSON writes it.
  template <typename Number>
  void number(Number value) {
    at_ = write_json_number(room(32), value);
  }
  // The same after a comma.
  template <typename Number>
  void add_number(Number value) {
    *this += ',';
    number(value);
  }

 private:
  // A line's pieces are short (a field, ",,\n"): two copies of a fixed
  // size that overlap write them without a call of memcpy, reading only
  // their bytes.
  static void copy(char* to, const char* from, std::size_t count) {
    if (count > 16) {
      std::memcpy(to, from, count);
    } else if (count >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + count - 4, from + count - 4, 4);
    } else if (count >= 2) {
      std::memcpy(to, from, 2);
      std::memcpy(to + count - 2, from + count - 2, 2);
    } else if (count == 1) {
      *to = *from;
    }
  }
  // Where `count` more bytes go. The room left is told by two pointers,
  // asked for at every piece of a line.
  char* room(std::size_t count) {
    if (static_cast<std::size_t>(end_ - at_) < count) grow(count);
    return at_;
  }
  [[gnu::noinline]] void grow(std::size_t count) {
    const auto size = static_cast<std::size_t>(at_ - bytes_.data());
    bytes_.resize(std::max(bytes_.size() * 2, size + count + 4096));
    at_ = bytes_.data() + size;
    end_ = bytes_.data() + bytes_.size();
  }

  std::vector<char> bytes_;
  char* at_ = nullptr;   // the end of the text
  char* end_ = nullptr;  // the end of the room for it
};

// The general solution's columns of one line.
void add_figures(LineText& text, const Solution& solution, const Table& table) {
  using enum Quantity;
  const auto units = [&](Quantity quantity, double value) {
    return table.output(quantity, value);
  };
  const Range& range = solution.moment_range();
  text.add_number(units(moment, range.max.value));
  text.add_number(units(position, range.max.x));
  text.add_number(units(moment, range.min.value));
  text.add_number(units(position, range.min.x));
  text.add_number(units(force, larger_in_size(solution.shear_range()).value));
  if (const std::optional<Range>& deflections = solution.deflection_range()) {
    text.add_number(units(deflection, larger_in_size(*deflections).value));
    text.add_number(units(position, larger_in_size(*deflections).x));
  } else {
    text += ",,";
  }
  if (const std::optional<DeflectionRatio>& ratio =
          solution.deflection_ratio()) {
    text.add_number(ratio->ratio);
  } else {
    text += ',';
  }
}

// The header of the table: each column's name, with its unit where it has
// one.
std::string header_line(const Table& table) {
  using enum Quantity;
  const CaseDefinition& definition = table.definition;
  const auto with_unit = [&](std::string_view name, Quantity quantity) {
    return std::string(name) + "[" + std::string(table.units.unit(quantity)) +
           "]";
  };
  std::string line;
  for (const Input& input : definition.inputs) {
    line += (line.empty() ? "" : ",") + with_unit(input.symbol, input.quantity);
  }
  for (const Result& result : definition.results) {
    if (result.echo) continue;
    line += "," + with_unit(result.symbol, result.quantity);
    if (!result.when.empty())
      line += "," + std::string(result.symbol) + "_holds";
  }
  const std::pair<std::string_view, std::optional<Quantity>> beam_columns[] = {
      {"beam_M_max", moment},     {"beam_M_max_x", position},
      {"beam_M_min", moment},     {"beam_M_min_x", position},
      {"beam_V_max", force},      {"beam_D_max", deflection},
      {"beam_D_max_x", position}, {"beam_ratio", std::nullopt},
  };
  for (const auto& [name, quantity] : beam_columns) {
    line += "," + (quantity ? with_unit(name, *quantity) : std::string(name));
  }
  if (!table.limits.empty()) line += ",pass";
  return line + ",beam_error,error\n";
}

// The columns of the case's results.
std::size_t result_columns(const CaseDefinition& definition) {
  std::size_t count = 0;
  for (const Result& result : definition.results) {
    if (!result.echo) count += result.when.empty() ? 1 : 2;
  }
  return count;
}

constexpr std::size_t beam_column_count = 8;

// The lines of the table for records, one after another, kept as text with
// the reasons for the lines that failed.
class LineWriter {
 public:
  explicit LineWriter(const Table& table) : table_(table) {}

  // The lines of the records, in place of the last ones.
  void write_lines(std::span<const CsvRecord> records);

  LineText text;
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

  const Table& table_;
  std::array<double, most_inputs> typed_{};
  std::array<float, most_inputs> row_{};
  // The last line's solution, whose storage the next one takes over.
  Solved solved_;
};

// The inputs' columns of the line, and the first reason the record cannot
// be used (empty when it can).
std::string LineWriter::read_inputs(const CsvRecord& record) {
  const CaseDefinition& definition = table_.definition;
  std::string reason = record.fault;
  const std::size_t count = record.field_count;
  if (reason.empty() && count == 1 && record.fields[0].text.empty()) {
    reason = "the line is empty";
  } else if (reason.empty() && count != table_.columns.size()) {
    reason = "the line has " + std::to_string(count) + " field" +
             (count == 1 ? "" : "s") + ", the header " +
             std::to_string(table_.columns.size());
  }
  typed_.fill(0.0);
  for (std::size_t input = 0; input < definition.inputs.size(); ++input) {
    if (input > 0) text += ',';
    if (table_.columns[input] >= record.fields.size()) continue;
    const CsvField& field = record.fields[table_.columns[input]];
    const Input& declared = definition.inputs[input];
    // A bare plain decimal, in a unit of factor 1, is its own model value,
    // as parse_value would give it (and within a float's range).
    PlainForm form;
    if (const std::optional<double> plain =
            table_.read_as_is[input] && !field.cut
                ? plain_decimal(field.text, form)
                : std::nullopt) {
      typed_[input] = *plain;
      if (table_.written_as_read[input] && writes_itself(*plain, form)) {
        text += field.text;
      } else {
        text.number(table_.output(declared.quantity, *plain));
      }
      continue;
    }
    // A field no longer than that needs no trimming to tell.
    if (!field.cut && (field.text.size() <= Console::kept_length ||
                       trim(field.text).size() <= Console::kept_length)) {
      const std::variant<double, UnitError> value =
          parse_value(field.text, declared.quantity, *table_.bare_units[input]);
      if (const double* number = std::get_if<double>(&value);
          number != nullptr &&
          std::fabs(*number) <=
              static_cast<double>(std::numeric_limits<float>::max())) {
        // (A text that writes itself was taken as it is above.)
        typed_[input] = *number;
        text.number(table_.output(declared.quantity, *number));
        continue;
      }
      if (reason.empty() && !trim(field.text).empty()) {
        const std::string name(declared.symbol);
        if (const UnitError* error = std::get_if<UnitError>(&value);
            error != nullptr && error->kind != UnitError::Kind::not_a_number) {
          reason = "input " + name + ": " +
                   printable_text(explain(*error, declared.quantity, name));
        } else if (error == nullptr) {
          reason = "input " + name + ": '" + shown(field) +
                   "' is beyond single precision, which the case's "
                   "formulas compute in";
        }
      }
    }
    text += csv_field(shown(field));
    if (reason.empty()) {
      const std::string name(declared.symbol);
      reason =
          trim(field.text).empty()
              ? "input " + name + " is empty"
              : "input " + name + ": '" + shown(field) + "' is not a number";
    }
  }
  for (std::size_t i = 0; i < definition.inputs.size(); ++i) {
    row_[i] = static_cast<float>(typed_[i]);
  }
  return reason;
}

bool LineWriter::add(const CsvRecord& record) {
  const CaseDefinition& definition = table_.definition;
  const std::span<const float> inputs(row_.data(), definition.inputs.size());
  std::string reason = read_inputs(record);
  if (reason.empty() && definition.refusal != nullptr) {
    reason = refusal_of(definition, inputs);
  }
  if (!reason.empty()) {
    text.append(result_columns(definition) + beam_column_count, ',');
    if (!table_.limits.empty()) text += ',';
    text += ",," + csv_field(reason) + "\n";
    failures.push_back({record.line, std::move(reason)});
    return false;
  }
  const CaseResults results =
      solve_case(definition, inputs, std::span(typed_.data(), inputs.size()));
  for (std::size_t i = 0; i < definition.results.size(); ++i) {
    const Result& result = definition.results[i];
    if (result.echo) continue;
    text.add_number(static_cast<float>(table_.output(
        result.quantity, static_cast<double>(results.values[i]))));
    if (!result.when.empty()) text += results.holds[i] ? ",1" : ",0";
  }
  // The case's results stand whatever the general solution says; a beam
  // without a solution fails its line only where a limit needs one, as it
  // fails a one-shot run.
  Solved& solved = solved_;
  if (definition.beam == nullptr) {
    solved = Solved{{}, "the case describes no beam"};
  } else {
    Solution::solve(definition.beam(typed_.data()), solved);
  }
  if (!solved.solution) {
    text.append(beam_column_count, ',');
    if (!table_.limits.empty()) text += ',';
    text += "," + csv_field(solved.error);
    if (table_.limits.empty()) {
      text += ",\n";
      return true;
    }
    reason = "no general solution of the beam: " + solved.error;
    text += "," + csv_field(reason) + "\n";
    failures.push_back({record.line, std::move(reason)});
    return false;
  }
  add_figures(text, *solved.solution, table_);
  bool pass = true;
  if (!table_.limits.empty()) {
    for (const DeflectionLimit& limit : table_.limits) {
      pass = check_limit(*solved.solution, limit).pass && pass;
    }
    text += pass ? ",1" : ",0";
  }
  text += ",,\n";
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
              const std::vector<DeflectionLimit>& limits, OutputUnits units,
              std::size_t workers, std::FILE* in, std::string_view source,
              std::FILE* out, std::FILE* errors) {
  Table table(definition, limits, units);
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
                     input_names(definition)};
  }
  read_header(header, table);
  write_bytes(out, header_line(table));

  // The lines go in blocks, each read, computed and written whole: a
  // reader fills them in order, the workers compute them as each is free,
  // and their texts are written in order, so that the table and the
  // messages are the same for any number of workers (which may be fewer
  // than asked, when threads cannot be had).
  struct Block {
    explicit Block(const Table& table) : writer(table) {}
    std::vector<CsvRecord> records = std::vector<CsvRecord>(lines_per_block);
    std::size_t count = 0;
    std::optional<int> unread;  // the error, after the lines read before it
    LineWriter writer;
  };
  const std::size_t threads = std::max<std::size_t>(workers, 1);
  // Two blocks for each worker, and one being read and one written: a
  // worker finds a block ready while the slowest one is computed.
  const std::size_t slots = threads == 1 ? 1 : 2 * threads + 2;
  std::vector<Block> blocks;
  blocks.reserve(slots);
  for (std::size_t k = 0; k < slots; ++k) blocks.emplace_back(table);
  const std::string program = program_name(definition);
  bool all_pass = true;
  WorkerPool::Stages stages;
  stages.fill = [&](std::size_t slot) {
    Block& block = blocks[slot];
    block.count = 0;
    block.unread.reset();
    try {
      while (block.count < block.records.size() &&
             reader.next(block.records[block.count])) {
        ++block.count;
      }
    } catch (const InputFailed& failure) {
      block.unread = failure.error;
    }
    return !block.unread && block.count == block.records.size();
  };
  stages.work = [&](std::size_t slot) {
    Block& block = blocks[slot];
    block.writer.write_lines(std::span(block.records.data(), block.count));
  };
  stages.drain = [&](std::size_t slot) {
    const Block& block = blocks[slot];
    const LineWriter& writer = block.writer;
    write_bytes(out, writer.text.view());
    all_pass = all_pass && writer.all_pass;
    // The block's messages follow its rows once they are out, so that with
    // both streams on one file (2>&1) neither cuts a line of the other.
    if (!writer.failures.empty() && std::fflush(out) != 0) {
      throw OutputFailed{errno};
    }
    for (const LineWriter::Failure& failure : writer.failures) {
      complain(errors, program,
               "line " + std::to_string(failure.line) + ": " + failure.reason);
    }
    if (block.unread) throw BatchReadFailed{std::string(source), *block.unread};
  };
  WorkerPool::run(threads, slots, stages);
  return all_pass ? 0 : 1;
}

}  // namespace beamcalc
