/*
 * Hands out the main form's option items, or an empty set while Form1 is null.
 */
#include "station/common/MainOptionItems.h"

#include "station/shell/Form1.h"

OptionItems MainOptionItems() {
    if (!Form1) return {};
    return {Form1->HintText1, Form1->LayerSwitch1, {Form1->ShowImage3, Form1->ShowLayerName3, Form1->ShowKeyinNote3}};
}
