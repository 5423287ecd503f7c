#pragma once

namespace Veltric {

// Small enumerations shared between screens. Fields that carry them in tables or saves stay
// plain integers.

enum class ShopType : int { None = 0, SchoolMart1 = 1, SchoolMart2 = 2, SchoolMart3 = 3, OnLine = 4, CakeStory = 5, BookStory = 6 };

enum class BottomType : int { OneLevel = 0, TwoLevel = 1, NoLevel = 2 };

enum class CommonButtonDownType : int { LobbyIconStatue = 0, PersonCourse = 1 };

enum class LittleGameEffct : int { None = 0, TimeEnd = 1, Good = 2, Cool = 3, Miss = 4, Perfect = 5 };

// Codes of integer fields (college difficulty, blood type, talent rarity, lesson state,
// character gender, age and job, gift kind); kept so the numbers have names.
enum class CollectionDiff : int { Easy = 0, Middle = 1, Hard = 2 };
enum class BloodType : int { A = 0, B = 1, O = 2, AB = 3 };
enum class RarityType : int { Normal = 0, Level1 = 1, Level2 = 2 };
enum class RoleClassStues : int { None = 0, Classing = 1, CalssEnd = 2, GameIng = 3 };
enum class WeatherType : int { Sun = 0, Rain = 1, Clound = 2, Snow = 3 };
enum class BgChangeType : int { SuSe = 0, ClassIn = 1, ClassOut = 2, Winter = 3, Default = 4 };
enum class ClassStaues : int { Best = 0, Normal = 1, KaiChe = 2, TaoPao = 3 };
enum class RoleAttrChangeType : int { NoNe = 0, Coin = 1, YaLi = 2, PiBei = 3, DongLi = 4 };
enum class CourseType : int { JingGuanBX = 0, JiaoYuBX = 1, RenWenBX = 2, LiXueBX = 3, JiSuanJiBX = 4, Other = 5, OutDoor = 6, SuSe = 7 };
enum class GenDerType : int { Male = 0, Female = 1, Other = 2 };
enum class AgeType : int { MiddleAge = 0, Young = 1, Other = 2 };
enum class JobType : int { Student = 0, Teacher = 1, Other = 2 };
enum class SendGiftType : int { None = 0, Famel = 1, Games = 2, Use = 3, Book = 4, Food = 5 };

}  // namespace Veltric
