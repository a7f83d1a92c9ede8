// The window's controls as created, before the load steps run.
#include "download/Downloader.h"
#include "download/NetworkRead.h"
#include "lookup/TableDate.h"
#include "ui/common/AccessibleControl.h"
#include "ui/common/FlatButton.h"
#include "ui/common/Pointers.h"
#include "ui/common/TransparentLabel.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowFonts.h"
#include "ui/main/ImageControl.h"
#include "ui/main/PlateBox.h"
#include "ui/main/ShapeOutline.h"
#include "ui/main/WindowArtwork.h"
#include "ui/main/WindowPlacement.h"
#include "ui/main/frmPlaka.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

namespace korvalin {

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kPaleBlue(0xCC, 0xDF, 0xF0);
const QColor kPlateBoxBlue(0x34, 0x50, 0x83);
const QColor kWindowGrey(0xC0, 0xC0, 0xC0);

TransparentLabel* CaptionLabel(const QString& name, const QRect& box, const QString& text,
                               Qt::Alignment alignment, QWidget* parent) {
  auto* label = new TransparentLabel(name, box, parent);
  label->setText(text);
  label->setAlignment(alignment | Qt::AlignTop);
  label->setFont(WindowFont(Face::MsSansSerif, 13, true));
  label->SetTextColour(kWhite);
  return label;
}

TransparentLabel* ResultLabel(const QString& name, const QRect& box, int pixelSize,
                              const QColor& colour, QWidget* parent) {
  auto* label = new TransparentLabel(name, box, parent);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setFont(WindowFont(Face::Arial, pixelSize, true, true));
  label->SetTextColour(colour);
  return label;
}

}  // namespace

// Controls are created back to front: a later sibling lies in front of an
// earlier one, so creation order is the drawing order. The plate box and the
// button come last and lie above everything else.
void frmPlaka::CreateControls() {
  setObjectName(QStringLiteral("frmPlaka"));
  setWindowTitle(QStringLiteral("Korvalin"));
  // No title bar, border or system buttons, but still a taskbar button.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, kWindowGrey);
  setPalette(windowPalette);
  setAutoFillBackground(true);
  // Children start from the captions' face, not from the desktop's default.
  setFont(WindowFont(Face::MsSansSerif, 13, true));
  setFixedSize(kWindowWidth, kCreatedHeight);

  upperPicture_ = new ImageControl(QStringLiteral("upperPicture"), TwipsBox(0, 0, 6540, 4605), ImageControl::Fit::Stretch,
                            ImageControl::Mouse::PassToWindow, this);
  CreateLabels();
  lowerPicture_ = new ImageControl(QStringLiteral("lowerPicture"), TwipsBox(0, 4515, 6495, 4875),
                            ImageControl::Fit::NaturalSize, ImageControl::Mouse::Keep, this);

  frameOutline_ = new ShapeOutline(QStringLiteral("frameOutline"), TwipsBox(2040, 4320, 615, 255), this);

  // The link regions draw nothing; the lower picture shows through them.
  onlineQueryLink_ = new TransparentLabel(QStringLiteral("onlineQueryLink"), TwipsBox(240, 4500, 6495, 1620), this);
  promotionLink_ = new TransparentLabel(QStringLiteral("promotionLink"), TwipsBox(-15, 6105, 6495, 3330), this);
  CreateFrontControls();

  // The download control is hosted but never shows; the load arms the timer.
  // Its reader makes its network access on the first download only.
  downloadControl_ = new Downloader(std::make_unique<NetworkRead>(), this);
  downloadControl_->setObjectName(QStringLiteral("downloadControl"));
  downloadControl_->setGeometry(TwipsBox(4950, 1095, 480, 480));
  downloadControl_->hide();
  connect(downloadControl_, &Downloader::DownloadComplete, this, [this] { DownloadComplete(); });
  connect(downloadControl_, &Downloader::DownloadError, this, [this] { DownloadError(); });
  loadTimer_.setParent(this);
  loadTimer_.setObjectName(QStringLiteral("loadTimer"));

  // Only the plate box and the button take the focus, the box first.
  setTabOrder(plateBox_, findButton_);
  plateBox_->setFocus(Qt::OtherFocusReason);
}

// The result labels and the captions, between the upper picture and the lower one.
void frmPlaka::CreateLabels() {
  districtShadow_ = ResultLabel(QStringLiteral("districtShadow"), TwipsBox(1100, 2880, 5000, 675), 37, kBlack, this);
  cityLabel_ = ResultLabel(QStringLiteral("cityLabel"), TwipsBox(1680, 1920, 4485, 1005), 59, kPaleBlue, this);
  districtLabel_ = ResultLabel(QStringLiteral("districtLabel"), TwipsBox(1080, 2880, 4995, 675), 37, kWhite, this);

  //: The caption over the plate box, one line of 189 pixels.
  exampleCaption_ = CaptionLabel(QStringLiteral("exampleCaption"), TwipsBox(2280, 480, 2835, 255),
                        tr("Plaka (Örnek: 34KVR44 )"), Qt::AlignHCenter, this);
  //: Opens the about window; 87 pixels.
  creditsLabel_ = CaptionLabel(QStringLiteral("creditsLabel"), TwipsBox(5040, 4200, 1305, 225),
                        tr("Hazırlayan"), Qt::AlignHCenter, this);
  //: Shown until the version number is written after it.
  versionLabel_ = CaptionLabel(QStringLiteral("versionLabel"), TwipsBox(600, 360, 1665, 285),
                           tr("Versiyon"), Qt::AlignLeft, this);
  // The table's date reads the same in both languages (day and month are both 04).
  dateLabel_ = CaptionLabel(QStringLiteral("dateLabel"), TwipsBox(720, 600, 1065, 285),
                           QString::fromUtf16(kTableDateShown), Qt::AlignLeft, this);
  //: Ends the program; 48 pixels.
  closeLabel_ = CaptionLabel(QStringLiteral("closeLabel"), TwipsBox(5775, 60, 720, 375),
                        tr("Kapat"), Qt::AlignLeft, this);
}

// The plate box and the button, windowed controls in front of all others.
void frmPlaka::CreateFrontControls() {
  plateBox_ = new PlateBox(QStringLiteral("plateBox"), TwipsBox(600, 1080, 2535, 765), this);
  plateBox_->setFont(WindowFont(Face::Arial, 35, true, true));
  plateBox_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QPalette plateBoxPalette = plateBox_->palette();
  plateBoxPalette.setColor(QPalette::Base, kPlateBoxBlue);
  plateBoxPalette.setColor(QPalette::Text, kWhite);
  plateBox_->setPalette(plateBoxPalette);

  //: The button that looks the plate up; 65 pixels.
  findButton_ = new FlatButton(QStringLiteral("findButton"), tr("BUL"),
                            TwipsBox(3240, 1260, 975, 375), this);
  findButton_->setFont(WindowFont(Face::MsSansSerif, 16, true));
  const QPalette scheme = QApplication::palette();
  findButton_->SetFaceColour(scheme.color(QPalette::Highlight));
  findButton_->SetTextColour(scheme.color(QPalette::ButtonText));
}

// What a screen reader finds: the window as a frame, the plate box by name
// with the example line as its description, "Kapat" and "Hazırlayan" as
// buttons, the link regions as links named for where they go. The pictures,
// the frame outline and the district's shadow copy say nothing and are hidden.
// The answer labels speak for themselves: their text is their name, and each
// new text is announced as a name change.
void frmPlaka::DescribeForScreenReaders() {
  AccessibleControl::Mark(*this, AccessibleKind::Frame);
  //: The plate box's name for screen readers.
  plateBox_->setAccessibleName(tr("Plaka"));
  plateBox_->setAccessibleDescription(exampleCaption_->text());
  AccessibleControl::Mark(*creditsLabel_, AccessibleKind::Button);
  AccessibleControl::Mark(*closeLabel_, AccessibleKind::Button);
  AccessibleControl::Mark(*onlineQueryLink_, AccessibleKind::Link);
  //: The link to the online query, for screen readers.
  onlineQueryLink_->setAccessibleName(tr("Online Plaka Sorgu"));
  onlineQueryLink_->setAccessibleDescription(kOnlineQueryAddress);
  AccessibleControl::Mark(*promotionLink_, AccessibleKind::Link);
  promotionLink_->setAccessibleName(QStringLiteral("PlakaPortal"));  // the advertiser's name
  promotionLink_->setAccessibleDescription(kPromotionAddress);
  for (QWidget* decoration : std::initializer_list<QWidget*>{upperPicture_, lowerPicture_, frameOutline_, districtShadow_})
    AccessibleControl::Mark(*decoration, AccessibleKind::Decoration);
}

// The pictures, the window icon and the pointers over the link regions and "Kapat".
// The decoded pictures become the pixmaps themselves rather than copied into them.
void frmPlaka::ShowArtwork(WindowArtwork artwork) {
  setWindowIcon(QIcon(QPixmap::fromImage(std::move(artwork.windowIcon))));
  upperPicture_->SetPicture(QPixmap::fromImage(std::move(artwork.upperPicture)));
  lowerPicture_->SetPicture(QPixmap::fromImage(std::move(artwork.lowerPicture)));
  const QCursor linkPointer = PointerFromIcon(artwork.linkPointer, Qt::PointingHandCursor);
  onlineQueryLink_->setCursor(linkPointer);
  promotionLink_->setCursor(linkPointer);
  closeLabel_->setCursor(PointerFromIcon(artwork.closePointer, Qt::ArrowCursor));
}

}  // namespace korvalin
