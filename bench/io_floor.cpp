// The floor of a batch's speed: the input and output of its table and
// nothing else. It reads a CSV table of numbers as a batch does (a header,
// then one line of plain numbers each), parses every number with
// std::from_chars, and writes for each line as many numbers as a batch's
// line holds with std::to_chars: the line's numbers, then FLOATS floats,
// FLAGS flags ("1") and DOUBLES doubles made from them (quotients, which
// take every digit as computed results do, and for every other double the
// number itself, as a batch's line has short figures too: its lines are
// about as long as the batch's), then the two empty columns a batch line
// ends with. bench/batch_speed.py runs it beside the batch on
// the same table:
//
//   io_floor FLOATS FLAGS DOUBLES < table.csv > out.csv
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Reads the whole of standard input in large pieces, one line at a time.
class Lines {
 public:
  bool next(std::string& line) {
    line.clear();
    for (;;) {
      if (position_ == filled_) {
        filled_ = std::fread(buffer_.data(), 1, buffer_.size(), stdin);
        position_ = 0;
        if (filled_ == 0) return !line.empty();
      }
      const char* from = buffer_.data() + position_;
      const char* to = buffer_.data() + filled_;
      const char* end = from;
      while (end != to && *end != '\n') ++end;
      line.append(from, end);
      position_ = static_cast<std::size_t>(end - buffer_.data());
      if (end != to) {
        ++position_;
        return true;
      }
    }
  }

 private:
  std::vector<char> buffer_ = std::vector<char>(1 << 16);
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
};

template <typename Number>
void add(std::string& out, Number value) {
  char digits[64];
  out += ',';
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: io_floor FLOATS FLAGS DOUBLES < table.csv\n", stderr);
    return 2;
  }
  const long floats = std::atol(argv[1]);
  const long flags = std::atol(argv[2]);
  const long doubles = std::atol(argv[3]);
  Lines lines;
  std::string line;
  std::string out;
  std::vector<double> numbers;
  if (!lines.next(line)) return 0;
  out = line + "\n";
  while (lines.next(line)) {
    numbers.clear();
    const char* at = line.data();
    const char* end = line.data() + line.size();
    while (at <= end) {
      double value = 0.0;
      const char* stop = std::from_chars(at, end, value).ptr;
      numbers.push_back(value);
      at = stop + 1;
    }
    const std::size_t n = numbers.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) out += ',';
      char digits[64];
      out.append(digits,
                 std::to_chars(digits, digits + sizeof digits, numbers[i]).ptr);
    }
    for (long i = 0; i < floats; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      add(out, static_cast<float>(numbers[k % n] / numbers[(k + 1) % n]));
    }
    for (long i = 0; i < flags; ++i) out += ",1";
    for (long i = 0; i < doubles; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      add(out,
          k % 2 == 0 ? numbers[(k + 2) % n] / numbers[k % n] : numbers[k % n]);
    }
    out += ",,\n";
    if (out.size() > (1 << 16)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
