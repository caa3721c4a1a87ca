#pragma once
// Static multicast event without arguments. Subscribers add themselves when enabled and remove themselves
// when disabled; raising with no subscribers does nothing, and a handler removed during a raise is not called.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Event {
public:
    void Add(const void* owner, std::function<void()> handler) {
        handlers_.push_back(std::make_shared<Entry>(Entry{owner, std::move(handler), true}));
    }
    // Removes every handler the owner added.
    void Remove(const void* owner) {
        for (auto& e : handlers_)
            if (e->owner == owner) e->live = false;
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](auto& e) { return !e->live; }),
                        handlers_.end());
    }
    void Raise() const {
        auto snapshot = handlers_;
        for (auto& e : snapshot)
            if (e->live) e->handler();
    }
    void Clear() {
        for (auto& e : handlers_) e->live = false;
        handlers_.clear();
    }
    size_t size() const { return handlers_.size(); }

private:
    struct Entry {
        const void* owner;
        std::function<void()> handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> handlers_;
};

}  // namespace eng
