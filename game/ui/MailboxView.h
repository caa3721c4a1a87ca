#pragma once
// The received-gifts mailbox: its list while the container holds gifts, the empty marker otherwise.
namespace eng {
class GameObject;
}

namespace golf {

struct MailboxView {
    // Shows the viewport or the empty marker by the container's children (missing objects are skipped) and
    // answers how many gifts it holds.
    static int Refresh(const eng::GameObject* content, eng::GameObject* viewport, eng::GameObject* empty);
};

}  // namespace golf
