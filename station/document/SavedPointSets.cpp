#include "station/document/SavedPointSets.h"

#include "station/document/Form2.h"

void ReloadSavedPointSets(TForm2& board) {
    // A set without points has nothing to lose, whatever its flag says.
    if (!board.ApsChanged || !board.ApsPoints) board.LoadApsData();
    if (!board.PartsChanged || !board.PartsPoints) board.LoadPartsData();
}
