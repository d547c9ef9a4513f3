// The Input command's readers that go through the intermediate point text.
#include "station/import/PointTextImport.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/system/folders/PrivateTempFile.h"
#include "platform/system/files/SysFiles.h"
#include "station/document/Form2.h"
#include "station/import/ApsReaders.h"

namespace {

constexpr char kPointTextPrefix[] = "wqzqrnx-points-";

}  // namespace

int ImportThroughPointText(TForm2& form, const AnsiString& output, PointSets which, const PointTextWriter& reader) {
    // Declared ahead of both steps so that the temporary file outlasts the reader and the
    // conversion, which are each given its path.
    Platform::PrivateTempFile text;
    if (!text.Create(kPointTextPrefix)) {
        ShowMessage(AnsiString("The point text cannot be written:\n") + text.Error().c_str());
        return 0;
    }
    if (!reader(text.Path())) return 0;
    // Lets waiting window messages run between the two steps, so handlers of the program may be
    // entered here.
    Application->ProcessMessages();
    return form.ConvertTextToWorkingFile(text.Path(), output, which);
}

PointTextReader PointTextReaderFor(int filterIndex, const AnsiString& first) {
    switch (filterIndex) {
    case 4: return PointTextReader::LmUdl;
    case 5: return PointTextReader::ManiaPin;
    case 6: return PointTextReader::CircuitLineRi;
    case 7: return PointTextReader::OlitecDsp;
    // Both filters share one reader; ImportViaPointText records their difference in the form's
    // density text.
    case 8:
    case 9: return PointTextReader::UcamUdl;
    default:
        // Takes in every other filter index. The extension is compared in capitals, so "board.zuo"
        // selects AtgZuo and any other extension AtgRef.
        return ExtractFileExt(first).UpperCase() == ".ZUO" ? PointTextReader::AtgZuo : PointTextReader::AtgRef;
    }
}

int TForm2::ImportViaPointText(const AnsiString& first, const AnsiString& second, const AnsiString& output,
                               int filterIndex) {
    // Set before the reader is run, which is not handed the filter index. Other filters leave the
    // text as it was.
    if (filterIndex == 8) UdlDensityText = kUdlDoubleDensity;
    if (filterIndex == 9) UdlDensityText = kUdlSingleDensity;
    const PointTextReader reader = PointTextReaderFor(filterIndex, first);
    // Capturing by reference is sound because the reader is called before this function returns.
    return ImportThroughPointText(*this, output, PointSets::Aps, [&](const AnsiString& text) {
        switch (reader) {
        case PointTextReader::AtgZuo: return ReadAtgZuoData(this, first, second, text);
        case PointTextReader::AtgRef: return ReadAtgRefData(this, first, text);
        case PointTextReader::LmUdl: return ReadLmUdlData(this, first, text);
        case PointTextReader::ManiaPin: return ReadManiaPinData(this, first, text);
        case PointTextReader::CircuitLineRi: return ReadCircuitLineRiData(this, first, text);
        case PointTextReader::OlitecDsp: return ReadOlitecDspData(this, first, second, text);
        case PointTextReader::UcamUdl: return ReadUcamUdlData(this, first, text);
        }
        // Reached for a value outside the listed readers; the import then returns 0.
        return false;
    });
}
