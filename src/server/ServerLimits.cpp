/*
 * Words the Turkish refusals. Each message reads its number from the ServerLimits passed in, so a
 * changed limit shows in the text without an edit here. Bytes and Seconds choose the unit.
 */
#include "server/ServerLimits.h"

namespace korvalin {

namespace {

// Uses a larger unit only when it divides evenly, so a limit is never rounded: 16384 gives "16
// KiB", but 1536 stays "1536 bayt". MiB is tested first, or 1048576 would read "1024 KiB".
std::string Bytes(std::size_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
  return std::to_string(bytes) + " bayt";
}

// 10000 ms gives "10 saniye", while 2500 stays "2500 milisaniye" rather than losing its half
// second.
std::string Seconds(std::chrono::milliseconds time) {
  const auto ms = time.count();
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " saniye";
  return std::to_string(ms) + " milisaniye";
}

}  // namespace

std::string TargetTooLongMessage(const ServerLimits& limits) {
  return "Adres çok uzun: en çok " + Bytes(limits.maxTargetBytes) + ".";
}

std::string HeadersTooLargeMessage(const ServerLimits& limits) {
  return "İstek başlıkları çok büyük: en çok " + std::to_string(limits.maxHeaderCount) + " başlık ve " +
         Bytes(limits.maxHeaderBytes) + ".";
}

std::string BodyTooLargeMessage(const ServerLimits& limits) {
  return "İstek gövdesi çok büyük: en çok " + Bytes(limits.maxBodyBytes) + ".";
}

// The header limit bounds chunk lines too, so raising it changes this text as well.
std::string ChunkLineTooLongMessage(const ServerLimits& limits) {
  return "Gövdenin bir parça satırı ya da son başlıkları çok uzun: en çok " + Bytes(limits.maxHeaderBytes) + ".";
}

std::string TooManyLinesMessage(const ServerLimits& limits) {
  return "Bir istekte en çok " + std::to_string(limits.maxBatchLines) + " plaka sorulabilir.";
}

std::string HeadTimeoutMessage(const ServerLimits& limits) {
  return "İstek başlıkları " + Seconds(limits.headTimeout) + " içinde gelmedi; bağlantı kapatılıyor.";
}

std::string BodyTimeoutMessage(const ServerLimits& limits) {
  return "İstek gövdesi " + Seconds(limits.bodyTimeout) + " içinde gelmedi; bağlantı kapatılıyor.";
}

// perAddress tells which of the two connection limits was hit, and so which number is named.
std::string BusyMessage(const ServerLimits& limits, bool perAddress) {
  if (perAddress)
    return "Bu adresten çok fazla bağlantı var: en çok " + std::to_string(limits.maxConnectionsPerAddress) +
           ". Biraz sonra yeniden deneyin.";
  return "Sunucu şu an çok meşgul: en çok " + std::to_string(limits.maxConnections) +
         " bağlantı. Biraz sonra yeniden deneyin.";
}

}  // namespace korvalin
