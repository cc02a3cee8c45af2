/*
 * Checks how CSV text is split into records and how much of an oversized record is kept. Each test
 * serves a string to the reader through an in-memory stream and pulls records with next. Two of
 * the tests go through a helper that turns the whole input into comparable values, so a case is
 * input text beside the expected list; the third drives the reader itself, to set a field limit.
 */
#include "faces/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using beamcalc::CsvReader;
using beamcalc::CsvRecord;

// The defaulted comparison covers all three members, so a wrong line number or fault fails a case
// just as a wrong field does.
struct Read {
  std::vector<std::string> fields;
  std::size_t line;
  std::string fault;
  bool operator==(const Read&) const = default;
};

std::vector<Read> read_all(const std::string& text) {
  std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  CsvReader reader(in);
  CsvRecord record;
  std::vector<Read> records;
  while (reader.next(record)) {
    Read read{{}, record.line, record.fault};
    for (const auto& field : record.fields) {
      // The suffix carries the cut flag into the comparison; without it a shortened field would
      // equal a whole one with the same text.
      read.fields.push_back(field.text + (field.cut ? "<cut>" : ""));
    }
    records.push_back(read);
  }
  std::fclose(in);
  return records;
}

TEST(CsvReader, ReadsRecordsAsTheyAreWritten) {
  const struct {
    std::string text;
    std::vector<Read> records;
  } rows[] = {
      {"a,b\n1,2\n", {{{"a", "b"}, 1, ""}, {{"1", "2"}, 2, ""}}},
      {"a,b\r\n1,2", {{{"a", "b"}, 1, ""}, {{"1", "2"}, 2, ""}}},
      {"\xEF\xBB\xBF"
       "a\n",
       {{{"a"}, 1, ""}}},
      {"\"x,y\",\"say \"\"hi\"\"\"\n", {{{"x,y", "say \"hi\""}, 1, ""}}},
      {"\"two\nlines\",z\nnext\n",
       {{{"two\nlines", "z"}, 1, ""}, {{"next"}, 3, ""}}},
      {"a\r\n\r\nb\n", {{{"a"}, 1, ""}, {{""}, 2, ""}, {{"b"}, 3, ""}}},
      {"1\r2,3\r", {{{"1"}, 1, ""}, {{"2", "3"}, 2, ""}}},
      {"\"a\rb\"\rc\n", {{{"a\rb"}, 1, ""}, {{"c"}, 3, ""}}},
      {"a\n\n\r\n\n", {{{"a"}, 1, ""}}},
      {"x\n\n\ny\n\n",
       {{{"x"}, 1, ""}, {{""}, 2, ""}, {{""}, 3, ""}, {{"y"}, 4, ""}}},
      {"\n\n", {}},
      {"\"\"\r\n,\n", {{{""}, 1, ""}, {{"", ""}, 2, ""}}},
      {"1,\"2\n", {{{"1", "2\n"}, 1, "the input ends inside a quoted field"}}},
      {"\"1\"2,3\n",
       {{{"12", "3"}, 1, "a quoted field goes on after its closing quote"}}},
      {"1\"2\n", {{{"1\"2"}, 1, ""}}},
      {"", {}},
      {std::string(1, '\0') + ",\xff\n",
       {{{std::string(1, '\0'), "\xff"}, 1, ""}}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(read_all(row.text), row.records) << row.text;
  }
}

TEST(CsvReader, KeepsTheFirstFieldsOfALongLineAndCountsThemAll) {
  // One value and 1000000 commas make 1000001 fields: the count goes on past the 16 stored.
  const std::string line = "1" + std::string(1000000, ',') + "\n2,3\n";
  std::FILE* in = fmemopen(const_cast<char*>(line.data()), line.size(), "r");
  CsvReader reader(in, 16);
  CsvRecord record;
  ASSERT_TRUE(reader.next(record));
  EXPECT_EQ(record.field_count, 1000001u);
  ASSERT_EQ(record.fields.size(), 16u);
  EXPECT_EQ(record.fields[0].text, "1");
  ASSERT_TRUE(reader.next(record));
  EXPECT_EQ(record.field_count, 2u);
  EXPECT_EQ(record.line, 2u);
  std::fclose(in);
}

TEST(CsvReader, KeepsTheStartOfALongFieldOnly) {
  const std::size_t kept = CsvReader::kept_length;
  // 196613 characters, tried bare and quoted; the short values after them show that reading
  // resumes at the right place.
  const std::string huge(3 * (1 << 16) + 5, '7');  // beyond the read buffer
  const std::vector<Read> records =
      read_all(huge + ",1\n\"" + huge + "\"\n2\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].fields,
            (std::vector<std::string>{std::string(kept, '7') + "<cut>", "1"}));
  EXPECT_EQ(records[1].fields,
            (std::vector<std::string>{std::string(kept, '7') + "<cut>"}));
  EXPECT_EQ(records[2], (Read{{"2"}, 3, ""}));
}

}  // namespace
