#pragma once
// How many outer layers the board window merges into each image buffer: the
// parameter form's combo boxes TopLayerCount and BotLayerCount (1, 2 or 3).

enum class MergedLayerBox { Top, Bottom };

// The number in the box; 1 (no merge) when the box holds no number or the
// parameter form does not exist.
int MergedLayerSetting(MergedLayerBox box);
