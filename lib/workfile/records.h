// Byte layouts of a work file: the 128-byte header and the five record
// kinds. Every numeric field is a little-endian signed 32-bit word; the
// structs are read straight from the file, so their layout is the file's.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace velt {

static_assert(std::endian::native == std::endian::little,
              "work-file records are read straight into memory");

struct WorkHeader {
  int32_t unread0[4];
  int32_t NameTablePos;
  int32_t NameTableCount;
  int32_t unread24[2];
  int32_t SymbolPos;
  int32_t SymbolCount;
  int32_t ParmDimPos;
  int32_t ParmDimCount;
  int32_t BlockPos;
  int32_t BlockCount;
  int32_t StmtPos;
  int32_t StmtCount;
  int32_t ExprPos;
  int32_t ExprCount;
  int32_t StringPos;
  int32_t StringCount;
  int32_t NumberPos;
  int32_t NumberCount;
  int32_t LongNamePos;
  int32_t LongNameCount;
  int32_t unread96[8];
};

// Block types.
constexpr int32_t kBlockModule = 1;
constexpr int32_t kBlockFunction = 2;
constexpr int32_t kBlockSub = 3;

struct BlockRecord {
  int32_t This;
  int32_t Link;
  int32_t Name;  // symbol number of the block's name
  int32_t Type;  // kBlockModule, kBlockFunction, kBlockSub
  int32_t Init;  // first statement of the initialisation chain (follows In)
  int32_t Stmt;  // first statement of the statement chain (follows St)
  int32_t Done;  // first statement of the clean-up chain (follows Dn)
  int32_t Exit;
};

struct StmtRecord {
  int32_t Ln;  // source line
  int32_t Tp;  // statement kind (keyword code)
  int32_t Rt;  // first statement of the nested chain (follows St)
  int32_t In;
  int32_t St;
  int32_t Dn;
  int32_t P0, P1, P2, P3, P4, P5;  // operand slots
  int32_t I0;  // sub-kind of Exit, Mat and Print
  int32_t I1, I2, I3;

  // Operand slot Pk, k in 0..5 (0 for any other k).
  int32_t P(int k) const {
    switch (k) {
      case 0: return P0;
      case 1: return P1;
      case 2: return P2;
      case 3: return P3;
      case 4: return P4;
      case 5: return P5;
      default: return 0;
    }
  }
};

// Result classes of an expression node.
constexpr int32_t kClassNul = 1;
constexpr int32_t kClassCon = 2;
constexpr int32_t kClassVar = 3;
constexpr int32_t kClassExp = 4;

struct ExprRecord {
  int32_t Ty;       // node kind (keyword code)
  int32_t RT;       // result type code
  int32_t RC;       // result class
  int32_t Pointer;  // operand of a leaf or call node
  int32_t L;
  int32_t R;
  int32_t X;
  int32_t Lnk;      // next node of a list, or a call's first parameter node
};

struct SymbolRecord {
  int32_t unread0;
  char KeyName[40];
  int32_t Src;    // declaration kind
  int32_t Scope;
  int32_t Alc;
  int32_t Use;
  int32_t T;      // type code
  int32_t ns;
  int32_t ar;     // number of ParmDimRecords of the symbol
  int32_t offs;
  int32_t size;
  int32_t fg;     // flags; calling convention in 0x7F00 for a Declare
  int32_t F2;
  int32_t unread88[2];
  char sName[40];
  int32_t xn;     // <= 0: sName holds -xn bytes; > 0: long-name table entry
  int32_t yn;
  int32_t FirstParmDim;
  int32_t Line;
  int32_t unread152;
  int32_t ElCt;
  int32_t unread160[2];
};

struct ParmDimRecord {
  int32_t unread0[2];
  int32_t pas;  // passing mode: kind in bits 0..2, bit 3 a constant
  int32_t typ;
  int32_t ary;
  int32_t lbn;
  int32_t ubn;
  int32_t xty;
};

static_assert(sizeof(WorkHeader) == 128);
static_assert(sizeof(BlockRecord) == 32);
static_assert(sizeof(StmtRecord) == 64);
static_assert(sizeof(ExprRecord) == 32);
static_assert(sizeof(SymbolRecord) == 168);
static_assert(sizeof(ParmDimRecord) == 32);
static_assert(offsetof(WorkHeader, LongNameCount) == 92);
static_assert(offsetof(SymbolRecord, Src) == 44);
static_assert(offsetof(SymbolRecord, sName) == 96);
static_assert(offsetof(SymbolRecord, xn) == 136);
static_assert(offsetof(SymbolRecord, ElCt) == 156);
static_assert(offsetof(ParmDimRecord, pas) == 8);
static_assert(offsetof(StmtRecord, I0) == 48);

}  // namespace velt
