// The import window's names for the part frame layer writer and its label
// drawing, which the station shares; a layer file that cannot be written is
// reported here.
#include "converter/entry/MainForm.h"
#include "converter/fabmaster/FabmasterLayers.h"

#include "records/FrameLayers.h"

bool TMainForm::WriteFrameLayers(const BoardRecords::POINT_FILE_HEADER* header,
                                 const BoardRecords::POINT_DATA* records, int kind, const AnsiString& jobFolder) {
    if (kind != kPartFrameLayers) return true;
    const FrameLayers::FrameLayerResult result = FrameLayers::WriteFrameLayers(header, records, jobFolder);
    ReportUnwrittenLayers(result.FailedFiles);
    return result.Ok();
}

int TMainForm::DrawLabel(Platform::File& file, const BoardRecords::IMAGE_OBJ_DATA& lineTemplate,
                         const AnsiString& text, float halfHeight, float halfWidth, float centreY, float centreX) {
    return FrameLayers::DrawLabel(file, lineTemplate, text.str(), halfHeight, halfWidth, centreY, centreX);
}

void TMainForm::RotateVertex(float& x, float& y, float centreY, float centreX, int cosine, int sine) {
    FrameLayers::RotateVertex(x, y, centreY, centreX, cosine, sine);
}
