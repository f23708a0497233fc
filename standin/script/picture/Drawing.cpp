/*
 * Turns a scene and a viewpoint into the text of one SVG sheet. The Sheet constructor projects the
 * scene to find its extent, and from that fixes the scale and the sheet's height before anything
 * is drawn. Sheet::Draw then paints group after group onto one canvas, where later marks cover
 * earlier ones, so the order of its calls matters. Solids go through VisibleSurfaces, which
 * answers in view space; ports, overlays and clash rings are projected here and are never hidden
 * by solids.
 */
#include "standin/script/picture/Drawing.h"

#include "standin/script/picture/SvgCanvas.h"
#include "standin/script/picture/VisibleSurfaces.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Standin {

namespace {

using Pen = SvgCanvas::Pen;
using Align = SvgCanvas::Align;
using Strokes = std::vector<SvgCanvas::Stroke>;
using Solids = std::vector<const Scene::Solid*>;

// In pixels.
constexpr double SheetWidth = 1200;
constexpr double Margin = 60;
constexpr double FooterHeight = 48;
constexpr double LeastFieldHeight = 240;
constexpr double MostFieldHeight = 900;
constexpr double MostPixelsPerMetre = 800;

struct Swatch {
    std::string_view name;
    Colour colour;
};

/// In the order of Look.
constexpr std::array<Swatch, 5> LookSwatches{{{"Duct", {132, 180, 226}},
                                              {"Pipe", {106, 196, 150}},
                                              {"Cable carrier", {240, 182, 96}},
                                              {"Object", {206, 190, 170}},
                                              {"Construction", {226, 224, 220}}}};
constexpr Swatch Selected{"Selected", {178, 132, 232}};
constexpr Swatch Highlighted{"Highlighted", {255, 232, 74}};
constexpr Colour Ink{52, 58, 66};
constexpr Colour FaintInk{140, 146, 154};
constexpr Colour GridInk{234, 237, 241};
constexpr Colour ClashInk{220, 30, 40};
constexpr Pen PortPen{{226, 98, 20}, 1.4};
constexpr Pen FeedbackPen{{200, 30, 160}, 1.2};
constexpr Pen GuidePen{{226, 140, 20}, 1.0, /*dashed=*/true};

const Swatch& SwatchOf(const Scene::Solid& solid)
{
    // Emphasis outranks look, so a selected duct loses the duct's colour. The look serves as an
    // index, so LookSwatches needs an entry for each value of Look. Callers get the constant
    // itself, not a copy, and DrawLegend relies on its address.
    if (solid.emphasis == Emphasis::None) return LookSwatches[static_cast<std::size_t>(solid.look)];
    return solid.emphasis == Emphasis::Selected ? Selected : Highlighted;
}

/// The light falls from over the viewer's left shoulder.
Colour Shaded(Colour colour, Coord3 normal)
{
    // A face that takes this share of the light shows its own colour; one that takes more is paler.
    constexpr double PlainLight = 0.7;
    // How much darker a face turns for each part of the light that it lacks.
    constexpr double Darkening = 0.3;
    // For a unit normal in view space the shares stay between 0 and 0.51 without a clamp. A face
    // turned straight at the viewer gets about 0.75 and is mixed with 5 percent white; one that
    // gets 0 is mixed with 0.3 * 0.7 = 21 percent black.
    const double light = Dot(normal, Unit({-0.35, 0.55, 0.75}));
    return light > PlainLight ? colour.MixedWith(White, light - PlainLight)
                              : colour.MixedWith(Black, Darkening * (PlainLight - light));
}

/// The smallest of 1, 2 and 5 times a power of ten that is at least so long.
double RoundLength(double atLeast)
{
    // The length has to be above zero for the logarithm. For 0.3 the power is 0.1, and 0.1 and 0.2
    // fall short, so the result is 0.5; for 70 even 50 falls short, and the result is 100.
    const double power = std::pow(10.0, std::floor(std::log10(atLeast)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= atLeast) return factor * power;
    return 10 * power;
}

/// In view space.
Box3 ExtentOf(const Scene& scene, const Projection& projection)
{
    // Guide lines, markings and overlaps do not count here, so a long guide line runs off the
    // sheet instead of shrinking the picture.
    constexpr double EmptyReach = 5.0;  // metres round the origin, when there is nothing to show
    Box3 extent = EmptyBox;
    const auto include = [&](Coord3 point) { Include(extent, projection.ToView(point)); };
    for (const Scene::Solid& solid : scene.solids)
        for (const ConvexCell& cell : solid.body.GetCells())
            for (const ConvexCell::Face& face : cell.GetFaces()) std::ranges::for_each(face.corners, include);
    for (const Scene::FreePort& port : scene.freePorts) include(port.position);
    for (const Line& line : scene.feedback) std::ranges::for_each(std::array{line.start, line.end}, include);
    return IsEmpty(extent) ? Grown({}, EmptyReach) : extent;
}

/// Lays a scene out on a sheet.
class Sheet {
public:
    // Members are initialised in the order of their declaration, and the later ones here use the
    // earlier: projection, extent, scale, footerTop, canvas. An extent of 10 by 5 metres gives
    // min(1080 / 10, 900 / 5, 800) = 108 pixels per metre and footerTop = 540 + 120 = 660. The cap
    // of 800 also catches an extent without width or height, where the division yields infinity.
    Sheet(const Scene& scene, const Viewpoint& viewpoint)
        : scene(scene),
          viewpoint(viewpoint),
          projection(viewpoint.direction),
          extent(ExtentOf(scene, projection)),
          scale(std::min({(SheetWidth - 2 * Margin) / (extent.xMax - extent.xMin),
                          MostFieldHeight / (extent.yMax - extent.yMin), MostPixelsPerMetre})),
          footerTop(std::round(std::max(LeastFieldHeight, scale * (extent.yMax - extent.yMin))) + 2 * Margin),
          canvas(SheetWidth, footerTop + FooterHeight)
    {
    }

    std::string Draw() &&
    {
        Solids all, construction, services;
        for (const Scene::Solid& solid : scene.solids) {
            all.push_back(&solid);
            (solid.look == Look::Construction ? construction : services).push_back(&solid);
        }
        // In the plan a second pass paints the services, so construction above them cannot cover
        // them. Other views sort all solids by depth together, and ask for dashed outlines only if
        // there is construction that could hide the services.
        if (viewpoint.isPlan) {
            DrawGrid();
            DrawSolids(construction);
            DrawSolids(services);
        } else {
            DrawSolids(all, /*shownThrough=*/construction.empty() ? Solids{} : services);
            DrawAxes();
        }
        DrawClashes();
        DrawFreePorts();
        canvas.BeginGroup("feedback");
        DrawOverlay(scene.guideLines, GuidePen);
        DrawOverlay(scene.feedback, FeedbackPen);
        DrawFooter();
        return std::move(canvas).Finish();
    }

private:
    Coord2 OnSheet(Coord3 seen) const
    {
        // The middle of the extent lands in the middle of the field, and y changes sign because
        // SVG counts it downwards. With x from 0 to 10 at 108 pixels per metre, x = 10 lands at
        // 600 + 108 * 5 = 1140, right at the margin.
        return {SheetWidth / 2 + scale * (seen.x - (extent.xMin + extent.xMax) / 2),
                footerTop / 2 - scale * (seen.y - (extent.yMin + extent.yMax) / 2)};
    }

    SvgCanvas::Stroke OnSheet(const Line& seen) const { return {OnSheet(seen.start), OnSheet(seen.end)}; }

    /// So many pixels from the point, along a direction of the project.
    Coord2 Towards(Coord2 point, Coord3 direction, double pixels) const
    {
        // A direction of length one gives the full number of pixels only when it lies in the page;
        // along the line of sight nothing is left of it.
        const Coord3 seen = projection.ToView(direction);
        return {point.x + pixels * seen.x, point.y - pixels * seen.y};
    }

    void Fill(const Polygon& seen, Colour colour)
    {
        std::vector<Coord2> corners;
        for (const Coord3& corner : seen) corners.push_back(OnSheet(corner));
        canvas.Fill(corners, colour);
    }

    VisibleSurfaces See(const Solids& solids) const
    {
        // The order must match the solids, since patches and edges name a body by its index in
        // this list.
        std::vector<const Body*> bodies;
        for (const Scene::Solid* solid : solids) bodies.push_back(&solid->body);
        return {bodies, projection};
    }

    void DrawGrid()
    {
        constexpr double LeastSpacing = 60;
        constexpr double LabelRoom = 24;
        constexpr double ColumnLabelGap = 7;  // of a column's label above the top of its line
        constexpr double RowLabelIndent = 6;
        constexpr double RowLabelLift = 4;  // of a row's label above its line
        // Lines stand at least 60 pixels apart: at 108 pixels per metre, 60 / 108 = 0.56 is
        // rounded up to a step of 1 metre.
        const double step = RoundLength(LeastSpacing / scale);
        // View coordinates serve as project coordinates here, which holds when looking straight
        // down, the default direction of a viewpoint. Starting from a multiple of the step puts
        // the lines on round values.
        const Coord3 corner{step * std::round(extent.xMin / step), step * std::round(extent.yMin / step), 0};
        // Twenty steps of at least 60 pixels cover the sheet's whole width on either side of the
        // corner.
        const int reach = static_cast<int>(SheetWidth / LeastSpacing);
        canvas.BeginGroup("grid");
        for (int i = -reach; i <= reach; ++i) {
            // The crossings run along a diagonal, so one index gives both a column, by x, and a
            // row, by y.
            const Coord3 crossing = corner + i * step * Coord3{1, 1, 0};
            const Coord2 at = OnSheet(crossing);
            const auto label = [&](double value) {
                // Rounding to the step removes a residue such as 1e-17 that would be printed in
                // place of 0, and adding 0.0 turns a negative zero into a plain one.
                return fmt::format("{:.9g}", step * std::round(value / step) + 0.0);
            };
            if (at.x > 2 * LabelRoom && at.x < SheetWidth - LabelRoom) {
                canvas.Draw({at.x, LabelRoom}, {at.x, footerTop}, {GridInk});
                canvas.Write({at.x, LabelRoom - ColumnLabelGap}, label(crossing.x), FaintInk, Align::Centre);
            }
            if (at.y > 2 * LabelRoom && at.y < footerTop) {
                canvas.Draw({0, at.y}, {SheetWidth, at.y}, {GridInk});
                canvas.Write({RowLabelIndent, at.y - RowLabelLift}, label(crossing.y), FaintInk);
            }
        }
    }

    void DrawAxes()
    {
        constexpr double ArmLength = 26;
        constexpr double Inset = 44;    // of the axes from the lower left corner of the field
        constexpr double NameGap = 9;   // from an arm's end to its name
        constexpr double NameDrop = 4;  // of a name's baseline, so that the letter is centred on its place
        const Coord2 origin{Inset, footerTop - Inset};
        canvas.BeginGroup("axes");
        for (const auto& [name, axis] :
             {std::pair{"x", Coord3{1, 0, 0}}, {"y", {0, 1, 0}}, {"z", {0, 0, 1}}}) {
            canvas.Draw(origin, Towards(origin, axis, ArmLength), {FaintInk});
            canvas.Write(Towards({origin.x, origin.y + NameDrop}, axis, ArmLength + NameGap), name, FaintInk,
                         Align::Centre);
        }
    }

    /// The solids that are shown through keep a dashed outline where the others hide them.
    void DrawSolids(const Solids& solids, const Solids& shownThrough = {})
    {
        const VisibleSurfaces surfaces = See(solids);
        canvas.BeginGroup("surfaces");
        // Patches come farthest first and rely on later ones being painted over them, so their
        // order must be kept.
        for (const auto& patch : surfaces.GetPatches())
            Fill(patch.corners, Shaded(SwatchOf(*solids[patch.body]).colour, patch.normal));

        canvas.BeginGroup("outlines");
        // These solids are seen without the others, so their outlines appear even where something
        // covers them. The full outlines come last and lie over the dashes wherever a solid is in
        // view. The index counts in shownThrough, not in solids.
        for (const auto& [solid, strokes] : OutlinesOf(See(shownThrough)))
            canvas.Draw(strokes,
                        {SwatchOf(*shownThrough[solid]).colour.MixedWith(Black, 0.25), 0.7, /*dashed=*/true});
        for (const Scene::Solid* solid : solids) {
            Strokes strokes;
            for (const Line& marking : solid->markings)
                for (const Line& piece : surfaces.GetVisiblePieces(marking))
                    strokes.push_back(OnSheet(piece));
            canvas.Draw(strokes, {SwatchOf(*solid).colour.MixedWith(Black, 0.45), 0.6});
        }
        for (const auto& [solid, strokes] : OutlinesOf(surfaces))
            canvas.Draw(strokes, {SwatchOf(*solids[solid]).colour.MixedWith(Black, 0.65), 1.0});
    }

    std::map<std::size_t, Strokes> OutlinesOf(const VisibleSurfaces& surfaces) const
    {
        // Gathering a body's edges into one list lets the canvas drop duplicates among them, which
        // it does only within a single call.
        std::map<std::size_t, Strokes> outlines;
        for (const auto& edge : surfaces.GetEdges()) outlines[edge.body].push_back(OnSheet(edge.line));
        return outlines;
    }

    void DrawClashes()
    {
        constexpr double RingRadius = 16;
        // A name stands off the ring's upper right, this share of the radius across and up.
        constexpr double NameCorner = 0.8;
        constexpr double NameGap = 4;
        constexpr double NameLift = 2;
        canvas.BeginGroup("overlaps", /*opacity=*/0.7);
        // Each overlap is looked at alone, so no solid hides it, and the group's opacity lets the
        // picture beneath show through.
        for (const Scene::Clash& clash : scene.clashes)
            for (const auto& patch : VisibleSurfaces({&clash.overlap}, projection).GetPatches())
                Fill(patch.corners, Shaded(ClashInk, patch.normal));

        canvas.BeginGroup("clashes");
        for (const Scene::Clash& clash : scene.clashes) {
            if (clash.overlap.IsEmpty()) continue;
            const Box3& box = clash.overlap.GetBox();
            const Coord2 centre = OnSheet(projection.ToView(0.5 * (LowCorner(box) + HighCorner(box))));
            // The radius is half the box's diagonal, held between 16 and 64 pixels: at 108 pixels
            // per metre a diagonal of 0.1 metres would give 5.4 and gets 16, one of 2 metres would
            // give 108 and gets 64.
            const double radius =
                std::clamp(scale * Length(HighCorner(box) - LowCorner(box)) / 2, RingRadius, 4 * RingRadius);
            canvas.DrawCircle(centre, radius, {ClashInk, 1.8}, /*filledWhite=*/false);
            canvas.Write(
                {centre.x + NameCorner * radius + NameGap, centre.y - NameCorner * radius - NameLift},
                clash.name, ClashInk);
        }
    }

    void DrawPortMark(Coord2 at, Coord3 direction)
    {
        constexpr double StemLength = 11;
        constexpr double DotRadius = 3;
        canvas.Draw(at, Towards(at, direction, StemLength), PortPen);
        canvas.DrawCircle(at, DotRadius, PortPen, /*filledWhite=*/true);
    }

    void DrawFreePorts()
    {
        constexpr double EdgeOn = 0.1;
        // Ports seen from behind go first and faint, so the others stay on top. A port counts as
        // behind only when it points more than about 6 degrees away from the viewer, so rounding
        // cannot turn one that lies in the page faint.
        const auto draw = [&](bool facingAway) {
            for (const Scene::FreePort& port : scene.freePorts)
                if ((projection.ToView(port.direction).z < -EdgeOn) == facingAway)
                    DrawPortMark(OnSheet(projection.ToView(port.position)), port.direction);
        };
        canvas.BeginGroup("ports behind", /*opacity=*/0.45);
        draw(/*facingAway=*/true);
        canvas.BeginGroup("ports");
        draw(/*facingAway=*/false);
    }

    void DrawOverlay(const std::vector<Line>& lines, const Pen& pen)
    {
        Strokes strokes;
        for (const Line& line : lines) strokes.push_back(OnSheet(projection.ToView(line)));
        canvas.Draw(strokes, pen);
    }

    void DrawFooter()
    {
        constexpr double TitleLeft = 16;
        constexpr double LegendLeft = 220;
        constexpr double ScaleBarRoom = 56;  // from the scale bar's end to the sheet's edge
        constexpr double BaselineDrop = 4;   // below the middle of the footer
        canvas.BeginGroup("footer");
        // The white ground comes before the words, because guide lines and other marks may have
        // run past the field into this strip.
        canvas.FillRectangle({0, footerTop}, SheetWidth, FooterHeight, White);
        canvas.Draw({0, footerTop}, {SheetWidth, footerTop}, {FaintInk});
        const double baseline = footerTop + FooterHeight / 2 + BaselineDrop;
        canvas.Write({TitleLeft, baseline}, viewpoint.title, Ink);
        DrawLegend({LegendLeft, baseline});
        DrawScaleBar({SheetWidth - ScaleBarRoom, baseline});
    }

    /// Lists only what the picture holds.
    void DrawLegend(Coord2 at)
    {
        // Text is not measured here, so the next entry's place is estimated from the number of
        // letters: Duct moves it by 17 + 17 + 6.6 * 4 = 60.4 pixels.
        constexpr double LetterWidth = 6.6;
        constexpr double SwatchSize = 11;
        constexpr double SwatchTop = 10;  // above the baseline
        constexpr double WordsIndent = 17;
        constexpr double EntryGap = 17;
        constexpr double MarkRight = 7;  // the free port's mark stands in a swatch's place
        constexpr double MarkLift = 4;
        const auto name = [&](std::string_view words) {
            canvas.Write({at.x + WordsIndent, at.y}, words, Ink);
            at.x += WordsIndent + EntryGap + LetterWidth * static_cast<double>(words.size());
        };
        std::vector<const Swatch*> swatches;
        for (const Swatch& swatch : LookSwatches) swatches.push_back(&swatch);
        swatches.insert(swatches.end(), {&Selected, &Highlighted});
        for (const Swatch* swatch : swatches) {
            // Compared by address with what SwatchOf picks, so a look whose solids are all
            // selected or highlighted gets no entry.
            if (std::ranges::none_of(scene.solids,
                                     [&](const auto& solid) { return &SwatchOf(solid) == swatch; }))
                continue;
            canvas.FillRectangle({at.x, at.y - SwatchTop}, SwatchSize, SwatchSize, swatch->colour);
            name(swatch->name);
        }
        if (scene.freePorts.empty()) return;
        // Without a direction the stem has no length, and just the dot shows.
        DrawPortMark({at.x + MarkRight, at.y - MarkLift}, {});
        name("Free port");
    }

    void DrawScaleBar(Coord2 end)
    {
        constexpr int Fields = 4;
        constexpr double LeastWidth = 60;
        constexpr double BarTop = 7;  // above the baseline
        constexpr double BarHeight = 5;
        constexpr double LabelGap = 6;  // between the bar and each of its two labels
        // Rounding up makes the bar 60 to 150 pixels wide: at 108 pixels per metre it stands for 1
        // metre and has four fields of 27 pixels.
        const double metres = RoundLength(LeastWidth / scale);
        const double field = scale * metres / Fields;
        const double left = end.x - Fields * field;
        for (int i = 0; i < Fields; ++i)
            canvas.FillRectangle({left + i * field, end.y - BarTop}, field, BarHeight, i % 2 ? GridInk : Ink);
        canvas.Write({left - LabelGap, end.y}, "0", Ink, Align::Right);
        canvas.Write({end.x + LabelGap, end.y}, fmt::format("{:g} m", metres), Ink);
    }

    // Only references are kept, so the scene and the viewpoint must outlive the sheet.
    const Scene& scene;
    const Viewpoint& viewpoint;
    Projection projection;
    Box3 extent;
    double scale;  ///< pixels per metre
    double footerTop;
    SvgCanvas canvas;
};

}  // namespace

std::string DrawScene(const Scene& scene, const Viewpoint& viewpoint)
{
    return Sheet(scene, viewpoint).Draw();
}

}  // namespace Standin
