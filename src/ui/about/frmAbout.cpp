#include "ui/about/frmAbout.h"

#include "assets/ArtworkFile.h"
#include "ui/common/AccessibleControl.h"
#include "ui/common/FlatButton.h"
#include "ui/common/Pointers.h"
#include "ui/common/ScreenCentre.h"
#include "ui/common/ScreenGeometry.h"
#include "ui/common/TransparentLabel.h"
#include "ui/common/Twips.h"
#include "ui/common/WebPage.h"
#include "ui/common/WindowFonts.h"
#include "version/Version.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace korvalin {
namespace {

const QString kHomePage = QStringLiteral("https://www.korvalin.example/");
const QString kCompanyPage = QStringLiteral("https://www.korvalinyazilim.example/");

FlatButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* button = new FlatButton(QLatin1String(name), text, geometry, parent);
  // MS Sans Serif 8 pt, the default dialog font.
  button->setFont(WindowFont(Face::MsSansSerif, 11, false));
  button->SetFaceColour(QColor(0x80, 0x80, 0xFF));
  button->SetTextColour(QColor(0x00, 0x00, 0x00));
  // Enter presses whichever button has the focus.
  button->setAutoDefault(true);
  return button;
}

QLabel* MakeVersionLabel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Arial 14.25 pt is 19 pixels at 96 dpi.
  label->setFont(WindowFont(Face::Arial, 19, false, true));
  return label;
}

TransparentLabel* MakeLinkRegion(QWidget* parent, const char* name, const QRect& geometry,
                                 const QCursor& pointer) {
  auto* region = new TransparentLabel(QLatin1String(name), geometry, parent);
  region->setCursor(pointer);
  return region;
}

}  // namespace

frmAbout::frmAbout(const AboutDependencies& dependencies, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      shell_(dependencies.shell),
      launcher_(dependencies.systemInfo, dependencies.starter, dependencies.messages, this) {
  setObjectName(QStringLiteral("frmAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  //: The about window's title, which screen readers say.
  setWindowTitle(tr("Korvalin Hakkında"));
  setFixedSize(TwipsBox(0, 0, 8400, 6090).size());
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x8C, 0xAF, 0xD0));
  setPalette(palette);

  BuildControls(dependencies.artwork ? *dependencies.artwork
                                     : AboutArtwork::FromResources(PrimaryScreenArtworkScale(),
                                                                   dependencies.language));

  Load(ScreenGeometry(dependencies.screenGeometry));
}

void frmAbout::BuildControls(const AboutArtwork& artwork) {
  setWindowIcon(artwork.icon);

  // Created from the bottom of the drawing order to the top: the buttons lie
  // above the link regions, so a click on a button never opens a page.
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("picture"));
  picture_->setGeometry(TwipsBox(0, 0, 8400, 6075));
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->setPixmap(QPixmap::fromImage(artwork.picture));

  // A light copy of the version text one pixel to the lower right, under the
  // text in the button-text colour.
  versionShadow_ = MakeVersionLabel(this, "versionShadow", TwipsBox(5985, 2940, 2685, 645));
  QPalette light = versionShadow_->palette();
  light.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xFF));
  versionShadow_->setPalette(light);
  versionLabel_ = MakeVersionLabel(this, "versionLabel", TwipsBox(5970, 2925, 2685, 645));
  versionLabel_->setForegroundRole(QPalette::ButtonText);

  const QCursor hand = PointerFromIcon(artwork.handPointer, Qt::PointingHandCursor);
  companyPageLink_ = MakeLinkRegion(this, "companyPageLink", TwipsBox(285, 4020, 8280, 1095), hand);
  homePageLink_ = MakeLinkRegion(this, "homePageLink", TwipsBox(255, 5250, 8280, 1110), hand);
  connect(homePageLink_, &TransparentLabel::Click, this, [this] { OpenPage(kHomePage); });
  connect(companyPageLink_, &TransparentLabel::Click, this, [this] { OpenPage(kCompanyPage); });

  //: Starts the system-information program; 83 pixels, with a mnemonic.
  sysInfoButton_ = MakeButton(this, "sysInfoButton", tr(" &Sistem Bilgisi"), TwipsBox(7050, 5655, 1245, 345));
  //: Closes the about window; 84 pixels.
  okButton_ = MakeButton(this, "okButton", tr("TAMAM"), TwipsBox(7035, 5130, 1260, 345));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
  connect(sysInfoButton_, &QPushButton::clicked, this, [this] { launcher_.StartSysInfo(); });

  setTabOrder(okButton_, sysInfoButton_);
  okButton_->setFocus();
  DescribeForScreenReaders();
}

// The window is a frame named by its title; the link regions are links named
// for the pages they open; the picture and the light copy of the version text
// say nothing and are hidden. The buttons are Qt's own, names and mnemonics included.
void frmAbout::DescribeForScreenReaders() {
  AccessibleControl::Mark(*this, AccessibleKind::Frame);
  AccessibleControl::Mark(*companyPageLink_, AccessibleKind::Link);
  //: The link to the maker's site, for screen readers; "Korvalin Yazılım" is a name.
  companyPageLink_->setAccessibleName(tr("Korvalin Yazılım web sitesi"));
  companyPageLink_->setAccessibleDescription(kCompanyPage);
  AccessibleControl::Mark(*homePageLink_, AccessibleKind::Link);
  //: The link to the program's site, for screen readers.
  homePageLink_->setAccessibleName(tr("Korvalin web sitesi"));
  homePageLink_->setAccessibleDescription(kHomePage);
  AccessibleControl::Mark(*picture_, AccessibleKind::Decoration);
  AccessibleControl::Mark(*versionShadow_, AccessibleKind::Decoration);
}

void frmAbout::Load(const QRect& screen) {
  move(CentreOnScreen(screen, size()));
  //: "Versiyon 4.00": the version number follows.
  const QString version = tr("Versiyon %1").arg(ShownVersionNumber());
  versionShadow_->setText(version);
  versionLabel_->setText(version);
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
  // A button with the focus takes Enter itself; what reaches the window goes to "TAMAM".
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      okButton_->click();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void frmAbout::OpenPage(const QString& address) {
  OpenWebPage(shell_, this, address, QCoreApplication::applicationDirPath(), ShowCommand::Hide);
}

}  // namespace korvalin
