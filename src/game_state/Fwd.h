// The names of the game's state, for headers that only pass it along.
#pragma once

namespace Branwick::inline Shared {

// Lets headers name the game's model classes by pointer or reference without including their
// definitions; code that uses a member or holds one by value needs the full type.
class BWModel;
class ChallengeInfoProperty;
class CityModel;
class ColorTrainsModel;
class ConfigurationHolder;
class GeneralModel;
class LevelObjectModel;
class LevelObjectsModel;
class ProductionModel;
class RailsModel;
class TerrainModel;
class TrainModel;
class TrainsModel;
class VagonModel;

struct BuildScheduleItem;
struct CityObjectParameters;
struct CityQuest;
struct EngineParameters;
struct GameConfiguration;
struct LevelObjectParameters;
struct ProductionObjectParameters;
struct SynchronizeObjectParametersAction;
struct VagonParameters;

// With the underlying type given, these can be passed by value here; each definition must keep
// int.
enum class ChallengeType : int;
enum class DefeatReason : int;
enum class ResourceType : int;
enum class SpecialMechanicType : int;

}
