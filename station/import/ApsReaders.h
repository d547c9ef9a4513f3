#pragma once
// The readers of other testers' point files that the Input command runs.
// Each takes the board window, the chosen files and the file it writes, and
// reports its own failures.
#include "platform/system/text/AnsiString.h"
#include "station/common/PointSets.h"

class TForm2;

// Readers that write the intermediate point text (APS form) to `text`; true
// when they wrote it, also without points.
bool ReadAtgZuoData(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& text);
bool ReadAtgRefData(TForm2* form, const AnsiString& first, const AnsiString& text);
bool ReadLmUdlData(TForm2* form, const AnsiString& first, const AnsiString& text);
bool ReadManiaPinData(TForm2* form, const AnsiString& first, const AnsiString& text);
bool ReadCircuitLineRiData(TForm2* form, const AnsiString& first, const AnsiString& text);
bool ReadOlitecDspData(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& text);
// Reads the density from TForm2::UdlDensityText.
bool ReadUcamUdlData(TForm2* form, const AnsiString& first, const AnsiString& text);

// Readers that write the APS working point file `output` themselves.
// dataKind: the set marked changed when no point was read.
bool ReadHiokiSpdData(TForm2* form, const AnsiString& first, const AnsiString& second, const AnsiString& output,
                      PointSets dataKind);
// gridMode 1: grid data, 0: fly data.
bool ReadQtFatData(TForm2* form, const AnsiString& file, const AnsiString& output, int gridMode);
bool ReadEmmaIpcData(TForm2* form, const AnsiString& file, const AnsiString& output);
bool ReadProbotHlsData(TForm2* form, const AnsiString& file, const AnsiString& output);

// The intermediate point text readers by the input dialog's filter index.
enum class PointTextReader { AtgZuo, AtgRef, LmUdl, ManiaPin, CircuitLineRi, OlitecDsp, UcamUdl };
// Filter indexes 4 to 9 name their reader; any other index reads ATG data,
// ".ZUO" files (in any case) as ZUO and every other file as REF.
PointTextReader PointTextReaderFor(int filterIndex, const AnsiString& first);

// TForm2::UdlDensityText for filter indexes 8 and 9.
inline constexpr char kUdlDoubleDensity[] = "Double_Density";
inline constexpr char kUdlSingleDensity[] = "Single_Density";
