// The catalogue of the beam cases: their groups, what each handles, the
// words each is found by, and the list of them, all from the cases' own
// data.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/case.h"

namespace beamcalc {

using Cases = std::span<const CaseDefinition* const>;

// The heading of a group in the list of cases, as the manual has it.
std::string_view group_heading(CaseGroup group);

// What a case handles: the lines of its title from the first that names a
// load, joined ("Concentrated Load At Any Point").
std::string case_loading(const CaseDefinition& definition);

// The words a case is found by, in lower case: those of its group's
// heading and the other names of its group, then those of its title and
// its loading, with the other words for some of them ("point" for
// "concentrated").
std::vector<std::string> description_words(const CaseDefinition& definition);

// The words of `text`: its runs of letters and digits, in lower case; a
// byte beyond ASCII counts as a letter.
std::vector<std::string> words_of(std::string_view text);

// The words of every case's description, each once, in order.
std::set<std::string> vocabulary(Cases cases);

// True when a word of `words` begins with `start`.
bool begins_a_word(const std::vector<std::string>& words,
                   std::string_view start);

// The cases, in their order, whose description has for every word of
// `query` a word that begins with it.
std::vector<const CaseDefinition*> find_cases(
    Cases cases, const std::vector<std::string>& query);

// The `shown` cases under the heading of their group, in the order of the
// groups: for each, its program, what it handles and the symbols of its
// inputs, in columns that fit every one of `cases` in 78.
std::string case_list(Cases cases, Cases shown);

}  // namespace beamcalc
