// The parts advance: every part pin takes the code of the ICT grid cell it
// lies in, and part pins without a channel take one from their net.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/KeyQueue.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/files/SysFiles.h"
#include "platform/system/text/SysText.h"
#include "platform/system/files/TextFiles.h"
#include "station/common/PointSets.h"
#include "station/document/Form2.h"
#include "station/repair/IctGrid.h"
#include "station/common/FileErrorBox.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr char kFileNotFound[] = "File not found !!!\n";
constexpr char kReferenceNotFound[] = "The Point not found !!!\nAPS Data Chnb=";

// The sum cut toward zero; kept within the corners' 32 bits.
int Shifted(std::int32_t corner, float offset) {
    const double sum = std::trunc(static_cast<double>(corner) + static_cast<double>(offset));
    if (!(sum >= std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(sum);
}

// The paint box ignores the mouse while the command runs, and the cursor
// and the paint box come back however it ends.
class MouseHeldOff {
public:
    explicit MouseHeldOff(TPaintBox* box) : box_(box) {
        box_->Enabled = false;
        Platform::Forms::RemovePendingMouseMessages();
    }
    ~MouseHeldOff() { box_->Enabled = true; }
    MouseHeldOff(const MouseHeldOff&) = delete;
    MouseHeldOff& operator=(const MouseHeldOff&) = delete;

private:
    TPaintBox* box_;
};

}  // namespace

void TForm2::PartsAdvance1Click(TObject*) {
    const MouseHeldOff heldOff(PaintBox1);
    const HourGlass hourGlass;
    const AnsiString path = BoardFolder + "\\" + BoardRecords::IctGridFileName;
    std::string bytes;
    if (!FileExists(path)) {
        ShowMessage(AnsiString(kFileNotFound) + path);
    } else if (!Platform::ReadWholeFile(path, bytes)) {
        ShowFileErrorBox(Handle, path);
    } else {
        if (PartsPoints)
            for (int i = 0; i < PartsCount; ++i) PartsPoints[i].Grid = 0;
        float dX = 0, dY = 0;
        // A trailing part of a record is not read.
        const std::size_t records = bytes.size() / sizeof(ICT_GRID_DATA);
        for (std::size_t r = 0; r < records; ++r) {
            ICT_GRID_DATA record;
            std::memcpy(&record, bytes.data() + r * sizeof(ICT_GRID_DATA), sizeof(ICT_GRID_DATA));
            record.X1 = Shifted(record.X1, dX);
            record.Y1 = Shifted(record.Y1, dY);
            record.X2 = Shifted(record.X2, dX);
            record.Y2 = Shifted(record.Y2, dY);
            if (r > 0) {
                AssignGridCodes(record);
                continue;
            }
            const POINT_DATA* reference = nullptr;
            for (int i = 0; ApsPoints && i < ApsCount && !reference; ++i)
                if (ApsPoints[i].Chnb == record.ReferenceChnb) reference = &ApsPoints[i];
            if (reference) {
                dX = reference->ImportX - static_cast<float>(record.X1);
                dY = reference->ImportY - static_cast<float>(record.Y1);
            } else {
                ShowMessage(AnsiString(kReferenceNotFound) + IntToStr(record.ReferenceChnb));
            }
        }
    }
    // Pins without a channel take the last live APS channel of their net.
    if (PartsPoints) {
        const IctGrid::NetChannels channels = IctGrid::LastChannelOfNets(ApsPoints, ApsCount);
        for (int i = 0; i < PartsCount; ++i) {
            POINT_DATA& pin = PartsPoints[i];
            if (pin.Chnb >= 0 || pin.Net <= 0) continue;
            const auto found = channels.find(pin.Net);
            if (found != channels.end()) pin.Chnb = found->second;
        }
    }
    SetDataChanged(true, PointSets::Parts);
}
