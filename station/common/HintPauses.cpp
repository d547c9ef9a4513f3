/*
 * Switches hints on or off for the whole application through its two pause times alone, given in
 * milliseconds.
 */
#include "station/common/HintPauses.h"

#include "platform/forms/Application.h"

namespace {

constexpr int kHintsOffPause = 100000;
constexpr int kHintsOffHidePause = 0;
constexpr int kHintsOnPause = 50;
constexpr int kHintsOnHidePause = 100000;

}  // namespace

void SetHintsShown(bool shown) {
    Application->HintHidePause = shown ? kHintsOnHidePause : kHintsOffHidePause;
    Application->HintPause = shown ? kHintsOnPause : kHintsOffPause;
}
