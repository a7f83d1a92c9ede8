#pragma once

#include "download/ReadNotice.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace korvalin {

// Reads a URL in the background into one byte array, under a key of the
// caller's choosing. Notifications come on the thread the reader lives in, one
// at a time, and never from within StartRead or CancelRead.
class AsyncRead : public QObject {
  Q_OBJECT

public:
  using QObject::QObject;

  // options is the caller's value, passed through unchanged; an invalid
  // QVariant means the reader's defaults.
  virtual void StartRead(const QString& url, const QString& key, const QVariant& options) = 0;
  // Stops the read under key; false when none runs under it (it may have
  // ended already).
  virtual bool CancelRead(const QString& key) = 0;

Q_SIGNALS:
  void ReadProgress(const korvalin::ReadNotice& notice);
  void ReadComplete(const korvalin::ReadNotice& notice);
};

}  // namespace korvalin
