/*
 * Builds the messages that tell a client which server limit it ran into, in the language asked
 * for. Each function looks up a translated template, fills in the value from the limits it is
 * given and returns UTF-8, so the text follows the configured number. Sizes and times go through
 * shared helpers that choose the unit.
 */
#include "server/ServerLimits.h"

#include "i18n/Translations.h"

namespace korvalin {

namespace {

// Must stay equal to the context named in every QT_TRANSLATE_NOOP below: the macro only marks the
// text for extraction, and the lookup uses this constant.
constexpr char kContext[] = "korvalin::ServerLimits";

QString Text(Language language, const char* text) {
  return TextIn(language, kContext, text);
}

QString Bytes(std::size_t bytes, Language language) {
  // The largest unit that divides evenly is used, so nothing is rounded: 65536 is "64 KiB",
  // 1572864 is "1536 KiB", and 1500 stays in bytes. MiB has to be tried first, since its multiples
  // divide by 1024 too.
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
  if (bytes >= 1024 && bytes % 1024 == 0) return QStringLiteral("%1 KiB").arg(bytes / 1024);
  return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits", "%1 bayt")).arg(bytes);
}

QString Seconds(std::chrono::milliseconds time, Language language) {
  const auto ms = time.count();
  // 30000 ms reads as 30 seconds, while 1500 ms stays in milliseconds rather than losing its half.
  if (ms % 1000 == 0) return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits", "%1 saniye")).arg(ms / 1000);
  return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits", "%1 milisaniye")).arg(ms);
}

}  // namespace

std::string TargetTooLongMessage(const ServerLimits& limits, Language language) {
  return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits", "Adres çok uzun: en çok %1."))
      .arg(Bytes(limits.maxTargetBytes, language))
      .toStdString();
}

std::string HeadersTooLargeMessage(const ServerLimits& limits, Language language) {
  // arg() fills the lowest-numbered marker left, so the count goes to %1 and the size to %2;
  // translations may reorder the markers but must keep both.
  return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits", "İstek başlıkları çok büyük: en çok %1 başlık ve %2."))
      .arg(limits.maxHeaderCount)
      .arg(Bytes(limits.maxHeaderBytes, language))
      .toStdString();
}

std::string BodyTooLargeMessage(const ServerLimits& limits, Language language) {
  return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits", "İstek gövdesi çok büyük: en çok %1."))
      .arg(Bytes(limits.maxBodyBytes, language))
      .toStdString();
}

std::string ChunkLineTooLongMessage(const ServerLimits& limits, Language language) {
  // Chunk lines and trailers are reported against the header byte limit, not the body's.
  return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits",
                                          "Gövdenin bir parça satırı ya da son başlıkları çok uzun: en çok %1."))
      .arg(Bytes(limits.maxHeaderBytes, language))
      .toStdString();
}

std::string TooManyLinesMessage(const ServerLimits& limits, Language language) {
  return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits", "Bir istekte en çok %1 plaka sorulabilir."))
      .arg(limits.maxBatchLines)
      .toStdString();
}

std::string HeadTimeoutMessage(const ServerLimits& limits, Language language) {
  return Text(language,
              QT_TRANSLATE_NOOP("korvalin::ServerLimits", "İstek başlıkları %1 içinde gelmedi; bağlantı kapatılıyor."))
      .arg(Seconds(limits.headTimeout, language))
      .toStdString();
}

std::string BodyTimeoutMessage(const ServerLimits& limits, Language language) {
  return Text(language,
              QT_TRANSLATE_NOOP("korvalin::ServerLimits", "İstek gövdesi %1 içinde gelmedi; bağlantı kapatılıyor."))
      .arg(Seconds(limits.bodyTimeout, language))
      .toStdString();
}

std::string BusyMessage(const ServerLimits& limits, bool perAddress, Language language) {
  // The two cases quote different limits: connections from one address, or connections to the
  // whole server.
  if (perAddress)
    return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits",
                                            "Bu adresten çok fazla bağlantı var: en çok %1. Biraz sonra yeniden deneyin."))
        .arg(limits.maxConnectionsPerAddress)
        .toStdString();
  return Text(language, QT_TRANSLATE_NOOP("korvalin::ServerLimits",
                                          "Sunucu şu an çok meşgul: en çok %1 bağlantı. Biraz sonra yeniden deneyin."))
      .arg(limits.maxConnections)
      .toStdString();
}

}  // namespace korvalin
