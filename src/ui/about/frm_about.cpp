#include "ui/about/frmAbout.h"

#include "assets/ArtworkFile.h"
#include "platform/ShellOpen.h"
#include "ui/about/LinkRegion.h"
#include "ui/about/ScreenCentre.h"
#include "version/Version.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace korvalin {
namespace {

// The layout is drawn in twips, 15 to a pixel.
constexpr int Px(int twips) { return twips / 15; }
constexpr QRect Twips(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

const QString kHomePage = QStringLiteral("https://www.korvalin.example/");
const QString kCompanyPage = QStringLiteral("https://www.korvalinyazilim.example/");

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  // MS Sans Serif 8 pt, the buttons' face font; DejaVu Sans stands in for it here.
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
  button->setFont(font);
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, QColor(0x80, 0x80, 0xFF));
  button->setPalette(palette);
  // Enter presses whichever button has the focus.
  button->setAutoDefault(true);
  return button;
}

QLabel* MakeVersionLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Arial 14.25 pt is 19 pixels at 96 dpi; Liberation Sans has the same metrics.
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(19);
  font.setItalic(true);
  font.setWeight(QFont::Normal);
  label->setFont(font);
  return label;
}

LinkRegion* MakeLinkRegion(QWidget* parent, const char* name, const QRect& geometry, const QCursor& pointer) {
  auto* region = new LinkRegion(parent);
  region->setObjectName(QLatin1String(name));
  region->setGeometry(geometry);
  region->setCursor(pointer);
  return region;
}

QCursor HandPointer(const QImage& image) {
  if (image.isNull()) return QCursor(Qt::PointingHandCursor);
  const QSizeF size = image.deviceIndependentSize();
  return QCursor(QPixmap::fromImage(image), int(size.width() / 2), int(size.height() / 2));
}

}  // namespace

frmAbout::frmAbout(const AboutDependencies& dependencies, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      shell_(dependencies.shell),
      launcher_(dependencies.registry, dependencies.files, dependencies.starter, dependencies.messages) {
  setObjectName(QStringLiteral("frmAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Korvalin Hakkında"));
  setFixedSize(Twips(0, 0, 8400, 6090).size());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x8C, 0xAF, 0xD0));
  setPalette(palette);

  const QScreen* shownOn = QGuiApplication::primaryScreen();
  BuildControls(dependencies.artwork
                    ? *dependencies.artwork
                    : AboutArtwork::FromResources(ArtworkScale(shownOn ? shownOn->devicePixelRatio() : 1.0)));

  QRect screen;
  if (dependencies.screenGeometry)
    screen = dependencies.screenGeometry();
  else if (const QScreen* primary = QGuiApplication::primaryScreen())
    screen = primary->geometry();
  Load(screen);
}

void frmAbout::BuildControls(const AboutArtwork& artwork) {
  setWindowIcon(artwork.icon);

  // Created from the bottom of the drawing order to the top: the buttons lie
  // above the link regions, so a click on a button never opens a page.
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(Twips(0, 0, 8400, 6075));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QPixmap::fromImage(artwork.picture));

  // A light copy of the version text one pixel to the lower right, under the
  // text in the button-text colour.
  Label1[0] = MakeVersionLabel(this, "Label1(0)", Twips(5985, 2940, 2685, 645));
  QPalette light = Label1[0]->palette();
  light.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xFF));
  Label1[0]->setPalette(light);
  Label1[1] = MakeVersionLabel(this, "Label1(1)", Twips(5970, 2925, 2685, 645));
  Label1[1]->setForegroundRole(QPalette::ButtonText);

  const QCursor hand = HandPointer(artwork.handPointer);
  Label2 = MakeLinkRegion(this, "Label2", Twips(285, 4020, 8280, 1095), hand);
  Label3 = MakeLinkRegion(this, "Label3", Twips(255, 5250, 8280, 1110), hand);
  connect(Label3, &LinkRegion::clicked, this, [this] { OpenPage(kHomePage); });
  connect(Label2, &LinkRegion::clicked, this, [this] { OpenPage(kCompanyPage); });

  cmdSysInfo = MakeButton(this, "cmdSysInfo", QStringLiteral(" &Sistem Bilgisi"), Twips(7050, 5655, 1245, 345));
  cmdOK = MakeButton(this, "cmdOK", QStringLiteral("TAMAM"), Twips(7035, 5130, 1260, 345));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

  setTabOrder(cmdOK, cmdSysInfo);
  cmdOK->setFocus();
}

void frmAbout::Load(const QRect& screen) {
  move(CentreOnScreen(screen, size()));
  const QString version = VersionText();
  Label1[0]->setText(version);
  Label1[1]->setText(version);
  // Last, so that the cut-out follows everything the window draws.
  ApplyColourKey();
}

void frmAbout::ApplyColourKey() {
  // What the window shows, at one device pixel per pixel whatever the screen.
  QImage content(size(), QImage::Format_RGB32);
  render(&content);
  setMask(QPixmap::fromImage(content).createMaskFromColor(QColor::fromRgb(kColourKey), Qt::MaskInColor));
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  // A button with the focus takes Enter itself; what reaches the window goes to TAMAM.
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      cmdOK->click();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void frmAbout::OpenPage(const QString& address) {
  ShellOpenRequest request;
  request.owner = this;
  request.verb = QStringLiteral("open");
  request.file = address;
  request.directory = QCoreApplication::applicationDirPath();
  request.show = ShowCommand::Hide;
  shell_.Open(request);
}

void frmAbout::StartSysInfo() {
  launcher_.StartSysInfo();
}

KeyValueResult frmAbout::GetKeyValue(RegistryKey KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                                     QString& KeyVal) {
  return launcher_.GetKeyValue(KeyRoot, KeyName, SubKeyRef, KeyVal);
}

}  // namespace korvalin
