// The links to the terms of service and the privacy statement at the foot of
// the user menu.
#pragma once

#include <QWidget>

class LinkLabel;

// The addresses are settings ("terms_of_service_url", "privacy_statement_url").
// GUI thread only.
class TermPolicyWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TermPolicyWidget(QWidget* parent = nullptr);

  // Connects the links to slotOpenLink; the constructor already does.
  void initSignal();

  LinkLabel* termsLink() const { return terms_; }
  LinkLabel* privacyLink() const { return privacy_; }

 public slots:
  // Opens the clicked link's address in the browser.
  void slotOpenLink();

 private:
  LinkLabel* terms_;
  LinkLabel* privacy_;
};
