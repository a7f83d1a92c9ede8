#pragma once

#include "ui/main/MainWindowDependencies.h"
#include "ui/main/WindowArtwork.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;

namespace korvalin {

class Downloader;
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

  bool Dragging() const { return Dragging_; }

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
  void HostIdentityArrived(const HostIdentityResult& identity);

  void Text1_GotFocus();
  void Text1_LostFocus();
  void Timer1_Timer();
  void Downloader1_DownloadComplete();
  void Downloader1_DownloadError();
  void RemoveMarkerFile();
  void Label3_Click();
  void Label6_Click();
  void OpenLink(const QString& address);

  MainWindowDependencies deps_;

  bool probeEndedProcess_ = false;

  // Drag state: set by a press on the window or its upper picture; the
  // pressed point, in window pixels, stays under the pointer while it moves.
  bool Dragging_ = false;
  qreal DragX_ = 0;
  qreal DragY_ = 0;

  // Controls, named as the window's parts are named.
  ImageControl* Image5 = nullptr;
  std::array<TransparentLabel*, 3> Label1{};
  TransparentLabel* Label2 = nullptr;
  TransparentLabel* Label3 = nullptr;
  std::array<TransparentLabel*, 2> Label4{};
  TransparentLabel* Label6 = nullptr;
  ImageControl* Image1 = nullptr;
  ShapeOutline* Shape1 = nullptr;
  TransparentLabel* lblOnlineSorgu = nullptr;
  TransparentLabel* lblvendara = nullptr;
  PlateBox* Text1 = nullptr;
  FlatButton* Command1 = nullptr;
  QTimer Timer1;
  Downloader* Downloader1 = nullptr;
};

}  // namespace korvalin
