#pragma once
// The answers a board tool offers again at its next use: kept by the main
// window for the life of the program, so that neither another board nor
// File > Close loses them.
struct ToolAnswers {
    struct DeleteRegion {
        // The "Delete" dialog's choices (its Item1 and Method1 indexes),
        // offered again at the next region: first APS Data and Border.
        int item = 0;
        int method = 1;
        bool operator==(const DeleteRegion&) const = default;
    };

    struct PadSize {
        // Adjust APS/Parts Size offers the size given last.
        static constexpr float first = 10;
        float last = first;
        bool operator==(const PadSize&) const = default;
    };

    DeleteRegion deleteRegion;
    PadSize padSize;
    bool operator==(const ToolAnswers&) const = default;
};
