#include "objectmodel/parameters/ParamAccess.h"

#include "objectmodel/MEPObject.h"

#include <utility>

// The host answers a missing name with a negative index, and refuses every call with such an index.
namespace ObjectModel {

bool HasParam(const Params& params, std::string_view name)
{
    return LumoGetIndexOfName(params, name) >= 0;
}

int FindParamIndex(const Params& params, std::string_view name)
{
    const int index = LumoGetIndexOfName(params, name);
    return index >= 0 && index < GetParamCount(params) ? index : -1;
}

int GetParamCount(const Params& params)
{
    return LumoGetVarNumber(params);
}

std::optional<Lumo::VarInfo> GetParamType(const Params& params, std::string_view name)
{
    return LumoGetVarType(params, LumoGetIndexOfName(params, name));
}

std::optional<double> GetSizeA(const Params& params)
{
    return LumoGetParamA(params);
}

std::optional<double> GetSizeB(const Params& params)
{
    return LumoGetParamB(params);
}

std::int32_t GetIntParam(const Params& params, std::string_view name)
{
    return LumoGetIntVar(params, LumoGetIndexOfName(params, name)).value_or(0);
}

double GetNumParam(const Params& params, std::string_view name)
{
    return LumoGetNumVar(params, LumoGetIndexOfName(params, name)).value_or(0.0);
}

bool GetBoolParam(const Params& params, std::string_view name)
{
    return GetNumParam(params, name) >= 0.5;
}

std::string GetStringParam(const Params& params, std::string_view name)
{
    return LumoGetUStrVar(params, LumoGetIndexOfName(params, name)).value_or("");
}

void SetIntParam(Params& params, std::string_view name, std::int32_t value)
{
    LumoModifyIntVar(params, LumoGetIndexOfName(params, name), value);
}

void SetNumParam(Params& params, std::string_view name, double value)
{
    LumoModifyNumVar(params, LumoGetIndexOfName(params, name), value);
}

void SetBoolParam(Params& params, std::string_view name, bool value)
{
    SetNumParam(params, name, value ? 1.0 : 0.0);
}

void SetStringParam(Params& params, std::string_view name, std::string_view value)
{
    LumoModifyUStrVar(params, LumoGetIndexOfName(params, name), value);
}

std::int32_t GetIntArrayParam(const Params& params, std::string_view name, int row, int column)
{
    return LumoGetIntArrayVal(params, LumoGetIndexOfName(params, name), row, column).value_or(0);
}

double GetNumArrayParam(const Params& params, std::string_view name, int row, int column)
{
    return LumoGetNumArrayVal(params, LumoGetIndexOfName(params, name), row, column).value_or(0.0);
}

std::string GetStringArrayParam(const Params& params, std::string_view name, int row, int column)
{
    return LumoGetUStrArrayVal(params, LumoGetIndexOfName(params, name), row, column).value_or("");
}

std::optional<Kelvra::Vector3> GetVectorArrayParam(const Params& params, std::string_view name, int row,
                                                   int firstColumn)
{
    const int index = LumoGetIndexOfName(params, name);
    const std::optional<double> x = LumoGetNumArrayVal(params, index, row, firstColumn);
    const std::optional<double> y = LumoGetNumArrayVal(params, index, row, firstColumn + 1);
    const std::optional<double> z = LumoGetNumArrayVal(params, index, row, firstColumn + 2);
    if (!x || !y || !z) return std::nullopt;
    return Kelvra::Vector3{*x, *y, *z};
}

void SetIntArrayParam(Params& params, std::string_view name, int row, int column, std::int32_t value)
{
    LumoModifyIntArrayVal(params, LumoGetIndexOfName(params, name), row, column, value);
}

void SetNumArrayParam(Params& params, std::string_view name, int row, int column, double value)
{
    LumoModifyNumArrayVal(params, LumoGetIndexOfName(params, name), row, column, value);
}

void SetStringArrayParam(Params& params, std::string_view name, int row, int column, std::string_view value)
{
    LumoModifyUStrArrayVal(params, LumoGetIndexOfName(params, name), row, column, value);
}

bool SetVectorArrayParam(Params& params, std::string_view name, int row, int firstColumn,
                         const Kelvra::Vector3& value)
{
    const int index = LumoGetIndexOfName(params, name);
    return LumoModifyNumArrayVal(params, index, row, firstColumn, value.x) == NoError &&
           LumoModifyNumArrayVal(params, index, row, firstColumn + 1, value.y) == NoError &&
           LumoModifyNumArrayVal(params, index, row, firstColumn + 2, value.z) == NoError;
}

ErrorCode ResizeArrayParam(Params& params, std::string_view name, int rows, int columns)
{
    const int index = LumoGetIndexOfName(params, name);
    return index < 0 ? ErrBadData : LumoModifyArrayDimensions(params, index, rows, columns);
}

ErrorCode ResizeArrayParamOfObject(const MEPObjectRef& object, std::string_view name, int rows, int columns)
{
    if (!object) return ErrBadData;
    Params params = object->GetAddParHandle();
    const std::optional<Lumo::VarInfo> info = GetParamType(params, name);
    if (!info) return ErrBadData;
    if (!info->isArray) return NoError;

    const ErrorCode error = ResizeArrayParam(params, name, rows, columns);
    if (error == NoError) object->SetAddParHandle(std::move(params));
    return error;
}

void EnsureArrayParamSize(const MEPObjectRef& object, std::string_view name, int rows, int columns,
                          ParamStore store)
{
    if (!object) return;
    const std::optional<Lumo::VarInfo> info = GetParamType(object->GetAddParPtr(), name);
    if (!info || (info->rows >= rows && info->columns >= columns)) return;
    object->ModifyParams([&](Params& params) { ResizeArrayParam(params, name, rows, columns); }, store);
}

std::vector<std::string> DumpParamsToLines(const Params& params)
{
    std::vector<std::string> lines;
    LumoDumpVariableHdl(params, [&](const std::string& line) { lines.push_back(line + '\n'); });
    return lines;
}

std::string DumpParamsToText(const Params& params)
{
    std::string text;
    for (const std::string& line : DumpParamsToLines(params)) text += line;
    return text;
}

}  // namespace ObjectModel
