#include "game/play/ball/MyExtensions.h"

#include <cmath>

namespace golf {

eng::Vector3 MyExtensions::Roundup(const eng::Vector3& vector, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The float is widened first: 0.125f is exact, so its half rounds away from zero as written.
    auto round = [scale](float v) { return float(std::round(double(v) * scale) / scale); };
    return {round(vector.x), round(vector.y), round(vector.z)};
}

}  // namespace golf
