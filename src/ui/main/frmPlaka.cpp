#include "ui/main/frmPlaka.h"

#include "assets/ArtworkFile.h"
#include "lookup/LookupPlate.h"
#include "lookup/UpperCase.h"
#include "net/CompactAddressRule.h"
#include "platform/FileSystem.h"
#include "platform/SystemMove.h"
#include "platform/Terminator.h"
#include "ui/common/FlatButton.h"
#include "ui/common/ScreenGeometry.h"
#include "ui/common/TransparentLabel.h"
#include "ui/common/WebPage.h"
#include "download/Downloader.h"
#include "ui/main/ImageControl.h"
#include "ui/main/PlateBox.h"
#include "ui/main/ShapeOutline.h"
#include "ui/main/WindowArtwork.h"
#include "ui/main/WindowPlacement.h"
#include "version/Version.h"

#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QtConcurrent/QtConcurrentRun>


namespace korvalin {

const QString frmPlaka::kOnlineQueryAddress =
    QStringLiteral("https://www.korvalin.example/sorgu/?from=KorvalinOnlineSorgu");
const QString frmPlaka::kPromotionAddress = QStringLiteral("https://www.plakaportal.example/?from=Korvalin");

frmPlaka::frmPlaka(MainWindowDependencies dependencies, QWidget* parent)
    : QWidget(parent),
      deps_(std::move(dependencies)) {
  // Decoding the pictures takes about as long as creating the controls (whose
  // first text loads the fonts); on a second core the two overlap. Only the
  // drawing the screen needs is decoded.
  QFuture<WindowArtwork> artwork =
      QtConcurrent::run(ReadWindowArtwork, PrimaryScreenArtworkScale(), deps_.language);
  CreateControls();
  DescribeForScreenReaders();
  ShowArtwork(artwork.result());
  ConnectHandlers();
  Load();
}

frmPlaka::~frmPlaka() = default;

void frmPlaka::ConnectHandlers() {
  connect(plateBox_, &PlateBox::GotFocus, this, &frmPlaka::PreparePlateBox);
  connect(plateBox_, &PlateBox::LostFocus, this, &frmPlaka::UpperCasePlateBox);
  connect(plateBox_, &PlateBox::EnterPressed, this, &frmPlaka::LookupPlate);
  connect(findButton_, &QPushButton::clicked, this, &frmPlaka::LookupPlate);
  connect(creditsLabel_, &TransparentLabel::Click, this, &frmPlaka::ShowAbout);
  connect(closeLabel_, &TransparentLabel::Click, this, &frmPlaka::CloseProgram);
  connect(onlineQueryLink_, &TransparentLabel::Click, this, [this] { OpenLink(kOnlineQueryAddress); });
  connect(promotionLink_, &TransparentLabel::Click, this, [this] { OpenLink(kPromotionAddress); });
  connect(&loadTimer_, &QTimer::timeout, this, &frmPlaka::ExpandIfQueryReady);
}

// Runs once, before the window is first shown: place it, give it the compact
// height, arm the timer, ask the host probe, and write the version line.
void frmPlaka::Load() {
  move(WindowPosition(ScreenGeometry(deps_.screenGeometry), width()));
  Resize(kCompactHeight);
  loadTimer_.start(100);

  if (deps_.hostIdentity)
    deps_.hostIdentity(this, [this](const HostIdentityResult& identity) { HostIdentityArrived(identity); });
  if (probeEndedProcess_) return;

  //: "Versiyon 4.00": the version number follows.
  versionLabel_->setText(tr("Versiyon %1").arg(ShownVersionNumber()));
}

// The host's first address decides the height: at load when the answer is
// quick, later when it comes later. Without an answer the window stays compact.
void frmPlaka::HostIdentityArrived(const HostIdentityResult& identity) {
  if (!identity) {
    probeEndedProcess_ = true;
    return;
  }
  if (!AddressListKeepsCompact(identity->addressList)) Expand();
}

void frmPlaka::Expand() {
  Resize(kExpandedHeight);
}

// The frame rectangle always outlines the whole window.
void frmPlaka::Resize(int height) {
  setFixedSize(kWindowWidth, height);
  frameOutline_->setGeometry(0, 0, width(), height);
}

QString frmPlaka::MarkerFilePath() const {
  return QDir(deps_.applicationDirectory).filePath(QStringLiteral("sorgu.txt"));
}

// Fires once, shortly after the load: an online query that completed before
// (in this process) opens the window expanded.
void frmPlaka::ExpandIfQueryReady() {
  loadTimer_.stop();
  if (deps_.onlineQueryReady) Expand();
}

// A completed download that delivered the marker file unlocks the expanded
// height; every download still running is dropped.
void frmPlaka::DownloadComplete() {
  if (!fs::Exists(MarkerFilePath())) return;
  deps_.onlineQueryReady = true;
  Expand();
  downloadControl_->CancelAllDownload();
  RemoveMarkerFile();
}

void frmPlaka::DownloadError() {
  RemoveMarkerFile();
  downloadControl_->CancelAllDownload();
}

// A marker that stays would expand the window again at the next download.
void frmPlaka::RemoveMarkerFile() {
  if (const Result<void, FileError> removed = fs::RemoveFile(MarkerFilePath()); !removed)
    qWarning("marker file left in place: %s", qUtf8Printable(removed.error().message));
}

void frmPlaka::LookupPlate() {
  const PlateAnswer answer = korvalin::LookupPlate(plateBox_->text(), deps_.tables, deps_.locale);
  if (answer.tableError) qWarning().noquote() << answer.tableError->message;
  plateBox_->setText(answer.plateText);
  plateBox_->setCursorPosition(static_cast<int>(answer.plateText.size()));
  if (answer.outcome == PlateOutcome::Empty) return;
  ShowAnswer(*cityLabel_, answer.heading);
  // Office names are names in every language; "not issued" is a word.
  if (answer.outcome == PlateOutcome::NotAllocated)
    //: The answer for a series that was never allocated, under the city; 333 pixels.
    ShowAnswer(*districtLabel_, tr("Verilmedi"));
  else if (answer.district)
    ShowAnswer(*districtLabel_, *answer.district);  // otherwise the previous one stays
  districtShadow_->setText(districtLabel_->text());
}

// A screen reader hears a new answer: the label's accessible name follows its
// text, and setting it sends the reader one name-change event (with a name
// set, the text change itself sends none).
void frmPlaka::ShowAnswer(QLabel& label, const QString& text) {
  if (label.text() == text) return;
  label.setAccessibleName(text);
  label.setText(text);
}

// Into an empty box goes the province code, ready for the letters; otherwise
// what follows the province code is selected, so typing replaces it.
void frmPlaka::PreparePlateBox() {
  const QString text = plateBox_->text();
  if (text.isEmpty()) {
    plateBox_->setText(QStringLiteral("34"));
    plateBox_->setCursorPosition(2);
  } else if (text.size() >= 2) {
    plateBox_->setSelection(2, static_cast<int>(text.size()) - 2);
  }
}

void frmPlaka::UpperCasePlateBox() {
  plateBox_->setText(UpperCase(plateBox_->text(), deps_.locale));
}

void frmPlaka::ShowAbout() {
  if (deps_.showAbout) deps_.showAbout();
}

// "Kapat": remove the database file and end the process at once. No close
// handlers run and the table is left as it is.
void frmPlaka::CloseProgram() {
  if (deps_.removeDatabaseFile) {
    if (const Result<void, DataError> deleted = deps_.removeDatabaseFile(); !deleted)
      qWarning().noquote() << deleted.error().message;
  }
  deps_.terminator.Terminate();
}

void frmPlaka::OpenLink(const QString& address) {
  OpenWebPage(deps_.shellOpen, this, address, deps_.applicationDirectory, ShowCommand::Restore);
}

// Dragging: presses on the upper picture reach the window too (the picture
// passes them on, and lies at the window's origin). Labels, the plate box
// and the button keep their presses, so no drag starts there.
// The window system moves the window itself where it will (a window manager,
// a Wayland compositor); elsewhere the window follows the pointer by moving.
void frmPlaka::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (deps_.systemMove && deps_.systemMove->Start(*this)) return;
  dragging_ = true;
  dragX_ = event->position().x();
  dragY_ = event->position().y();
}

void frmPlaka::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  // left + x - DragX, measured against the screen so that a move still in
  // flight to the window system does not make the window jitter.
  const QPointF topLeft = event->globalPosition() - QPointF(dragX_, dragY_);
  move(topLeft.toPoint());
}

void frmPlaka::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  event->accept();
}

}  // namespace korvalin
