#pragma once
// A board window over a one-layer board, loaded and shown as the main
// window's active child, as the compile and check commands find it, with the
// point sets shown that a test chooses.
#include "tests/station/support/BoardWindowFixture.h"

#include <vector>

namespace BoardFixture {

class RepairBoardTest : public BoardWindowTest {
protected:
    void SetUp() override;

    // The layer's records and the two point sets, loaded by a new window.
    void Open(const std::vector<IMAGE_OBJ_DATA>& image, const std::vector<POINT_DATA>& aps,
              const std::vector<POINT_DATA>& parts);
    // The main window's Show APS Data and Show Part Data items.
    void ShowSets(bool aps, bool parts);

    std::vector<POINT_DATA> ApsNow() const;
    std::vector<POINT_DATA> PartsNow() const;
};

}  // namespace BoardFixture
