#pragma once
// Layer folders of a job folder: those named without an extension, their
// layer image files, and the removal of the ones left without records.
#include "platform/system/text/AnsiString.h"

#include <vector>

constexpr const char* kLayerImageName = "QRNW.QZL";

// The sub-folders of the folder whose names have no extension.
std::vector<AnsiString> LayerFolderNames(const AnsiString& folder);
// Whether the layer folder's image file holds a record after its header.
bool LayerImageHoldsRecords(const AnsiString& layerFolder);

// Removes each layer folder of the job folder whose image holds no record.
void RemoveEmptyLayerFolders(const AnsiString& jobFolder);
void RemoveLayerFolderIfEmpty(const AnsiString& layerFolder);
