/*
 * Turns one member entry into a visible row. Fill hides the parts that depend on the type, then
 * shows and fills those the entry needs, with ShowGift doing this for both gift types. The small
 * helpers skip parts that are not set, so a row template may lack some of them.
 */
#include "game/ui/InitMemberList.h"

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ListMembers.h"
#include "game/ui/UI.h"

namespace golf {
namespace {

void SetShown(eng::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}
void SetShown(eng::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void SetText(eng::ui::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void InitMemberList::Fill(ListMembers& list, const MembersList& entry) {
    using S = MembersList::Selection;
    if (Portrait) Portrait->sprite = entry.avatar;
    // Hiding comes before the switch, which turns some of the same parts on again; parts left
    // visible in the template would otherwise stay.
    for (eng::ui::Button* b : {ChallengeBtn, SendGiftBtn, ReceiveGiftBtn}) SetShown(b, false);
    for (eng::GameObject* part : {GainRanking, StarLevel, TextGift, RankObj}) SetShown(part, false);
    SetText(LoginText, entry.Login);
    if (rowButton) rowButton->SetInteractable(entry.type == S::Ranking);
    switch (entry.type) {
        case S::Challenge:
            SetShown(ChallengeBtn, true);
            SetShown(StarLevel, true);
            // Two digits at least, so level 7 reads "07" here, while a ranking row writes "7".
            SetText(LevelText, eng::Format::ZeroPadded(entry.Level, 2));
            break;
        case S::SendGift:
            ShowGift(SendGiftBtn, kSendGiftText);
            break;
        case S::ReceiveGift:
            ShowGift(ReceiveGiftBtn, kReceiveGiftText);
            break;
        case S::Ranking:
            for (eng::GameObject* part : {RankObj, StarLevel, GainRanking}) SetShown(part, true);
            SetText(RankText, eng::Format::ZeroPadded(entry.rank, 2));
            SetText(GainText, entry.Gain);
            SetText(LevelText, std::to_string(entry.Level));
            if (rowButton) {
                // The id is copied so that the press does not depend on the entry; the list is
                // captured by reference.
                const int id = entry.id;
                rowButton->onClick.Add(this, [&list, id] {
                    if (UI::instance) UI::instance->ShowStatsRank(list, id);
                });
            }
            break;
    }
}

// Without a button the gift text is still shown, and only the press handler is left out.
void InitMemberList::ShowGift(eng::ui::Button* button, const char* text) {
    SetShown(button, true);
    SetShown(TextGift, true);
    SetText(GiftText, text);
    if (!button) return;
    button->onClick.Add(this, [this] {
        if (UI::instance) UI::instance->PlayAudioEffects();
        if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetBool("click", true);
    });
}

// Removes the whole row object, not just this component.
void InitMemberList::DeleteFriendsList() { eng::GameObject::Destroy(&gameObject()); }

}  // namespace golf
