#pragma once

#include "geometry/Vector3.h"
#include "host/core/Errors.h"
#include "host/library/Lumo.h"
#include "objectmodel/Refs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Library-part parameters by name. Nothing here fails loudly: a missing name or cell reads as 0, false or
// an empty text, and writing to it does nothing. Rows and columns count from 1.
namespace ObjectModel {

using Params = Lumo::ParameterBlock;

/// Both kinds of store are seen by every later read; a run-time store does not count as the user's change.
enum class ParamStore { Stored, RunTime };

bool HasParam(const Params& params, std::string_view name);
/// -1 for a missing name.
int FindParamIndex(const Params& params, std::string_view name);
int GetParamCount(const Params& params);
std::optional<Lumo::VarInfo> GetParamType(const Params& params, std::string_view name);
std::optional<double> GetSizeA(const Params& params);
std::optional<double> GetSizeB(const Params& params);

std::int32_t GetIntParam(const Params& params, std::string_view name);
double GetNumParam(const Params& params, std::string_view name);
bool GetBoolParam(const Params& params, std::string_view name);
std::string GetStringParam(const Params& params, std::string_view name);

void SetIntParam(Params& params, std::string_view name, std::int32_t value);
void SetNumParam(Params& params, std::string_view name, double value);
void SetBoolParam(Params& params, std::string_view name, bool value);
void SetStringParam(Params& params, std::string_view name, std::string_view value);

std::int32_t GetIntArrayParam(const Params& params, std::string_view name, int row, int column);
double GetNumArrayParam(const Params& params, std::string_view name, int row, int column);
std::string GetStringArrayParam(const Params& params, std::string_view name, int row, int column);
/// Three consecutive cells; nothing unless all of them exist.
std::optional<Kelvra::Vector3> GetVectorArrayParam(const Params& params, std::string_view name, int row,
                                                   int firstColumn);

void SetIntArrayParam(Params& params, std::string_view name, int row, int column, std::int32_t value);
void SetNumArrayParam(Params& params, std::string_view name, int row, int column, double value);
void SetStringArrayParam(Params& params, std::string_view name, int row, int column, std::string_view value);
/// Stops at the first cell that does not exist, and then answers false.
bool SetVectorArrayParam(Params& params, std::string_view name, int row, int firstColumn,
                         const Kelvra::Vector3& value);

ErrorCode ResizeArrayParam(Params& params, std::string_view name, int rows, int columns);
/// Resizes the array of the object's element. A parameter that is no array is left as it is.
ErrorCode ResizeArrayParamOfObject(const MEPObjectRef& object, std::string_view name, int rows, int columns);
/// When either dimension is too small, resizes the array to exactly this size: the other one may shrink.
void EnsureArrayParamSize(const MEPObjectRef& object, std::string_view name, int rows, int columns,
                          ParamStore store = ParamStore::Stored);

/// One line for each parameter, each with its line break.
std::vector<std::string> DumpParamsToLines(const Params& params);
std::string DumpParamsToText(const Params& params);

}  // namespace ObjectModel
