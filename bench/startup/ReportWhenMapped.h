#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

// Watches `window` until the window system has mapped it (its first expose
// with the window visible), notes the wall-clock time then, and half a second
// later prints "<mapped, microseconds since the epoch> <peak resident KiB>"
// on standard output and ends the event loop. bench/startup.sh takes the time
// from the program's start to the mapping.
class ReportWhenMapped final : public QObject {
public:
  explicit ReportWhenMapped(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && mappedMicroseconds_ == 0 && watched == window_->windowHandle() &&
        window_->windowHandle()->isExposed()) {
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      mappedMicroseconds_ = static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
      QTimer::singleShot(500, this, [this] { Report(); });
    }
    return QObject::eventFilter(watched, event);
  }

private:
  void Report() const {
    std::printf("%lld %lld\n", mappedMicroseconds_, PeakResidentKiB());
    std::fflush(stdout);
    QCoreApplication::quit();
  }

  // VmHWM: the most the process has held in memory so far.
  static long long PeakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
  }

  QWidget* window_;
  long long mappedMicroseconds_ = 0;
};
