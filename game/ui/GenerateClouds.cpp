/*
 * One coroutine makes the clouds, and it ends when the object is inactive or there are no
 * templates. Start and OnEnable both call Restart, which stops the earlier coroutine by its id;
 * otherwise two would run side by side.
 */
#include "game/ui/GenerateClouds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/moveCloud.h"

namespace golf {

void GenerateClouds::Restart() {
    StopCoroutine(running_);
    running_ = StartCoroutine(Generate());
}

eng::Coroutine GenerateClouds::Generate() {
    co_await eng::Wait(1);
    while (gameObject().activeInHierarchy() && !clouds.empty()) {
        const eng::Prefab& pick = clouds[size_t(eng::Random::Range(0, int(clouds.size())))];
        eng::GameObject& cloud = eng::Instantiate(pick, &transform());
        cloud.transform().SetLocalScale({1, 1, 1});
        if (auto* rect = eng::ui::RectTransform::Of(cloud))
            rect->anchoredPosition = {kStartX, eng::Random::Range(kMinY, kMaxY)};
        auto* mover = cloud.GetComponent<moveCloud>();
        if (!mover) mover = &cloud.AddComponent<moveCloud>();
        mover->speed = eng::Random::Range(kMinSpeed, kMaxSpeed);
        // The integer range leaves out its upper bound, so the + 1 is what makes a pause of 4
        // seconds possible.
        co_await eng::Wait(eng::Random::Range(0, kMaxPauseSeconds + 1));
    }
}

}  // namespace golf
