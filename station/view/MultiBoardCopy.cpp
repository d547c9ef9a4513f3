// Board Copy and Area Copy: the image layers of the board, or of a dragged
// region, written again as copies laid out on a panel, turned, turned over
// or only shifted. The points and parts are not copied.
#include "messages/MessageTables.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/Choices.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/Menus.h"
#include "platform/system/text/StringList.h"
#include "station/common/LengthUnits.h"
#include "station/common/MainWindow.h"
#include "station/common/MessageRows.h"
#include "station/common/RenderOptions.h"
#include "station/common/ValueText.h"
#include "station/document/LayerCopies.h"
#include "station/document/LayerRewrite.h"
#include "station/view/MouseTools.h"
#include "station/view/MultiBoard.h"
#include "station/view/ZoomSteps.h"

#include <memory>

namespace {

constexpr float kRegionStep = 20;
constexpr int kAreaCopyRow = 1010;
constexpr int kHalfTurn = 180;

struct CopyChoice {
    float xStep = 0, yStep = 0;
    int quantity = -1;
    int netShift = 0;
    int modeBits = 0;
    int degrees = kHalfTurn;
};

int DegreesOf(const AnsiString& text) {
    const int degrees = TextToInt(text);
    return degrees == 90 || degrees == 180 || degrees == 270 ? degrees : kHalfTurn;
}

int ModeBitsOf(const TMultiBoard& dialog) {
    int bits = 0;
    if (dialog.Shift1->Checked) bits |= LayerCopyShift;
    if (dialog.Copy1->Checked) bits |= LayerCopyCopy;
    if (dialog.Rotate1->Checked) bits |= LayerCopyRotate;
    if (dialog.Mirror1->Checked) bits |= LayerCopyMirror;
    return bits;
}

// Shows the dialog with the defaults of the board or of the region and
// returns what it was left with.
CopyChoice AskCopyChoice(TForm2* form, bool fromRegion) {
    const TForm2::LAYER_HEAD_DATA& first = form->LayerTable[0];
    auto dialog = std::make_unique<TMultiBoard>(form);
    if (fromRegion) {
        dialog->Caption = MessageText(kAreaCopyRow);
        dialog->XStep = dialog->YStep = kRegionStep;
    } else {
        dialog->Caption = form->MultiBoard1->Caption;
        dialog->XStep = first.MaxX - first.MinX;
        dialog->YStep = first.MaxY - first.MinY;
    }
    dialog->OKBtn->Caption = MessageText(MessageRow::DialogOk);
    dialog->CancelBtn->Caption = MessageText(MessageRow::DialogCancel);
    dialog->MessageCaption = MessageText(MessageRow::MessageCaption);
    dialog->DisplayUnit = TheMainWindow() ? TheMainWindow()->ShownUnit() : LengthUnit::Mils;
    dialog->NetShift = form->MaxNetNumber;
    dialog->ShowModal();
    return {dialog->XStep,    dialog->YStep,         dialog->Quantity,
            dialog->NetShift, ModeBitsOf(*dialog), DegreesOf(dialog->Degree1->Text)};
}

// The first layer read again, as the copies just wrote it, into the bottom
// buffer: the mirrored copies of the last layer show it. False when it could
// not be read: the last layer is then left as it is.
bool ReadFirstLayerAsBottom(TForm2* form) {
    Platform::File& file = form->LayerFile[0];
    file.Close();
    int count = 0;
    const bool read = form->LayerNameUsable(0) && file.Open(form->LayerFilePath(0), Platform::File::Access::Read) &&
                      form->ReadBottomImageBuffer(0, count) != kLayerRecordsUnreadable;
    form->BottomImageCount = read && form->BottomImage ? count : 0;
    return read;
}

void ReadLastLayerAsBottom(TForm2* form) {
    int count = 0;
    form->ReadBottomImageBuffer(form->LayerCount - 1, count);
    form->BottomImageCount = form->BottomImage ? count : 0;
}

void WriteEveryLayer(TForm2* form, const CopyChoice& choice, float centreX, float centreY, bool fromRegion) {
    const bool mirror = choice.modeBits & LayerCopyMirror;
    const int layers = form->LayerCount;
    LayerCopyRun run;
    AnsiString notWritten;
    for (int i = 0; i < layers; ++i) {
        // A board of one layer has no other side: its mirror takes the top buffer.
        if (mirror && layers > 1 && i == layers - 1 && !ReadFirstLayerAsBottom(form)) {
            notWritten += "\n" + form->LayerList->Strings[i];
            continue;
        }
        if (mirror && form->Side < 0 && i == 0) ReadLastLayerAsBottom(form);
        int count = 0;
        const int read = form->ReadTopImageBuffer(i, count);
        if (read == kLayerRecordsUnreadable) notWritten += "\n" + form->LayerList->Strings[i];
        if (read < 0 || !form->TopImage) continue;
        form->TopImageCount = count;
        const LayerCopyRequest request{.index = i,
                                       .count = count,
                                       .pitchX = choice.xStep,
                                       .pitchY = choice.yStep,
                                       .copies = choice.quantity,
                                       .netStep = choice.netShift,
                                       .flags = choice.modeBits,
                                       .degrees = choice.degrees,
                                       .centreX = centreX,
                                       .centreY = centreY,
                                       .areaMode = fromRegion};
        if (WriteLayerCopies(*form, run, request) < 0) notWritten += "\n" + form->LayerList->Strings[i];
    }
    ReportLayersNotWritten(*form, notWritten);
}

}  // namespace

void MultiBoardCopy(TForm2* form, bool fromRegion) {
    float centreX = 0, centreY = 0;
    if (fromRegion) {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        GestureBox(form, minX, minY, maxX, maxY);
        if (maxX - minX < kRegionSize || maxY - minY < kRegionSize) return;
        centreX = (minX + maxX) / 2;
        centreY = (minY + maxY) / 2;
        // The region stays marked while the dialog asks.
        form->RubberRectShown = true;
        form->DrawXorRect(form->DragStartX, form->DragStartY, form->DragEndX, form->DragEndY);
    } else {
        const TForm2::LAYER_HEAD_DATA& first = form->LayerTable[0];
        centreX = (first.MinX + first.MaxX) / 2;
        centreY = (first.MinY + first.MaxY) / 2;
    }
    CopyChoice choice = AskCopyChoice(form, fromRegion);
    if (fromRegion) {
        form->DrawXorRect(form->DragStartX, form->DragStartY, form->DragEndX, form->DragEndY);
        form->RubberRectShown = false;
    }

    if (choice.quantity < 2 || choice.modeBits == 0) return;
    if (!GerberImageShown()) return;
    if (!(choice.modeBits & LayerCopyCopy)) {
        // One pass: the layer changed in place, or its region shifted once.
        choice.netShift = 0;
        choice.quantity = 1;
        if (!(choice.modeBits & LayerCopyShift)) choice.xStep = choice.yStep = 0;
    }

    HourGlass busy;
    WriteEveryLayer(form, choice, centreX, centreY, fromRegion);
    form->OpenGerberImage();
    form->RedrawView();
}

void TForm2::MultiBoard1Click(TObject*) { MultiBoardCopy(this, false); }
