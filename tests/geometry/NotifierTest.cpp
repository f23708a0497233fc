/*
 * Checks in one string which observers a broadcast reaches, and in what order, while one of them
 * attaches and detaches others from inside its own callback.
 */
#include "geometry/events/AddOnEventNotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Kelvra {
namespace {

struct OpenObserver : IAddOnEventObserver {
    explicit OpenObserver(std::function<void()> onOpened) : onOpened(std::move(onOpened)) {}
    void OnHostEvent4() override { onOpened(); }

    std::function<void()> onOpened;
};

TEST(Notifier, CallsInAttachmentOrderAndToleratesChangesDuringABroadcast)
{
    AddOnEventNotifier notifier;
    std::string calls;
    OpenObserver late([&] { calls += "late "; });
    OpenObserver leaving([&] { calls += "leaving "; });
    OpenObserver first([&] {
        calls += "first ";
        notifier.Attach(&late);
        notifier.Detach(&leaving);
    });
    notifier.Attach(&first);
    notifier.Attach(&first);
    notifier.Attach(&leaving);

    notifier.Dispatch(0x4);
    notifier.Dispatch(0x4 | 0x1);
    notifier.Dispatch(0x4);
    // First round: "first ", with late not yet called and leaving already dropped; second round:
    // nothing; third round: "first late ".
    EXPECT_EQ(calls, "first first late ");
}

}  // namespace
}  // namespace Kelvra
