/*
 * Each enabling sets the normalized position to 1, which is the top.
 */
#include "game/ui/ForceScroll.h"

#include "engine/ui/ScrollRect.h"

namespace golf {

void ForceScroll::OnEnable() {
    if (scrollview) scrollview->SetVerticalNormalizedPosition(1);
}

}  // namespace golf
