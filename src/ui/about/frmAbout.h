#pragma once

#include "ui/about/AboutDependencies.h"
#include "ui/about/SysInfoLauncher.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace korvalin {

class TransparentLabel;

// The about window: borderless and without a taskbar button, painted by the
// about artwork, with the version text, two links to the maker's pages, a
// button that closes it and one that starts the system-information tool.
// It deletes itself when closed.
class frmAbout final : public QWidget {
  Q_OBJECT

public:
  explicit frmAbout(const AboutDependencies& dependencies, QWidget* parent = nullptr);

  void StartSysInfo();
  KeyValueResult GetKeyValue(RegistryKey KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                             QString& KeyVal);

  // Pixels drawn in exactly this colour are cut out of the window.
  static constexpr QRgb kColourKey = 0x41413E;

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void BuildControls(const AboutArtwork& artwork);
  void DescribeForScreenReaders();
  void Load(const QRect& screen);
  void ApplyColourKey();
  void OpenPage(const QString& address);

  ShellOpen& shell_;
  SysInfoLauncher launcher_;

  QPushButton* okButton_ = nullptr;
  QPushButton* sysInfoButton_ = nullptr;
  TransparentLabel* homePageLink_ = nullptr;
  TransparentLabel* companyPageLink_ = nullptr;
  QLabel* versionShadow_ = nullptr;  // a light copy of the version text, behind it
  QLabel* versionLabel_ = nullptr;
  QLabel* picture_ = nullptr;
};

}  // namespace korvalin
