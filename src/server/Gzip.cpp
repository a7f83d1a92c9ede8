/*
 * Compresses through one zlib stream per GzipStream: Write feeds it, Finish ends it, both drain it
 * through Deflate, and Gzip runs the pair once. Nothing may be written after Finish.
 */
#include "server/Gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace korvalin {

struct GzipStream::State {
  z_stream stream{};
};

GzipStream::GzipStream() : state_(std::make_unique<State>()) {
  // 15 bits of window, plus 16: a gzip header and trailer instead of zlib's.
  if (deflateInit2(&state_->stream, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
}

GzipStream::~GzipStream() {
  deflateEnd(&state_->stream);
}

namespace {

void Deflate(z_stream& stream, std::string_view data, int flush, std::string& out) {
  std::array<unsigned char, 16 * 1024> buffer;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  // A full buffer may mean more output is waiting, so the loop runs until a call leaves room: 40
  // KiB of output takes passes of 16, 16 and 8.
  do {
    stream.next_out = buffer.data();
    stream.avail_out = static_cast<uInt>(buffer.size());
    deflate(&stream, flush);  // cannot fail on a stream set up as above
    out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
  } while (stream.avail_out == 0);
}

}  // namespace

void GzipStream::Write(std::string_view data, std::string& out) {
  // May append nothing: with Z_NO_FLUSH zlib holds data back to compress it better.
  Deflate(state_->stream, data, Z_NO_FLUSH, out);
}

void GzipStream::Finish(std::string& out) {
  Deflate(state_->stream, {}, Z_FINISH, out);
}

std::string Gzip(std::string_view data) {
  std::string out;
  GzipStream stream;
  stream.Write(data, out);
  stream.Finish(out);
  return out;
}

}  // namespace korvalin
