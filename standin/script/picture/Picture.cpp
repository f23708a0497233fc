// The `picture` action: it gathers the scene of the current window and writes it as SVG.

#include "host/core/Files.h"
#include "host/elements/Attributes.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ElementPorts.h"
#include "standin/elements/LoadedLibrary.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Selection.h"
#include "standin/elements/Stories.h"
#include "standin/elements/SymbolShape.h"
#include "standin/interaction/Feedback.h"
#include "standin/interaction/Views.h"
#include "standin/library/PartParameters.h"
#include "standin/script/Action.h"
#include "standin/script/picture/Drawing.h"

#include <fmt/format.h>

#include <algorithm>

namespace Standin {

namespace {

// Decides both the kind of viewpoint and whether Shows looks at stories, so the two agree.
bool InPlan()
{
    return Views::Get().window == DatabaseType::FloorPlan;
}

Emphasis EmphasisOf(const Elvo::GeneralElem& element)
{
    const auto reference = Ledra::RefTo(element);
    const auto& highlighted = Views::Get().highlighted;
    // Highlighting is asked first and wins over selection for an element that has both.
    if (std::ranges::find(highlighted, reference) != highlighted.end()) return Emphasis::Highlighted;
    return Selection::Get().IsSelected(reference) ? Emphasis::Selected : Emphasis::None;
}

Look LookOf(const BexelElem::Symb& symbol)
{
    // Only the domain at index 0 is read, so a symbol gets a single colour; without a domain there
    // it is drawn as Object.
    switch (PartParameters(*symbol.GetAddParPtr(), {}).GetDomain(0)) {
    case PartDomain::Duct: return Look::Duct;
    case PartDomain::Pipe: return Look::Pipe;
    case PartDomain::Tray: return Look::Tray;
    case PartDomain::None: break;
    }
    return Look::Object;
}

void AddFreePorts(Scene& scene, const Ledra::Ref<BexelElem::Symb>& symbol)
{
    const Placement placement = PlacementOf(*symbol);
    const PartParameters parameters(*symbol->GetAddParPtr(), placement);
    int index = 0;
    for (const auto& port : PortsOf(symbol)) {
        // The index advances for connected ports too, as it has to match the port's row in the
        // parameters: with the second of three ports connected, rows 0 and 2 are added. PortsOf
        // must therefore list the ports in the order of the rows.
        const Pose pose = parameters.GetPose(Parameter::PortRows, index++);
        if (!PartnerOf(port))
            scene.freePorts.push_back(
                {placement.ToProject(pose.position), placement.VectorToProject(pose.direction)});
    }
}

void AddSymbols(Scene& scene)
{
    for (const auto& element : ModelDatabase::Get().GetElements(Elvo::ElementType::Symb)) {
        const auto symbol = Ledra::DynamicCast<BexelElem::Symb>(element);
        const Part* part = FindPart(symbol->GetLibPartId());
        // AddElement makes the same test itself, but AddFreePorts does not; without it here,
        // symbols that are not shown would leave their free ports in the picture.
        if (!part || !Scene::Shows(*symbol)) continue;
        scene.AddElement(*symbol, BodyOf(*symbol), LookOf(*symbol),
                         part->GetMarkings(*symbol->GetAddParPtr(), PlacementOf(*symbol)));
        AddFreePorts(scene, symbol);
    }
}

void AddFeedback(Scene& scene)
{
    const auto add = [](std::vector<Line>& lines, const Feedback::Drawing& drawing) {
        for (const Feedback::Stroke& stroke : drawing) lines.push_back({stroke.from, stroke.to});
    };
    const Feedback& feedback = Feedback::Get();
    for (const Feedback::Drawing& drawing : feedback.GetKeptDrawings()) add(scene.feedback, drawing);
    add(scene.feedback, feedback.GetRubberBand());
    // Kept apart from the feedback because guide lines get a dashed pen of their own and do not
    // widen the picture's extent.
    add(scene.guideLines, feedback.GetGuideLines());
}

Viewpoint CurrentViewpoint()
{
    // Direction and isPlan keep their defaults, straight down and true, on which the coordinate
    // grid relies.
    if (InPlan()) return {fmt::format("Floor plan, story {}", GetCurrentStory())};
    const Views& views = Views::Get();
    return {views.In3D() ? "3D view" : "Section", views.GetViewDirection(), /*isPlan=*/false};
}

void WritePicture(Action& action)
{
    const std::string file = action.Word();
    Scene scene;
    // The scene has to be complete before it is drawn, since its extent sets the scale.
    for (const PictureLayer& layer : PictureLayers::InOrder()) layer.add(scene);
    if (Ferro::File(file).Write(DrawScene(scene, CurrentViewpoint())) != NoError)
        throw ScriptError(fmt::format("cannot write {}; give a file in a folder that can be written", file));
}

const PictureLayers layers{{&AddSymbols}, {&AddFeedback}};
const Actions actions{{"picture", "FILE", &WritePicture, When::AlsoWhileWaiting}};

}  // namespace

bool Scene::Shows(const Elvo::GeneralElem& element)
{
    // In windows other than the plan the story plays no part.
    return !AttributeSet::Current().LayerHasFlag(element.GetLayer(), BexelAttr::Layer::Hidden) &&
           (!InPlan() || ReachesCurrentStory(element));
}

void Scene::AddElement(const Elvo::GeneralElem& element, Body body, Look look, std::vector<Line> markings)
{
    // Nothing is added, and nothing reported, for an element that is not shown, so a layer may
    // pass elements without asking first.
    if (Shows(element)) solids.push_back({std::move(body), look, EmphasisOf(element), std::move(markings)});
}

}  // namespace Standin
