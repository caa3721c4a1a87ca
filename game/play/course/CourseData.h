#pragma once
// One hole as read from its course file: geometry, tee, cup, volumes, elements, zones and level settings.
// Plain data; CourseBuilder turns it into the course object. The file format is described in
// content/courses/FORMAT.md.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/course/SolutionData.h"

namespace golf {

// An oriented box: centre, Euler angles in degrees (about z, then x, then y), full size.
struct BoxShape {
    eng::Vector3 position{0, 0, 0};
    eng::Vector3 rotation{0, 0, 0};
    eng::Vector3 size{1, 1, 1};
};

struct Pose {
    eng::Vector3 position{0, 0, 0};
    eng::Vector3 rotation{0, 0, 0};
};

// A flat or tilted green: a polygon outline in the x-z plane, its surface height at the first outline point and
// the rise per unit along x and z.
struct GreenData {
    std::string name;
    std::vector<eng::Vector2> outline;  // (x, z)
    float height = 0;
    eng::Vector2 slope{0, 0};
    float thickness = 0.3f;
    eng::Vector4 color{0.3f, 0.75f, 0.3f, 1};

    float HeightAt(eng::Vector2 xz) const {
        return height + slope.x * (xz.x - outline[0].x) + slope.y * (xz.y - outline[0].y);
    }
};

// A solid box: walls, rails, ramps and obstacles all end up as one.
struct SolidData {
    std::string name;
    BoxShape box;
    eng::Vector4 color{0.85f, 0.85f, 0.8f, 1};
};

// A named trigger volume (out of bounds).
struct VolumeData {
    std::string name;
    BoxShape box;
};

struct CupData {
    eng::Vector2 position{0, 0};  // (x, z); the height is the green's surface there
    float radius = 0.2f;
    float depth = 0.3f;
};

struct MovingPlatformData {
    int Direction = 0;  // X, Y, Z
    float WaitTime = 2;
    float SpeedX = 2, SpeedY = 2, SpeedZ = 2;
    float MaxX = 5, MaxY = 5, MaxZ = 5;
    float MinX = 0, MinY = 0, MinZ = 0;
    bool Wait = true;
    bool b = true;
};
struct ForwardBoosterData {
    float JumpSpeed = 700;
    int myDirection = 0;  // Forward, Back, Left, Right
};
struct JumpBoosterData {
    float JumpSpeed = 700;
};
struct BoosterData {
    float boosterPower = 0;
};
struct TeleporterData {
    Pose Teleporter_Out;
};
struct RotateObjectData {
    int time = 10;
};
struct RotateToData {};

using ElementSettings = std::variant<MovingPlatformData, ForwardBoosterData, JumpBoosterData, BoosterData,
                                     TeleporterData, RotateObjectData, RotateToData>;

struct ElementData {
    std::string name;
    BoxShape box;
    eng::Vector4 color{1, 1, 1, 1};
    ElementSettings settings;
};

struct CameraZoneData {
    std::string name;
    std::vector<BoxShape> colliders;
    std::vector<Pose> cameras;
    float EnterZoneSpeedMinThreshold = 3;
    float StayZoneSpeedMinThreshold = 1;
    float MinSpeedTimeThreshold = 1;
};

struct PointerZoneData {
    std::string name;
    BoxShape box;
    bool isCup = false;
    std::optional<eng::Vector3> pointAt;
};

struct AiTargetData {
    eng::Vector3 position{0, 0, 0};
    float HitPower = 1;
};

struct AiZoneData {
    std::string name;
    BoxShape box;
    std::vector<AiTargetData> targets;
};

struct EffectData {
    std::string effect;
    eng::Vector4 color{1, 1, 1, 1};
    float duration = 2;
};

struct SceneryData {
    std::string landscape;
    eng::Vector3 position{0, 0, 0};
    float yRotation = 0;
};

struct CourseData {
    std::string name;
    int par = 4;
    std::string world;
    eng::Sky sky;
    std::optional<SceneryData> scenery;
    eng::Vector3 tee{0, 0, 0};
    CupData cup;
    std::vector<GreenData> greens;
    std::vector<SolidData> solids;
    std::vector<VolumeData> outOfBounds;
    std::vector<ElementData> elements;
    std::vector<CameraZoneData> cameraZones;
    std::vector<PointerZoneData> pointerZones;
    std::vector<AiZoneData> aiZones;
    std::vector<std::string> tutorials;
    std::vector<EffectData> holeEffects;
    std::vector<EffectData> eliminationEffects;
    std::vector<eng::Vector3> route;       // written by the course tools; not built
    std::vector<RouteShortcut> shortcuts;  // written by the course tools; not built
    bool handTuned = false;                // laid out by hand: the generator leaves the file alone
    std::optional<SolutionData> solution;  // written by the course tools; not built

    // Index of the green that holds the cup (the parser guarantees there is one).
    size_t cupGreen = 0;
    float CupHeight() const { return greens[cupGreen].HeightAt(cup.position); }
};

}  // namespace golf
