#include "faces/csv_reader.h"

#include <array>
#include <cerrno>
#include <string_view>

#include "faces/console.h"

namespace beamcalc {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The bytes that end an unquoted field, looked up in one step each.
constexpr std::array<bool, 256> ends_field = [] {
  std::array<bool, 256> ends{};
  ends[','] = ends['\n'] = ends['\r'] = true;
  return ends;
}();

}  // namespace

int CsvReader::refill() {
  position_ = 0;
  filled_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
  if (filled_ == 0) {
    if (std::ferror(in_)) throw InputFailed{errno};
    return end_of_input;
  }
  return static_cast<unsigned char>(buffer_[position_]);
}

int CsvReader::get() {
  const int c = peek();
  if (c != end_of_input) ++position_;
  return c;
}

void CsvReader::append(CsvField& field, const char* bytes, std::size_t size) {
  const std::size_t room = kept_length - field.text.size();
  if (size > room) {
    field.cut = true;
    size = room;
  }
  field.text.append(bytes, size);
}

// An unquoted field, up to the comma or line end after it (which is left
// to be read).
void CsvReader::read_plain(CsvField& field) {
  for (;;) {
    if (peek() == end_of_input) return;
    const char* from = buffer_.data() + position_;
    const char* to = buffer_.data() + filled_;
    const char* stop = from;
    while (stop != to && !ends_field[static_cast<unsigned char>(*stop)]) {
      ++stop;
    }
    append(field, from, static_cast<std::size_t>(stop - from));
    position_ += static_cast<std::size_t>(stop - from);
    if (stop != to) return;
  }
}

// A quoted field after its opening quote, up to the comma or line end
// after its closing quote.
void CsvReader::read_quoted(CsvRecord& record, CsvField& field) {
  for (;;) {
    const int c = get();
    if (c == end_of_input) {
      if (record.fault.empty()) {
        record.fault = "the input ends inside a quoted field";
      }
      return;
    }
    if (c == '"') {
      if (peek() != '"') break;
      get();
    } else if (c == '\n' || (c == '\r' && peek() != '\n')) {
      ++line_;
    }
    const char byte = static_cast<char>(c);
    append(field, &byte, 1);
  }
  const int next = peek();
  if (next == ',' || next == '\n' || next == '\r' || next == end_of_input) {
    return;
  }
  if (record.fault.empty()) {
    record.fault = "a quoted field goes on after its closing quote";
  }
  read_plain(field);
}

bool CsvReader::skip_line_end() {
  const int c = peek();
  if (c != '\n' && c != '\r') return false;
  get();
  if (c == '\r' && peek() == '\n') get();
  ++line_;
  return true;
}

bool CsvReader::next(CsvRecord& record) {
  if (!started_) {
    started_ = true;
    // The first read fills the buffer, or holds the whole input.
    if (peek() != end_of_input && std::string_view(buffer_.data(), filled_)
                                      .starts_with(byte_order_mark)) {
      position_ = byte_order_mark.size();
    }
  }
  // The record's fields are those of the record before, emptied, as far as
  // there are enough of them: their strings keep their room.
  std::size_t kept = 0;
  const auto next_field = [&]() -> CsvField& {
    if (kept++ == record.fields.size()) return record.fields.emplace_back();
    CsvField& field = record.fields[kept - 1];
    field.text.clear();
    field.cut = false;
    return field;
  };
  record.field_count = 0;
  record.fault.clear();
  // Empty lines are records of one empty field, but only where a record
  // follows them: the input may end with any number of them.
  if (empty_lines_ == 0) {
    empty_line_ = line_;
    while (skip_line_end()) ++empty_lines_;
    if (peek() == end_of_input) {
      empty_lines_ = 0;
      record.fields.clear();
      return false;
    }
  }
  if (empty_lines_ > 0) {
    --empty_lines_;
    record.line = empty_line_++;
    next_field();
    record.fields.resize(1);
    record.field_count = 1;
    return true;
  }
  record.line = line_;
  for (;;) {
    // Fields past the kept ones are read into one that is dropped.
    CsvField& field =
        kept < kept_fields_ ? next_field() : (dropped_ = CsvField{});
    ++record.field_count;
    if (peek() == '"') {
      get();
      read_quoted(record, field);
    } else {
      read_plain(field);
    }
    if (peek() == ',') {
      get();
      continue;
    }
    skip_line_end();
    record.fields.resize(kept);
    return true;
  }
}

}  // namespace beamcalc
