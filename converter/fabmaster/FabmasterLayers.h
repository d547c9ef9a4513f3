#pragma once
// The part point and board edge layers of the Fabmaster conversion: one
// layer image file each, written whole or not at all, with the records' box
// widened by 5 % of its height.
#include "platform/system/text/AnsiString.h"
#include "platform/system/files/AtomicFile.h"
#include "records/BoardRecords.h"

#include <cstdint>
#include <vector>

// The layer folder, made when missing; a file of that name is deleted to
// make room for it.
bool MakeLayerFolder(const AnsiString& layerFolder);

// Names the layer files that could not be written, in one box.
void ReportUnwrittenLayers(const std::vector<AnsiString>& imagePaths);

class FabmasterLayerFile {
public:
    // Starts the layer image file with a zero header.
    bool Begin(const AnsiString& imagePath);
    // Appends a record and takes its end points into the box.
    void Add(const BoardRecords::IMAGE_OBJ_DATA& record);
    // Writes the header (counts, offsets, box, version and polarity filled
    // in; a zero box without records) and puts the file in place.
    bool Finish(BoardRecords::LAYER_HEAD_DATA header);

private:
    Platform::AtomicFileWriter out_;
    int flashes_ = 0;
    int lines_ = 0;
    float minX_ = 0;
    float minY_ = 0;
    float maxX_ = 0;
    float maxY_ = 0;
};
