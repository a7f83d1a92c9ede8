// The yardstick: the least a Qt Widgets program does to put a borderless
// window of the main window's size on screen, ending after its first paint.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(432, 408);
  new QuitAfterFirstPaint(&window);
  window.show();
  return app.exec();
}
