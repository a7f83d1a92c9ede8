#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the event loop once `window` has been painted for the first time: the
// quit is queued behind the paint, so the whole window is drawn and flushed first.
class QuitAfterFirstPaint final : public QObject {
public:
  explicit QuitAfterFirstPaint(QObject* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

private:
  bool seen_ = false;
};
