// Board window imports, loads, generators and readers of the Input command
// that this edition does not have yet. Each returns at once: no working file is
// read or written and nothing is redrawn; a reader returns false, so the Input
// command loads nothing.
#include "station/document/Form2.h"
#include "station/import/ApsReaders.h"

void TForm2::GeneratePartsData1Click(TObject*) {}
void TForm2::GeneratePartsFrame1Click(TObject*) {}

bool ReadHiokiSpdData(TForm2*, const AnsiString&, const AnsiString&, const AnsiString&, int) { return false; }
bool ReadQtFatData(TForm2*, const AnsiString&, const AnsiString&, int) { return false; }
bool ReadEmmaIpcData(TForm2*, const AnsiString&, const AnsiString&) { return false; }
bool ReadProbotHlsData(TForm2*, const AnsiString&, const AnsiString&) { return false; }
void TForm2::LoadPartsFrame() {}
