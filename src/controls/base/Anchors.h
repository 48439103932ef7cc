#pragma once

// For a control that stands in no layout: keeps its distance to the chosen edges of its parent when that is resized.
// Anchored to two opposite edges it stretches; anchored to neither, its centre keeps its relative place.

#include <QWidget>

namespace korvale {

inline constexpr Qt::Edges AllAnchors = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

/// To be called once the control has its parent and its place. The anchors end when it gets another parent.
void SetAnchors(QWidget& control, Qt::Edges anchors);

/// Left and top, unless others were set.
Qt::Edges AnchorsOf(const QWidget& control);

} // namespace korvale
