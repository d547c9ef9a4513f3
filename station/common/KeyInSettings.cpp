/*
 * Turns the factor's text into a signed power of ten.
 */
#include "station/common/KeyInSettings.h"

#include "station/common/ValueText.h"

#include <cmath>

int KeyInScaleExponent(const KeyInSettings& settings) {
    if (!settings.multiply && !settings.divide) return 0;
    const double factor = TextToReal(settings.factorText);
    // Written as a negation so that NaN is turned away too, before the logarithm.
    if (!(factor > 0)) return 0;
    // Cuts toward zero: 50 gives 1 and 0.05 gives -1.
    const int exponent = static_cast<int>(std::trunc(std::log10(factor)));
    // Divide wins when both boxes are set.
    return settings.divide ? -exponent : exponent;
}
