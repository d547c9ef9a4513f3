// The text point files of other testers that the Input command reads, in
// the size benchmark: points over a board of 400 x 300 mm on both sides.
// The reader of each is the Input command's filter index.
#include "bench/ReaderInputs.h"

#include <fmt/format.h>

#include <random>

namespace ReaderInputs {

namespace {

// Makes up point lists in the text layouts of other testers. StationFormats, the one function
// visible outside, returns the table that ties a filter index and file extensions to a writer. The
// writers add lines until the text reports itself full, so a writer decides the layout and not the
// length. Each seeds a generator of its own with a constant, so a rerun of the same build gives
// the same points, whatever was written before.
constexpr unsigned kBoardX = 40000;   // hundredths of a millimetre
constexpr unsigned kBoardY = 30000;
// Used as i / kPointsPerNet + 1, so nets start at 1: points 0 to 2 are net 1 and point 3 opens net
// 2.
constexpr int kPointsPerNet = 3;
constexpr int kPointsPerBlock = 1000;

void WriteJmt(InputText& text) {
    std::mt19937 random(59);
    text.Line("JMT POINT LIST");
    text.Line("BOARD BENCH");
    text.Line("*** DATA BLOCK ***");
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("{},0,{},{},{},0,0,0,0,0,0,0,{}", i / kPointsPerNet + 1, random() % kBoardX,
                              random() % kBoardY, i % 2, random() % 1000000 + 1));
}

// One panel stepped twice to the right: the import writes two copies.
void WriteAtgAtf(InputText& text) {
    std::mt19937 random(60);
    text.Line("ATG-ATF BENCH");
    text.Line("UNIT:MM:100");
    // The second copy is moved by 45000, more than the largest x of 39999, so the copies do not
    // overlap.
    text.Line("STEP:2:O:0,0:45000,0");
    text.Line("%");
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("X{}Y{}I{}{}{}", random() % kBoardX, random() % kBoardY, i + 1, i % 3 ? " V1" : " V",
                              i % 4 ? "" : " @"));
}

void WriteZuo(InputText& text, std::size_t index) {
    // The two files of a pair get the seeds 61 and 62, and so different points.
    std::mt19937 random(61 + static_cast<unsigned>(index));
    text.Line("ATG TR2000 ADAPTER");
    text.Line("Nr     zeile   x       y");
    text.Line("-------zeile--------");
    // The first number runs to 256 before the second goes up: point 255 is written as 256 1, point
    // 256 as 1 2. Adding 1 also keeps a point from matching the closing line of zeros.
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("{} {} {} {} {}", i % 256 + 1, i / 256 + 1, random() % kBoardX + 1,
                              random() % kBoardY + 1, i / kPointsPerNet + 1));
    text.Line("0 0 0 0 0");
}

void WriteRef(InputText& text) {
    std::mt19937 random(62);
    text.Line("ATG REFERENCE LIST");
    text.Line("BOARD BENCH");
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("@{}{}{} {}_{}", i % 256 + 1, i % 2 ? 'T' : 'B', i / 256 + 1, random() % kBoardX,
                              random() % kBoardY));
}

// L&M and UCAM lists in ten-thousandths of a millimetre, a pair on most lines.
void WriteUdl(InputText& text, const char* pairFlag) {
    std::mt19937 random(63);
    text.Line("UDL BENCH");
    // The board is 40000 * 100 = 4,000,000 units wide here. Every fifth line, from the first on,
    // has 8192 in place of the caller's flag.
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("1 P{} {} {} {} {} {} {} {}", i, i % 2 ? 'T' : 'B', i % 5 ? pairFlag : "8192",
                              random() % (kBoardX * 100), random() % (kBoardY * 100), random() % 10000,
                              random() % 10000, i / kPointsPerNet + 1));
}

void WriteHioki(InputText& text, std::size_t index) {
    std::mt19937 random(64 + static_cast<unsigned>(index));
    text.Line(fmt::format("; HIOKI bench, side {}", index));
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("{} {}.0 {}.0 {}", i + 1, random() % (kBoardX * 10), random() % (kBoardY * 10),
                              i / kPointsPerNet + 1));
}

void WriteQtFat(InputText& text) {
    std::mt19937 random(65);
    text.Line("QT FAT bench");
    for (int i = 0; !text.Full(); ++i) {
        // Comes before points 0, 1000, 2000 and so on. Full is asked only at the top of the loop,
        // so a point always follows the heading.
        if (i % kPointsPerBlock == 0) text.Line(fmt::format("@{} begin", i / kPointsPerBlock + 1));
        text.Line(fmt::format("{} {} {} {} {} {} {} x", i / kPointsPerNet + 1, i + 1, random() % 400,
                              random() % 300, random() % (kBoardX * 100), random() % (kBoardY * 100),
                              i % 2 ? 'T' : 'B'));
    }
}

void WriteEmma(InputText& text) {
    std::mt19937 random(66);
    text.Line("C  EMMA bench");
    text.Line("P  UNITS CUST 0");
    // The widths keep the fields in fixed columns: 1234 becomes +001234, and U names fit their six
    // columns up to U99999. The casts are needed because fmt takes a plus sign only for signed
    // numbers.
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("327NET{:<14}{:<6}-{:<4}      A01X{:+07d}Y{:+07d}X{:04d}Y{:04d}R000 S{}",
                              i / kPointsPerNet + 1, fmt::format("U{}", i / 8 + 1), i % 8 + 1,
                              static_cast<int>(random() % 150000), static_cast<int>(random() % 110000),
                              100 + i % 200, 100 + i % 100, i % 2 ? 1 : 2));
    text.Line("999");
}

void WriteQzn(InputText& text) {
    std::mt19937 random(67);
    text.Line("QZN REPORT BENCH");
    // 15748.0 and 11811.0 mils are 400 and 300 mm. UX, UY and X, Y are drawn separately, so they
    // do not describe the same place.
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("T{:<5}  UX{:<5.1f}  UY{:<5.1f}  X{:<7.1f}  Y{:<7.1f}  N{:<5}  L{:<3} P{:<5} {:<4}",
                              i + 1, (random() % 4000) / 10.0, (random() % 3000) / 10.0, (random() % 157480) / 10.0,
                              (random() % 118110) / 10.0, i / kPointsPerNet + 1, i % 2 + 1, 2, "SIG"));
}

void WriteNxy(InputText& text, std::size_t index) {
    std::mt19937 random(68 + static_cast<unsigned>(index));
    for (int i = 0; !text.Full(); ++i)
        text.Line(fmt::format("{} {:.3f} {:.3f}", i + 1, (random() % (kBoardX * 10)) / 1000.0,
                              (random() % (kBoardY * 10)) / 1000.0));
}

}  // namespace

std::vector<Format> StationFormats() {
    const std::vector<double> halves = {0.5, 0.5};
    // OneFile takes the writers that have no file index. WriteUdl needs a flag instead, so a
    // lambda fixes it and drops the index, and one writer serves two filters.
    return {
        {"atg-zuo", "3", {"zuo", "zuo"}, WriteZuo, halves},
        OneFile("atg-ref", "3", "ref", WriteRef),
        {"lm-udl", "4", {"udl"}, [](InputText& text, std::size_t) { WriteUdl(text, "1"); }},
        {"ucam-udl", "8", {"udl"}, [](InputText& text, std::size_t) { WriteUdl(text, "4097"); }},
        OneFile("jmt", "10", "an2", WriteJmt),
        OneFile("atg-atf", "11", "les", WriteAtgAtf),
        {"hioki", "12", {"spd", "spd"}, WriteHioki, halves},
        OneFile("qt-fat", "13", "fat", WriteQtFat),
        OneFile("emma", "16", "ipc", WriteEmma),
        OneFile("qzn", "18", "qzn", WriteQzn),
        {"nxy", "19", {"map", "map"}, WriteNxy, halves},
    };
}

}  // namespace ReaderInputs
