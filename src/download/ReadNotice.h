#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace korvalin {

// Status codes every asynchronous read uses; a reader may report others for
// the stages in between (see its header).
inline constexpr qint32 ReadFailed = 0;
inline constexpr qint32 ReadEnded = 6;  // all data has arrived

// What a read reports with each notification.
struct ReadNotice {
  QString ReadKey;         // the key the read was started under
  qint32 BytesReceived = 0;
  qint32 BytesTotal = 0;   // 0 while the size is not known
  qint32 ReadStatus = ReadFailed;
  // Content not handed on before: a reader may pass it in parts with its
  // progress notifications, and the completion carries the rest (or all of it).
  QByteArray ReadData;
};

}  // namespace korvalin
