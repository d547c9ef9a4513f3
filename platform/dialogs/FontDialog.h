#pragma once
// The font dialog: Font is shown first and takes the chosen face, size and
// style (its colour stays).
#include "platform/dialogs/CommonDialog.h"
#include "platform/graphics/Font.h"

#include <memory>

class TFontDialog : public TCommonDialog {
    std::unique_ptr<TFont> font_;  // declared first: Font is bound to it

public:
    explicit TFontDialog(TComponent* owner);
    ~TFontDialog() override;

    TFont* const Font = font_.get();

    bool Execute() override;
};
