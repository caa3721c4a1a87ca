#pragma once
// Multicast events, one type for all of them: Event (= Multicast<>) is the static argument-less event of the
// game's rules (OnBallShot), Multicast<float> a UI element's callback (a slider's onValueChanged).
//
// A handler is added either for an owner, which removes every handler it added with Remove(owner) (components add
// themselves when enabled and remove themselves when disabled), or alone, removed by the id AddListener returned.
// Raising with no handlers does nothing. Handlers added or removed while the event is raised take effect for the
// next raise, except that a handler removed during a raise is not called.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) { Insert(owner, std::move(handler)); }
    int AddListener(Handler handler) { return Insert(nullptr, std::move(handler)); }
    // Removes every handler the owner added.
    void Remove(const void* owner) {
        if (owner) Drop([owner](const Entry& e) { return e.owner == owner; });
    }
    void RemoveListener(int id) {
        Drop([id](const Entry& e) { return e.id == id; });
    }
    void Clear() {
        Drop([](const Entry&) { return true; });
    }
    void Raise(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->live) e->handler(args...);
    }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        int id;
        const void* owner;
        Handler handler;
        bool live;
    };
    int Insert(const void* owner, Handler handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{nextId_, owner, std::move(handler), true}));
        return nextId_++;
    }
    template <class Match>
    void Drop(Match match) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (!match(*e)) return false;
            e->live = false;
            return true;
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

using Event = Multicast<>;

}  // namespace eng
