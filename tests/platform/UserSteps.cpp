/*
 * Plays the user from a timer that ticks while the modal call runs: a look takes one ready step or
 * adds to the waiting time, and too long a wait fails the test and closes the windows.
 */
#include "tests/platform/UserSteps.h"

#include "platform/forms/Timer.h"
#include "platform/script/Input.h"
#include "platform/script/Script.h"
#include "platform/system/types/Clock.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

constexpr int kUserLooksEveryMs = 30;
// Long enough for the slowest machine.
constexpr int kUserWaitsAtMostMs = 8000;

}  // namespace

void RunWithUserSteps(const std::function<void()>& modal, const std::vector<UserStep>& steps) {
    Script::RealDialogs real;
    Platform::SetClock(nullptr);
    TTimer user(nullptr);
    user.Interval = kUserLooksEveryMs;
    std::size_t next = 0;
    int waited = 0;
    bool givenUp = false;
    user.OnTimer = [&](TObject*) {
        if (givenUp) {
            Script::closeTopModalWindow();
        } else if (next < steps.size() && steps[next].ready()) {
            waited = 0;
            // The index moves on before act runs, so if act opens another modal loop, ticks inside
            // it see the following step.
            steps[next++].act();
        } else if ((waited += kUserLooksEveryMs) > kUserWaitsAtMostMs) {
            givenUp = true;
            ADD_FAILURE() << "never came: "
                          << (next < steps.size() ? steps[next].awaited : "the modal window's end after the last step");
        }
    };
    modal();
}
