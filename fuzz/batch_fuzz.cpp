// Fuzz target for the CSV batch: any bytes after the first are the input of
// a batch of the case that the first byte picks, on one or two threads.
// When the header names every input once, the table must hold a header and
// exactly one line for each record of the input, in order, each with the
// header's number of fields; a line's error field is empty exactly when its
// results are there, and every failed line has one message on standard
// error, "girderN: line K: reason", with K the line its record starts on,
// in printable ASCII whatever bytes the input holds.
// Otherwise the batch is refused as a usage error, with nothing written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cases/cases.h"
#include "faces/batch.h"
#include "faces/command_line.h"
#include "faces/csv_reader.h"
#include "tests/captured.h"

namespace {

using beamcalc::CsvReader;
using beamcalc::CsvRecord;

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "batch fuzz: %s\n", what);
    std::abort();
  }
}

std::vector<CsvRecord> records_of(const std::string& text) {
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  CsvReader reader(in, 1 << 16);  // every field of the table's lines
  std::vector<CsvRecord> records;
  CsvRecord record;
  while (text.size() > 0 && reader.next(record)) records.push_back(record);
  std::fclose(in);
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  const auto& cases = beamcalc::cases::all;
  const beamcalc::CaseDefinition& definition = *cases[data[0] % cases.size()];
  const std::size_t workers = data[0] & 0x80 ? 2 : 1;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  if (in == nullptr) in = std::fopen("/dev/null", "r");  // fmemopen of 0 bytes
  const Captured run = capture([&](std::FILE* out, std::FILE* errors) {
    try {
      return beamcalc::run_batch(definition, {}, {}, workers, in, "the input",
                                 out, errors);
    } catch (const beamcalc::UsageError&) {
      return 2;
    }
  });
  std::fclose(in);
  const int status = run.status;
  const std::string& table = run.out;
  const std::string& messages = run.errors;

  if (status == 2) {
    require(table.empty() && messages.empty(), "a refused batch wrote");
    return 0;
  }
  require(status == 0 || status == 1, "status");
  const std::vector<CsvRecord> given = records_of(input);
  const std::vector<CsvRecord> lines = records_of(table);
  require(!given.empty() && lines.size() == given.size(), "one line a record");
  const std::size_t columns = lines[0].fields.size();
  require(lines[0].fields[columns - 1].text == "error" &&
              lines[0].fields[columns - 2].text == "beam_error",
          "the error columns");
  // The table's reader keeps CsvReader::kept_length bytes of a field: an
  // error quoting a long value, its bytes escaped, is longer, and its
  // message is then checked up to where the field was cut.
  std::size_t from = 0;  // the next message
  const std::string program = "girder" + std::to_string(definition.case_number);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const CsvRecord& line = lines[i];
    require(line.fault.empty() && line.fields.size() == columns, "a line");
    const std::string& error = line.fields[columns - 1].text;
    const std::string& beam_error = line.fields[columns - 2].text;
    // The figures of the general solution stand before beam_error, which
    // says why there are none; a line that could not be used has neither.
    const bool computed = !line.fields[columns - 10].text.empty();
    require(error.empty() ? computed != !beam_error.empty()
                          : !computed && beam_error.empty(),
            "an error, the figures, or why there are none");
    if (error.empty()) continue;
    const std::size_t end = messages.find('\n', from);
    require(end != std::string::npos, "a message for each failed line");
    const std::string message = messages.substr(from, end - from);
    const std::string expected =
        program + ": line " + std::to_string(given[i].line) + ": " + error;
    require(error.size() < CsvReader::kept_length
                ? message == expected
                : message.starts_with(expected),
            "the messages");
    from = end + 1;
  }
  require(from == messages.size(), "no other messages");
  for (const char c : messages) {
    require(c == '\n' || (c >= 0x20 && c < 0x7f),
            "a message holds a byte that is not printable ASCII");
  }
  require((status == 1) == !messages.empty(), "the status");
  return 0;
}
