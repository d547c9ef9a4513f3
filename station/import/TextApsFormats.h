#pragma once
// Other testers' point files turned into the APS form of the intermediate
// point text, one line per test point: "X Y X2 Y2 net side 2 0 10 10". Each
// text format's reading is a function over a scanner of the file (a binary
// format's, over its bytes) that adds its lines; the readers of ApsReaders.h
// open the files and report what fails.
#include "platform/system/files/Files.h"
#include "station/import/TextApsScan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TextAps {

// Where a reader's lines go. Alone it keeps them (Text); bound to the text
// file it hands them on whenever a block has gathered, so that the lines of
// a large file are never all held at once.
class LineSink {
public:
    LineSink() = default;
    explicit LineSink(Platform::File& file) : file_(&file) {}
    void Add(std::string_view line);
    // The lines not yet handed on: all of them without a file.
    const std::string& Text() const { return text_; }
    // The rest handed to the file; false when any write failed.
    bool Flush();

private:
    Platform::File* file_ = nullptr;
    std::string text_;
    bool failed_ = false;
};

// The side codes the readers write: the first side of the format's own terms
// (first file, letter "B") and the second.
inline constexpr int kFirstSide = 0;
inline constexpr int kSecondSide = 1;

// One line with every field a whole number (ATG, Mania, Circuit Line).
void AppendWholeLine(LineSink& text, std::int32_t x, std::int32_t y, std::int32_t x2, std::int32_t y2,
                     std::int32_t net, int side);
// One line with the coordinates as fractions of six digits (L&M, UCAM, Olitec).
void AppendFractionLine(LineSink& text, float x, float y, float x2, float y2, std::int32_t net, int side);

// ATG coordinate file of one side (".ZUO"). `tr2000` carries the variant from
// the first file to the second: once a file was found to be a "TR2000" file,
// the next must be one too. False when the file is of neither variant (no
// "TR2000" and no "Petkoo Boardkoo" line followed by the words "x y x y"):
// the caller shows "File Format Error...", and whatever data follow where
// the reading stood are still taken.
bool AppendZuoPoints(Scanner& in, int side, bool& tr2000, LineSink& text);

// ATG reference list (".REF"): word pairs "@<a>B<b>" or "<a>T<b>" and "x_y".
void AppendRefPoints(Scanner& in, LineSink& text);

// The two dialects of the UDL text and the UCAM densities.
enum class UdlDialect { Lm, UcamSingleDensity, UcamDoubleDensity };
void AppendUdlPoints(Scanner& in, UdlDialect dialect, LineSink& text);

// Mania ".PIN": 16-byte records.
void AppendManiaPoints(std::string_view file, LineSink& text);
// Circuit Line ".$RI": a leading 16-bit word, then 8-byte records.
void AppendCircuitLinePoints(std::string_view file, LineSink& text);

// Olitec ".DSP" of one side. `net` is the number of the last point written,
// counted on over both files. False when the first word of the file is no
// "ADAPT:" word: the file gives no point.
bool AppendOlitecPoints(std::string_view file, int side, std::int32_t& net, LineSink& text);

}  // namespace TextAps
