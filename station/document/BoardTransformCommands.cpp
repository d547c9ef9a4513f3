// The whole-board commands of the View menu: Rotate and Mirror (of the
// layers chosen in the layer dialog) and Reverse (of every layer), each with
// both point sets.
#include "platform/forms/CheckListBox.h"
#include "platform/forms/HourGlass.h"
#include "platform/system/text/StringList.h"
#include "station/common/CopyStringList.h"
#include "station/common/MainWindow.h"
#include "station/common/MainWindowLists.h"
#include "station/document/BoardTransforms.h"
#include "station/document/LayerRewrite.h"

#include <utility>

using BoardRecords::IMAGE_OBJ_DATA;
using BoardRecords::LAYER_HEAD_DATA;

int TransformGerberImage(TForm2* form, int mode, float centreX, float centreYOrSum) {
    return RewriteEveryLayer(*form, [&](IMAGE_OBJ_DATA* records, int count) {
        for (int i = 0; i < count; ++i) {
            IMAGE_OBJ_DATA& r = records[i];
            if (mode == GerberTransform::Mirror) {
                r.X = centreYOrSum - r.X;
                r.X2 = centreYOrSum - r.X2;
                if (r.Rotation != 0) r.Rotation = static_cast<std::int16_t>(-r.Rotation);
            } else {
                TForm2::RotatePoint(r.X, r.Y, TForm2::QuarterTurnSine, TForm2::QuarterTurnCosine, centreX,
                                    centreYOrSum);
                TForm2::RotatePoint(r.X2, r.Y2, TForm2::QuarterTurnSine, TForm2::QuarterTurnCosine, centreX,
                                    centreYOrSum);
                std::swap(r.SizeX, r.SizeY);
            }
        }
    });
}

namespace {

// Rotate and Mirror: the layers to change are chosen in the layer dialog
// (every layer offered); the points change whether they are shown or not.
// The main window's layer list keeps the full list meanwhile, and the
// window shows every layer again afterwards.
void TransformChosenLayers(TForm2* form, int mode) {
    MainWindowSeam* mainWindow = TheMainWindow();
    TStringList* kept = mainWindow ? mainWindow->SharedLayerList() : nullptr;
    if (!kept) return;
    CopyStringList(kept, form->LayerList);
    if (!mainWindow->SelectLayerFiles(form->BoardFolder, form->LayerList, false, true)) {
        CopyStringList(form->LayerList, kept);
        return;
    }
    HourGlass wait;
    // The reference box is the first layer's as shown before the choice.
    const LAYER_HEAD_DATA box = form->LayerTable[0];
    if (mode == GerberTransform::Mirror) {
        form->MirrorPoints(form->ApsCount, form->ApsPoints, PointSets::Aps, true);
        form->MirrorPoints(form->PartsCount, form->PartsPoints, PointSets::Parts, true);
    } else {
        form->RotatePoints(form->ApsCount, form->ApsPoints, PointSets::Aps, true);
        form->RotatePoints(form->PartsCount, form->PartsPoints, PointSets::Parts, true);
    }
    form->OpenGerberImage();
    if (mode == GerberTransform::Mirror)
        TransformGerberImage(form, mode, 0, box.MinX + box.MaxX);
    else
        TransformGerberImage(form, mode, (box.MinX + box.MaxX) / 2, (box.MinY + box.MaxY) / 2);
    CopyStringList(form->LayerList, kept);
    form->OpenGerberImage();
    form->RedrawView();
}

}  // namespace

void TForm2::Rotate1Click(TObject*) { TransformChosenLayers(this, GerberTransform::Rotate); }

void TForm2::Mirror1Click(TObject*) { TransformChosenLayers(this, GerberTransform::Mirror); }

// The board turned over: mirrored, its points on the other side, and its
// first and last layers exchanged so that the old bottom shows as the top.
void TForm2::Reverse1Click(TObject*) {
    HourGlass wait;
    const float sum = LayerTable[0].MinX + LayerTable[0].MaxX;
    MirrorPoints(ApsCount, ApsPoints, PointSets::Aps, true);
    ReverseSidePoints(ApsCount, ApsPoints, PointSets::Aps, true);
    MirrorPoints(PartsCount, PartsPoints, PointSets::Parts, true);
    ReverseSidePoints(PartsCount, PartsPoints, PointSets::Parts, true);
    OpenGerberImage();
    TransformGerberImage(this, GerberTransform::Mirror, 0, sum);
    // With no layer open there is no last entry to exchange.
    const int last = LayerCount - 1;
    if (last >= 0) {
        if (last < LayerList->Count) LayerList->Exchange(0, last);
        TCheckListBox* checks = LayerCheckList();
        if (checks && last < checks->Items->Count) {
            checks->Items->Exchange(0, last);
            checks->Checked[0] = true;
            checks->Checked[last] = true;
        }
    }
    OpenGerberImage();
    RedrawView();
}
