/*
 * Checks how a desktop login gets its device id: a hash of the machine id file and the program's
 * name, unless VT_DEVICE_ID overrides it. The environment and the path of the file are both passed
 * in, so an override or machine id on the computer running the tests stays out of the result.
 */
#include "cloud/DeviceIdentity.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace vt::cloud {
namespace {

settings::Environment EnvironmentOf(std::map<std::string, std::string> values) {
    // The lambda owns the map, so the lookup stays valid after this function returns. A name that
    // is not in the map gives nullopt, like a variable that is not set.
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(std::string(name));
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

bool IsHexId(const std::string& id) {
    // 32 lower-case digits of 4 bits each make 128 bits; upper-case digits do not pass.
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(DeviceIdentity, TheDesktopIdIsAHashOfTheMachineAndProgramUnlessOverridden) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vt-device-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto machine = folder / "machine-id";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Desktop reads it.
    std::ofstream(machine) << "0123456789abcdef0123456789abcdef\n";

    const DeviceLogin one = DeviceIdentity::Desktop(EnvironmentOf({}), "vantorel", machine);
    const DeviceLogin again = DeviceIdentity::Desktop(EnvironmentOf({}), "vantorel", machine);
    const DeviceLogin other = DeviceIdentity::Desktop(EnvironmentOf({}), "vt-load", machine);
    EXPECT_TRUE(IsHexId(one.deviceId.Reveal()));
    EXPECT_EQ(one.deviceId, again.deviceId);
    EXPECT_NE(one.deviceId, other.deviceId);
    // The machine id repeats these 16 digits, so looking for one half also catches an id that lets
    // just part of it through.
    EXPECT_EQ(one.deviceId.Reveal().find("0123456789abcdef"), std::string::npos);
    EXPECT_FALSE(one.model.empty());
    EXPECT_FALSE(one.os.empty());

    const DeviceLogin missing =
        DeviceIdentity::Desktop(EnvironmentOf({}), "vantorel", folder / "no-such-file");
    // Without the file there is still a well-formed id, though not the one that the file would
    // give.
    EXPECT_TRUE(IsHexId(missing.deviceId.Reveal()));
    EXPECT_NE(missing.deviceId, one.deviceId);

    const DeviceLogin overridden =
        DeviceIdentity::Desktop(EnvironmentOf({{"VT_DEVICE_ID", "load-7"}}), "vantorel", machine);
    EXPECT_EQ(overridden.deviceId.Reveal(), "load-7");
    std::filesystem::remove_all(folder);
}

TEST(DeviceIdentity, HashesAreTheFirst128BitsOfSha256) {
    // SHA-256("abc") = ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad
    EXPECT_EQ(DeviceIdentity::HashedId("abc"), "ba7816bf8f01cfea414140de5dae2223");
}

}  // namespace
}  // namespace vt::cloud
