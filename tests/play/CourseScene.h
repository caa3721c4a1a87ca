/*
 * Building happens in the constructors, from a file or from text; after that a test adds balls,
 * looks up parts by path and steps the world.
 */
#pragma once
// A course built with real physics for tests: the course object from a file of content/courses (or an inline
// text), balls with the player's or a bot's tag, and frames of a fixed length.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/play/PlayLayers.h"
#include "game/play/course/CourseBuilder.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"

namespace course_test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kBallRadius = 0.11f;

// Member order matters: physics is bound to world in its initializer, so world must be declared
// before it. course points into world and stays null if parsing fails, so tests check it before
// use.
struct CourseScene {
    eng::World world;
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Get(world);
    eng::GameObject* course = nullptr;

    explicit CourseScene(const std::string& name) {
        eng::Log::SetEcho(false);
        eng::Time::Reset();
        auto parsed = golf::LoadCourseFile(golf::FindContentDir() / "courses" / (name + ".json"));
        if (parsed.ok()) course = &golf::CourseBuilder::Build(world, *parsed.course);
    }
    // The unused int only picks the private constructor over the public one. The scene is built
    // directly in the caller's variable, so physics keeps referring to the right world.
    static CourseScene Inline(const std::string& text) { return CourseScene(text, 0); }

    eng::GameObject& Ball(const eng::Vector3& at, const std::string& tag = "ball", float mass = 1) {
        eng::GameObject& o = world.CreateObject(tag);
        o.SetTag(tag);
        o.SetLayer(golf::layers::Ball);
        o.transform().SetPosition(at);
        o.AddComponent<eng::Rigidbody>().SetMass(mass);
        o.AddComponent<eng::SphereCollider>().SetRadius(kBallRadius);
        return o;
    }
    eng::Transform* Find(const std::string& path) const { return course ? course->transform().Find(path) : nullptr; }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so 1 second gives 60 steps even if the
        // division lands just below 60.
        for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) world.Step(kFrame);
    }

private:
    CourseScene(const std::string& text, int) {
        eng::Log::SetEcho(false);
        eng::Time::Reset();
        auto parsed = golf::ParseCourse("inline.json", text);
        if (parsed.ok()) course = &golf::CourseBuilder::Build(world, *parsed.course);
    }
};

// Needs an object that has a Rigidbody, such as one from Ball; the pointer is dereferenced
// unchecked.
inline eng::Rigidbody& Body(eng::GameObject& o) { return *o.GetComponent<eng::Rigidbody>(); }

}  // namespace course_test
