/*
 * Builds the texts a program says about itself and its errors. complain passes a message through
 * printable_text, so callers may quote raw arguments in it.
 */
#include "faces/messages.h"

#include "model/case.h"

namespace beamcalc {

std::string program_name(const CaseDefinition& definition) {
  return "girder" + std::to_string(definition.case_number);
}

std::string version_text(std::string_view program) {
  return std::string(program) +
         " (beamcalc) " BEAMCALC_VERSION
         "\n"
         "Copyright (C) 2026 The beamcalc project.\n"
         "License MIT: the terms are in the LICENSE file of the sources.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string printable_text(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    // Taken as unsigned because plain char may be signed: a negative value shifted below would
    // index outside the digits. Byte 0xE2 gives 14 and 2, written as \xE2.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      text += c;
    } else if (c == '\t') {
      text += "\\t";
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\r') {
      text += "\\r";
    } else {
      constexpr char digits[] = "0123456789ABCDEF";
      text += "\\x";
      text += digits[byte >> 4];
      text += digits[byte & 0xf];
    }
  }
  return text;
}

void complain(std::FILE* errors, const std::string& program,
              std::string_view message) {
  // Only the message is escaped; the program's name goes out as given. A line feed inside the
  // message becomes \n, so it cannot split the line.
  const std::string line = program + ": " + printable_text(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), errors);
}

}  // namespace beamcalc
