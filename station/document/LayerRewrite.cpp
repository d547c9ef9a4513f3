/*
 * Runs one edit over the records of each layer file, using the form's top buffer as the workspace,
 * and gathers the names of layers that failed for a single message at the end.
 */
#include "station/document/LayerRewrite.h"

#include "platform/dialogs/MessageBoxes.h"
#include "platform/system/text/StringList.h"

int RewriteEveryLayer(TForm2& form, const std::function<void(TForm2::IMAGE_OBJ_DATA*, int)>& change) {
    int written = 0;
    AnsiString notWritten;
    const int layers = form.LayerCount;
    for (int i = 0; i < layers; ++i) {
        int count = 0;
        const int read = form.ReadTopImageBuffer(i, count);
        if (read == kLayerRecordsUnreadable) notWritten += "\n" + form.LayerList->Strings[i];
        if (read < 0 || !form.TopImage) continue;
        // SaveTopImageBuffer clamps its count to TopImageCount, so a smaller value left from the
        // previous layer would cut records off this one.
        form.TopImageCount = count;
        change(form.TopImage, count);
        if (form.SaveTopImageBuffer(i, count) == 1) {
            ++written;
        } else {
            notWritten += "\n" + form.LayerList->Strings[i];
        }
    }
    ReportLayersNotWritten(form, notWritten);
    return written;
}

void ReportLayersNotWritten(TForm2& form, const AnsiString& notWritten) {
    if (notWritten.IsEmpty()) return;
    const AnsiString text = "These layers keep their old image:" + notWritten;
    MessageBox(form.Handle, text.c_str(), "Save Gerber Image Error...", MB_OK | MB_ICONWARNING);
}
