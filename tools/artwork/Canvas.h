#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QStringList>

class QPainter;

namespace korvalin::artwork {

// Film grain: monochrome noise of the given deviation (in 8-bit levels) over
// every opaque pixel.
void AddGrain(QImage& image, double deviation, quint64 seed);

// A soft round light: the colour at the centre fading to nothing at radius.
void DrawGlow(QPainter& painter, QPointF centre, double radius, QColor colour);

// Same, stretched horizontally by `aspect`.
void DrawGlow(QPainter& painter, QPointF centre, double radius, double aspect, QColor colour);

// Box blur, three passes (close to a Gaussian of the given radius).
QImage Blurred(const QImage& image, int radius);

// Adds a soft halo around the bright parts of the picture, as a lens does.
void AddBloom(QImage& image, int threshold, int radius, double strength);

// Blends `b` over `a` by t in [0, 1].
QColor Mix(QColor a, QColor b, double t);

// Device pixels per picture unit of what `painter` draws (2 when it draws a
// picture at twice its size).
double PixelsPerUnit(const QPainter& painter);

// Pixel art: one string a row, one letter a pixel, each letter an opaque
// colour of `colours`; '.' leaves the pixel as it is. Its top left lands at
// `origin`.
void DrawPixels(QImage& image, QPoint origin, const QStringList& rows,
                const QHash<QChar, QRgb>& colours);

// A new ARGB32 premultiplied image filled with `fill`.
QImage NewCanvas(int width, int height, QColor fill = Qt::transparent);

}  // namespace korvalin::artwork
