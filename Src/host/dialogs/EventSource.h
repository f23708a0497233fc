#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Panko {

/// The base of every observer of panels and items. An observer that is destroyed is detached by that.
class Observer {
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    virtual ~Observer() = default;

    std::weak_ptr<void> GetLifetime() const { return lifetime; }

private:
    std::shared_ptr<void> lifetime = std::make_shared<char>();
};

/// Tells its observers, in the order of attaching, what the user did. Changes made from code are not told.
template <class ObserverType>
class EventSource {
public:
    void Attach(ObserverType& observer)
    {
        Detach(observer);
        attachments.push_back({&observer, observer.GetLifetime()});
    }

    void Detach(ObserverType& observer)
    {
        std::erase_if(attachments, [&](const Attachment& entry) { return entry.observer == &observer; });
    }

    /// For the host. A handler may attach, detach and destroy observers.
    template <class Handler>
    void ForEachObserver(Handler handler) const
    {
        for (const Attachment& entry : std::vector(attachments))
            if (!entry.lifetime.expired()) handler(*entry.observer);
    }

private:
    struct Attachment {
        ObserverType* observer;
        std::weak_ptr<void> lifetime;
    };

    std::vector<Attachment> attachments;
};

}  // namespace Panko
