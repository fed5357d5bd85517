// The About window: the product's picture, name, version and legal links.
#pragma once

#include <QMap>
#include <QWidget>

class LinkLabel;

// A window of its own, created hidden and shown on request; the main window
// owns it. The legal addresses are settings. GUI thread only.
class AboutWindowContainer : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindowContainer(QWidget* parent = nullptr);

  // The version line: "Version: 1.0.0-0256" in the wizard's language.
  static QString versionText();

 public slots:
  // Opens the clicked link's address in the browser.
  void slotOpenBrowser();

 private:
  QMap<LinkLabel*, QString> links_;
};
