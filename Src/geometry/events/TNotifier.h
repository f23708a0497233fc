#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Kelvra {

/// Is told that its subject has changed.
template <class Subject>
class IObserver1 {
public:
    virtual ~IObserver1() = default;
    virtual void Update(const Subject& subject) = 0;
};

/// Is told which fields of its subject have changed.
template <class Subject, class FieldMask>
class IObserver2 {
public:
    virtual ~IObserver2() = default;
    virtual void Update(const Subject& subject, const FieldMask& changed) = 0;
};

/// The observers of one subject, called in the order of attaching. It does not own them.
template <class Observer>
class TNotifier {
public:
    /// Ignores null, and an observer that is attached already.
    void Attach(Observer* observer)
    {
        if (observer != nullptr && !IsAttached(observer)) observers.push_back(observer);
    }

    /// The number of observers removed: 0 or 1.
    std::size_t Detach(Observer* observer) { return std::erase(observers, observer); }

    std::size_t GetCount() const { return observers.size(); }

    /// An observer that is attached meanwhile waits for the next broadcast; one that is detached is skipped.
    template <class Operation, class... Arguments>
    void Broadcast(Operation operation, const Arguments&... arguments) const
    {
        for (Observer* observer : std::vector(observers))
            if (IsAttached(observer)) (observer->*operation)(arguments...);
    }

    template <class... Arguments>
    void Notify(const Arguments&... arguments) const
    {
        Broadcast(&Observer::Update, arguments...);
    }

private:
    bool IsAttached(const Observer* observer) const
    {
        return std::ranges::find(observers, observer) != observers.end();
    }

    std::vector<Observer*> observers;
};

}  // namespace Kelvra
