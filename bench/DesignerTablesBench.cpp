// The designer tables at full size: handing a fetched set of the five tables to
// their repositories (done at start-up and after every fetch retry, on the main
// thread, so it must stay well inside a frame's budget), and the schedule
// lookup the character placement makes for every character at each hour.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/datastores/CharacterInfoDataStore.hpp"
#include "data/datastores/CharactersPositionDataStore.hpp"
#include "data/datastores/EndingInfoDataStore.hpp"
#include "data/datastores/EventConditionDataStore.hpp"
#include "data/datastores/EventContentDataStore.hpp"
#include "data/repositories/CharacterInfoRepository.hpp"
#include "data/repositories/EndingInfoRepository.hpp"
#include "data/repositories/EventConditionRepository.hpp"
#include "data/repositories/EventContentRepository.hpp"
#include "data/repositories/PositionRepository.hpp"
#include "domain/EventKeyExtend.hpp"
#include "domain/LocalizeManager.hpp"

namespace {

// One condition and one content row per event, seven characters with twenty
// listed events each, every character's schedule for every hour of every month,
// and a row per ending.
vt::MasterData FullTables() {
    // Each table is built as the text of one JSON array. The opening bracket goes in here and the
    // closing one is added on return, so a length above 1 means that a row is already there.
    std::string characters = "[";
    std::string conditions = "[";
    std::string contents = "[";
    std::string endings = "[";
    std::string schedules = "[";
    for (const auto& member : vt::EnumMembers<vt::EventKey>()) {
        const std::string name(member.name);
        // One test serves both tables because each pass adds exactly one row to each of them.
        if (conditions.size() > 1) {
            conditions += ",";
            contents += ",";
        }
        conditions += R"({"eventKey":")" + name +
                      R"(","enter":true,"fieldName":"Cafeteria","startMonth":2,"endMonth":9,)"
                      R"("startHour":8,"startMinute":30,"endHour":18,"endMinute":0,)"
                      R"("weather":"Rainy","events":["D_CHUSAN","E_TOKKUN"],"target":"Daikoku",)"
                      R"("interest":["Daikoku:Green","Ebisu:Red"],"eventFlag":["flag == true"]})";
        contents += R"({"eventKey":")" + name +
                    R"(","title":"昼餐の支度","title_english":"Getting lunch ready",)"
                    R"("firstFieldName":"Cafeteria","firstX":1.5,"firstY":-2.25,)"
                    R"("firstDirection":"Front","lastFieldName":"Deck","lastX":-3,"lastY":4,)"
                    R"("lastDirection":"Left","isDarkening":false,"next":"D_OKURIMONO",)"
                    R"("subs":["Ebisu","Hotei"]})";
        // Only some keys are endings, so this table needs its own comma test. The right side is
        // built before the append, so the size it reads is still that of the earlier rows.
        if (vt::EventKeyExtend::IsEnding(member.value)) {
            endings += std::string(endings.size() > 1 ? "," : "") + R"({"EventKey":")" + name +
                       R"(","Comment":"終わり","English":"The end","EndingFigure":"Goddess"})";
        }
    }
    // Names are taken by position in the member list, so entry 0 is skipped and entries 1 to 7
    // must be the seven characters.
    for (int c = 1; c <= 7; ++c) {
        const std::string character(
            vt::EnumMembers<vt::CharacterEnum>()[static_cast<std::size_t>(c)].name);
        characters += std::string(c > 1 ? "," : "") + R"({"type":")" + character +
                      R"(","name":"名前","name_english":"Name","description":"説明",)"
                      R"("description_english":"Description","events":[)";
        // The twenty entries repeat one key. They give the list its full length, not variety.
        for (int e = 0; e < 20; ++e) {
            characters += std::string(e > 0 ? "," : "") +
                          R"({"EventKey":"D_CHUSAN","Id":0,"Title":"","Condition":"昼",)"
                          R"("ConditionEnglish":"Noon","Section":1})";
        }
        characters += "]}";
        schedules +=
            std::string(c > 1 ? "," : "") + R"({"character":")" + character + R"(","data":[)";
        for (int month = 0; month < 12; ++month) {
            for (int hour = 0; hour < 24; ++hour) {
                // The sum is 0 only for month 0, hour 0, so just the first row goes without a
                // comma; month 0, hour 1 already gives 1. Each character gets 12 * 24 = 288 rows,
                // 2016 over all seven.
                schedules += std::string(month + hour > 0 ? "," : "") + R"({"Month":)" +
                             std::to_string(month) + R"(,"Hour":)" + std::to_string(hour) +
                             R"(,"Sunny":"Deck","Rainy":"Archive"})";
            }
        }
        schedules += "]}";
    }
    // The keys are the table names under which the repositories look for their text, so they must
    // match what SetData expects.
    return {{"CharacterViewData", characters + "]"},
            {"CharactersPosition", schedules + "]"},
            {"EndingInfo", endings + "]"},
            {"EventCondition", conditions + "]"},
            {"EventContentV1", contents + "]"}};
}

// Holds one repository per table, each over its own data store. The localize manager is shared by
// three of them and has to stay the first member: members are initialized in the order of
// declaration, and the three copy the pointer while they are being built.
struct Repositories {
    std::shared_ptr<vt::LocalizeManager> localize = std::make_shared<vt::LocalizeManager>(nullptr);
    vt::CharacterInfoRepository characterInfo{std::make_shared<vt::CharacterInfoDataStore>(),
                                              localize};
    vt::EndingInfoRepository endingInfo{std::make_shared<vt::EndingInfoDataStore>(), localize};
    vt::EventContentRepository eventContent{std::make_shared<vt::EventContentDataStore>(),
                                            localize};
    vt::EventConditionRepository eventCondition{std::make_shared<vt::EventConditionDataStore>()};
    vt::PositionRepository position{std::make_shared<vt::CharactersPositionDataStore>()};
};

// The text is made once, outside the timed loop. The repositories are kept between iterations, so
// from the second pass on SetData replaces tables that are already filled, as a repeated fetch
// would.
void BM_SetAllFiveTables(benchmark::State& state) {
    const vt::MasterData data = FullTables();
    std::size_t bytes = 0;
    // Counts the table texts only, without the table names.
    for (const auto& [name, text] : data) {
        bytes += text.size();
    }
    Repositories repositories;
    for (auto _ : state) {
        repositories.characterInfo.SetData(data);
        repositories.endingInfo.SetData(data);
        repositories.eventContent.SetData(data);
        repositories.eventCondition.SetData(data);
        repositories.position.SetData(data);
    }
    // The total over all iterations, from which the library reports bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SetAllFiveTables)->Unit(benchmark::kMillisecond);

void BM_FindCharactersSceneLastHourOfTheYear(benchmark::State& state) {
    Repositories repositories;
    // Only the schedule is needed for the lookup, so the other four repositories stay empty.
    // Building and reading the tables is not timed.
    repositories.position.SetData(FullTables());
    for (auto _ : state) {
        // One iteration is seven lookups, one for each character, so divide the reported time by
        // seven for a single one.
        for (int c = 1; c <= 7; ++c) {
            // Month 11, hour 23 is row 11 * 24 + 23 = 287 counted from 0, the last of a
            // character's 288, which a search from the front would reach last. The rows name a
            // room for Sunny and Rainy only, so Snowy asks for weather that has no column of its
            // own.
            benchmark::DoNotOptimize(repositories.position.FindCharactersScene(
                static_cast<vt::CharacterEnum>(c), vt::Weather(vt::Weather::Type::Snowy),
                vt::GameTime(23, 0), 11));
        }
    }
}
BENCHMARK(BM_FindCharactersSceneLastHourOfTheYear);

}  // namespace
