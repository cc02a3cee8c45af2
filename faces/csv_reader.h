// Reading CSV as RFC 4180 writes it, one record at a time from a stream,
// so that a file of any length is read in the same small memory: fields
// separated by commas, records by line ends (CR LF, LF, or CR alone as
// older spreadsheets write them), a field in double quotes may hold
// commas, line ends and doubled quotes.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace beamcalc {

struct CsvField {
  std::string text;  // at most CsvReader::kept_length bytes of it
  bool cut = false;  // true when the field was longer than that
};

struct CsvRecord {
  std::vector<CsvField> fields;  // the reader's kept fields at most
  std::size_t field_count = 0;   // all of them
  std::size_t line = 0;  // the line it starts on, the first line being 1
  // Why the record is not well formed (a quote out of place, the input
  // ending inside a quoted field), or empty. Its fields are still read.
  std::string fault;
};

class CsvReader {
 public:
  // A field keeps no more than this many bytes, and a record no more than
  // `kept_fields` fields: the rest is read and dropped, so that memory
  // stays small whatever comes.
  static constexpr std::size_t kept_length = 320;

  explicit CsvReader(std::FILE* in, std::size_t kept_fields = 16)
      : in_(in), kept_fields_(kept_fields) {}

  // Reads the next record into `record`, or returns false at the end of
  // the input. A byte-order mark at the start is skipped; a line end after
  // the last record is optional, and so are empty lines. Throws
  // InputFailed when the stream cannot be read.
  bool next(CsvRecord& record);

 private:
  static constexpr int end_of_input = -1;

  // The next byte, without reading it; inline, as it is asked for several
  // times a field, with the buffer filled out of line.
  int peek() {
    if (position_ != filled_) {
      return static_cast<unsigned char>(buffer_[position_]);
    }
    return refill();
  }
  int refill();
  int get();
  void read_quoted(CsvRecord& record, CsvField& field);
  void read_plain(CsvField& field);
  // Reads a line end (true) or nothing.
  bool skip_line_end();
  void append(CsvField& field, const char* bytes, std::size_t size);

  std::FILE* in_;
  std::size_t kept_fields_;
  std::vector<char> buffer_ = std::vector<char>(1 << 16);
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool started_ = false;
  std::size_t line_ = 1;
  std::size_t empty_lines_ = 0;  // read, and not yet given as records
  std::size_t empty_line_ = 0;   // the line of the first of them
  CsvField dropped_;
};

}  // namespace beamcalc
