#pragma once

#include "host/core/Coord.h"
#include "host/library/LibPart.h"
#include "host/library/Lumo.h"

#include <cstdint>
#include <utility>

namespace BexelElem {

class Symb;

/// The settings that every library-part tool has.
class LumoBasedElemDefault {
public:
    const Librix::LibPartId& GetLibPartId() const { return libPartId; }
    void SetLibPartId(Librix::LibPartId id) { libPartId = std::move(id); }

    const Lumo::ParameterBlock& GetAddPar() const { return parameters; }
    void SetAddPar(Lumo::ParameterBlock block) { parameters = std::move(block); }

    const VM::UnID& GetCreatorToolUnID() const { return creatorTool; }
    void SetCreatorToolUnID(const VM::UnID& id) { creatorTool = id; }

    const VM::UniString& GetInfoString() const { return infoString; }
    std::int16_t GetMaterial() const { return material; }
    std::int16_t GetPen() const { return pen; }
    bool GetOnePen() const { return onePen; }

private:
    Librix::LibPartId libPartId;
    Lumo::ParameterBlock parameters;
    VM::UnID creatorTool;
    VM::UniString infoString;
    std::int16_t material = 1;
    std::int16_t pen = 1;
    bool onePen = false;
};

/// The settings of a tool that places free-standing objects.
class LumoObjectDefault : public LumoBasedElemDefault {
public:
    std::int16_t GetLayer() const { return layer; }
    void SetLayer(std::int16_t index) { layer = index; }

    /// The height above the home story.
    double GetLevel() const { return level; }
    void SetLevel(double height) { level = height; }

    /// From the part's origin to the point that lands on the click, in project axes.
    VM::Coord2 GetOffset() const { return offset; }
    void SetOffset(VM::Coord2 insertionOffset) { offset = insertionOffset; }

    double GetAngle() const { return angle; }
    void SetAngle(double radians) { angle = radians; }

    bool IsReflected() const { return reflected; }
    void SetReflected(bool mirrored) { reflected = mirrored; }

    /// How many stories above the current one a new element has its home.
    std::int16_t GetHomeStoryDifference() const { return homeStoryDifference; }

    bool IsAutoOnStoryVisibility() const { return autoOnStoryVisibility; }
    bool GetShowOnEachFloor() const { return showOnEachFloor; }
    bool GetShowAbove() const { return showAbove; }
    bool GetShowBelow() const { return showBelow; }
    double GetGravityPar() const { return gravityPar; }
    std::int16_t GetContourPen() const { return contourPen; }
    std::int16_t GetSideFillPen() const { return sideFillPen; }
    std::int16_t GetSideFillBGPen() const { return sideFillBGPen; }
    std::int16_t GetSideFill() const { return sideFill; }
    std::int16_t GetLineType() const { return lineType; }
    bool GetUseSymbLineType() const { return useSymbLineType; }
    bool GetUseSymbMaterial() const { return useSymbMaterial; }
    bool GetUseSymbSectAttrs() const { return useSymbSectAttrs; }

private:
    VM::Coord2 offset;
    double level = 0.0;
    double angle = 0.0;
    double gravityPar = 0.0;
    std::int16_t layer = 1;
    std::int16_t homeStoryDifference = 0;
    std::int16_t contourPen = 1;
    std::int16_t sideFillPen = 1;
    std::int16_t sideFillBGPen = 0;
    std::int16_t sideFill = 1;
    std::int16_t lineType = 1;
    bool reflected = false;
    bool autoOnStoryVisibility = true;
    bool showOnEachFloor = false;
    bool showAbove = false;
    bool showBelow = false;
    bool useSymbLineType = true;
    bool useSymbMaterial = true;
    bool useSymbSectAttrs = true;
};

/// What a tool places a library-part element with. A value: changing a copy does not change the tool.
class SymbDefault : public LumoObjectDefault {
public:
    /// The subtype code of the tool.
    std::uint32_t GetTypeId() const { return typeId; }
    void SetTypeId(std::uint32_t subtype) { typeId = subtype; }

    /// Takes over all settings of the element.
    void SetFromElement(const Symb& element);

private:
    std::uint32_t typeId = 0;
};

}  // namespace BexelElem
