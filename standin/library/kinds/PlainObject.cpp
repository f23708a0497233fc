#include "standin/library/kinds/Kinds.h"

namespace Standin {

namespace {

constexpr std::string_view Height = "Height";

/// A box of the A and B sizes, without ports.
class PlainObject final : public PartKind {
public:
    void Declare(PartDeclaration& part) const override { part.AddLength(Height, 1.0); }

    void Regenerate(PartEditor&) const override {}

    void Model(const PartParameters& part, Figure& figure) const override { figure.AddBox(Extent(part)); }

    std::vector<Coord3> GetHotspots(const PartParameters& part) const override
    {
        return RectangleAt(Extent(part), 0);
    }

private:
    static Box3 Extent(const PartParameters& part)
    {
        return {0, 0, part.Number("A"), part.Number("B"), 0, part.Number(Height)};
    }
};

}  // namespace

PartKindPtr MakePlainObject()
{
    return std::make_shared<PlainObject>();
}

}  // namespace Standin
