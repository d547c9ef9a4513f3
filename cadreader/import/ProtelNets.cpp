#include "cadreader/import/ProtelNets.h"

#include "cadreader/import/NetTable.h"
#include "cadreader/import/ReaderTokens.h"
#include "platform/dialogs/MessageBoxes.h"

#include <string>

namespace QzRdCad {

namespace {

constexpr std::size_t kPinNameLength = 16;
constexpr char kOverflowWarning[] = " Error...\n\n NetCount > MaxNetRec ";

class NetDefinitions {
public:
    explicit NetDefinitions(ReaderStream& in) : in_(in) {}

    int Read() {
        std::string line;
        while (in_.ReadPiece(line, ProtelLinePiece)) {
            TrimReaderLine(line);
            if (Holds(line, "NETDEF")) ReadDefinition();
        }
        return rows_;
    }

private:
    // The name line, the lines up to the one that opens the pin list, then
    // the pins up to the ")" that closes it (or the end of the file).
    void ReadDefinition() {
        std::string line;
        if (!ReadLine(line) || line.empty()) return;
        while (ReadLine(line))
            if (line.starts_with('(')) break;
        while (ReadLine(line) && !Holds(line, ")")) StorePin(line);
        ++ordinal_;
    }

    bool ReadLine(std::string& line) {
        if (!in_.ReadPiece(line, ProtelLinePiece)) return false;
        TrimReaderLine(line);
        return true;
    }

    // A pin without "-" is stored as it stands.
    void StorePin(const std::string& line) {
        std::string name = line.substr(0, kPinNameLength);
        if (const std::size_t dash = name.find('-'); dash != std::string::npos) name[dash] = '.';
        if (rows_ == MaxNetRec) {
            if (!warned_) ShowMessage(kOverflowWarning);
            warned_ = true;
            SetNetRow(MaxNetRec - 1, name, ordinal_);
            return;
        }
        SetNetRow(rows_++, name, ordinal_);
    }

    ReaderStream& in_;
    int ordinal_ = 1;
    int rows_ = 0;
    bool warned_ = false;   // once per conversion
};

}  // namespace

int ReadProtelNets(ReaderStream& in) { return NetDefinitions(in).Read(); }

}  // namespace QzRdCad
