/*
 * Adds two layers to a picture: the building elements as solids, and the volumes that marked pairs
 * have in common. Both compute bodies afresh through SolidOf, so the picture shows the present
 * state of the model.
 */
#include "standin/coordination/Building.h"
#include "standin/coordination/ElementBody.h"
#include "standin/coordination/MarkUps.h"
#include "standin/elements/ProjectObjects.h"
#include "standin/script/picture/Scene.h"

#include <map>
#include <utility>

namespace Standin {
namespace {

void AddBuilding(Scene& scene)
{
    for (const auto& [id, element] : ProjectObjects<BexelElem::BuildingElement>::Get()) {
        const Elvo::ElementType type = element->GetElemType();
        if (type == Elvo::ElementType::Zone || !Scene::Shows(*element)) continue;
        if (Body body = SolidOf(*element); !body.IsEmpty())
            scene.AddElement(*element, std::move(body),
                             type == Elvo::ElementType::Lamp ? Look::Object : Look::Construction);
    }
}

Body Overlap(const Elvo::GeneralElem& service, const Elvo::GeneralElem& obstacle)
{
    const Body body = SolidOf(service);
    Body overlap = body.CommonWith(SolidOf(obstacle));
    // The wall has no body of its own, so the overlap is gathered from its parts, cell by cell.
    if (obstacle.GetElemType() == Elvo::ElementType::CurtainWall) {
        for (const BuildingElementRef& part : PiecesOf(obstacle)) {
            const Body common = body.CommonWith(SolidOf(*part));
            for (const ConvexCell& cell : common.GetCells()) overlap.Unite(cell);
        }
    }
    return overlap;
}

/// An entry whose elements have been moved apart or deleted since has nothing left to mark. A pair that a
/// later run marked again shares the one mark, which carries the names of all its entries.
void AddClashes(Scene& scene)
{
    std::map<std::pair<Ledra::Id, Ledra::Id>, std::size_t> markOfPair;
    for (const MarkUp& markUp : GetMarkUps()) {
        if (markUp.elements.size() != 2 || !Scene::Shows(*markUp.elements[0])) continue;
        // The ids are in the order of the entry, so the same two elements named the other way
        // round get a mark of their own.
        const std::pair pair{markUp.elements[0].GetId(), markUp.elements[1].GetId()};
        if (const auto marked = markOfPair.find(pair); marked != markOfPair.end()) {
            scene.clashes[marked->second].name += ", " + markUp.name;
            continue;
        }
        if (Body overlap = Overlap(*markUp.elements[0], *markUp.elements[1]); !overlap.IsEmpty()) {
            // The size before push_back is the index of the new mark, by which a later entry finds
            // it.
            markOfPair.emplace(pair, scene.clashes.size());
            scene.clashes.push_back({markUp.name, std::move(overlap)});
        }
    }
}

const PictureLayers layers{{&AddBuilding}, {&AddClashes}};

}  // namespace
}  // namespace Standin
