#pragma once
// A list of members shown as rows: at start one row per entry, in order, made from the row template under
// Content and filled by the entry's type (InitMemberList).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "game/ui/MembersList.h"

namespace golf {

class ListMembers : public eng::Component {
public:
    std::vector<MembersList> membersList;
    eng::Prefab rowTemplate;  // an object with an InitMemberList
    eng::GameObject* Content = nullptr;

    void Start() override;
};

}  // namespace golf
