// The Input command's JMT reader: the side chooser, then the points of the
// chosen side straight into the working point file.
#include "messages/MessageTables.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/Application.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Checks.h"
#include "platform/system/TextFiles.h"
#include "station/document/Form2.h"
#include "station/import/ImportedPoints.h"
#include "station/import/JmtData.h"
#include "station/import/SelLoadSideForm.h"

#include <optional>
#include <string>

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
    std::string text;
    if (!Platform::ReadWholeFile(file, text)) {
        ImportedPoints::ShowInputOpenError(file);
        return false;
    }
    const std::optional<JmtData::LoadSide> side = AskLoadSide();
    if (!side) return false;
    const auto points = JmtData::ReadPoints(text, *side);
    if (!points) {
        ShowMessage(MessageText(kDataErrorRow) + "\n\n" + MessageText(kStringRow) + " < " + JmtData::kDataBlockMarker +
                    " > " + MessageText(kNotFoundRow));
        return false;
    }
    return ImportedPoints::WritePointFile(*this, output, JmtData::HeaderFor(*points), *points);
}
