#pragma once

namespace korvalin {

// Ends the process at once: no destructors, no close or unload handlers.
// A fake returns, so callers must not rely on Terminate() never returning.
class Terminator {
public:
  virtual ~Terminator() = default;
  virtual void Terminate() = 0;
};

// The real one: std::_Exit(0).
class ProcessTerminator final : public Terminator {
public:
  void Terminate() override;
};

}  // namespace korvalin
