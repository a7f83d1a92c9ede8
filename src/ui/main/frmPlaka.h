#pragma once

#include "ui/main/MainWindowDependencies.h"
#include "ui/main/WindowArtwork.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace korvalin {

class FlatButton;
class ImageControl;
class PlateBox;
class ShapeOutline;
class TransparentLabel;

// The main window: a borderless window skinned with two pictures, holding
// the plate box, the "BUL" button, the result labels and the link regions.
// The user moves it by dragging its upper picture.
class frmPlaka final : public QWidget {
  Q_OBJECT

public:
  static const QString kOnlineQueryAddress;
  static const QString kPromotionAddress;

  // Creates the window with its controls and runs its load steps, so it is
  // placed and sized when first shown.
  explicit frmPlaka(MainWindowDependencies dependencies, QWidget* parent = nullptr);
  ~frmPlaka() override;

  // The expanded height, which also shows the promotional panel. Final for the run.
  void Expand();

  // The online query's marker file in the application directory.
  QString MarkerFilePath() const;

  // What Enter in the plate box and "BUL" both do.
  void LookupPlate();

  bool Dragging() const { return dragging_; }

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void CreateControls();
  void CreateLabels();
  void CreateFrontControls();
  void DescribeForScreenReaders();
  void ShowAnswer(QLabel& label, const QString& text);
  void ShowArtwork(WindowArtwork artwork);
  void ConnectHandlers();
  void Load();
  void Resize(int height);
  void HostIdentityArrived(const Result<HostIdentity>& identity);

  void PreparePlateBox();
  void UpperCasePlateBox();
  void ExpandIfQueryReady();
  void DownloadComplete();
  void DownloadError();
  void RemoveMarkerFile();
  void ShowAbout();
  void CloseProgram();
  void OpenLink(const QString& address);

  MainWindowDependencies deps_;

  bool probeEndedProcess_ = false;

  // Drag state: set by a press on the window or its upper picture; the
  // pressed point, in window pixels, stays under the pointer while it moves.
  bool dragging_ = false;
  qreal dragX_ = 0;
  qreal dragY_ = 0;

  // Controls, back to front.
  ImageControl* upperPicture_ = nullptr;
  // The answer: "İSTANBUL", the district, and the district's shadow behind it.
  TransparentLabel* cityLabel_ = nullptr;
  TransparentLabel* districtLabel_ = nullptr;
  TransparentLabel* districtShadow_ = nullptr;
  TransparentLabel* exampleCaption_ = nullptr;
  TransparentLabel* creditsLabel_ = nullptr;  // "Hazırlayan"
  TransparentLabel* versionLabel_ = nullptr;
  TransparentLabel* dateLabel_ = nullptr;
  TransparentLabel* closeLabel_ = nullptr;  // "Kapat"
  ImageControl* lowerPicture_ = nullptr;
  ShapeOutline* frameOutline_ = nullptr;
  TransparentLabel* onlineQueryLink_ = nullptr;
  TransparentLabel* promotionLink_ = nullptr;
  PlateBox* plateBox_ = nullptr;
  FlatButton* findButton_ = nullptr;  // "BUL"
  QTimer loadTimer_;
  QWidget* downloadControl_ = nullptr;
};

}  // namespace korvalin
