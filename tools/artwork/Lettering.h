#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace korvalin::artwork {

// A font by family, pixel size and style, as the pictures use them.
QFont Face(const QString& family, int pixels, bool bold = false, bool italic = false);

// The outline of a text, centred horizontally in `box` and vertically around
// its middle, for filling, stroking and shadows.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box);

// The width `text` takes in `font`.
double TextWidth(const QString& text, const QFont& font);

// A soft shadow of `path` under what the painter draws next, blurred by `blur`
// picture units. The painter must paint on a QImage.
void DrawShadow(QPainter& painter, const QPainterPath& path, QColor colour, int blur,
                QPointF offset);

// Notes it when `text` set in `font` (lines split at "\n") does not fit into
// `box` as the painter draws it, at its scale: measured with the font at that
// many times its pixel size against the box at that many times its size, as
// a 2x drawing sets it. The pictures are judged once drawn (FitProblems).
void CheckFits(const QPainter& painter, const QString& text, const QFont& font, const QRectF& box);

// What CheckFits found so far, one line a text.
QStringList& FitProblems();
// Every text CheckFits measured, one line each: what it needs and has.
QStringList& FitMeasures();

// Fills `path`, with an edge of `edgeWidth` drawn behind the fill when given.
void DrawLettering(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                   QColor edge = Qt::transparent, double edgeWidth = 0);

}  // namespace korvalin::artwork
