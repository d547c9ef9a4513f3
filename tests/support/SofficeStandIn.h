#pragma once
// A stand-in "soffice" for the workbook conversion's tests: while the object
// lives, PATH holds only the test's own program folder, where Program()
// writes the script the conversion then runs. The script sees no other
// program by name, so it calls what it needs by its full path.
#include "platform/testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class SofficeStandIn {
public:
    SofficeStandIn() : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        std::filesystem::create_directories(Folder());
        ::setenv("PATH", Folder().c_str(), 1);
    }
    ~SofficeStandIn() { ::setenv("PATH", old_.c_str(), 1); }
    SofficeStandIn(const SofficeStandIn&) = delete;
    SofficeStandIn& operator=(const SofficeStandIn&) = delete;

    static std::string Folder() { return Platform::Testing::TestFolder() + "/bin"; }

    // A "soffice" that runs the shell script body, by the given shell.
    void Program(const std::string& body, const std::string& shell = "/bin/sh") const {
        const std::filesystem::path program = std::filesystem::path(Folder()) / "soffice";
        std::ofstream(program) << "#!" << shell << "\n" << body << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // A "soffice" that writes `sheet` (a printf format: "\\t", "\\n" and
    // octal escapes, no "'" or "%") into the folder after --outdir, as the
    // text of the first sheet, under a name of its own.
    void Converting(const std::string& sheet) const {
        Program("while [ \"$1\" != \"--outdir\" ]; do shift; done\nprintf '" + sheet +
                "' > \"$2/book-Sheet1.csv\"");
    }

private:
    std::string old_;
};
