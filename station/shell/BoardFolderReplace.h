#pragma once
// An unpacked board put into the data folder in place of the board of its
// name, with that board's own files carried into it (KeptBoardFiles.h), so
// that the two boards never mix and the technician's files stay. At no
// moment does the data folder lack the board: a station stopped at any
// point leaves the old board or the new one under its name, and what it
// left aside for the next unpack to tidy.
#include <functional>
#include <string>

// Moves the complete board folder `fresh` into the native folder `data`
// under its own name, in place of the entry `old` of `data` (its name as
// listed there; empty when the board is new). The new folder first comes
// into the data folder's file system under a hidden name, where the own
// files of `old`, when it is a folder, are copied into it; the two then
// trade places in one step, and `old` is removed. Where the file system
// cannot swap, `old` is set aside under a hidden name, its own name
// recorded beside it, and removed only once the new folder is in place. No
// other entry of the data folder is set aside or removed: when another
// entry has the new folder's name in any case, nothing is done. The replace
// holds a lock file beside its hidden entries from before it makes them to
// its end, so that the tidy of another station on the same data folder,
// on this machine or on another through a file system whose server takes
// locks, leaves them alone.
// True when the new folder is in place. False, with `failed` naming a path
// for the user, in two cases: mostly the data folder is as it was, and
// `failed` is the path that could not be made, copied or moved; but when
// the new folder could not go in and the set-aside `old` could not go back
// either (an entry of its name made meanwhile), both stay under their
// hidden names and `failed` is where `old` now is.
bool ReplaceBoardFolder(const std::string& fresh, const std::string& data, const std::string& old,
                        std::string& failed);

// What replaces stopped half-way (the station killed, the power gone) left
// in the native folder `data`, tidied before the next one looks for the
// board it replaces: a copy of a new board is removed, and so is an old
// board already replaced (its new board in, an entry of its name there); an
// old board set aside goes back under its recorded name when nothing of that
// name is there. Whatever might be the only copy of a board stays: a
// set-aside whose name is taken while its new board is not in, and one
// without a record of its name, whose name the station cannot know. The
// tidy holds each replace's lock file while it works on its entries, and
// leaves alone those of a replace whose lock file another holds (under way,
// in this station or another). The data folder is listed once.
void TidyStagingFolders(const std::string& data);

// The steps of a replace, in the order they may run; a station that is
// stopped stops before one of them.
enum class ReplaceStep {
    Arrive,          // the new board moved in under a hidden name (EXDEV: copied in)
    CarryKept,       // the old board's own files copied into it
    Swap,            // the new board and the old entry trade places in one step
    MatchCase,       // the new board takes the letter case of its own name
    RecordName,      // where the file system cannot swap: the old entry's name recorded
    SetAside,        // the old entry renamed to a hidden name
    PlaceNew,        // the new board renamed to its own name
    PutBack,         // the old entry renamed back when the new board could not go in
    RemoveStaging,   // the old entry removed
};

// For tests: `watcher` is called before each step; an errno other than 0
// makes the step fail as the system would with it, without running it. An
// empty watcher (the station's) lets every step run.
void WatchReplaceSteps(std::function<int(ReplaceStep)> watcher);
