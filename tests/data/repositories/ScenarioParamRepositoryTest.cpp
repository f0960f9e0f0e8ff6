/*
 * Checks how scenario bytes move between files on the device and a fake cloud account through
 * ScenarioParamRepository. A load prefers a device file that has bytes, otherwise asks the cloud
 * and stores what it answers; a sync goes the other way and lets cloud copies replace the
 * device's. Tests set up and inspect files directly, without the repository, and count cloud reads
 * in the account's request list. They keep a missing file apart from an empty one throughout,
 * because a failed cloud read must not leave even an empty file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "FakeCloudStores.hpp"
#include "data/datastores/CloudUserRecords.hpp"
#include "data/datastores/LocalScenarioDataStore.hpp"
#include "data/json/Base64.hpp"
#include "data/repositories/ScenarioParamRepository.hpp"
#include "storage/TemporaryDataDirectory.hpp"

namespace fs = std::filesystem;
using vt::CloudUserRecords;
using vt::ScenarioParamBytes;

namespace {

// Every byte value, zeros at both ends: nothing may be cut, trimmed or decoded.
ScenarioParamBytes EveryByte() {
    ScenarioParamBytes bytes{0x00};
    // Counts in an int because an 8-bit counter would wrap from 255 to 0 and never end the loop.
    // With the two extra zeros the result has 258 bytes.
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    bytes.push_back(0x00);
    return bytes;
}

// The two samples differ so that a result shows its source. A zero byte, 0xFF and trailing
// line-break bytes would reveal text handling on the way.
const ScenarioParamBytes DeviceBytes{'d', 'e', 'v', 0x00, 0xFF};
const ScenarioParamBytes CloudBytes{'c', 'l', 'o', 'u', 'd', 0x0A, 0x0D};

class ScenarioParamRepositoryTest : public ::testing::Test {
protected:
    ScenarioParamRepositoryTest() { _repository.Initialize(); }

    fs::path File(std::int32_t slot) const {
        return _data.Path() / "ScenarioParams" / (std::to_string(slot) + ".dat");
    }
    // Writes the file without the repository. Empty bytes still create a file, which gives the
    // "empty" state as opposed to "missing".
    void OnDevice(std::int32_t slot, const ScenarioParamBytes& bytes) const {
        fs::create_directories(File(slot).parent_path());
        std::ofstream(File(slot), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // No value means no file, and an empty vector means a file of zero length; many checks here
    // depend on that difference.
    std::optional<ScenarioParamBytes> DeviceFile(std::int32_t slot) const {
        if (!fs::exists(File(slot))) {
            return std::nullopt;
        }
        std::ifstream in(File(slot), std::ios::binary);
        // Stream buffer iterators take every byte as it is, where formatted input would skip
        // whitespace such as 0x0A.
        return ScenarioParamBytes(std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>());
    }
    void InCloud(std::int32_t slot, const ScenarioParamBytes& bytes) {
        _account.Values[CloudUserRecords::ScenarioSlotKey(slot)] = CloudUserRecords::Encode(bytes);
    }
    // Counts reads only; other requests in the list, such as writes, do not disturb the number.
    std::size_t CloudReads() const {
        return static_cast<std::size_t>(
            std::count(_account.Requests.begin(), _account.Requests.end(), "GetUserData"));
    }
    // Expects the load to be complete at once, so it does not suit a test that holds the login
    // back.
    ScenarioParamBytes Load(std::int32_t slot) {
        auto load = _repository.LoadAsync(slot);
        EXPECT_TRUE(load.IsCompleted());
        return load.Result();
    }

    vt::storage::TemporaryDataDirectory _data;
    vt::fakes::FakeCloudAccount _account;
    std::shared_ptr<vt::fakes::FakeCloudScenarioDataStore> _cloud =
        std::make_shared<vt::fakes::FakeCloudScenarioDataStore>(_account);
    vt::ScenarioParamRepository _repository{_cloud, std::make_shared<vt::LocalScenarioDataStore>(),
                                            _data};
};

}  // namespace

TEST_F(ScenarioParamRepositoryTest, TheCloudIsAskedOnlyWhenTheDeviceFileIsMissingOrEmpty) {
    enum class Device { Missing, Empty, Bytes };
    struct Case {
        const char* name;
        Device device;
        bool inCloud;
        ScenarioParamBytes answer;
        bool asksCloud;
    };
    // With neither copy the answer is no bytes, and the load still leaves an empty file behind.
    // Because that file is empty, the next load asks the cloud again.
    const Case cases[] = {
        {"missing, cloud copy", Device::Missing, true, CloudBytes, true},
        {"missing, no cloud copy", Device::Missing, false, {}, true},
        {"empty, cloud copy", Device::Empty, true, CloudBytes, true},
        {"empty, no cloud copy", Device::Empty, false, {}, true},
        {"bytes, cloud copy", Device::Bytes, true, DeviceBytes, false},
        {"bytes, no cloud copy", Device::Bytes, false, DeviceBytes, false},
    };
    std::int32_t slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.device != Device::Missing) {
            OnDevice(slot, c.device == Device::Bytes ? DeviceBytes : ScenarioParamBytes());
        }
        if (c.inCloud) {
            InCloud(slot, CloudBytes);
        }
        // The account is shared by all the cases and its list keeps growing, so only the
        // difference counts.
        const std::size_t readsBefore = CloudReads();

        EXPECT_EQ(Load(slot), c.answer);

        EXPECT_EQ(CloudReads() - readsBefore, c.asksCloud ? 1u : 0u);
        // What the device holds afterwards is what the load answered.
        EXPECT_EQ(DeviceFile(slot), c.answer);
        // A new slot for each case keeps files and cloud copies of earlier cases out of the way.
        // The six cases use up slots 0 to 5; a seventh would start again at slot 0 and find its
        // leftovers.
        slot = (slot + 1) % 6;
    }
}

TEST_F(ScenarioParamRepositoryTest, ACloudCopyWrittenToTheDeviceServesTheNextLoad) {
    InCloud(2, EveryByte());
    EXPECT_EQ(Load(2), EveryByte());
    EXPECT_EQ(Load(2), EveryByte());
    // Two loads but one read: the second was served from the file that the first one wrote.
    EXPECT_EQ(CloudReads(), 1u);
    EXPECT_EQ(DeviceFile(2), EveryByte());
}

TEST_F(ScenarioParamRepositoryTest, BytesComeBackExactlyFromTheDeviceAndFromTheCloud) {
    _repository.LocalSaveAsync(1, EveryByte()).Result();
    EXPECT_EQ(DeviceFile(1), EveryByte());
    EXPECT_EQ(Load(1), EveryByte());
    EXPECT_EQ(CloudReads(), 0u);

    _repository.CloudSaveAsync(3, EveryByte()).Result();
    // The cloud value is a JSON string of the Base64 text, quotes included.
    EXPECT_EQ(_account.Values.at("Scenario_3"),
              "\"" + vt::json::Base64::Encode(EveryByte()) + "\"");
    EXPECT_EQ(Load(3), EveryByte());
    EXPECT_EQ(DeviceFile(3), EveryByte());
}

TEST_F(ScenarioParamRepositoryTest, ACloudSaveWhileOfflineSendsNothing) {
    _account.LoggedIn = false;
    auto save = _repository.CloudSaveAsync(3, CloudBytes);
    ASSERT_TRUE(save.IsCompleted());
    save.Result();
    EXPECT_TRUE(_account.Values.empty());
}

TEST_F(ScenarioParamRepositoryTest, ALoadWithoutDeviceBytesWaitsForTheCloud) {
    // Opens a gate that holds the cloud login, so the load stays pending until the test releases
    // it.
    _cloud->LoginGate.emplace();
    InCloud(4, CloudBytes);
    auto load = _repository.LoadAsync(4);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_FALSE(DeviceFile(4));
    // Releasing the gate finishes the load within this call, so the next line can check it without
    // running any frames.
    _cloud->LoginGate->SetResult();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(load.Result(), CloudBytes);
}

// A failed cloud read is no empty cloud: nothing is written from it.
TEST_F(ScenarioParamRepositoryTest, ACloudThatCannotBeReadWritesNothing) {
    // Both rounds share one fixture. The second relies on the first having written nothing, as
    // slot 0 must still be without a file.
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "the read fails" : "the read answers unavailable");
        if (throws) {
            _account.ReadError = std::make_exception_ptr(std::runtime_error("timed out"));
        } else {
            _account.ReadUnavailable = true;
        }
        // Slot 0 has a cloud copy but no file, slot 1 an empty file, and slot 2 bytes. Had the
        // read worked, slot 0 would have received CloudBytes.
        InCloud(0, CloudBytes);
        OnDevice(1, {});
        OnDevice(2, DeviceBytes);

        EXPECT_EQ(Load(0), ScenarioParamBytes());
        EXPECT_EQ(Load(1), ScenarioParamBytes());
        EXPECT_FALSE(DeviceFile(0));
        EXPECT_EQ(DeviceFile(1), ScenarioParamBytes());

        _repository.SyncLocalAsync().Result();
        EXPECT_FALSE(DeviceFile(0));
        EXPECT_EQ(DeviceFile(2), DeviceBytes);
        // Both switches are reset so that the next round meets only its own kind of failure.
        _account.ReadError = nullptr;
        _account.ReadUnavailable = false;
    }
}

// Slot 1 is only in the cloud, slot 5 only on the device, slot 3 in both, and the rest in neither.
TEST_F(ScenarioParamRepositoryTest, SyncingWritesEverySlotButNeverErasesDeviceBytes) {
    InCloud(1, CloudBytes);
    InCloud(3, EveryByte());
    OnDevice(3, DeviceBytes);
    OnDevice(5, DeviceBytes);

    _repository.SyncLocalAsync().Result();

    // Slots without any copy get an empty file, so "every slot" includes those with nothing to
    // store.
    EXPECT_EQ(DeviceFile(0), ScenarioParamBytes());
    EXPECT_EQ(DeviceFile(1), CloudBytes);
    EXPECT_EQ(DeviceFile(2), ScenarioParamBytes());
    // Here the cloud copy replaces bytes on the device, whereas a load of the same slot would have
    // kept the device's.
    EXPECT_EQ(DeviceFile(3), EveryByte());
    EXPECT_EQ(DeviceFile(4), ScenarioParamBytes());
    // The cloud has no copy of slot 5; the device's stays.
    EXPECT_EQ(DeviceFile(5), DeviceBytes);
}

TEST_F(ScenarioParamRepositoryTest, ADamagedCloudCopyCostsOnlyItsSlot) {
    InCloud(0, CloudBytes);
    // Valid as a JSON string but not as Base64, so the damage shows only at the second step of
    // decoding.
    _account.Values["Scenario_1"] = "\"not base64!\"";
    InCloud(2, EveryByte());
    EXPECT_EQ(Load(1), ScenarioParamBytes());
    EXPECT_EQ(Load(0), CloudBytes);
    EXPECT_EQ(Load(2), EveryByte());
}

TEST_F(ScenarioParamRepositoryTest, StartUpRemovesTemporaryFilesOfInterruptedWritesOnly) {
    OnDevice(2, DeviceBytes);
    const fs::path folder = File(2).parent_path();
    std::ofstream(folder / ".2.dat.a1B2c3.tmp") << "torn";  // a write cut short by a crash
    // Shares the .tmp ending but not the leading dot and slot file name, so the ending alone must
    // not decide what is removed.
    std::ofstream(folder / "notes.tmp") << "not ours";

    // A second repository over the same folder plays the next start; the fixture's own ran
    // Initialize before these files existed.
    vt::ScenarioParamRepository restarted{_cloud, std::make_shared<vt::LocalScenarioDataStore>(),
                                          _data};
    restarted.Initialize();

    EXPECT_FALSE(fs::exists(folder / ".2.dat.a1B2c3.tmp"));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp"));
    EXPECT_EQ(DeviceFile(2), DeviceBytes);
}
