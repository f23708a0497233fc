/*
 * Treats three groups of settings as one unit: the routing data, the MEP preferences and the port
 * resize settings. Load and Store move them between the stored blob and memory through Read and
 * Write, which must go through the groups in the same order because the channel carries them one
 * after another. Reading and resetting end by telling the preference observers.
 */
#include "addon/SolvanePreferences.h"

#include "geometry/services/RegistryFlags.h"
#include "host/HostApi.h"
#include "host/core/Channel.h"
#include "routing/CurrentRoutingData.h"
#include "ui/preferences/MEPPreferences.h"

namespace AddOn {

namespace {

// Has to change whenever Write lays out the bytes differently; Load answers a blob with another
// number, such as 8, with the factory defaults.
constexpr std::int32_t BlobVersion = 9;

}  // namespace

SolvanePreferences& SolvanePreferences::Instance()
{
    static SolvanePreferences instance;
    return instance;
}

ErrorCode SolvanePreferences::SetFactoryDefaults()
{
    ErrorCode error = Routing::CurrentRoutingData::Instance().ResetToFactoryDefaults();
    // Errors are combined with |=, so a failure in one group does not keep the others from being
    // reset.
    error |= UI::MEPPreferences::Instance().SetFactoryDefaults();
    error |= portResizeSettings.SetFactoryDefaults();
    AnnounceReplacement();
    return error;
}

ErrorCode SolvanePreferences::Write(VM::OChannel& channel) const
{
    ErrorCode error = Routing::CurrentRoutingData::Instance().Write(channel);
    error |= UI::MEPPreferences::Instance().Write(channel);
    error |= portResizeSettings.Write(channel);
    return error;
}

ErrorCode SolvanePreferences::Read(VM::IChannel& channel)
{
    ErrorCode error = Routing::CurrentRoutingData::Instance().Read(channel);
    error |= UI::MEPPreferences::Instance().Read(channel);
    error |= portResizeSettings.Read(channel);
    AnnounceReplacement();
    return error;
}

ErrorCode SolvanePreferences::Load()
{
    PreferenceBlob blob;
    if (const ErrorCode error = HostApi::GetPreferences(blob); error != NoError) return error;
    if (blob.version != BlobVersion || blob.bytes.empty()) return SetFactoryDefaults();

    VM::IMemChannel channel(blob.bytes);
    Ferro::SetPlatformIProtocol(channel, blob.platform);
    return Read(channel);
}

ErrorCode SolvanePreferences::Store() const
{
    VM::OMemChannel channel;
    // A failed write returns before SetPreferences, so the stored blob is not replaced by a
    // partial one.
    if (const ErrorCode error = Write(channel); error != NoError) return error;
    return HostApi::SetPreferences({.version = BlobVersion, .bytes = channel.GetData()});
}

void SolvanePreferences::OnHostEvent2()
{
    SetFactoryDefaults();
    Store();
    Kelvra::SetBoolPreference(Kelvra::Flags::EnableMEPModelingAutomatically, true);
}

}  // namespace AddOn
