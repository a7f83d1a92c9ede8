#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace korvalin {

// `data` as a gzip member (RFC 1952), for Content-Encoding: gzip.
std::string Gzip(std::string_view data);

// A gzip member written as its data comes, for an answer formed piece by
// piece: what zlib has compressed so far is appended to `out` at each step.
class GzipStream {
public:
  GzipStream();
  ~GzipStream();
  GzipStream(const GzipStream&) = delete;
  GzipStream& operator=(const GzipStream&) = delete;

  void Write(std::string_view data, std::string& out);
  // The rest of the compressed data and the trailer.
  void Finish(std::string& out);

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace korvalin
