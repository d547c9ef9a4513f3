#pragma once
// How many outer layers the board window merges into each image buffer: the
// parameter form's combo boxes TopLayerCount and BotLayerCount (1, 2 or 3).

enum class MergedLayerBox { Top, Bottom };

// The number chosen in the box; 1 (no merge) while the parameter form has no
// such boxes.
int MergedLayerSetting(MergedLayerBox box);
