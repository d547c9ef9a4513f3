#pragma once
// The parameter dialog as the board window's Para Setup shows it, and what
// the dialog asked of the board when it closed.

// What a Run button of the dialog asked for.
namespace ParaRunRequests {
inline constexpr int None = -1;
inline constexpr int Aps = 0;
inline constexpr int Parts = 1;
inline constexpr int Fixture = 2;
}  // namespace ParaRunRequests

// One side's part of a point Run: quarter turns, then a mirror.
struct SideTransform {
    int quarterTurns = 0;
    bool mirror = false;
};

struct ParaSetupRequest {
    int runRequest = ParaRunRequests::None;
    bool viewChanged = false;
    bool layerCountChanged = false;
    // The APS or parts page of a point Run.
    SideTransform firstSide;
    SideTransform secondSide;
    bool changeSides = false;
    // The Fixture page.
    float fixtureShiftX = 0;
    float fixtureShiftY = 0;
    SideTransform fixture;
};

// Shows the dialog modally on `page` (-1: the page last used), with APS Run
// offered as the main window offers Show APS Data and the Parts page as it
// shows Show Part Data; then reads the outcome.
ParaSetupRequest RunParaSetupDialog(int page);
