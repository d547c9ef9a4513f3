// The board window's commands on whole nets in the layer files and on the
// power flag of the points: Close Net (disable, enable, delete tracks), Set
// Power Net and Merge Net.
#include "platform/dialogs/MessageBoxes.h"
#include "platform/forms/BasicControls.h"
#include "platform/forms/Checks.h"
#include "platform/forms/HourGlass.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PaintBox.h"
#include "platform/system/text/SysText.h"
#include "station/document/EditNetForm.h"
#include "station/document/LayerRewrite.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <vector>

using BoardRecords::ImageKindLine;
using BoardRecords::PointShapeFlag;
using BoardRecords::ShapeDeleted;

namespace {

// The Set Power Net layout moves the Clear All box and the buttons up.
constexpr int kPowerBoxRise = 8;
constexpr int kPowerButtonRise = 16;
constexpr int kMarkedNetSlots = 4;

// The one net number that has no negation: its records are no net the edits
// can disable or enable, and they are passed over.
bool EditableNet(std::int32_t net) { return net != std::numeric_limits<std::int32_t>::min(); }

// A disabled net keeps its flashes and carries its negated number on its
// line records only.
void AddDisabledNets(const TForm2::IMAGE_OBJ_DATA* records, int count, std::set<int>& nets) {
    if (!records) return;
    for (int i = 0; i < count; ++i)
        if (records[i].Kind == ImageKindLine && records[i].Net < 0 && EditableNet(records[i].Net))
            nets.insert(-records[i].Net);
}

// The set gives each net once and in ascending order: lines with nets -9, -5 and -9 are listed as
// 5, 9.
std::vector<int> AsList(const std::set<int>& nets) { return {nets.begin(), nets.end()}; }

// Re-enables every disabled line, or flips the sign of `net` on its lines
// (emptying their shape with `remove`, so that saving drops them).
void ChangeNetLines(TForm2::IMAGE_OBJ_DATA* records, int count, bool enableAll, int net, bool remove) {
    for (int i = 0; i < count; ++i) {
        TForm2::IMAGE_OBJ_DATA& r = records[i];
        // Flashes keep their number whichever change is asked for; only line records are switched.
        if (r.Kind != ImageKindLine || !EditableNet(r.Net)) continue;
        if (enableAll) {
            // Lines that are already enabled must stay as they are, since negating them too would
            // disable them.
            if (r.Net < 0) r.Net = -r.Net;
        } else if (r.Net == net) {
            if (remove) r.Shape = ShapeDeleted;
            // The sign of `net` sets the direction: with 5, lines of net 5 become -5 and are
            // disabled; with -5, lines of net -5 become 5 again.
            r.Net = -r.Net;
        }
    }
}

std::vector<int> PositiveMarkedNets(const TForm2& form) {
    std::vector<int> nets;
    // Slots holding 0 or less are skipped and the slot order is kept, because the last number in
    // the result becomes the merge target.
    for (int i = 0; i < kMarkedNetSlots; ++i)
        if (form.MarkedNets[i] > 0) nets.push_back(form.MarkedNets[i]);
    return nets;
}

AnsiString MergeQuestion(const std::vector<int>& nets) {
    AnsiString text = "Merge Net ";
    for (std::size_t i = 0; i < nets.size(); ++i) {
        if (i > 0) text += ", ";
        text += IntToStr(nets[i]);
    }
    // Needs at least one net, as back() on an empty vector is undefined; the caller returns before
    // this when nothing is marked.
    return text + " ==> " + IntToStr(nets.back()) + "\n\nAre you sure ???";
}

}  // namespace

void TForm2::CloseNet1Click(TObject*) {
    auto dialog = std::make_unique<TEditNetForm>(this);
    dialog->Caption = CloseNet1->Caption.get();
    dialog->NetNumber = 0;
    dialog->Label1->Caption = "Net";
    {
        HourGlass wait;
        std::set<int> disabled;
        AddDisabledNets(TopImage, TopImageCount, disabled);
        AddDisabledNets(BottomImage, BottomImageCount, disabled);
        dialog->AddNets(AsList(disabled));
    }
    if (dialog->ShowModal() != mrOk) return;
    // The choices are copied out before reset destroys the dialog; the rewrite below works on
    // these locals only.
    const int net = dialog->NetNumber;
    const bool remove = dialog->Delete1->Checked;
    // A box that is checked but greyed out does not count as a choice.
    const bool enableAll = dialog->EnableAll1->Checked && dialog->EnableAll1->Enabled;
    dialog.reset();

    // NetNumber was set to 0 before the dialog opened, so 0 means there is no net to change.
    // Enable All needs no number and goes on.
    if (!enableAll && net == 0) return;
    {
        HourGlass wait;
        RewriteEveryLayer(*this, [&](IMAGE_OBJ_DATA* records, int count) {
            ChangeNetLines(records, count, enableAll, net, remove);
        });
        // The rewrite has loaded one layer after another into the top buffer and closed the layer
        // files, so both outer buffers must be loaded again before the view is redrawn.
        OpenGerberImage();
    }
    RedrawView();
}

void TForm2::SetPowerNet1Click(TObject*) {
    auto dialog = std::make_unique<TEditNetForm>(this);
    dialog->Caption = SetPowerNet1->Caption.get();
    dialog->NetNumber = 0;
    dialog->Label1->Caption = "P_Net";
    dialog->Label2->Caption = "Power Net";
    dialog->CloseNet1->Visible = false;
    dialog->EnableAll1->Visible = false;
    // The dialog is shared with Close Net: its Delete box serves here as Clear All, and its
    // checked state is read below as clearAll, not as a wish to delete tracks.
    dialog->Delete1->Caption = "Clear All";
    dialog->Delete1->Top = dialog->Delete1->Top - kPowerBoxRise;
    dialog->OKBtn->Top = dialog->OKBtn->Top - kPowerButtonRise;
    dialog->CancelBtn->Top = dialog->CancelBtn->Top - kPowerButtonRise;
    dialog->Height = dialog->Height - kPowerButtonRise;
    dialog->ListView1->Enabled = false;
    {
        HourGlass wait;
        std::set<int> powerNets;
        // The null test sits in the loop condition, so a board without parts points gives an empty
        // list. A net is listed once however many of its points carry the flag.
        for (int i = 0; PartsPoints && i < PartsCount; ++i)
            if (PartsPoints[i].Shape & PointShapeFlag) powerNets.insert(PartsPoints[i].Net);
        dialog->AddNets(AsList(powerNets));
    }
    if (dialog->ShowModal() != mrOk) return;
    const int net = dialog->NetNumber;
    const bool clearAll = dialog->Delete1->Checked;
    dialog.reset();

    // Going on with net 0 would set the power flag on the points whose net is 0.
    if (!clearAll && net == 0) return;
    MarkPowerNet(ApsCount, ApsPoints, PointSets::Aps, clearAll, net);
    MarkPowerNet(PartsCount, PartsPoints, PointSets::Parts, clearAll, net);
}

void TForm2::MarkPowerNet(int count, POINT_DATA* points, PointSets which, bool clearAll, int net) {
    // Returning here also keeps a missing point set from being reported as changed.
    if (!points) return;
    HourGlass wait;
    for (int i = 0; i < count; ++i) {
        POINT_DATA& p = points[i];
        if (clearAll) {
            // Only the power flag's bit is cleared and the other bits of Shape stay. The cast is
            // needed because the operation is done in int. Clearing covers all points of the set,
            // whatever net was passed.
            p.Shape = static_cast<std::int16_t>(p.Shape & ~PointShapeFlag);
        } else if (p.Net == net) {
            // The flag is added to this net alone; nets marked earlier keep theirs until Clear
            // All.
            p.Shape = static_cast<std::int16_t>(p.Shape | PointShapeFlag);
        }
    }
    SetDataChanged(true, which);
}

void TForm2::MergeNet1Click(TObject*) {
    const std::vector<int> nets = PositiveMarkedNets(*this);
    if (nets.empty()) return;
    // The last positive marked net wins: slots 3, 0, 8, 5 give the nets 3, 8, 5, and their records
    // all end up in net 5.
    const int target = nets.back();
    const AnsiString text = MergeQuestion(nets);
    // No is the default button, so pressing Enter by habit does not start a rewrite of the layer
    // files.
    if (MessageBox(Handle, text.c_str(), "Merge Net ...", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    {
        HourGlass wait;
        // Numbers are compared with their sign and whatever the record's kind: flashes and lines
        // of net 3 take the target's number, while a line disabled as -3 is not matched.
        const std::set<int> merged(nets.begin(), nets.end());
        RewriteEveryLayer(*this, [&](IMAGE_OBJ_DATA* records, int count) {
            for (int i = 0; i < count; ++i)
                if (merged.contains(records[i].Net)) records[i].Net = target;
        });
        OpenGerberImage();
    }
    if (PaintBox1) PaintBox1->Invalidate();
}
