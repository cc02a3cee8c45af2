#include "beamcalc/report.h"

#include "beamcalc/run_case.h"

namespace beamcalc {

namespace {

// The text before a value, as its label: a trailing "=" belongs to the
// line's layout, not to the name of the quantity.
std::string label_of(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.back() == '=') text.remove_suffix(1);
  return std::string(trim(text));
}

}  // namespace

void ScreenReporter::print_line(std::string_view text) {
  console_.print_line(text);
}

void ScreenReporter::print_items(std::initializer_list<Item> items) {
  console_.print_items(items);
}

void ScreenReporter::pause(std::string_view prompt) {
  if (pauses_) pause_for_return(console_, prompt);
}

void ResultList::print_items(std::initializer_list<Item> items) {
  std::string before;  // the text since the last value
  PrintedValue* last = nullptr;
  for (const Item& item : items) {
    if (!item.is_number()) {
      before += item.text();
      continue;
    }
    if (last != nullptr) last->unit = label_of(before);
    results.push_back(
        {std::string(item.text()), label_of(before), item.value(), ""});
    last = &results.back();
    before.clear();
  }
  if (last != nullptr) last->unit = std::string(trim(before));
}

}  // namespace beamcalc
