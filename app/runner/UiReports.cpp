#include "app/runner/UiReports.h"

#include <algorithm>
#include <string>

#include "app/runner/Runner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Navigation.h"
#include "engine/ui/kit/Popup.h"
#include "engine/ui/kit/Popups.h"

namespace golf::runner {
namespace {

bool NodeActive(const nlohmann::json& value) {
    return value.is_string() && eng::ui::Navigation::Instance().IsActive(value.get<std::string>());
}

// {"popup": "OutOfBounds"} holds while that popup is visible.
bool PopupVisible(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    auto visible = eng::ui::Popups::Visible();
    return std::any_of(visible.begin(), visible.end(),
                       [&](eng::ui::Popup* p) { return p->name() == value.get<std::string>(); });
}

// {"name": N, "is": S}: the component T of the active object named N, and S; null when either is missing.
template <class T>
T* Named(const nlohmann::json& value, std::string& is) {
    if (!value.is_object() || !value.value("name", nlohmann::json()).is_string() ||
        !value.value("is", nlohmann::json()).is_string())
        return nullptr;
    is = value["is"].get<std::string>();
    eng::GameObject* o = eng::World::Current().Find(value["name"].get<std::string>());
    return o ? o->GetComponent<T>() : nullptr;
}

// {"text": {"name": "ShotText", "is": "1"}} holds while that label reads exactly that.
bool TextReads(const nlohmann::json& value) {
    std::string is;
    auto* text = Named<eng::ui::Text>(value, is);
    return text && text->text == is;
}

// {"sprite": {"name": "MapLevel2", "is": "button"}} holds while that image shows exactly that sprite.
bool SpriteReads(const nlohmann::json& value) {
    std::string is;
    auto* image = Named<eng::ui::Image>(value, is);
    return image && image->sprite == is;
}

// {"shown": "MapLevel1Star3"} holds while an active object of that name is in the scene.
bool Shown(const nlohmann::json& value) {
    return value.is_string() && eng::World::Current().Find(value.get<std::string>()) != nullptr;
}

void ReportNodes(nlohmann::json& out) { out["nodes"] = eng::ui::Navigation::Instance().ActiveNodes(); }

void ReportPopups(nlohmann::json& out) {
    nlohmann::json shown = nlohmann::json::array();
    for (const auto& p : eng::ui::Popups::Shown())
        shown.push_back({{"name", p.name}, {"labels", p.labels}, {"scene", p.scene}, {"frame", p.frame}});
    out["popups"] = shown;
}

}  // namespace

void RegisterUiReports() {
    Runner::RegisterCondition("node", NodeActive);
    Runner::RegisterCondition("popup", PopupVisible);
    Runner::RegisterCondition("text", TextReads);
    Runner::RegisterCondition("shown", Shown);
    Runner::RegisterCondition("sprite", SpriteReads);
    Runner::RegisterReport("nodes", ReportNodes);
    Runner::RegisterReport("popups", ReportPopups);
}

}  // namespace golf::runner
