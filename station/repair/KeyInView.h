#pragma once
// The board view after a key-in query: the Show Net items, the view framed on
// the marked nets or the part (with the per-net index) or redrawn around the
// marks (without it), the side turned when the points lie on the other side,
// the cursor on the last located point and the point information text.
struct KeyInResult;
struct KeyInSettings;
class TForm2;

void ShowKeyInView(TForm2& board, const KeyInResult& result, const KeyInSettings& settings);
