#pragma once
// Other testers' point files turned into the APS form of the intermediate
// point text, one line per test point: "X Y X2 Y2 net side 2 0 10 10". Each
// format's reading is a function over the file's bytes that appends its
// lines; the readers of ApsReaders.h open the files and report what fails.
#include <cstdint>
#include <string>
#include <string_view>

namespace TextAps {

// The side codes the readers write: the first side of the format's own terms
// (first file, letter "B") and the second.
inline constexpr int kFirstSide = 0;
inline constexpr int kSecondSide = 1;

// One line with every field a whole number (ATG, Mania, Circuit Line).
void AppendWholeLine(std::string& text, std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2,
                     std::int32_t net, int side);
// One line with the coordinates as fractions of six digits (L&M, UCAM, Olitec).
void AppendFractionLine(std::string& text, float x, float y, float x2, float y2, std::int32_t net, int side);

// ATG coordinate file of one side (".ZUO"). `tr2000` carries the variant from
// the first file to the second: once a file was found to be a "TR2000" file,
// the next must be one too. False when the file is of neither variant (no
// "TR2000" and no "Petkoo Boardkoo" line followed by the words "x y x y"):
// the caller shows "File Format Error...", and whatever data follow where
// the reading stood are still taken.
bool AppendZuoPoints(std::string_view file, int side, bool& tr2000, std::string& text);

// ATG reference list (".REF"): word pairs "@<a>B<b>" or "<a>T<b>" and "x_y".
void AppendRefPoints(std::string_view file, std::string& text);

// The two dialects of the UDL text and the UCAM densities.
enum class UdlDialect { Lm, UcamSingleDensity, UcamDoubleDensity };
void AppendUdlPoints(std::string_view file, UdlDialect dialect, std::string& text);

// Mania ".PIN": 16-byte records.
void AppendManiaPoints(std::string_view file, std::string& text);
// Circuit Line ".$RI": a leading 16-bit word, then 8-byte records.
void AppendCircuitLinePoints(std::string_view file, std::string& text);

// Olitec ".DSP" of one side. `net` is the number of the last point written,
// counted on over both files. False when the first word of the file is no
// "ADAPT:" word: the file gives no point.
bool AppendOlitecPoints(std::string_view file, int side, std::int32_t& net, std::string& text);

}  // namespace TextAps
