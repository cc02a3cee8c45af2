#include "beamcalc/csv.h"

#include <cerrno>
#include <string_view>

#include "beamcalc/console.h"

namespace beamcalc {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

int CsvReader::peek() {
  if (position_ == filled_) {
    position_ = 0;
    filled_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
    if (filled_ == 0) {
      if (std::ferror(in_)) throw InputFailed{errno};
      return end_of_input;
    }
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
// to be read). A CR is part of the field unless a LF or the end follows.
void CsvReader::read_plain(CsvField& field) {
  for (;;) {
    if (peek() == end_of_input) return;
    const char* from = buffer_.data() + position_;
    const char* to = buffer_.data() + filled_;
    const char* stop = from;
    while (stop != to && *stop != ',' && *stop != '\n' && *stop != '\r') {
      ++stop;
    }
    append(field, from, static_cast<std::size_t>(stop - from));
    position_ += static_cast<std::size_t>(stop - from);
    if (stop == to) continue;
    if (*stop != '\r') return;
    ++position_;
    const int next = peek();
    if (next == '\n' || next == end_of_input) return;
    append(field, "\r", 1);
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
    } else if (c == '\n') {
      ++line_;
    }
    const char byte = static_cast<char>(c);
    append(field, &byte, 1);
  }
  int next = peek();
  if (next == '\r') {
    get();
    next = peek();
    if (next == '\n' || next == end_of_input) return;
    append(field, "\r", 1);
  } else if (next == ',' || next == '\n' || next == end_of_input) {
    return;
  }
  if (record.fault.empty()) {
    record.fault = "a quoted field goes on after its closing quote";
  }
  read_plain(field);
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
  record.fields.clear();
  record.fault.clear();
  if (peek() == end_of_input) return false;
  record.line = line_;
  for (;;) {
    CsvField& field = record.fields.emplace_back();
    if (peek() == '"') {
      get();
      read_quoted(record, field);
    } else {
      read_plain(field);
    }
    const int c = get();
    if (c == ',') continue;
    if (c == '\n') ++line_;
    return true;
  }
}

}  // namespace beamcalc
