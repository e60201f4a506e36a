// Every rule procedure. Each returns true when it fired (and edited the
// store), false when it left everything unchanged.
//
// Where each procedure lives (rules/<family>_<window sizes>.cpp):
//   Peep1ADD                      rules/add_1.cpp
//   Peep3CAL Peep4CAL             rules/cal_3_4.cpp
//   Peep5CAL                      rules/cal_5.cpp
//   Peep6CAL                      rules/cal_6.cpp
//   Peep8CAL Peep9CAL Peep10CAL
//   Peep12CAL Peep13CAL           rules/cal_8_13.cpp
//   Peep2fild                     rules/fild_2.cpp
//   Peep2fld Peep3fld             rules/fld_2_3.cpp
//   Peep3Jcc                      rules/jcc_3.cpp
//   Peep2LA Peep3LA               rules/la_2_3.cpp
//   Peep2LDI Peep3LDI             rules/ldi_2_3.cpp
//   Peep1LIT .. Peep5LIT          rules/lit_1_5.cpp
//   Peep2LOD Peep3LOD             rules/lod_2_3.cpp
//   Peep4LOD Peep5LOD             rules/lod_4_5.cpp
//   Peep6LOD Peep7LOD Peep8LOD    rules/lod_6_8.cpp
//   Peep2LOg                      rules/log_2.cpp
//   Peep2MOV Peep3MOV Peep4MOV    rules/mov_2_4.cpp
//   Peep3MSX Peep4MSX Peep5MSX    rules/msx_3_5.cpp
//   Peep4NOT                      rules/not_4.cpp
//   Peep1SUB                      rules/sub_1.cpp
// Shared helpers: rules/cal_match.h (call windows), rules/lod_msx_kit.h.
#pragma once

#include "rule_kit.h"
#include "rule_match.h"

namespace trimmo {

// One- and two-line rules.
bool Peep1ADD(Rule& r);
bool Peep1SUB(Rule& r);
bool Peep1LIT(Rule& r);
bool Peep2fild(Rule& r);
bool Peep2fld(Rule& r);
bool Peep2LA(Rule& r);
bool Peep2LDI(Rule& r);
bool Peep2LIT(Rule& r);
bool Peep2LOD(Rule& r);
bool Peep2LOg(Rule& r);
bool Peep2MOV(Rule& r);
// Three-line rules.
bool Peep3CAL(Rule& r);
bool Peep3fld(Rule& r);
bool Peep3Jcc(Rule& r);
bool Peep3LA(Rule& r);
bool Peep3LDI(Rule& r);
bool Peep3LIT(Rule& r);
bool Peep3LOD(Rule& r);
bool Peep3MOV(Rule& r);
bool Peep3MSX(Rule& r);
// Four-line rules.
bool Peep4CAL(Rule& r);
bool Peep4LIT(Rule& r);
bool Peep4LOD(Rule& r);
bool Peep4MOV(Rule& r);
bool Peep4MSX(Rule& r);
bool Peep4NOT(Rule& r);
// Five-line rules.
bool Peep5CAL(Rule& r);
bool Peep5LIT(Rule& r);
bool Peep5LOD(Rule& r);
bool Peep5MSX(Rule& r);
// Long windows.
bool Peep6CAL(Rule& r);
bool Peep6LOD(Rule& r);
bool Peep7LOD(Rule& r);
bool Peep8CAL(Rule& r);
bool Peep8LOD(Rule& r);
bool Peep9CAL(Rule& r);
bool Peep10CAL(Rule& r);
bool Peep12CAL(Rule& r);
bool Peep13CAL(Rule& r);

// What the literal rules of two to five lines do before their cases, each
// calling its own first: a line 1 whose operand is not a number stops the
// run, and so does a code string of the wrong length. Never fire.
bool OpenPeep2LIT(Rule& r);
bool OpenPeep3LIT(Rule& r);
bool OpenPeep4LIT(Rule& r);
bool OpenPeep5LIT(Rule& r);

}  // namespace trimmo
