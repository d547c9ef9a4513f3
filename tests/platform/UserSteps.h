#pragma once
// A user at real dialogs and modal loops (the scripted driver stands aside):
// while the modal call runs, the user looks every few milliseconds and takes
// each step once its moment has come.
#include <functional>
#include <string>
#include <vector>

struct UserStep {
    std::string awaited;           // the moment the step waits for, named in a failure
    std::function<bool()> ready;   // whether that moment has come
    std::function<void()> act;
};

// Runs `modal` (a call that shows a modal window and returns once it has
// closed) with a user who takes the steps in turn, one a look. A step whose
// moment never comes, or a modal window still open a while after the last
// step, fails the test, and the modal windows are then closed from the top.
void RunWithUserSteps(const std::function<void()>& modal, const std::vector<UserStep>& steps);
