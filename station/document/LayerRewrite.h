#pragma once
// The rewrite of every layer file of the board in one pass: each open layer
// is read whole into the top buffer, changed, and written back through the
// safe layer writer. The commands that move or edit the image all run it.
#include "station/document/Form2.h"

#include <functional>

// The top or bottom buffer's read of a layer whose records are there but
// cannot be read (the other negative results: no layer or no records).
inline constexpr int kLayerRecordsUnreadable = -3;

// `change` gets the layer's records and their count. A layer without records
// is skipped; a layer whose records cannot be read or written keeps its old
// file and the run goes on, and one closing box names every layer not written. Returns
// the number of layers written. The layers are left closed: the caller opens
// the image again (OpenGerberImage).
int RewriteEveryLayer(TForm2& form, const std::function<void(TForm2::IMAGE_OBJ_DATA*, int)>& change);

// The closing box of a run that rewrote the layers one by one: the names of
// those not written (each on a line of its own, "\n" before each), if any.
void ReportLayersNotWritten(TForm2& form, const AnsiString& notWritten);
