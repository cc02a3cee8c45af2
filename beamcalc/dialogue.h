// The questions of a case's dialogue, put by whichever face runs the case:
// the console asks the user, the command line answers from its arguments,
// and a recording lists the inputs with their questions. A case's dialogue
// names each input it asks by the symbol the engineer knows.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "beamcalc/console.h"

namespace beamcalc {

class Asker {
 public:
  virtual ~Asker() = default;

  virtual void attention_signal() = 0;
  virtual void print_line(std::string_view text) = 0;
  virtual void print_items(std::initializer_list<Item> items) = 0;
  // The value of the input `name`, whose question is `prompt`.
  virtual float ask_number(std::string_view name, std::string_view prompt) = 0;
  // Turns down the answers given so far with `text`: the console shows it
  // and the dialogue asks again; where nobody can answer again, the run
  // ends with Refused.
  virtual void refuse(std::string_view text) = 0;
};

// Thrown where answers that a dialogue turns down cannot be asked again.
struct Refused {
  std::string text;
};

// The dialogue on the console, as the user sees it.
class ConsoleAsker : public Asker {
 public:
  explicit ConsoleAsker(Console& console) : console_(console) {}

  void attention_signal() override { console_.attention_signal(); }
  void print_line(std::string_view text) override { console_.print_line(text); }
  void print_items(std::initializer_list<Item> items) override {
    console_.print_items(items);
  }
  float ask_number(std::string_view, std::string_view prompt) override {
    return console_.ask_number(prompt);
  }
  void refuse(std::string_view text) override { console_.print_line(text); }

 private:
  Console& console_;
};

// The dialogue answered from values given by name, showing nothing. Every
// input the dialogue asks must be among the values.
class AnswerAsker : public Asker {
 public:
  explicit AnswerAsker(const std::map<std::string, float, std::less<>>& values)
      : values_(values) {}

  void attention_signal() override {}
  void print_line(std::string_view) override {}
  void print_items(std::initializer_list<Item>) override {}
  float ask_number(std::string_view name, std::string_view) override {
    const auto value = values_.find(name);
    if (value == values_.end()) {
      throw Refused{"the dialogue asked for " + std::string(name) +
                    ", which was not given"};
    }
    return value->second;
  }
  void refuse(std::string_view text) override {
    throw Refused{std::string(text)};
  }

 private:
  const std::map<std::string, float, std::less<>>& values_;
};

// One input of a case: its symbol and its question, as the dialogue asks it.
struct Question {
  std::string name;
  std::string prompt;
};

// Runs through a dialogue without showing anything, answering 0 to every
// question, and keeps the questions in the order they were asked.
class RecordingAsker : public Asker {
 public:
  void attention_signal() override {}
  void print_line(std::string_view) override {}
  void print_items(std::initializer_list<Item>) override {}
  float ask_number(std::string_view name, std::string_view prompt) override {
    questions.push_back({std::string(name), std::string(prompt)});
    return 0.0f;
  }
  void refuse(std::string_view text) override {
    throw Refused{std::string(text)};
  }

  std::vector<Question> questions;
};

}  // namespace beamcalc
