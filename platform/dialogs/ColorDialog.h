#pragma once
// The colour dialog. CustomColors holds the sixteen custom colours as lines
// "ColorA=RRGGBB" .. "ColorP=..." (hexadecimal TColor values, the form the
// program stores); a confirmed dialog writes back all sixteen.
#include "platform/dialogs/CommonDialog.h"
#include "platform/graphics/Color.h"
#include "platform/system/types/EnumSet.h"
#include "platform/system/text/StringList.h"

#include <memory>

enum TColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using TColorDialogOptions = EnumSet<TColorDialogOption>;

class TColorDialog : public TCommonDialog {
    std::unique_ptr<TStringList> customColors_;  // declared first: CustomColors is bound to it

public:
    explicit TColorDialog(TComponent* owner);
    ~TColorDialog() override;

    TColor Color = clBlack;
    TStringList* const CustomColors = customColors_.get();
    TColorDialogOptions Options;

    bool Execute() override;

    static constexpr int kCustomColorCount = 16;
    // The custom colour of a slot (0..15) as the list holds it; clWhite when
    // the line is missing or unreadable.
    TColor CustomColor(int slot) const;
    void SetCustomColor(int slot, TColor color);
};
