/*
 * Passes its three objects to MailboxView::Refresh and ignores the returned gift count.
 */
#include "game/ui/VerifMailBox.h"

#include "game/ui/MailboxView.h"

namespace golf {

void VerifMailBox::Update() { MailboxView::Refresh(Content, ViewportMailbox, EmptyGift); }

}  // namespace golf
