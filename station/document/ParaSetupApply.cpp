// The board window's Para Setup: the parameter dialog shown, then what it
// asked carried out on this board.
#include "platform/forms/Menus.h"
#include "station/document/BoardTransforms.h"
#include "station/document/FixtureTransforms.h"
#include "station/document/Form2.h"
#include "station/common/ParaSetupRequest.h"
#include "station/common/MainWindow.h"
#include "station/view/Renderer.h"
#include "station/view/SmallViews.h"
#include "station/view/ViewTransform.h"

namespace {

enum PointOperation { Rotate = 0, Mirror = 1, Change = 2 };

void TransformSide(TForm2& form, PointSets which, const SideTransform& side) {
    for (int turn = 0; turn < side.quarterTurns; ++turn) form.TransformPoints(Rotate, which);
    if (side.mirror) form.TransformPoints(Mirror, which);
}

// The rotate, mirror and change operations act on the viewed side, so the
// second side's run between two sign flips of it; the view follows once.
void RunPointTransforms(TForm2& form, PointSets which, const ParaSetupRequest& request) {
    form.RedrawEnabled = false;
    TransformSide(form, which, request.firstSide);
    form.Side = -form.Side;
    TransformSide(form, which, request.secondSide);
    if (request.changeSides) form.TransformPoints(Change, which);
    form.Side = -form.Side;
    form.RedrawEnabled = true;
    form.Fresh2Click(form.Fresh2);
}

// The fixture positions of every APS point; the view shows no fixture
// positions, so nothing is redrawn.
void RunFixtureTransforms(TForm2& form, const ParaSetupRequest& request) {
    TransformPoints(&form, form.ApsCount, form.ApsPoints, PointSets::Aps, FixtureTransform::Shift,
                    BoardRecords::PointSideAll, request.fixtureShiftX, request.fixtureShiftY);
    for (int turn = 0; turn < request.fixture.quarterTurns; ++turn)
        TransformFixture(&form, FixtureTransform::Rotate, PointSets::Aps);
    if (request.fixture.mirror) TransformFixture(&form, FixtureTransform::Mirror, PointSets::Aps);
}

}  // namespace

void TForm2::ParaSetup2Click(TObject*) { ApplyParaSetup(-1); }

void TForm2::ApplyParaSetup(int page) {
    const ParaSetupRequest request = RunParaSetupDialog(page);
    // The key-in check-state list follows the edited item lists.
    if (MainWindowSeam* mainWindow = TheMainWindow()) mainWindow->UpdateCheckStateList();

    if (request.layerCountChanged) {
        OpenGerberImage();
        FitViewScale(this);
        DrawBoard(this);
        RedrawSmallViews(this);
        LoadSaveLayerCount(true);
    }

    switch (request.runRequest) {
    case ParaRunRequests::Aps: RunPointTransforms(*this, PointSets::Aps, request); break;
    case ParaRunRequests::Parts: RunPointTransforms(*this, PointSets::Parts, request); break;
    case ParaRunRequests::Fixture: RunFixtureTransforms(*this, request); break;
    default:
        if (request.viewChanged) Fresh2Click(Fresh2);
        break;
    }
}
