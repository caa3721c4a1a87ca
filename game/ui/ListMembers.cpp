/*
 * Makes the rows once, at start. Each entry gets its index as id before Fill runs, because a
 * ranking row copies that id for its press handler.
 */
#include "game/ui/ListMembers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ui/InitMemberList.h"

namespace golf {

void ListMembers::Start() {
    if (!Content || !rowTemplate) return eng::Log::Warning("ListMembers: no row template or container");
    for (size_t i = 0; i < membersList.size(); ++i) {
        MembersList& entry = membersList[i];
        eng::GameObject& row = eng::Instantiate(rowTemplate, &Content->transform());
        row.transform().SetLocalScale({1, 1, 1});
        entry.id = int(i);
        entry.row = &row;
        if (auto* fill = row.GetComponent<InitMemberList>()) fill->Fill(*this, entry);
    }
}

}  // namespace golf
