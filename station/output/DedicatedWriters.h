#pragma once
// The writers of the dedicated test programs, one per brand (UTRON two, by
// format). Each writes TForm2::TestPoints, of the length given, to
// TForm2::TestOutputFile (a writer may set it, and TForm2::TestOutputFile2,
// to the files it actually wrote), reports its own failures and returns
// nothing.
#include "platform/system/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TForm2;

void WriteOwnTestData(TForm2* board, int count);
// The same, true when the file is in place (the FOREVER converter's source).
bool PutOwnTestData(TForm2* board, int count);
void WriteSinkRdt(TForm2* board, int count);
void WriteUtronUrn(TForm2* board, int count);
void WriteUtronAscCfg(TForm2* board, int count);
void WriteKyoeiApc(TForm2* board, int count);
void WriteTaiyoData(TForm2* board, int count);
void WriteForeverData(TForm2* board, int count, int formatIndex);
void WriteMasonMxa(TForm2* board, int count);
void WriteTtiTtu(TForm2* board, int count);
void WritePantechAsc(TForm2* board, int count);
void WriteReadNet(TForm2* board, int count, int formatIndex);

// UTRON "Format 2": the tester's pin address of a channel under the pin code
// of the dialog (0 "A code" to 6 "G code"), in unsigned 32-bit arithmetic;
// nothing for any other code (the writer then keeps the channel and tells
// the user, "Unknown pin mode", once for each point).
std::optional<std::uint32_t> MapUtronPinMode(std::uint32_t channel, int mode);

enum class DedicatedWriter {
    OwnTestData, SinkRdt, UtronUrn, UtronAscCfg, KyoeiApc, TaiyoData, ForeverData, MasonMxa, TtiTtu, PantechAsc,
    ReadNet
};

// The writer of a brand (DedicatedBrand, TPForm.h); UTRON's by the format
// index (1 "Format 2", otherwise "Format 1").
DedicatedWriter DedicatedWriterOf(int brand, int formatIndex);

// Runs a writer on the board's list; FOREVER and READ are given
// TForm2::FormatIndex.
void RunDedicatedWriter(DedicatedWriter writer, TForm2* board, int count);
using DedicatedWriterRun = std::function<void(DedicatedWriter writer, TForm2* board, int count)>;

// The files "Auto View" opens after a writer ran, in order, as the writer
// left their names in the board window.
std::vector<AnsiString> AutoViewFiles(DedicatedWriter writer, const TForm2& board);
