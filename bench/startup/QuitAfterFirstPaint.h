#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Ends the event loop once `window` has been painted for the first time. The
// first paint event of the window or of any control in it starts the paint;
// the quit is queued behind it, so the whole window is drawn and flushed
// first. (Opaque controls that cover the window spare the window its own paint.)
class QuitAfterFirstPaint final : public QObject {
public:
  explicit QuitAfterFirstPaint(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_) {
      seen_ = true;
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QWidget* window_;
  bool seen_ = false;
};
