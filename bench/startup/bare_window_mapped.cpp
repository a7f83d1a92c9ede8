// The yardstick: the least a Qt Widgets program does to put a borderless
// window of the main window's (compact) size on screen; reports once mapped.
#include "ReportWhenMapped.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(432, 408);
  new ReportWhenMapped(&window);
  window.show();
  return app.exec();
}
