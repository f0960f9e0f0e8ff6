#pragma once
// Every JSON form of the game in one include: the generic forms and the forms of
// the game's own records and value types. The list below is the table of the
// types that have a form of their own; JsonForms.cpp proves at compile time that
// each of them (and each list and map the records hold) has one.
//
//   save records      SaveData, EventSaveData, SystemData, GameDate,
//                     OverrideSceneInfo                      (SaveRecordForms)
//   designer tables   CharacterInfo, ScenarioInfo, CharactersPositionData,
//                     CharactersPosition, EndingInfo, EventCondition,
//                     EventContent                           (DesignerTableForms)
//   values            Coordinate, Direction, GameTime, Interest, PlayersName,
//                     Weather, GameField                     (ValueForms)
//   messages          DiscordEmbed, DiscordEmbed::Image, DiscordEmbedContent,
//                     PlayFabSigninData                      (MessageForms)
//   screens           AchievementItem, MonthSprite, MonthSpritesData
//                                                            (ScreenRecordForms)
//
// The scene editor's marker attributes and the error kinds of the settings store
// and of the table client are never encoded or decoded and have no form.

#include "data/json/DesignerTableForms.hpp"
#include "data/json/Json.hpp"
#include "data/json/MessageForms.hpp"
#include "data/json/SaveRecordForms.hpp"
#include "data/json/ScreenRecordForms.hpp"
#include "data/json/ValueForms.hpp"
