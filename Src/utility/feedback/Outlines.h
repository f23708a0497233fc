#pragma once

#include "geometry/BasicPoint.h"
#include "host/core/Coord.h"
#include "objectmodel/Refs.h"

#include <array>
#include <span>

class FeedbackDrawer;

// The wire outlines that elements show while the user moves them.
namespace Utility {

/// The host's current drawer.
FeedbackDrawer& GetFeedbackDrawer();
void DrawLine(FeedbackDrawer& drawer, const Kelvra::BasicPoint& from, const Kelvra::BasicPoint& to);

/// A corner and its two neighbours.
using ParallelogramCorners = std::array<Kelvra::BasicPoint, 3>;
/// A corner and its three neighbours, the one above it last.
using BoxCorners = std::array<Kelvra::BasicPoint, 4>;

ParallelogramCorners MakeRectangleCorners(const Kelvra::BasicPoint& corner, double dx, double dy);
BoxCorners MakeBoxCorners(const Kelvra::BasicPoint& corner, double dx, double dy, double dz);

void DrawParallelogram(FeedbackDrawer& drawer, const ParallelogramCorners& corners);
void DrawBoxOutline(FeedbackDrawer& drawer, const ParallelogramCorners& bottom,
                    const ParallelogramCorners& top);
/// A box without height is drawn as its base.
void DrawBoxFromCorners(FeedbackDrawer& drawer, const BoxCorners& corners);

void DrawBoundingRectangle(const VM::Box2& box, double height);
void DrawBoundingBox(const VM::Box3& box);
/// Two rings of four points; any other number draws nothing.
void DrawEightPointBox(std::span<const Kelvra::BasicPoint> points);
/// Rings of four points, each joined to the next and the last to the first; any other number draws nothing.
void DrawRingMesh(std::span<const Kelvra::BasicPoint> points);

void DrawPortToPortOutline(const Topology::ConstPortRef& a, const Topology::ConstPortRef& b);
void DrawSegmentFeedback(const ObjectModel::ConstMEPObjectRef& segment);
void DrawJunctionFeedback(const ObjectModel::ConstMEPObjectRef& fitting);

}  // namespace Utility
