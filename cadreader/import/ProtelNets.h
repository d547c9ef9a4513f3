#pragma once
// The net definitions of a PROTEL PCB text: every pin a "NETDEF" block
// lists, stored in the net table with the number of its block, so that the
// component pass finds the pins of one net under one number.
#include "cadreader/import/ReaderStream.h"

#include <cstddef>

namespace QzRdCad {

// Lines of a PROTEL file are read in pieces of at most this many characters.
inline constexpr std::size_t ProtelLinePiece = 119;

// Reads the file from where the stream stands to its end and fills the net
// table's rows from row 0: a pin's name is its first 16 characters with the
// first "-" turned into "." ("U1-3" is "U1.3"), its number the ordinal of its
// block, counted from 1 and not used by a block whose name line is empty.
// The number of rows filled; past MaxNetRec the last row is overwritten and
// the user told once.
int ReadProtelNets(ReaderStream& in);

}  // namespace QzRdCad
