// The start page that lets the user take the backups from the on-premises
// management console or from the cloud service, signing in to the latter with
// the web browser. The window builds it but never places it in its stack.
#pragma once

#include <json/json.h>

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <cstdint>

#include "pages/wizard-page.h"
#include "quorkit/quor-message-sheet.h"

class QButtonGroup;
class QGraphicsView;
class QLabel;
class QuorButton;
class QuorRadioButton;

// GUI thread only.
class WelcomePage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  explicit WelcomePage(QWidget* parent = nullptr);
  ~WelcomePage() override;

  // True when the management console was chosen, else once signed in.
  bool validatePage() override;

  QuorRadioButton* managementCard() const { return management_; }
  QuorRadioButton* cloudCard() const { return cloud_; }
  QuorButton* startButton() const { return start_; }
  // The browser sheet, once shown.
  QuorMessageSheet* browserSheet() const { return sheet_; }

  // A frameless view of a new scene holding `button` in a shadowed proxy.
  // Owned by the caller.
  QGraphicsView* createGraphicsView(QuorRadioButton* button);

 signals:
  void sigChangeToNextPage();
  void sigChangeToPreviousPage();
  void sigGetAuthURL();
  void sigSwitchToken();

 public slots:
  // Start: on to the sign-in page for the console, else the browser sign-in.
  void slotAuthBtnClicked();
  // The browser handed the sign-in back: trade the token for a session.
  void slotGotTokenSuccess();
  // The end of a browser sign-in: on to the next page, or the failure shown.
  void slotAuthDone(uint64_t code, Json::Value userInfo);

 protected:
  // Return and Enter click Start.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Opens the browser sheet and asks for the sign-in address; returns when the
  // sheet closes.
  void startAuthing();
  void hideAuthing();
  void setRadioButtonLayout(QuorRadioButton* button, const QString& title, const QString& description,
                            const QString& imageName);

  QLabel* intro_;
  QuorRadioButton* management_;
  QuorRadioButton* cloud_;
  QButtonGroup* group_;
  QuorButton* start_;
  QPointer<QuorMessageSheet> sheet_;
  bool managementChosen_ = true;
  std::atomic<bool> signedIn_{false};
};
