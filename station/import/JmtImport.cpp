// The Input command's JMT reader: the side chooser, then the points of the
// chosen side straight into the working point file. The list is read a line
// at a time; only its points are held, small, to be put in channel order.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/system/files/TextFiles.h"
#include "station/document/Form2.h"
#include "station/import/ImportedPoints.h"
#include "station/import/JmtData.h"
#include "station/import/SelLoadSideForm.h"

#include <optional>
#include <vector>

namespace {

constexpr int kDataErrorRow = 287;    // "Data Error !"
constexpr int kStringRow = 420;       // "String"
constexpr int kNotFoundRow = 421;     // "Not Found !"

std::optional<JmtData::LoadSide> AskLoadSide() {
    if (!SelLoadSideForm) SelLoadSideForm = new TSelLoadSideForm(Application);
    if (SelLoadSideForm->ShowModal() != mrOk) return std::nullopt;
    if (SelLoadSideForm->BotRBtn->Checked) return JmtData::LoadSide::Bottom;
    if (SelLoadSideForm->TopRBtn->Checked) return JmtData::LoadSide::Top;
    return JmtData::LoadSide::Both;
}

}  // namespace

bool TForm2::ImportJmtData(const AnsiString& file, const AnsiString& output) {
    // A file that cannot be read is told before the side is asked for.
    if (!Platform::TextReader().Open(file)) {
        ImportedPoints::ShowInputOpenError(file);
        return false;
    }
    const std::optional<JmtData::LoadSide> side = AskLoadSide();
    if (!side) return false;
    return JmtData::ImportPoints(*this, file, *side, output);
}

namespace JmtData {

bool ImportPoints(TForm2& form, const AnsiString& file, LoadSide side, const AnsiString& output) {
    Platform::TextReader in;
    if (!in.Open(file)) {
        ImportedPoints::ShowInputOpenError(file);
        return false;
    }
    PointLines lines(side);
    for (AnsiString line; in.ReadLine(line);) lines.Read(line.str());
    if (!in.Error().empty()) {
        ImportedPoints::ShowInputOpenError(file);
        return false;
    }
    if (!lines.FoundDataBlock()) {
        ShowMessage(MessageText(kDataErrorRow) + "\n\n" + MessageText(kStringRow) + " < " + kDataBlockMarker + " > " +
                    MessageText(kNotFoundRow));
        return false;
    }
    ImportedPoints::PointFileOut out(form, output);
    HeaderBuilder header;
    for (const Point& point : lines.Sorted()) {
        const BoardRecords::POINT_DATA record = RecordOf(point, side);
        header.Add(record);
        if (!out.Add(record)) return false;
    }
    return out.Finish(header.Header());
}

}  // namespace JmtData
