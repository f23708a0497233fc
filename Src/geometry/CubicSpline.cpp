#include "geometry/CubicSpline.h"

#include "geometry/QuadraticEquation.h"

#include <limits>
#include <optional>

namespace Math {
namespace {

using Kelvra::BasicPoint;
using Kelvra::Vector3;

/// Bounds the points of one piece, whatever precision is asked for.
constexpr int MaxSubdivisionDepth = 12;

/// One row of the tridiagonal system: lower M[i-1] + 2 M[i] + upper M[i+1] = right.
struct Row {
    double lower = 0.0;
    double upper = 0.0;
    Vector3 right;
};

std::vector<Vector3> SolveTridiagonal(std::vector<Row> rows)
{
    Row previous;
    for (Row& row : rows) {
        const double diagonal = 2.0 - row.lower * previous.upper;
        row.upper /= diagonal;
        row.right = (row.right - previous.right * row.lower) / diagonal;
        previous = row;
    }
    std::vector<Vector3> solution(rows.size());
    Vector3 next;
    for (std::size_t i = rows.size(); i-- > 0;) next = solution[i] = rows[i].right - next * rows[i].upper;
    return solution;
}

/// The second derivatives at the knots, by chord length. An end without a tangent is left unbent.
std::vector<Vector3> SecondDerivatives(const std::vector<Vector3>& chords, const Vector3& startTangent,
                                       const Vector3& endTangent)
{
    std::vector<Row> rows(chords.size() + 1);
    if (!startTangent.IsZero())
        rows.front() = {0.0, 1.0,
                        (chords.front().Normalized() + startTangent) * (6.0 / chords.front().GetLength())};
    if (!endTangent.IsZero())
        rows.back() = {1.0, 0.0,
                       (endTangent - chords.back().Normalized()) * (6.0 / chords.back().GetLength())};
    for (std::size_t i = 1; i < chords.size(); ++i) {
        const double before = chords[i - 1].GetLength();
        const double after = chords[i].GetLength();
        const double both = before + after;
        rows[i] = {before / both, after / both, (chords[i] / after - chords[i - 1] / before) * (6.0 / both)};
    }
    return SolveTridiagonal(std::move(rows));
}

/// The parameters inside the range at which the piece has no curvature.
std::vector<double> Inflections(const Cubic& piece, double from, double to)
{
    constexpr double CoefficientTolerance = 1e-10;
    const Vector3 a = piece.c0.Cross(piece.c1) * 3.0;
    const Vector3 b = piece.c0.Cross(piece.c2) * 3.0;
    const Vector3 c = piece.c1.Cross(piece.c2);

    std::optional<std::vector<double>> candidates;
    for (const auto component : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        const Kelvra::QuadraticEquation equation(a.*component, b.*component, c.*component,
                                                 CoefficientTolerance);
        if (equation.IsSolvedByEveryValue()) continue;
        if (equation.GetRoots().empty()) return {};
        if (candidates)
            std::erase_if(*candidates, [&](double t) { return !equation.IsRoot(t); });
        else
            candidates.emplace(equation.GetRoots().begin(), equation.GetRoots().end());
    }
    if (!candidates) return {};
    std::erase_if(*candidates,
                  [&](double t) { return t < from + Kelvra::Tolerance || t > to - Kelvra::Tolerance; });
    return *candidates;
}

struct Split {
    double at = 0.0;
    double error = std::numeric_limits<double>::infinity();
};

/// The middle of the range, and how far the curve lies from the chord there.
Split MiddleSplit(const Cubic& piece, double from, double to)
{
    const double middle = (from + to) / 2.0;
    const BasicPoint a = piece.Evaluate(from);
    const BasicPoint b = piece.Evaluate(to);
    const BasicPoint m = piece.Evaluate(middle);
    const double chord = a.DistanceTo(b);
    return {middle, chord > 0.0 ? (a - m).Cross(b - m).GetLength() / chord : a.DistanceTo(m)};
}

/// Round an inflection the curve crosses its chord, so the middle would hide the error.
Split ChooseSplit(const Cubic& piece, double from, double to)
{
    const std::vector<double> inflections = Inflections(piece, from, to);
    if (inflections.empty()) return MiddleSplit(piece, from, to);
    if (inflections.size() == 2) return {(inflections[0] + inflections[1]) / 2.0};

    const double inflection = inflections.front();
    if (piece.Derivative(inflection).IsZero()) return {inflection};
    const Split before = MiddleSplit(piece, from, inflection);
    const Split after = MiddleSplit(piece, inflection, to);
    return before.error > after.error ? before : after;
}

}  // namespace

void CubicSpline::SetEndCondition(End end, const Vector3& tangent, const Vector3& normal)
{
    (end == End::Start ? start : finish) = {tangent, normal};
}

std::vector<Cubic> CubicSpline::Build() const
{
    std::vector<BasicPoint> knots;
    std::vector<Vector3> chords;
    for (const BasicPoint& point : controlPoints) {
        if (!knots.empty()) {
            if (point.IsCoincident(knots.back())) continue;
            chords.push_back(point - knots.back());
        }
        knots.push_back(point);
    }
    if (chords.empty()) return {};

    const std::vector<Vector3> bending = SecondDerivatives(chords, start.tangent, finish.tangent);
    std::vector<Cubic> pieces;
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const double scale = chords[i].Dot(chords[i]) / 6.0;
        pieces.push_back({(bending[i + 1] - bending[i]) * scale, bending[i] * (3.0 * scale),
                          chords[i] - (bending[i] * 2.0 + bending[i + 1]) * scale, knots[i].AsVector()});
    }
    return pieces;
}

const std::vector<BasicPoint>& CubicSpline::Tessellate(double precision)
{
    points.clear();
    tangents.clear();
    normals.clear();
    const std::vector<Cubic> pieces = Build();
    if (pieces.empty()) return points;

    for (const Cubic& piece : pieces) TessellatePiece(1.0 / precision, piece);
    points.push_back(pieces.back().Evaluate(1.0));
    ComputeTangents(pieces);
    TransportNormals();
    return points;
}

void CubicSpline::TessellatePiece(double tolerance, const Cubic& piece)
{
    points.push_back(piece.Evaluate(0.0));
    SubdivideAdaptive(tolerance, piece, 0.0, 1.0, 0);
}

void CubicSpline::SubdivideAdaptive(double tolerance, const Cubic& piece, double from, double to, int depth)
{
    if (depth == MaxSubdivisionDepth) return;
    const Split split = ChooseSplit(piece, from, to);
    if (!(split.error > tolerance)) return;

    SubdivideAdaptive(tolerance, piece, from, split.at, depth + 1);
    points.push_back(piece.Evaluate(split.at));
    SubdivideAdaptive(tolerance, piece, split.at, to, depth + 1);
}

void CubicSpline::ComputeTangents(const std::vector<Cubic>& pieces)
{
    tangents.push_back(start.tangent.IsZero() ? pieces.front().Derivative(0.0) : -start.tangent);
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        tangents.push_back((points[i] - points[i - 1]).Normalized() +
                           (points[i + 1] - points[i]).Normalized());
    tangents.push_back(finish.tangent.IsZero() ? pieces.back().Derivative(1.0) : finish.tangent);
    for (Vector3& tangent : tangents) tangent.Normalize();
}

void CubicSpline::TransportNormals()
{
    Vector3 normal = start.normal;
    if (normal.IsZero())
        normal = tangents.front().IsParallel(Kelvra::UnitZ) ? Kelvra::UnitX
                                                            : tangents.front().Cross(Kelvra::UnitZ);
    normals.push_back(normal.Normalize());

    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 chord = points[i] - points[i - 1];
        const Vector3 binormal = normal.Cross(normal.IsParallel(chord) ? tangents[i - 1] : chord);
        if (!tangents[i].IsParallel(binormal)) normal = tangents[i].Cross(binormal);
        normals.push_back(normal.Normalize());
    }
}

}  // namespace Math
