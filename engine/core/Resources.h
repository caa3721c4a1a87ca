#pragma once
// Packaged resources by name: factories that build an object (a course, a template such as an effect or a bot)
// in the current world. Instantiating opens a build, so Awake runs once the whole object is assembled.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class World;

class Resources {
public:
    // Builds the object, or answers null (having logged why) when it cannot.
    using Factory = std::function<GameObject*(World&)>;
    static void Register(const std::string& name, Factory factory);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    // Null (and an error in the log) when no resource has that name or its factory could not build it.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
};

// A template held by a component, instantiated as often as needed.
using Prefab = std::function<GameObject&(World&)>;
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace eng
