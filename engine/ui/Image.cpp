/*
 * Keeps the fill amount within 0 to 1 by clamping it.
 */
#include "engine/ui/Image.h"

namespace eng::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

}  // namespace eng::ui
