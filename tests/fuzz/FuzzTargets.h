#pragma once
// The fuzz targets: each takes one input as the bytes of a board file, puts
// it in a board folder of its own and runs what opening and viewing that
// board runs. The libFuzzer programs (make fuzz) and the regression replay
// (make test) call the same entry points.
#include <cstddef>
#include <cstdint>
#include <string_view>

using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);

// The input as "ApsW.QRN" and "PartsW.QRN" (first byte even) or as the old
// "QRNAPS.DAT" and "QRNPARTS.REF" (odd), after the first byte; both sets
// loaded and drawn on either side.
int FuzzPointFile(const std::uint8_t* data, std::size_t size);
// The input as the top layer's and a middle layer's "QRNW.QZL", over a sound
// bottom layer; the home view drawn, then the view of nets 1 and 2.
int FuzzLayerFile(const std::uint8_t* data, std::size_t size);
// The input as "LayerName.QRN" of a folder with three sound layers and a
// layer file outside it; the list read and the board loaded and drawn.
int FuzzLayerList(const std::uint8_t* data, std::size_t size);

// The entry of a target by its name (point_file, layer_file, layer_list, and
// the archive targets of FuzzArchives.h); null for another name.
FuzzEntry FuzzTargetNamed(std::string_view name);
