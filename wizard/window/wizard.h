// The wizard's main window: the stack of pages, the steps between them, the
// page title and the signed-in user, the Help and About menu, and the question
// before closing while a restore could be cancelled.
#pragma once

#include <json/json.h>

#include <QList>
#include <QWidget>

class AboutWindowContainer;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QMenuBar;
class QStackedWidget;
class QVBoxLayout;
class QuorIconButton;
class UserInfoWidget;
class WelcomePage;
class WizardPage;

// Created once the permission screens have passed and kept until the wizard
// ends. It meets the controller only through the signal hub. GUI thread only.
class Wizard : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and its pages and connects them to the hub.
  explicit Wizard(QWidget* parent = nullptr);
  ~Wizard() override;

  QStackedWidget* stack() const { return stack_; }
  QLabel* titleLabel() const { return title_; }
  QuorIconButton* userButton() const { return userButton_; }
  UserInfoWidget* userInfoWidget() const { return userInfo_; }
  AboutWindowContainer* aboutWindow() const { return about_; }
  QMenuBar* menuBar() const { return menuBar_; }
  WelcomePage* welcomePage() const { return welcome_; }
  // Ids left by forward steps, most recent last.
  const QList<int>& history() const { return history_; }

 signals:
  void sigLogoutRecovery();
  void sigCancelRestore();

 public slots:
  void slotChangeToNextPage();
  void slotChangeToPrevPage();
  // Back to the sign-in page, every page cleaned up.
  void slotShowFirstPage();
  // The signed-in user's initial on the user button.
  void slotRefreshUserIcon(Json::Value userInfo);
  // Signs out and waits under the loading mask for the return to the start.
  void slotLogout();
  void slotShowAboutWindows();
  void slotOpenOnlineHelp();

 protected:
  // Asks first while the current page says closing would cancel something.
  void closeEvent(QCloseEvent* event) override;

 private:
  void initializeUI();
  void connectSignal();
  void initUserTitleLayout();
  void updateWizardUI();
  void updateFirstPageUI();
  void updateTitle();
  void updateLoginInfo(const Json::Value& userInfo);
  WizardPage* currentPage() const;

  QStackedWidget* stack_ = nullptr;
  QList<int> history_;
  QWidget* firstPage_ = nullptr;
  WelcomePage* welcome_ = nullptr;
  QLabel* title_ = nullptr;
  QHBoxLayout* titleRow_ = nullptr;
  QVBoxLayout* mainLayout_ = nullptr;
  QuorIconButton* userButton_ = nullptr;
  UserInfoWidget* userInfo_ = nullptr;
  AboutWindowContainer* about_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
};
