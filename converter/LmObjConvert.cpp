// The object-file conversion as the import job runs it: the file is read
// whole into the record tables, the layer definitions are ordered, the
// records are written in two passes, and the layers are finished, rejected
// or listed in "LayerIn1.ini".
#include "converter/LmObjConvert.h"

#include "converter/LayerSlots.h"
#include "converter/LeadingInteger.h"
#include "converter/LmObjImage.h"
#include "converter/LmObjRecords.h"
#include "converter/TextChars.h"
#include "converter/entry/Console.h"
#include "converter/entry/ConverterState.h"
#include "converter/entry/MainForm.h"
#include "converter/job/Converters.h"
#include "converter/job/JobFolders.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/files/Paths.h"
#include "platform/system/files/SysFiles.h"

#include <string>
#include <utility>

using BoardRecords::IMAGE_OBJ_DATA;

namespace {

constexpr std::size_t kLineBufferStart = 16384;
constexpr std::size_t kLineBufferGrowth = 8192;
constexpr std::size_t kReadChunk = 65536;
constexpr std::size_t kShortestRecord = 4;
constexpr int kPadRecord = 2;
constexpr int kLineRecord = 3;
constexpr int kDcodeRecord = 6;
constexpr int kLayerRecord = 7;
constexpr int kPassCount = 2;
constexpr int kFewestRecords = 10;
constexpr float kAreaThreshold = 200000.0f;
constexpr float kSmallAreaThreshold = 3000.0f;
constexpr const char* kSmallAreaFile = "pd4a0113a02ddf.obj";
constexpr float kHeaderBoxMargin = 400.0f;
constexpr const char* kLayerListName = "LayerIn1.ini";
constexpr const char* kLineEnd = "\r\n";
// The open error's colour code: the ordinary white of the log.
constexpr int kLogPlain = 7;

// The input as the job chose it, for the layer input list.
AnsiString ChosenInput;

// The byte ends a line: a control character, or one with the high bit set.
bool EndsLine(unsigned char c) { return c < 0x20 || c >= 0x80; }

// Reads a file a line at a time as the object records are delimited.
class ObjLineReader {
public:
    bool Open(const AnsiString& path) { return file_.Open(path, Platform::File::Access::Read); }
    // The next line, false at the end of the file.
    bool Next(std::string& line) {
        line.clear();
        bool any = false;
        while (true) {
            if (pos_ == size_) {
                size_ = file_.Read(chunk_.data(), chunk_.size());
                pos_ = 0;
                if (size_ == 0) return any;
            }
            any = true;
            const unsigned char c = static_cast<unsigned char>(chunk_[pos_++]);
            if (EndsLine(c)) return true;
            // The buffer grows in steps, so that one long line is not copied byte by byte.
            if (line.size() + 2 >= line.capacity()) line.reserve(line.capacity() + kLineBufferGrowth);
            line.push_back(static_cast<char>(c));
        }
    }
    void Close() { file_.Close(); }

private:
    Platform::File file_;
    std::string chunk_ = std::string(kReadChunk, '\0');
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
};

void ResetSlotsForObject() {
    for (LayerSlot& slot : LayerSlotTable) {
        if (slot.Image.IsOpen()) slot.Image.Close();
        slot = LayerSlot{};
    }
    LayerSlotCount = 0;
}

void ReadRecords(ObjLineReader& input) {
    std::string line;
    line.reserve(kLineBufferStart);
    while (input.Next(line)) {
        if (line.size() < kShortestRecord || !IsDigit(line.front())) continue;
        const std::string_view text = line;
        const int type = LeadingInteger(text);
        const std::string_view head = text.substr(0, kLmObjRecordMax);
        if (type == kPadRecord || type == kLineRecord) ParsePadLineRecord(head);
        else if (type == kDcodeRecord) ParseDcodeRecord(text);
        else if (type == kLayerRecord) {
            const int layer = ParseLayerRecord(head);
            if (layer >= 0 && layer < kLmObjLayerMax && layer + 1 > LayerSlotCount) LayerSlotCount = layer + 1;
        }
    }
}

bool SortsBefore(const OBJ_LAYER_DATA& a, const OBJ_LAYER_DATA& b) {
    return a.FirstKey < b.FirstKey || (a.FirstKey == b.FirstKey && a.SecondKey < b.SecondKey);
}

// A selection sort: the first of equal entries found stays first.
void OrderLayerDefinitions() {
    for (int i = 0; i + 1 < LayerSlotCount; ++i) {
        int smallest = i;
        for (int j = i + 1; j < LayerSlotCount; ++j)
            if (SortsBefore(LayerDefTable[j], LayerDefTable[smallest])) smallest = j;
        if (smallest != i) std::swap(LayerDefTable[i], LayerDefTable[smallest]);
    }
}

void WriteLayers(float areaThreshold) {
    for (int pass = 0; pass < kPassCount; ++pass) {
        for (int i = 0; i < LayerSlotCount; ++i) {
            const OBJ_LAYER_DATA& def = LayerDefTable[i];
            if (def.Name[0] == '\0' || def.CopperFlag < 1) continue;
            const int slot = def.LayerNumber;
            LayerSlot& s = LayerSlotTable[slot];
            s.LayerType = def.LayerType;
            s.FolderName = def.Name;
            s.Used |= kSlotDefined;
            for (const QZL_TMPOBJ_DATA& item : LayerItemLists[slot])
                BuildItemRecords(item, pass, def.Polarity, areaThreshold, SelectMode,
                                 [&](const IMAGE_OBJ_DATA& record) { WriteLayerRecord(slot, item.Kind, record); });
        }
    }
}

// A slot the end of the run looks at: one the modes select, or one whose
// image file the run opened (a merged output whose own name is not listed).
bool TakesPartAtEnd(const LayerSlot& s) { return s.Image.IsOpen() || LmObjLayerSelected(s.FolderName); }

void MarkAndRemoveRejected() {
    for (int i = 0; i < LayerSlotCount; ++i) {
        LayerSlot& s = LayerSlotTable[i];
        if (!s.Image.IsOpen()) s.Used |= kSlotNoImage;
        else if (s.FlashCount + s.LineCount < kFewestRecords) s.Used |= kSlotRejected;
    }
    const AnsiString job = ExcludeTrailingBackslash(LmObjJobFolder);
    for (int i = 0; i < LayerSlotCount; ++i) {
        LayerSlot& s = LayerSlotTable[i];
        if (!TakesPartAtEnd(s) || !(s.Used & kSlotDefined) || s.Used <= (kSlotDefined | kSlotFolderMade)) continue;
        if (s.FolderName.IsEmpty() || !Platform::IsPlainComponent(s.FolderName)) continue;
        if (s.Image.IsOpen()) s.Image.Close();
        const AnsiString folder = job + "\\" + s.FolderName;
        const AnsiString image = folder + "\\" + kLayerImageName;
        if (FileExists(image)) DeleteFile(image);
        if (DirectoryExists(folder)) RemoveDir(folder);
    }
}

// Patches every kept image file's header and closes every file; false when
// one of them could not be written whole (after a box that names it).
bool FinishImages() {
    AnsiString failed;
    for (int i = 0; i < LayerSlotCount; ++i) {
        LayerSlot& s = LayerSlotTable[i];
        if (!s.Image.IsOpen()) continue;
        if (s.Used >= kSlotDefined && s.Used <= (kSlotDefined | kSlotFolderMade)) {
            s.Header = FinishedSlotHeader(s, kHeaderBoxMargin);
            if (!s.Image.Seek(0) || s.Image.Write(&s.Header, sizeof s.Header) != sizeof s.Header) s.WriteFailed = true;
        }
        if (!s.Image.Close()) s.WriteFailed = true;
        if (s.WriteFailed) failed += (failed.IsEmpty() ? "" : "\n") + AnsiString("Write Error <") + s.ImagePath + ">";
    }
    if (failed.IsEmpty()) return true;
    ShowWarning(failed, "Error");
    return false;
}

void WriteLayerList() {
    std::string text = std::string("Obj_File_path: ") + ChosenInput.c_str() + kLineEnd;
    int listed = 0;
    for (int i = 0; i < LayerSlotCount; ++i) {
        const LayerSlot& s = LayerSlotTable[i];
        if (s.Used <= 0 || s.FolderName.IsEmpty()) continue;
        text += std::string("Layer: ") + s.FolderName.c_str() + kLineEnd;
        ++listed;
    }
    text += "Total_Layer: " + std::to_string(listed) + kLineEnd;
    const AnsiString job = ExcludeTrailingBackslash(LmObjJobFolder);
    // A file without copper layers makes no layer folder, yet its list is kept.
    if (!DirectoryExists(job)) ForceDirectories(job);
    // A list that cannot be written is left out; the layers stand without it.
    Platform::WriteFileAtomically(job + "\\" + kLayerListName, text);
}

}  // namespace

int ReadLmObj() {
    ObjLineReader input;
    if (!input.Open(ObjFilePath)) {
        LogLine(" File <" + ObjFilePath + "> open error ", kLogNewLine, kLogPlain);
        WaitAnyKey(0, 0);
        return -1;
    }
    SetStatusLine("Searching And Sortting  < Checking Lyaer >...", kStatusWorking);
    ResetSlotsForObject();
    ResetLmObjWriter();
    const AnsiString fileName = ExtractFileName(ObjFilePath).UpperCase();
    AllocateLmObjTables();
    ReadRecords(input);
    OrderLayerDefinitions();
    SetStatusLine("Searching And Sortting  < Reading PADs /Lines / Dcode>...", kStatusWorking);
    LogLine(" Generating QRN - PAD /TRACE file ====>>", kLogNewLine, kLogOrdinary);
    const float threshold = fileName == AnsiString(kSmallAreaFile).UpperCase() ? kSmallAreaThreshold : kAreaThreshold;
    WriteLayers(threshold);
    input.Close();
    MarkAndRemoveRejected();
    const bool written = FinishImages();
    RefreshConsole();
    LogLine(" ====>>  LM_OBJ // QRN  Data Read OK !!", kLogNewLine, kLogOrdinary);
    if (!SelectMode) WriteLayerList();
    ReleaseLmObjTables();
    const LmObjWriteOutcome& outcome = LmObjWriterOutcome();
    if (outcome.failed && !outcome.opened) {
        ShowWarning("Unable to creat diretory [" + ExcludeTrailingBackslash(LmObjJobFolder) + "]", "Error");
        return -1;
    }
    return written ? 1 : -1;
}

int ConvertLmObj(const AnsiString& input, const AnsiString& jobFolder) {
    ShowTitle("  QRN Data generation [ LM_OBJ ] ");
    SourceText = "LM_OBJ";
    SetHeaderValues(SourceText, "8.1A", JobTypeName, "");
    if (!FileExists(input)) {
        LogLine(" <<< [LM_OBJ] File not found >>> ", 1, kLogWarning);
        SetStatusLine("Type any key ......", kStatusWorking);
        WaitAnyKey(0, 0);
        if (MainForm) MainForm->Close();
        return -1;
    }
    LogLine(" Processing <" + input + "> ...", kLogNewLine, kLogOrdinary);
    const TFileNameParts parts = SplitFileName(input);
    ObjFilePath = parts.Drive + parts.Folder + parts.Name + ".OBJ";
    LmObjJobFolder = jobFolder;
    ChosenInput = input;
    RefreshConsole();
    const int result = ReadLmObj();
    RefreshConsole();
    if (result < 0) return -1;
    LogLine(" >>> All Process finished !! <<<", kLogNewLine, kLogOrdinary);
    SetStatusLine(" ", kStatusWorking);
    return 1;
}
