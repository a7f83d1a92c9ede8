#pragma once

#include <QtGlobal>

namespace korvalin::artwork {

// A small seeded generator (SplitMix64). Its sequence is fixed by the seed alone,
// unlike the standard distributions, so the pictures come out the same every run.
class Random {
public:
  explicit Random(quint64 seed) : state_(seed) {}

  quint64 Next() {
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // In [0, 1).
  double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
  int Below(int n) { return int(Uniform() * n); }
  bool Chance(double p) { return Uniform() < p; }

  // Roughly normal, mean 0 and deviation 1 (sum of four uniforms, rescaled).
  double Normal() { return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0) * 1.7320508; }

private:
  quint64 state_;
};

}  // namespace korvalin::artwork
