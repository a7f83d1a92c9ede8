#pragma once

#include "download/Downloader.h"

#include <QStringList>

namespace korvalin {

// Writes the control's events into a log as the host sees them:
//   "Progress <cur>/<max> <file>", "Error <file>", "Complete <max> <file>",
//   "AllComplete <list joined by |>" (position 0 is the empty text first).
inline void RecordEvents(Downloader& downloader, QStringList& log) {
  QObject::connect(&downloader, &Downloader::DownloadProgress, &downloader,
                   [&log](qint32 cur, qint32 max, const QString& file) {
                     log << QStringLiteral("Progress %1/%2 %3").arg(cur).arg(max).arg(file);
                   });
  QObject::connect(&downloader, &Downloader::DownloadError, &downloader,
                   [&log](const QString& file) { log << QStringLiteral("Error ") + file; });
  QObject::connect(&downloader, &Downloader::DownloadComplete, &downloader,
                   [&log](qint32 max, const QString& file) {
                     log << QStringLiteral("Complete %1 %2").arg(max).arg(file);
                   });
  QObject::connect(&downloader, &Downloader::DownloadAllComplete, &downloader,
                   [&log](const QStringList& failed) {
                     log << QStringLiteral("AllComplete ") + failed.join(QLatin1Char('|'));
                   });
}

}  // namespace korvalin
