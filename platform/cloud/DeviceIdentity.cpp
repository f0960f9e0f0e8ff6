/*
 * Builds the device part of a cloud login from an environment override, a machine-id file and what
 * the system reports about itself. Desktop settles the id first, by hashing or by drawing random
 * digits, then fills the model and system texts. Nothing is kept between calls, so a random id is
 * drawn anew whenever one is needed.
 */
#include "cloud/DeviceIdentity.hpp"

#include <openssl/evp.h>
#include <sys/utsname.h>

#include <fstream>
#include <iterator>
#include <random>

namespace vt::cloud {
namespace {

constexpr char Hex[] = "0123456789abcdef";

}  // namespace

std::string DeviceIdentity::HashedId(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    std::string id;
    // The first 16 digest bytes are enough for 32 digits, the high half of a byte going first:
    // 0xA7 adds "a7".
    for (unsigned int i = 0; i < 16 && i < size; ++i) {
        id.push_back(Hex[digest[i] >> 4]);
        id.push_back(Hex[digest[i] & 0xF]);
    }
    return id;
}

std::string DeviceIdentity::RandomId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 32; ++i) {
        id.push_back(Hex[device() & 0xF]);
    }
    return id;
}

DeviceLogin DeviceIdentity::Desktop(const settings::Environment& environment,
                                    std::string_view programName,
                                    const std::filesystem::path& machineIdFile) {
    DeviceLogin login;
    if (std::optional<std::string> id = environment("VT_DEVICE_ID"); id && !id->empty()) {
        login.deviceId = settings::Secret(std::move(*id));
    } else {
        std::ifstream in(machineIdFile, std::ios::binary);
        std::string machine((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Trimming first makes an id with and without a final newline hash alike. A missing file,
        // or one holding just newlines and spaces, ends up empty here and takes the RandomId
        // branch.
        while (!machine.empty() && (machine.back() == '\n' || machine.back() == ' ')) {
            machine.pop_back();
        }
        login.deviceId = settings::Secret(machine.empty()
                                              ? RandomId()
                                              : HashedId(machine + "\n" + std::string(programName)));
    }
    utsname system{};
    if (uname(&system) == 0) {
        login.model = std::string("Desktop ") + system.machine;
        login.os = std::string(system.sysname) + " " + system.release;
    } else {
        login.model = "Desktop";
        login.os = "Unknown";
    }
    return login;
}

}  // namespace vt::cloud
