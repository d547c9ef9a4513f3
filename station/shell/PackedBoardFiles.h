#pragma once
// The board data a board archive carries: Pack copies these files and the
// chosen layer folders, and a board unpacked over another of its name takes
// them from the archive alone.
#include "records/BoardRecords.h"
#include "station/import/PanelDataFile.h"

inline constexpr char kLayerInputListFile[] = "LayerIn1.ini";

inline constexpr const char* kPackedBoardFiles[] = {BoardRecords::LayerListFileName, BoardRecords::ApsFileName,
                                                    BoardRecords::PartsFileName, kPanelDataFileName,
                                                    kLayerInputListFile};
