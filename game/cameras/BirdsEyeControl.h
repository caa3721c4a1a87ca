#pragma once
// Switches the bird's-eye camera object on and off; while on, its virtual camera outranks the others.
#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace golf {

class BirdsEyeControl : public eng::Component {
public:
    explicit BirdsEyeControl(eng::GameObject* birdsEyeCamera = nullptr) : _birdsEyeCamera(birdsEyeCamera) {}
    void ActivateBird(bool state);
    eng::GameObject* birdsEyeCamera() const { return _birdsEyeCamera; }

private:
    eng::GameObject* _birdsEyeCamera;
};

}  // namespace golf
