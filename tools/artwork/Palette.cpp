/*
 * Picks a small set of colours from a picture's own and redraws the picture with them. A first
 * pass counts the distinct colours, the next steps choose centres among them and shift these to
 * the mean of the colours they attract, and a last pass gives each pixel the index of its centre.
 * That index holds only because the colour table keeps the order of the centres and the
 * transparent entry comes after them.
 */
#include "Palette.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace korvalin::artwork {

namespace {

struct Sample {
  std::array<double, 3> rgb;
  double weight;
};

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  // Weighted as the eye weighs the channels.
  const double dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
  // Left squared, as it only serves comparisons: a difference of 10 counts 59 in green but 11 in
  // blue.
  return 0.30 * dr * dr + 0.59 * dg * dg + 0.11 * db * db;
}

int Nearest(const std::vector<std::array<double, 3>>& centres, const std::array<double, 3>& c) {
  int best = 0;
  double bestDistance = std::numeric_limits<double>::max();
  for (size_t i = 0; i < centres.size(); ++i) {
    const double d = Distance(centres[i], c);
    // Strictly less, so on a tie the lower index wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = int(i);
    }
  }
  return best;
}

}  // namespace

QImage Quantised(const QImage& source, int count) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);

  // Distinct opaque colours with their pixel counts, in scan order so the result
  // does not depend on hash order.
  std::vector<Sample> samples;
  QHash<QRgb, size_t> seen;
  bool anyTransparent = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) < 128) {
        anyTransparent = true;
        continue;
      }
      // Alpha is forced to full, so pixels that differ only in an alpha of 128 or more count as
      // one colour.
      const QRgb key = p | 0xFF000000u;
      const auto found = seen.constFind(key);
      if (found != seen.constEnd()) {
        samples[*found].weight += 1;
      } else {
        seen.insert(key, samples.size());
        samples.push_back({{double(qRed(p)), double(qGreen(p)), double(qBlue(p))}, 1});
      }
    }

  // Start from black, then repeatedly the colour farthest from every centre so
  // far (weighted by how often it occurs), then refine by k-means.
  std::vector<std::array<double, 3>> centres{{0, 0, 0}};
  while (int(centres.size()) < count && centres.size() < samples.size() + 1) {
    double farthest = -1;
    size_t pick = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      const double d = Distance(centres[size_t(Nearest(centres, samples[i].rgb))], samples[i].rgb) *
                       std::sqrt(samples[i].weight);
      if (d > farthest) {
        farthest = d;
        pick = i;
      }
    }
    // Each colour already has a centre of its own, so the table stays shorter than `count`.
    if (farthest <= 0) break;
    centres.push_back(samples[pick].rgb);
  }
  for (int round = 0; round < 30; ++round) {
    std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
    for (const Sample& s : samples) {
      auto& sum = sums[size_t(Nearest(centres, s.rgb))];
      for (int c = 0; c < 3; ++c) sum[size_t(c)] += s.rgb[size_t(c)] * s.weight;
      sum[3] += s.weight;
    }
    // A centre that attracted nothing keeps its place, which avoids a division by zero.
    for (size_t i = 1; i < centres.size(); ++i)  // black stays black
      if (sums[i][3] > 0)
        for (int c = 0; c < 3; ++c) centres[i][size_t(c)] = sums[i][size_t(c)] / sums[i][3];
  }

  QList<QRgb> table;
  for (const auto& c : centres)
    table.append(qRgb(int(c[0] + 0.5), int(c[1] + 0.5), int(c[2] + 0.5)));
  // The -1 is never written, since a pixel that needs this index has also set the flag. With the
  // extra entry, 8-bit indices leave room for at most 255 colours.
  const int transparentIndex = anyTransparent ? int(table.size()) : -1;
  if (anyTransparent) table.append(qRgba(0, 0, 0, 0));

  QImage result(image.size(), QImage::Format_Indexed8);
  result.setColorTable(table);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int index =
          qAlpha(p) < 128
              ? transparentIndex
              : Nearest(centres, {double(qRed(p)), double(qGreen(p)), double(qBlue(p))});
      result.setPixel(x, y, uint(index));
    }
  return result;
}

}  // namespace korvalin::artwork
