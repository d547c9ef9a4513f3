/*
 * Holds the layer type names and looks them up by code.
 */
#include "records/BoardRecords.h"

namespace BoardRecords {

const char LayerTypeNames[LayerTypeCount][16] = {
    "UNKNOW", "DRILL",    "SIGTOP",   "SIGBOT", "SIGINR", "POWER",  "=====",  "MASKTOP",
    "MASKBOT", "SILK_TOP", "SILK_BOT", "EDGE",   "UNKNOW", "UNKNOW", "UNKNOW", "UNKNOW",
};

const char* LayerTypeName(std::int32_t layerType) {
    // Both -1 and 16 become 15, which keeps the index inside the table.
    if (layerType < 0 || layerType >= LayerTypeCount) layerType = LayerTypeCount - 1;
    return LayerTypeNames[layerType];
}

}  // namespace BoardRecords
