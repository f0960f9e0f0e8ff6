/*
 * Holds five JSON texts, which SampleMasterData pairs with their table names and
 * DesignerTableRepositories.SetData passes to one repository each. Three of the repositories share
 * a single LocalizeManager, so a language switch on it concerns them all. The rows contain gaps,
 * repeats and names that look out of place on purpose; tests rely on the exact content and row
 * order, so new cases are better added than worked into existing rows.
 */
#pragma once
// A small but complete set of the five designer tables, as the master-data
// fetch delivers them, and the five table repositories over the real parsers.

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
#include "domain/LocalizeManager.hpp"
#include "usecases/ports/PortTypes.hpp"

namespace vt::testing {

// Daikoku has two events, the second with empty condition texts, while Ebisu has no "events" key
// at all, which is a different input from an empty list.
inline const std::string CharacterViewDataJson = R"([
  {"type":"Daikoku","name":"大黒","name_english":"Daikoku","description":"船の料理番",
   "description_english":"The ship's cook","events":[
     {"EventKey":"D_FURUMAUMONO","Id":0,"Title":"","Condition":"朝の食堂",
      "ConditionEnglish":"The cafeteria in the morning","Section":1},
     {"EventKey":"D_CHUSAN","Id":0,"Title":"","Condition":"","ConditionEnglish":"","Section":2}]},
  {"type":"Ebisu","name":"恵比寿","name_english":"Ebisu","description":"釣り人",
   "description_english":"The angler"}])";

// Row order matters: month 0 at hour 6 occurs twice and the first row wins, so a sunny lookup
// gives Cafeteria and never Basement. "Common" counts as no room: rain in month 0 at hour 7 falls
// back to Cafeteria, the sunny room of Daikoku's first row. Ebisu's empty list makes a lookup
// throw, just as an unlisted character does.
inline const std::string CharactersPositionJson = R"([
  {"character":"Daikoku","data":[
    {"Month":0,"Hour":6,"Sunny":"Cafeteria","Rainy":"StoreRoom"},
    {"Month":0,"Hour":7,"Sunny":"Deck","Rainy":"Common"},
    {"Month":0,"Hour":6,"Sunny":"Basement","Rainy":"Basement"},
    {"Month":1,"Hour":6,"Sunny":"Common","Rainy":"Archive"}]},
  {"character":"Ebisu","data":[]}])";

inline const std::string EndingInfoJson = R"([
  {"EventKey":"D_KOWARERUKOTONONAI","Comment":"壊れないもの","English":"What never breaks",
   "EndingFigure":"Goddess"},
  {"EventKey":"D_HAKAITOSOZO","Comment":"破壊と創造","English":"Ruin and making",
   "EndingFigure":"Dragon"}])";

// The first row fills in the fields, and the later ones leave most of them out. Its interest list
// mixes a plain pair with one that has a third part and others with odd names; D_FUZAI names
// Daikoku twice with different colours, and D_TENJIKU gives no colour.
inline const std::string EventConditionJson = R"([
  {"eventKey":"D_CHUSAN","enter":true,"fieldName":"Cafeteria","startMonth":1,"endMonth":12,
   "startHour":11,"startMinute":30,"endHour":13,"endMinute":0,"weather":"Rainy",
   "events":["D_GOCHISO","D_NOTHING","1010"],"target":"Daikoku",
   "interest":["Daikoku:Green","Ebisu:Red:extra","Nobody:Blue","Benten:Plum"],
   "eventFlag":["lunch == true"]},
  {"eventKey":"D_GOCHISO","startMonth":0,"target":"Calendar"},
  {"eventKey":"D_KURIYA","target":"Nobody"},
  {"eventKey":"D_FUZAI","interest":["Daikoku:Red","Daikoku:Blue"]},
  {"eventKey":"D_TENJIKU","interest":["Daikoku"]}])";

// The second row leaves out the field names, directions and subs, and its firstX is the same -1001
// that fails a coordinate read in LoadRepositoryTest.
inline const std::string EventContentJson = R"([
  {"eventKey":"D_CHUSAN","title":"昼餐","title_english":"Luncheon","firstFieldName":"Cafeteria",
   "firstX":1.5,"firstY":-2,"firstDirection":"Front","lastFieldName":"Deck","lastX":-3,
   "lastY":4.25,"lastDirection":"Left","isDarkening":true,"next":"D_OKURIMONO",
   "subs":["Ebisu","Hotei"]},
  {"eventKey":"D_GOCHISO","title":"ご馳走","title_english":"A feast","next":"D_NOTHING",
   "firstX":-1001}])";

// The last key ends in V1 although its variable does not; the keys are the table names, so
// renaming a variable must not change them.
inline MasterData SampleMasterData() {
    return {{"CharacterViewData", CharacterViewDataJson},
            {"CharactersPosition", CharactersPositionJson},
            {"EndingInfo", EndingInfoJson},
            {"EventCondition", EventConditionJson},
            {"EventContentV1", EventContentJson}};
}

// The five repositories as the game builds them, over an empty text table (its
// language can still be switched).
struct DesignerTableRepositories {
    // Must stay above the repositories: members are initialised in the order of declaration, and
    // three of the initialisers below use this pointer.
    std::shared_ptr<LocalizeManager> localize = std::make_shared<LocalizeManager>(nullptr);
    CharacterInfoRepository characterInfo{std::make_shared<CharacterInfoDataStore>(), localize};
    EndingInfoRepository endingInfo{std::make_shared<EndingInfoDataStore>(), localize};
    EventContentRepository eventContent{std::make_shared<EventContentDataStore>(), localize};
    EventConditionRepository eventCondition{std::make_shared<EventConditionDataStore>()};
    PositionRepository position{std::make_shared<CharactersPositionDataStore>()};

    // Hands the tables over as the start-up does, in its order; a table that
    // fails stops the hand-over there.
    void SetData(const MasterData& data) {
        characterInfo.SetData(data);
        endingInfo.SetData(data);
        eventContent.SetData(data);
        eventCondition.SetData(data);
        position.SetData(data);
    }

    // Says only whether all five are ready; to find the one that is not, ask the repositories one
    // by one.
    bool AllReady() const {
        return characterInfo.IsReady() && endingInfo.IsReady() && eventContent.IsReady() &&
               eventCondition.IsReady() && position.IsReady();
    }
};

}  // namespace vt::testing
