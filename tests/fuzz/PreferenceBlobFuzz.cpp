// The preference blob that the host keeps for the module, as another version or a damaged file may leave it.
// Loading it must give usable preferences, whatever it holds, or report the failure.

#include "addon/SolvanePreferences.h"
#include "host/HostApi.h"
#include "host/core/Channel.h"
#include "tests/fuzz/FuzzRun.h"

using namespace Fuzzing;

namespace {

constexpr std::int32_t BlobVersion = 9;

VM::Bytes StoredBlob()
{
    PreferenceBlob blob;
    Require(HostApi::GetPreferences(blob) == NoError, "the host gives the blob back");
    return blob.bytes;
}

std::string Text(const VM::Bytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartRun();
    Require(AddOn::SolvanePreferences::Instance().Store() == NoError,
            "the factory preferences can be stored");
    AddSeed("factory", Text(StoredBlob()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& preferences = AddOn::SolvanePreferences::Instance();
    const auto* bytes = reinterpret_cast<const std::byte*>(data);
    Require(HostApi::SetPreferences({.version = BlobVersion, .bytes = {bytes, bytes + size}}) == NoError,
            "the host takes any blob");
    preferences.Load();

    // Whatever was read, or kept from before a failure, is stored and read back as it is.
    Require(preferences.Store() == NoError, "the preferences that were loaded can be stored");
    const VM::Bytes stored = StoredBlob();
    Require(preferences.Load() == NoError, "stored preferences load");
    Require(preferences.Store() == NoError && StoredBlob() == stored,
            "stored preferences come back the same");
    return 0;
}
