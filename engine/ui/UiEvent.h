#pragma once
// Multicast callback of a UI element (a button's onClick, a slider's onValueChanged). Listeners added or removed
// while it is raised take effect for the next raise; a listener removed during a raise is not called.
#include <functional>
#include <memory>
#include <vector>

namespace eng::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(listener), true}));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->live = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }
    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->live) e->listener(args...);
    }
    size_t listenerCount() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        Listener listener;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace eng::ui
