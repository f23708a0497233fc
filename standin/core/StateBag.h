#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Standin {

/// Holds one object of each type, made on first use and destroyed in reverse order.
class StateBag {
public:
    StateBag() = default;
    StateBag(const StateBag&) = delete;
    StateBag& operator=(const StateBag&) = delete;
    ~StateBag() { Clear(); }

    template <class T>
    T& Get()
    {
        if (const auto found = byType.find(typeid(T)); found != byType.end())
            return *static_cast<T*>(found->second);
        const auto state = std::make_shared<T>();
        byType.emplace(typeid(T), state.get());
        states.push_back({typeid(T), state});
        return *state;
    }

    void Clear()
    {
        while (!states.empty()) {
            const State last = std::move(states.back());
            states.pop_back();
            byType.erase(last.type);
        }
    }

private:
    struct State {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    std::unordered_map<std::type_index, void*> byType;
    std::vector<State> states;
};

}  // namespace Standin
