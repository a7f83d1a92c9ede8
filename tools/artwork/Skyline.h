#pragma once

#include <QColor>
#include <QImage>

#include <functional>

class QPainter;

namespace korvalin::artwork {

class Random;

// How a building shows at dusk: floodlights strike its lower parts, the sky
// colours what they miss, and some windows are lit.
struct Lighting {
  QColor lit;
  QColor shade;
  QColor window;
};

// An Ottoman mosque seen from the side: a stepped body with half-domes, a drum,
// the main dome with its finial, and its minarets (0, 2, 4 or 6).
struct Mosque {
  double x = 0;      // centre
  double base = 0;   // ground line
  double dome = 10;  // radius of the main dome; everything else is in proportion
  int minarets = 2;
  Lighting light;
};

void DrawMosque(QPainter& painter, const Mosque& mosque);

// A pencil minaret: pedestal, slim shaft, `balconies` galleries and a cone.
void DrawMinaret(QPainter& painter, double x, double base, double height, double width,
                 int balconies, const Lighting& light);

// Houses and blocks packed side by side from `left` to `right`, standing on
// `ground(x)`, between `low` and `high` tall, with a share `lit` of their
// windows lit.
void DrawHouses(QPainter& painter, Random& random, double left, double right,
                const std::function<double(double)>& ground, double low, double high, QColor body,
                double lit);

// Round tree crowns along the ground, for parks and gardens on the hills.
void DrawTrees(QPainter& painter, Random& random, double left, double right,
               const std::function<double(double)>& ground, double size, QColor colour);

// What the water does with what it mirrors.
struct Water {
  QColor nearHorizon;   // the water's own colour at the mirror line
  QColor nearViewer;    // ... and at the bottom of the picture
  double reflectivity;  // share of the mirrored scene at the mirror line
  double fade;          // ... lost towards the bottom of the picture
  double ripple;        // sideways displacement of the mirrored image, in pixels
  double scale;         // pixels per picture unit, when drawing supersampled
};

// Paints water into rows mirrorRow..end of `target`, mirroring the rows of
// `scene` above mirrorRow with ripples. With `over` the mirrored scene is laid
// over what `target` already holds (for an object in front, e.g. an islet),
// weighted by its alpha, instead of over the water's own colour.
void Reflect(QImage& target, const QImage& scene, int mirrorRow, int end, const Water& water,
             quint64 seed, bool over = false);

// A broken vertical path of light on the water below a lamp on the shore.
void DrawLightPath(QPainter& painter, Random& random, double x, double top, double bottom,
                   double width, QColor colour);

}  // namespace korvalin::artwork
