// Building line records for tests from their fields.
#pragma once

#include <string_view>

#include "line_record.h"

namespace trimmo::testing {

// Lets a test build a line record by naming only the fields it cares about, and read text fields
// back without their padding. Record turns a Fields into a LineRecord; the defaults describe a MOV
// on eax with no operand.
struct Fields {
  unsigned char code = 0xA0;
  std::string_view mnemonic = "MOV";
  std::string_view type = "L";
  std::string_view reg = "eax";
  std::string_view operand = "";
  std::string_view note = "";
  char marker = '+';
};

// aux1, aux2 and aux3 get fixed values that a test cannot choose through Fields.
inline LineRecord Record(const Fields& f) {
  LineRecord r;
  r.marker = f.marker;
  r.code = f.code;
  r.aux1 = '1';
  r.aux2 = '2';
  SetField(r.aux3, sizeof r.aux3, "00011");
  SetField(r.mnemonic, sizeof r.mnemonic, f.mnemonic);
  SetField(&r.type, 1, f.type);
  SetField(r.reg, sizeof r.reg, f.reg);
  SetField(r.operand, sizeof r.operand, f.operand);
  SetField(r.note, sizeof r.note, f.note);
  return r;
}

inline std::string_view Operand(const LineRecord& r) { return Trimmed(r.operand, sizeof r.operand); }
inline std::string_view Note(const LineRecord& r) { return Trimmed(r.note, sizeof r.note); }
inline std::string_view Mnemonic(const LineRecord& r) {
  return Trimmed(r.mnemonic, sizeof r.mnemonic);
}

}  // namespace trimmo::testing
