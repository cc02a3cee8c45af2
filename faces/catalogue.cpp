/*
 * Finds beam cases by the words that describe them and prints them as a list in columns.
 * description_words gathers the words of a case from its group, title and loading, with some
 * synonyms; find_cases matches each word of a query against the beginnings of those words, and
 * vocabulary collects them over many cases. case_list sorts cases by group and lays out program
 * name, loading and input symbols. The matching is case-sensitive, so the words of a query must
 * already be in lower case, as words_of returns them.
 */
#include "faces/catalogue.h"

#include <algorithm>
#include <cctype>

#include "faces/messages.h"

namespace beamcalc {

namespace {

std::string symbols(const CaseDefinition& definition) {
  std::string names;
  for (const Input& input : definition.inputs) {
    if (!names.empty()) names += ' ';
    names += input.symbol;
  }
  return names;
}

// `text` broken between words into lines of at most `width` characters.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  // Starting with one empty line keeps lines.back() valid, and an empty text still gives one line
  // for case_list to put the program name and symbols on.
  std::vector<std::string> lines(1);
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find(' ', from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(from, end - from);
    std::string& line = lines.back();
    // The 1 is the blank before the word. At a width of 20, "Concentrated Load" (17) still takes
    // "At" (20), but "Any" would make 24 and starts a new line. A word longer than the width is
    // not cut and overruns its line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.emplace_back(word);
    } else {
      line += (line.empty() ? "" : " ") + std::string(word);
    }
    // Steps over the blank; after the last word this is one past the size, which ends the loop.
    from = end + 1;
  }
  return lines;
}

}  // namespace

// The words of every case's description, each once, in order.
std::set<std::string> vocabulary(Cases cases) {
  std::set<std::string> all;
  for (const CaseDefinition* definition : cases) {
    // The loop keeps the returned vector alive, so its strings can be moved out of it.
    for (std::string& word : description_words(*definition)) {
      all.insert(std::move(word));
    }
  }
  return all;
}

bool begins_a_word(const std::vector<std::string>& words,
                   std::string_view start) {
  // An empty start fits any word, so the answer is then true unless there are no words.
  return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
    return word.starts_with(start);
  });
}

// The headings are searched as well as shown: description_words splits them, so rewording one
// changes what a query finds.
std::string_view group_heading(CaseGroup group) {
  switch (group) {
    case CaseGroup::simple:
      return "Simple beams";
    case CaseGroup::fixed_supported:
      return "Beams fixed at one end, supported at the other";
    case CaseGroup::fixed_both:
      return "Beams fixed at both ends";
    case CaseGroup::cantilever:
      return "Cantilevers";
    case CaseGroup::fixed_guided:
      return "Beams fixed at one end, guided at the other";
    case CaseGroup::overhanging:
      return "Beams overhanging one support";
    case CaseGroup::continuous:
      return "Continuous beams of two equal spans";
  }
  return "";
}

std::string case_loading(const CaseDefinition& definition) {
  return std::string(definition.loading);
}

namespace {

// Other names engineers give a group of beams, which a search finds though
// the list does not show them.
std::string_view group_also(CaseGroup group) {
  switch (group) {
    case CaseGroup::simple:
      return "simply supported";
    case CaseGroup::fixed_supported:
      return "propped cantilever";
    case CaseGroup::fixed_both:
      return "built in";
    case CaseGroup::cantilever:
      return "fixed free";
    case CaseGroup::fixed_guided:
      return "free to deflect vertically but not rotate";
    // The heading spells out "two", so the digit lets a query of "2 spans" find the group.
    case CaseGroup::continuous:
      return "2";
    // An empty text splits into no words, so nothing is added for these groups.
    default:
      return "";
  }
}

// Other words for words of the titles, which a search finds too.
struct Also {
  // Compared whole with a word from words_of, so it must be one word in lower case; `also` may
  // hold several, parted by blanks.
  std::string_view word;
  std::string_view also;
};
constexpr Also title_also[] = {
    {"concentrated", "point"},
    {"center", "centre midspan"},
    {"distributed", "udl"},
};

}  // namespace

std::vector<std::string> description_words(const CaseDefinition& definition) {
  std::vector<std::string> words = words_of(group_heading(definition.group));
  for (std::string& word : words_of(group_also(definition.group))) {
    words.push_back(std::move(word));
  }
  // The title's words, then those of the loading that the title has not.
  std::vector<std::string> title = words_of(definition.title);
  for (std::string& word : words_of(definition.loading)) {
    // As title grows in the loop, a word that the loading itself repeats is also added once only.
    if (std::find(title.begin(), title.end(), word) == title.end()) {
      title.push_back(std::move(word));
    }
  }
  for (std::string& word : title) {
    for (const Also& entry : title_also) {
      if (word != entry.word) continue;
      for (std::string& also : words_of(entry.also)) {
        words.push_back(std::move(also));
      }
    }
    // The word is moved out last, because the comparisons above still need it.
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    // std::isalnum and std::tolower are undefined for negative values other than EOF, which a
    // plain char may hold.
    const auto letter = static_cast<unsigned char>(c);
    // A byte beyond ASCII is part of a letter, which no description holds:
    // "ÉND" is a word that begins none, not "nd".
    if (std::isalnum(letter) || letter >= 0x80) {
      word += static_cast<char>(std::tolower(letter));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is cleared before the next word is
      // built in it.
      word.clear();
    }
  }
  // The last word may have no separator after it to push it.
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::vector<const CaseDefinition*> find_cases(
    Cases cases, const std::vector<std::string>& query) {
  std::vector<const CaseDefinition*> found;
  for (const CaseDefinition* definition : cases) {
    const std::vector<std::string> words = description_words(*definition);
    // For a case with "Concentrated" and "Center" in its title, the query "conc mid" matches
    // through "concentrated" and "midspan". An empty query finds every case.
    if (std::all_of(query.begin(), query.end(), [&](const std::string& start) {
          return begins_a_word(words, start);
        })) {
      found.push_back(definition);
    }
  }
  return found;
}

std::string case_list(Cases cases, Cases shown) {
  constexpr std::size_t indent = 12;  // "  girder33  "
  constexpr std::size_t width = 78;
  // Measured over all of `cases`, not just those shown, so the columns stay put whatever a search
  // finds.
  std::size_t widest_symbols = 0;
  for (const CaseDefinition* definition : cases) {
    widest_symbols = std::max(widest_symbols, symbols(*definition).size());
  }
  // The 2 is the gap before the symbols: with symbols of at most 20 characters, 78 - 12 - 2 - 20
  // leaves 44 for the loading. The subtraction is unsigned, so the symbols must stay under 64.
  const std::size_t loading_width = width - indent - 2 - widest_symbols;
  std::vector<const CaseDefinition*> ordered(shown.begin(), shown.end());
  // A stable sort keeps the order of `shown` within a group, and bringing each group together lets
  // the loop below print its heading once.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const CaseDefinition* a, const CaseDefinition* b) {
                     return a->group < b->group;
                   });
  std::string text;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const CaseDefinition& definition = *ordered[i];
    if (i == 0 || ordered[i - 1]->group != definition.group) {
      if (i != 0) text += '\n';
      text += std::string(group_heading(definition.group)) + '\n';
    }
    const std::vector<std::string> lines =
        wrapped(case_loading(definition), loading_width);
    for (std::size_t j = 0; j < lines.size(); ++j) {
      std::string line = j == 0 ? "  " + program_name(definition) : "";
      // resize cuts as well as pads, so a program name must fit in the 10 characters after its two
      // blanks.
      line.resize(indent, ' ');
      line += lines[j];
      if (j == 0) {
        line.resize(indent + loading_width + 2, ' ');
        line += symbols(definition);
      }
      text += line + '\n';
    }
  }
  return text;
}

}  // namespace beamcalc
