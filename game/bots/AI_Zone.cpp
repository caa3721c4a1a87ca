/*
 * Tells a bot which zone its ball has entered, then serves as the bot's source of aim points.
 * Targets and shot lines are gathered from the hierarchy at each call, so children switched on or
 * off count at the next one.
 */
#include "game/bots/AI_Zone.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/bots/AI_Target.h"
#include "game/bots/AI_ZoneCollider.h"
#include "game/bots/GolfBot.h"

namespace golf {

namespace {

template <class T>
void Collect(eng::GameObject& o, std::vector<T*>& out) {
    for (T* t : o.GetComponents<T>()) out.push_back(t);
    // An inactive child is skipped with its whole subtree; the object the walk starts from is not
    // checked.
    for (eng::Transform* child : o.transform().children())
        if (child->gameObject().activeSelf()) Collect(child->gameObject(), out);
}

}  // namespace

void AI_Zone::Awake() {
    if (!ZoneCollidersRoot) ZoneCollidersRoot = transform().Find("ZoneColliders");
}

void AI_Zone::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("ballbot")) return;
    // Nothing here clears the zone on leaving, so a bot keeps the one it entered last.
    if (auto* bot = other.gameObject().GetComponent<GolfBot>()) bot->SetActiveZone(this);
}

std::vector<AI_Target*> AI_Zone::Targets() const {
    std::vector<AI_Target*> out;
    Collect(gameObject(), out);
    return out;
}

bool AI_Zone::Contains(const eng::Vector3& point) const {
    const auto* box = GetComponent<eng::BoxCollider>();
    if (!box) return false;
    // Testing in local space lets the box turn with its object. A size of 4 gives a half of 2, and
    // a point exactly on the face counts as inside.
    const eng::Vector3 local = transform().InverseTransformPoint(point) - box->center();
    const eng::Vector3 half = box->size() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

std::vector<std::pair<eng::Vector3, eng::Vector3>> AI_Zone::ShotLines() const {
    std::vector<AI_ShotTester*> testers;
    Collect(gameObject(), testers);
    std::vector<std::pair<eng::Vector3, eng::Vector3>> lines;
    for (const AI_ShotTester* tester : testers)
        for (const AI_Target* target : Targets())
            lines.emplace_back(tester->transform().position(), target->transform().position());
    return lines;
}

}  // namespace golf
