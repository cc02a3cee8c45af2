// Writes the manual page from its template, with its CASE LIMITS written
// from each case's own data: for each printed result, the value of the
// general solution it is and the condition under which it is, and then the
// further claims that the cross-check's claims file for the case adds
// (tests/crosscheck/claims/girderN.txt), under the paragraph that the
// file's leading comment makes.
//
//   case_limits TEMPLATE CLAIMS_DIR VERSION OUTPUT
//
// @CASE_LIMITS@ and @PROJECT_VERSION@ of the template are replaced.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cases/cases.h"
#include "faces/case_json.h"

namespace {

using beamcalc::CaseDefinition;

constexpr std::size_t width = 67;  // no-fill lines fit 80 columns at indent 11

// Text made safe for roff: a backslash shows as \e; a minus (a "-" after a
// blank, a parenthesis or an operator, or at the start) as \- so that it
// prints as a minus, not a hyphen, and can be pasted; a line that starts
// with a control character (. or ') gets \& before it.
std::string roff(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-' &&
               (i == 0 ||
                std::string(" (*/+=<>-").find(text[i - 1]) !=
                    std::string::npos ||
                ((text[i - 1] == 'e' || text[i - 1] == 'E') && i > 1 &&
                 std::isdigit(static_cast<unsigned char>(text[i - 2]))))) {
      out += "\\-";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// The words of `text` as lines of at most `width` characters, the first
// starting with `first`, the others with `next`.
std::vector<std::string> wrapped(const std::string& text,
                                 const std::string& first,
                                 const std::string& next) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line = first;
  bool fresh = true;
  while (words >> word) {
    if (!fresh && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line = next + word;
    } else {
      line += (fresh ? "" : " ") + word;
    }
    fresh = false;
  }
  lines.push_back(line);
  return lines;
}

// A claim as the no-fill lines that show it: whole where it fits, else
// broken before "when" and "within", with its remark ("# ...") under it.
std::vector<std::string> claim_lines(const std::string& claim,
                                     const std::string& remark) {
  std::vector<std::string> lines;
  if (claim.size() <= width) {
    lines.push_back(claim);
  } else {
    std::string rest = claim;
    bool first = true;
    for (;;) {
      std::size_t cut = std::string::npos;
      for (const char* word : {" when ", " within "}) {
        const std::size_t at = rest.find(word, 1);
        if (at != std::string::npos && at < cut) cut = at;
      }
      const std::string part = rest.substr(0, cut);
      for (const std::string& line :
           wrapped(part, first ? "" : "        ",
                   first ? "        " : "          ")) {
        lines.push_back(line);
      }
      if (cut == std::string::npos) break;
      rest = rest.substr(cut + 1);
      first = false;
    }
  }
  if (!remark.empty()) {
    for (const std::string& line : wrapped(remark, "      # ", "      # ")) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string trimmed(const std::string& text) {
  const std::size_t from = text.find_first_not_of(" \t");
  if (from == std::string::npos) return "";
  const std::size_t to = text.find_last_not_of(" \t");
  return text.substr(from, to - from + 1);
}

struct Claims {
  std::string paragraph;           // from the leading comment
  std::vector<std::string> lines;  // the claims, each with its remark
  std::vector<std::string> remarks;
  std::vector<std::string> results;  // the result each claim is of
};

Claims read_claims(const std::string& path, const std::string& program) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + " cannot be read");
  Claims claims;
  bool leading = true;
  std::string line;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty()) continue;
    if (line[0] == '#') {
      if (!leading) continue;
      std::string text = trimmed(line.substr(1));
      if (claims.paragraph.empty() && text.starts_with(program + ":")) {
        text = trimmed(text.substr(program.size() + 1));
      }
      claims.paragraph += (claims.paragraph.empty() ? "" : " ") + text;
      continue;
    }
    leading = false;
    if (line.starts_with("inputs ")) continue;
    const std::size_t hash = line.find('#');
    claims.lines.push_back(trimmed(line.substr(0, hash)));
    claims.remarks.push_back(
        hash == std::string::npos ? "" : trimmed(line.substr(hash + 1)));
    claims.results.push_back(claims.lines.back().substr(
        0, claims.lines.back().find_first_of(" =-")));
  }
  if (!claims.paragraph.empty()) {
    claims.paragraph[0] = static_cast<char>(
        std::toupper(static_cast<unsigned char>(claims.paragraph[0])));
    if (claims.paragraph.back() != '.') claims.paragraph += '.';
  }
  return claims;
}

std::string section(const CaseDefinition& definition,
                    const std::string& claims_dir) {
  const std::string program = "girder" + std::to_string(definition.case_number);
  const Claims claims =
      read_claims(claims_dir + "/" + program + ".txt", program);
  std::string text = ".SS " + program + "\n";
  for (const std::string& line :
       wrapped(claims.paragraph.empty() ? std::string(definition.title) + "."
                                        : claims.paragraph,
               "", "")) {
    text += roff(line) + "\n";
  }
  text += ".PP\n.RS 4\n.nf\n";
  std::size_t name_width = 0;
  for (const beamcalc::Result& r : definition.results) {
    name_width = std::max(name_width, r.symbol.size());
  }
  const auto padded = [&](std::string_view name) {
    std::string text(name);
    text.resize(std::max(name_width, text.size()), ' ');
    return text;
  };
  for (const beamcalc::Result& r : definition.results) {
    if (r.echo) continue;
    const std::string expression = beamcalc::general_expression(r.general);
    if (expression.empty()) {
      bool further = false;
      for (const std::string& result : claims.results) {
        further = further || result == r.symbol;
      }
      if (!further) {
        text +=
            roff(padded(r.symbol) + " -- no value of the general solution") +
            "\n";
      }
      continue;
    }
    std::string claim = padded(r.symbol) + " = " + expression;
    if (!r.when.empty()) claim += "  when " + std::string(r.when.text());
    if (r.general.within > 0.0) {
      std::ostringstream within;
      within << r.general.within;
      claim += "  within " + within.str();
    }
    for (const std::string& line : claim_lines(claim, "")) {
      text += roff(line) + "\n";
    }
  }
  for (std::size_t i = 0; i < claims.lines.size(); ++i) {
    for (const std::string& line :
         claim_lines(claims.lines[i], claims.remarks[i])) {
      text += roff(line) + "\n";
    }
  }
  return text + ".fi\n.RE\n";
}

void replace(std::string& text, const std::string& from,
             const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("no " + from);
  text.replace(at, from.size(), to);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: case_limits TEMPLATE CLAIMS_DIR VERSION OUTPUT\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    std::ostringstream page;
    page << in.rdbuf();
    std::string text = page.str();
    std::string limits;
    for (const CaseDefinition* definition : beamcalc::cases::all) {
      limits += section(*definition, argv[2]);
    }
    limits.pop_back();  // the template's own line end follows
    replace(text, "@CASE_LIMITS@", limits);
    replace(text, "@PROJECT_VERSION@", argv[3]);
    std::ofstream(argv[4]) << text;
  } catch (const std::exception& e) {
    std::cerr << "case_limits: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
