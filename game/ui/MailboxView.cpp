/*
 * Counts the container's direct children as gifts; a null container counts as 0, which shows the
 * empty marker.
 */
#include "game/ui/MailboxView.h"

#include "engine/core/GameObject.h"

namespace golf {

int MailboxView::Refresh(const eng::GameObject* content, eng::GameObject* viewport, eng::GameObject* empty) {
    const int gifts = content ? content->transform().childCount() : 0;
    if (viewport) viewport->SetActive(gifts > 0);
    if (empty) empty->SetActive(gifts == 0);
    return gifts;
}

}  // namespace golf
