#pragma once
// The avatar pictures by avatar number, the one source of them for lobbies, profile and leaderboards. Created
// once, alive across scene loads.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace golf {

class AvatarSelector : public eng::Component {
public:
    static AvatarSelector* Instance;
    std::vector<std::string> avatars;  // from the catalogue when left empty

    void Awake() override;
    void OnDestroy() override;

    // Avatar n's picture; an unknown number gives avatar 0's, so a bad stored number still shows a face.
    static std::string Picture(int avatarNumber);
};

}  // namespace golf
