#pragma once
// What the compile command decides from outside the compile itself.
class TForm2;

// The parts advance on the ICT grid follows a compile while Show Part Data
// is checked and the board folder holds "ICTGrid.BIN".
bool PartsAdvanceDue(const TForm2& board);
