// UTRON "Format 2": the pin list ".hv", the channel list ".ASC" and the
// set-up file ".CFG" in a folder "UTRON" beside the chosen file, then the
// tester's converter on the ".ASC" file. Pin addresses come from the channels
// by the pin mode of the dialog; the list is in net groups.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/text/Format.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/output/DedicatedOutputFile.h"
#include "station/output/DedicatedWriters.h"
#include "station/output/ForeverData.h"
#include "station/output/OutputBytes.h"
#include "station/output/SiblingNames.h"
#include "station/common/FileErrorBox.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kFolderName[] = "UTRON";
constexpr char kSetUpTemplate[] = "\\TCRT\\UTRON.CFG";
constexpr char kConverter[] = "\\TRANS.EXE";
constexpr char kConverterMode[] = "1";

// ".hv": a word between nets, three after the last.
constexpr std::uint32_t kNetEnd = 0xFF00;
constexpr std::uint32_t kListEnd = 0xFFFF;
constexpr std::uint32_t kFileEnd = 0x1A1A;

constexpr int kChannelsPerLine = 11;
constexpr char kNetClose[] = "* ";

// The fields of the set-up file, at their offsets.
constexpr std::size_t kProgramNameLengthAt = 1;
constexpr std::size_t kProgramNameAt = 2;
constexpr std::size_t kBoardNameAt = 102;
constexpr std::size_t kSecondProgramNameAt = 202;
constexpr std::size_t kVoltAt = 300;
constexpr std::size_t kOpenImpedAt = 400;
constexpr std::size_t kImpedAt = 500;
constexpr std::size_t kPinCodeAt = 600;
constexpr std::size_t kHighestChannelAt = 1000;
// The name with ".hv" and its NUL at 202 must end before the volt byte.
constexpr int kLongestBoardName = static_cast<int>(kVoltAt - kSecondProgramNameAt) - 4;
constexpr char kNameTooLong[] = "File name too long.";

constexpr char kUnknownPinMode[] = "Unknown pin mode";
enum PinMode { ACode, BCode, CCode, DCode, ECode, FCode, GCode };
constexpr std::uint32_t kChannelsPerGCodeCard = 100;
constexpr std::uint32_t kPinsPerGCodeCard = 64;

// The low `bits` bits turned left by one place, the top one coming round to
// bit 0; the higher bits stay.
std::uint32_t RotateLowBitsLeft(std::uint32_t value, unsigned bits) {
    const std::uint32_t mask = (1u << bits) - 1;
    const std::uint32_t low = value & mask;
    return (value & ~mask) | (((low << 1) | (low >> (bits - 1))) & mask);
}

// Bytes over the file's from `at` on; the file grows as far as they reach,
// and bytes between the end of the template and a field are zero.
void Put(std::string& file, std::size_t at, std::string_view bytes) {
    if (file.size() < at + bytes.size()) file.resize(at + bytes.size(), '\0');
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

// A text and its NUL.
void PutText(std::string& file, std::size_t at, const AnsiString& text) {
    Put(file, at, std::string_view(text.c_str(), static_cast<std::size_t>(text.Length()) + 1));
}

void PutByte(std::string& file, std::size_t at, int value) {
    const char byte = static_cast<char>(value & 0xFF);
    Put(file, at, std::string_view(&byte, 1));
}

struct Lists {
    std::string pins;      // ".hv"
    std::string channels;  // ".ASC"
    std::int32_t highestChannel = 0;
    int unmappedPins = 0;  // points whose channel went in unmapped: the pin code is unknown
};

Lists MakeLists(const TForm2::TEST_POINT_DATA* points, int count, int pinMode) {
    Lists lists;
    int nets = 0;
    int onLine = 0;
    for (int i = 0; i < count; ++i) {
        const TForm2::TEST_POINT_DATA& point = points[i];
        if (onLine >= kChannelsPerLine) {
            lists.channels += "\n";
            onLine = 0;
        }
        if (i == 0 || point.Net != points[i - 1].Net) {
            if (++nets > 1) {
                OutputBytes::AppendLittle16(lists.pins, kNetEnd);
                lists.channels += Platform::Format("%-2s\n", kNetClose).str();
            }
            onLine = 0;
        }
        lists.highestChannel = std::max(lists.highestChannel, point.Chnb);
        const auto channel = static_cast<std::uint32_t>(point.Chnb);
        const std::optional<std::uint32_t> pin = MapUtronPinMode(channel, pinMode);
        if (!pin) ++lists.unmappedPins;
        OutputBytes::AppendLittle16(lists.pins, pin.value_or(channel));
        lists.channels += Platform::Format("  %-4d ", point.Chnb).str();
        ++onLine;
    }
    if (nets > 0) {
        for (std::uint32_t word : {kNetEnd, kListEnd, kFileEnd}) OutputBytes::AppendLittle16(lists.pins, word);
        lists.channels += Platform::Format("%-2s\n", kNetClose).str();
    }
    return lists;
}

void MakeSetUp(std::string& setUp, const TForm2& board, const AnsiString& name, const Lists& lists) {
    const AnsiString programName = name + ".hv";
    PutByte(setUp, kProgramNameLengthAt, programName.Length());
    PutText(setUp, kProgramNameAt, programName);
    PutText(setUp, kBoardNameAt, name);
    PutText(setUp, kSecondProgramNameAt, programName);
    PutByte(setUp, kVoltAt, board.VoltIndex);
    PutByte(setUp, kImpedAt, board.ImpedIndex);
    PutByte(setUp, kOpenImpedAt, board.OpenImpedIndex);
    PutByte(setUp, kPinCodeAt, board.PinCodeIndex);
    std::string highest;
    OutputBytes::AppendLittle16(highest, static_cast<std::uint32_t>(lists.highestChannel));
    Put(setUp, kHighestChannelAt, highest);
}

void RefuseLongName(TForm2* board, const AnsiString& path) {
    const AnsiString text = AnsiString(kNameTooLong) + "\n" + path;
    MessageBox(board->Handle, text.c_str(), MessageText(MessageRow::ErrorCaption).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

std::optional<std::uint32_t> MapUtronPinMode(std::uint32_t channel, int mode) {
    switch (mode) {
    case ACode: return channel;
    case BCode: return channel - 1;
    case CCode: return RotateLowBitsLeft(channel, 6);
    case DCode: return RotateLowBitsLeft(channel - 1, 6);
    case ECode: return RotateLowBitsLeft(channel, 5);
    case FCode: return RotateLowBitsLeft(channel - 1, 5);
    case GCode:
        return (channel / kChannelsPerGCodeCard - 1) * kPinsPerGCodeCard + channel % kChannelsPerGCodeCard - 1;
    default: return std::nullopt;
    }
}

void WriteUtronAscCfg(TForm2* board, int count) {
    const AnsiString chosen = board->TestOutputFile;
    const AnsiString beside = ExtractFilePath(chosen);
    const AnsiString folder = beside + kFolderName;
    const AnsiString name = NameBeforeLastDot(ExtractFileName(chosen));
    const AnsiString base = folder + SeparatorEnding(beside) + name;
    const AnsiString pinsPath = base + ".hv";
    const AnsiString channelsPath = base + ".ASC";
    const AnsiString setUpPath = base + ".CFG";
    board->TestOutputFile = pinsPath;
    board->TestOutputFile2 = channelsPath;

    // A longer name would run into the fields after it.
    if (name.Length() > kLongestBoardName) return RefuseLongName(board, chosen);
    const AnsiString setUpTemplate = TheMainWindow()->ProgramFolderPath() + kSetUpTemplate;
    std::string setUp;
    if (!Platform::ReadWholeFile(setUpTemplate, setUp)) return ShowFileErrorBox(board->Handle, setUpTemplate);

    const Lists lists = MakeLists(board->TestPoints, count, board->PinCodeIndex);
    for (int i = 0; i < lists.unmappedPins; ++i) ShowMessage(kUnknownPinMode);
    MakeSetUp(setUp, *board, name, lists);

    TheMainWindow()->MakeFolders(folder);
    SetCurrentDir(folder);
    if (!PutDedicatedFile(board, pinsPath, lists.pins) || !PutDedicatedText(board, channelsPath, lists.channels) ||
        !PutDedicatedFile(board, setUpPath, setUp))
        return;
    ShowDedicatedFilesSaved(board, {pinsPath, channelsPath, setUpPath});

    const AnsiString converter = TheMainWindow()->ProgramFolderPath() + kConverter;
    if (FileExists(converter)) {
        const std::vector<AnsiString> args{channelsPath, AnsiString(ForeverData::PinCodeLetter(board->PinCodeIndex)),
                                           AnsiString(kConverterMode)};
        TheMainWindow()->RunProgram(converter, args);
    }
}
