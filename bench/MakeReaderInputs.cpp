// make_reader_inputs FOLDER [LINES [BYTES]]
//
// Writes the inputs of the readers' size benchmark into FOLDER: for each
// reader of outside text files one input of LINES lines (1,000,000 unless
// given) and one whose records stand on a single line of BYTES bytes
// (20,000,000 unless given), and the list "inputs.txt" that
// bench/readers-size.sh runs them from, one input a line:
//   cad|station  READER  NAME  lines|line  FILE [FILE2]
#include "bench/ReaderInputs.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using ReaderInputs::CadFormats;
using ReaderInputs::Format;
using ReaderInputs::InputText;
using ReaderInputs::kLongLineBytes;
using ReaderInputs::kMillionLines;
using ReaderInputs::Shape;
using ReaderInputs::StationFormats;

void WriteFormat(const fs::path& folder, const char* kind, const Format& format, Shape shape, std::size_t target,
                 std::ofstream& list) {
    const char* shapeName = shape == Shape::Lines ? "lines" : "line";
    list << kind << ' ' << format.reader << ' ' << format.name << ' ' << shapeName;
    for (std::size_t i = 0; i < format.extensions.size(); ++i) {
        const std::string stem = format.extensions.size() > 1 ? format.name + "-" + std::to_string(i + 1) : format.name;
        const fs::path path = folder / (stem + "." + shapeName + "." + format.extensions[i]);
        const double share = i < format.shares.size() ? format.shares[i] : 1.0;
        {
            InputText text(path.string(), shape, static_cast<std::size_t>(share * static_cast<double>(target)));
            format.write(text, i);
        }
        list << ' ' << path.string();
    }
    list << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s FOLDER [LINES [BYTES]]\n", argv[0]);
        return 2;
    }
    try {
        const fs::path folder = fs::absolute(argv[1]);
        fs::create_directories(folder);
        const std::size_t lines = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : kMillionLines;
        const std::size_t bytes = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : kLongLineBytes;
        std::ofstream list(folder / "inputs.txt");
        for (const auto& [kind, formats] : {std::pair{"cad", CadFormats()}, std::pair{"station", StationFormats()}})
            for (const Format& format : formats) {
                WriteFormat(folder, kind, format, Shape::Lines, lines, list);
                WriteFormat(folder, kind, format, Shape::OneLine, bytes, list);
            }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
